#include "core/rules/AmountEntry.h"

#include "core/rules/PanelMessages.h"

#include <string>

namespace qinghe {

AmountEntry ReadAmountEntry(std::string_view text, AmountTexts texts, AmountSign sign,
                            text::Source whenOutOfRange)
{
    AmountEntry field;
    const std::string trimmed = TrimText(text);
    if (trimmed.empty())
        return field;
    const CentsReading amount
            = ParseGroupedCents(trimmed, texts.groupSeparator, texts.decimalSeparator);
    field.state = AmountEntry::Refused;
    if (amount.outcome != CentsReading::Read)
        field.message = messages::CentsRefusal(amount.outcome);
    else if (sign == AmountSign::Positive ? !(amount.cents > 0) : amount.cents < 0)
        field.message = whenOutOfRange;
    else {
        field.state = AmountEntry::Read;
        field.cents = amount.cents;
    }
    return field;
}

} // namespace qinghe
