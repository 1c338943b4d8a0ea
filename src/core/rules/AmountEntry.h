#pragma once
// One amount typed into a field or a cell, read in whole cents: the one
// reader of amounts for the tax year, the settlement, each payment and the
// payroll register, so that a text is taken or refused with the same words
// wherever it is typed.

#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <string_view>

namespace qinghe {

/// How an amount is written: its decimal separator and the thousands
/// separator it may carry ("20,000.50"; empty: none).
struct AmountTexts {
    std::string_view decimalSeparator = DefaultDecimalSeparator;
    std::string_view groupSeparator;
};

/// What an amount may be besides a count of cents.
enum class AmountSign {
    NotNegative, ///< 0 or more
    Positive,    ///< more than 0
};

/// An amount's text read.
struct AmountEntry {
    enum State {
        Empty,   ///< nothing typed (blanks only): no amount, nothing refused
        Read,    ///< `cents` holds the amount
        Refused, ///< `message` says why, in the words the panels use
    };
    State state = Empty;
    Cents cents = 0;
    text::Source message;

    bool Given() const { return state != Empty; }
    bool IsRead() const { return state == Read; }
};

/// Reads `text` trimmed: empty, an amount of whole cents below 10^15 yuan,
/// or refused (not an amount, finer than cents, too large; below 0, or for
/// AmountSign::Positive 0 or less, with `whenOutOfRange`).
AmountEntry ReadAmountEntry(std::string_view text, AmountTexts texts, AmountSign sign,
                            text::Source whenOutOfRange);

} // namespace qinghe
