#include "core/rules/LabourRules.h"

#include "core/rules/PanelMessages.h"
#include "panels/NumberText.h"
#include "panels/remuneration/ExpenseDeduction.h"

namespace qinghe {

namespace {

// What is left of a payment above 4000 once its 20% deduction is taken.
constexpr double KeptShare = 1 - DeductedShare;

// After-tax share of the taxable income in each row, seen from the payment:
// 1 − 0.8 × rate, written out as the reverse calculation writes it, so that
// each row divides by the same figure (the tests hold them against the law).
constexpr std::array<double, 3> NetShareOfPayment{0.84, 0.76, 0.68};

// The payment worked back is written into the income field with 15 digits
// and read from there: one whose text would round past the largest double is
// refused here, as the after-tax amount it came from.
std::optional<double> IfWritable(double value)
{
    if (!ReadsBackInGeneralFormat(value))
        return std::nullopt;
    return value;
}

} // namespace

const TaxBracket &FindLabourBracket(double taxableIncome)
{
    return FindBracket(LabourSchedule, taxableIncome);
}

LabourResult CalculateLabour(double income)
{
    LabourResult result{};
    result.taxed = IsTaxedPayment(income);
    if (result.taxed) {
        result.deduction = ExpenseDeduction(income);
        result.taxableIncome = income - result.deduction;
        const TaxBracket &bracket = FindLabourBracket(result.taxableIncome);
        result.rate = bracket.rate;
        result.quickDeduction = bracket.quickDeduction;
        result.tax = result.taxableIncome * bracket.rate - bracket.quickDeduction;
    }
    result.netIncome = income - result.tax;
    return result;
}

std::optional<double> LabourFromNet(double net)
{
    if (!IsTaxedPayment(net))
        return IfWritable(net);
    if (net <= LabourFixedDeductionNetLimit) {
        const double taxable = (net - FixedDeduction) / KeptShare;
        return IfWritable(taxable + FixedDeduction);
    }
    const std::size_t row = FindRow(LabourNetBounds, net);
    const double taxable
            = (net - LabourSchedule[row].quickDeduction) * KeptShare / NetShareOfPayment[row];
    return IfWritable(taxable / KeptShare);
}

Calculation CalculateLabourTexts(const std::vector<std::string> &amountTexts,
                                 const CalculationChoices &choices)
{
    Calculation calc = calculation::Begin(IncomeTypeOf(IncomeKind::Labour), amountTexts, choices);
    const auto amounts = calculation::ReadAmounts(calc, choices);
    if (!amounts)
        return calc;
    const LabourResult result = CalculateLabour((*amounts)[0]);
    const std::string &separator = choices.decimalSeparator;
    calc.taxed = result.taxed;
    if (result.taxed) {
        calculation::SetResult(calc, "TxtDeduct", FormatAmount(result.deduction, separator));
        calculation::SetResult(calc, "TxtTaxIncome", FormatAmount(result.taxableIncome, separator));
        calculation::SetResult(calc, "TxtRate", FormatRate(result.rate, separator));
        calculation::SetResult(calc, "TxtQuick", FormatAmount(result.quickDeduction, separator));
    }
    calculation::SetResult(calc, "EditTax", FormatAmount(result.tax, separator));
    calculation::SetResult(calc, "EditRealIncome", FormatAmount(result.netIncome, separator));
    return calc;
}

} // namespace qinghe
