#pragma once
// The income-type list, defined once: the main window's list, the batch
// window's type choice and the command line all come from it. Each calculator
// type names its amount fields (in reading order, with their red labels and
// ranges) and its result figures (by the names of the controls that show them).

#include "core/law/TaxLaw.h"
#include "core/text/Text.h"

#include <string_view>
#include <vector>

namespace qinghe {

/// The calculator types, in the order of the income-type list.
enum class IncomeKind {
    Salary,
    Bonus,
    Award,
    Labour,
    Writing,
    Rent,
    Property,
    Licence,
    Company,
    Contract,
    Interest,
    Chance,
    Other,
};

/// What an amount field accepts once it reads as an amount.
enum class AmountRange {
    Positive,    ///< more than zero
    NotNegative, ///< zero or more
};

/// One amount field of a calculator, in its reading order.
struct AmountField {
    std::string_view control;  ///< the field's object name ("EditIncome")
    std::string_view info;     ///< the red label beside it ("TxtInfo_1")
    text::Source caption;      ///< its column caption in the batch table
    AmountRange range;         ///< what it accepts
    text::Source rangeMessage; ///< the red text for an amount out of range
    bool optional;             ///< an empty field reads as zero ("0.00")
};

/// One figure a calculator shows.
struct ResultField {
    std::string_view control; ///< the object name of the label or field showing it ("TxtRate")
    text::Source caption;     ///< its column caption in the batch table
    bool summed;              ///< a tax or after-tax amount, added up in the batch's totals row
};

struct IncomeType {
    IncomeKind kind;
    text::Source name;        ///< as the income-type list shows it
    std::string_view command; ///< the command line's name for it ("wage")
    std::vector<AmountField> amounts;
    std::vector<ResultField> results; ///< in screen order
    bool usesThreshold;               ///< takes the threshold (3500 or 4800)
    bool usesMonths;                  ///< takes the months of operation (1 to 12)
};

/// Every calculator type, in the order of the income-type list.
const std::vector<IncomeType> &IncomeTypes();
const IncomeType &IncomeTypeOf(IncomeKind kind);

/// The type whose command-line name or list text (in Chinese) is `name`;
/// nothing for another text.
const IncomeType *FindIncomeType(std::string_view name);

/// The index of the result figure shown by `control`, or -1.
int ResultIndex(const IncomeType &type, std::string_view control);

/// One row of the income-type list: a calculator type, or a separator between groups.
struct IncomeListRow {
    text::Text text;
    const IncomeType *type; ///< null for a separator, which shows the blank panel
};

/// The sixteen rows of the income-type list, as the main window shows them.
const std::vector<IncomeListRow> &IncomeList();

/// The text of a separator row.
inline constexpr std::string_view IncomeListSeparator = "----------------------------------";

/// The monthly thresholds a wage calculation offers, the first being the default.
inline constexpr double WageThresholds[]
        = {WageLawOn(PanelsLawDay).residentDeduction, WageLawOn(PanelsLawDay).foreignDeduction};

/// Months in a tax year: what a contract's months of operation go up to.
inline constexpr int MonthsPerYear = 12;

} // namespace qinghe
