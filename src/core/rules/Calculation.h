#pragma once
// What one calculation of an income type gives back, for any front end to
// show: the calculator panels, the batch table and the command line. Each
// type's calculation takes the amount texts as typed and gives back every
// text its panel shows afterwards, so that all three show the same.

#include "core/rules/IncomeTypes.h"
#include "core/text/Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// The choices a calculation is made with besides its amounts.
struct CalculationChoices {
    double threshold = WageThresholds[0]; ///< for the types that take one
    int months = MonthsPerYear;           ///< 1 to 12, for the types that take them
    std::string decimalSeparator = ".";   ///< amounts are read and written with it
};

struct Calculation {
    const IncomeType *type = nullptr;
    /// The amount fields' texts afterwards, in reading order: trimmed once
    /// read, an empty optional amount as "0.00", a field not reached as given.
    std::vector<std::string> amounts;
    /// The result figures' texts afterwards, in the type's order. A refusal
    /// leaves them cleared: "0.00" in a label, an empty result field.
    std::vector<std::string> results;
    /// The red text: a refusal, a notice that comes with the results, or the
    /// blind-zone text (messages::Bare gives a refusal without the panels'
    /// request to type again).
    text::Text message;
    /// The red label the message is shown in (an amount field's `info`).
    std::string_view messageLabel;
    /// The amount field whose text was refused, or -1 when computed.
    int refusedField = -1;
    /// False when no tax is due (the panels leave the focus alone then).
    bool taxed = true;
    /// The bonus lies in a blind zone: the panels warn with a box.
    bool blindZone = false;

    bool Computed() const { return refusedField < 0; }
    /// The text of the figure shown by `control` ("TxtRate"); empty for another name.
    std::string_view Result(std::string_view control) const;
};

/// Where a reverse calculation starts from.
enum class ReverseFrom {
    Tax,      ///< the tax due
    AfterTax, ///< the amount left after tax
};

/// A calculation worked back from a tax or an after-tax amount to the income,
/// which is then calculated forwards as usual.
struct ReverseCalculation {
    /// The reverse field's text afterwards (trimmed once read).
    std::string reverseText;
    /// The amount fields' texts afterwards: the income found in the first
    /// field, the others as read (or as given when not reached).
    std::vector<std::string> amounts;
    /// The red text of a refusal, and the label it goes to.
    text::Text message;
    std::string_view messageLabel;
    /// The field refused (the reverse field or an amount field), empty when
    /// the income was found.
    std::string_view refusedControl;
    /// The income found, as written into the income field.
    std::optional<std::string> income;
    /// The forward calculation of the income found (only when found).
    std::optional<Calculation> forward;

    bool Found() const { return income.has_value(); }
};

/// Calculates one case of `kind` from its amount texts in reading order
/// (missing ones count as empty, extra ones are ignored).
Calculation Calculate(IncomeKind kind, const std::vector<std::string> &amountTexts,
                      const CalculationChoices &choices);

/// True for the reverse calculations a type offers: wages from the tax and
/// from the take-home pay, a bonus and a labour payment from what is left after tax.
bool OffersReverse(IncomeKind kind, ReverseFrom from);

/// The object name of the field a reverse calculation starts from ("EditTax").
std::string_view ReverseControl(IncomeKind kind, ReverseFrom from);

/// Works back from `reverseText` to the income, reading the other amounts the
/// type needs from `amountTexts` (reading order; the income's own text is not
/// read), then calculates forwards. Only for what OffersReverse.
ReverseCalculation CalculateReverse(IncomeKind kind, ReverseFrom from,
                                    const std::string &reverseText,
                                    const std::vector<std::string> &amountTexts,
                                    const CalculationChoices &choices);

/// Steps the type calculations share.
namespace calculation {

/// A calculation of `type` with its amount texts taken (padded or cut to the
/// type's fields) and its results cleared.
Calculation Begin(const IncomeType &type, const std::vector<std::string> &amountTexts,
                  const CalculationChoices &choices);

/// The amount reader of every field: trims the text and keeps it, takes "0.00"
/// for an empty optional amount, parses it with the choices' separator and
/// tests its range. A text that is not an amount gets `invalidMessage`, one out
/// of range the field's range message; either way the calculation is refused
/// at that field and nothing is returned.
std::optional<double> ReadAmount(Calculation &calc, int field, const CalculationChoices &choices,
                                 text::Source invalidMessage);

/// Reads every amount field in order, stopping at the first refusal.
std::optional<std::vector<double>> ReadAmounts(Calculation &calc,
                                               const CalculationChoices &choices);

/// Refuses the calculation at `field` with `message`, clearing its results.
void Refuse(Calculation &calc, int field, text::Text message);

/// Sets the text of the figure shown by `control`. A name the type does not
/// show is a fault of the rule that writes it: it throws std::logic_error,
/// in every build, rather than lose the figure.
void SetResult(Calculation &calc, std::string_view control, std::string text);

/// Shows `message` in the red label of amount field `field`.
void Notice(Calculation &calc, int field, text::Text message);

/// The text of a cleared figure shown by `control`: "0.00" in a label
/// (`Txt…`), empty in a result field (`Edit…`).
std::string ClearedResult(std::string_view control, std::string_view separator);

} // namespace calculation

} // namespace qinghe
