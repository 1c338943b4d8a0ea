#include "core/rules/SalaryRules.h"

#include "core/rules/PanelMessages.h"
#include "panels/NumberText.h"
#include "panels/wage/WageSchedule.h"

#include <cmath>

namespace qinghe {

namespace {

// A wage worked back is written into the wage field with 15 digits and read
// from there by the forward calculation. One so near the largest double that
// its text rounds past it would be refused there, beside the wage the user
// never typed; it is refused here instead, as the figure it came from.
std::optional<double> IfWritable(double value)
{
    if (!ReadsBackInGeneralFormat(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<SalaryResult> CalculateSalary(double income, double insurance, double threshold,
                                            const TaxSchedule &schedule)
{
    SalaryResult result{};
    result.taxableIncome = income - insurance - threshold;
    result.taxed = result.taxableIncome > 0;
    if (result.taxed) {
        const TaxBracket &bracket = schedule.Find(result.taxableIncome);
        result.rate = bracket.rate;
        result.quickDeduction = bracket.quickDeduction;
        result.tax = result.taxableIncome * bracket.rate - bracket.quickDeduction;
    }
    result.netIncome = income - insurance - result.tax;
    if (!std::isfinite(result.taxableIncome) || !std::isfinite(result.tax)
        || !std::isfinite(result.netIncome))
        return std::nullopt;
    return result;
}

std::optional<double> SalaryFromTax(double tax, double insurance, double threshold)
{
    const TaxBracket &bracket = FindWageBracketByTax(tax);
    const double taxable = (tax + bracket.quickDeduction) / bracket.rate;
    return IfWritable(taxable + threshold + insurance);
}

std::optional<double> SalaryFromNet(double net, double insurance, double threshold)
{
    if (!(net > threshold))
        return IfWritable(net + insurance);
    const double aboveThreshold = net - threshold;
    const TaxBracket &bracket = FindWageBracketByNet(aboveThreshold);
    const double taxable = (aboveThreshold - bracket.quickDeduction) / (1 - bracket.rate);
    return IfWritable(taxable + insurance + threshold);
}

Calculation CalculateSalaryTexts(const std::vector<std::string> &amountTexts,
                                 const CalculationChoices &choices)
{
    Calculation calc = calculation::Begin(IncomeTypeOf(IncomeKind::Salary), amountTexts, choices);
    const auto amounts = calculation::ReadAmounts(calc, choices);
    if (!amounts)
        return calc;
    const auto result = CalculateSalary((*amounts)[0], (*amounts)[1], choices.threshold);
    if (!result) {
        calculation::Refuse(calc, 0, messages::InvalidAmount);
        return calc;
    }
    const std::string &separator = choices.decimalSeparator;
    calc.taxed = result->taxed;
    if (result->taxed) {
        calculation::SetResult(calc, "TxtTaxIncome",
                               FormatAmount(result->taxableIncome, separator));
        calculation::SetResult(calc, "TxtRate", FormatRate(result->rate, separator));
        calculation::SetResult(calc, "TxtQuick", FormatAmount(result->quickDeduction, separator));
    }
    calculation::SetResult(calc, "EditTax", FormatAmount(result->tax, separator));
    calculation::SetResult(calc, "EditRealIncome", FormatAmount(result->netIncome, separator));
    return calc;
}

} // namespace qinghe
