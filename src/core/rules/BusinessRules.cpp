#include "core/rules/BusinessRules.h"

#include "core/rules/PanelMessages.h"
#include "panels/NumberText.h"
#include "panels/business/BusinessSchedule.h"

#include <cmath>

namespace qinghe {

namespace {

std::optional<BusinessResult> Taxed(double income, double deduction)
{
    BusinessResult result{};
    result.taxed = true;
    result.taxableIncome = income - deduction;
    const TaxBracket &bracket = FindBusinessBracket(result.taxableIncome);
    result.rate = bracket.rate;
    result.quickDeduction = bracket.quickDeduction;
    // Nothing is rounded here: the after-tax income comes from the unrounded tax.
    result.tax = result.taxableIncome * bracket.rate - bracket.quickDeduction;
    result.afterTax = income - result.tax;
    if (!std::isfinite(result.taxableIncome) || !std::isfinite(result.tax)
        || !std::isfinite(result.afterTax))
        return std::nullopt;
    return result;
}

} // namespace

std::optional<BusinessResult> CalculateBusiness(double income)
{
    return Taxed(income, 0);
}

std::optional<BusinessResult> CalculateContract(double income, int months)
{
    const int deduction = months * ContractDeductionPerMonth;
    if (!std::isfinite(income))
        return std::nullopt;
    if (deduction >= income) {
        BusinessResult untaxed{};
        untaxed.afterTax = income;
        return untaxed;
    }
    return Taxed(income, deduction);
}

Calculation CalculateBusinessTexts(IncomeKind kind, const std::vector<std::string> &amountTexts,
                                   const CalculationChoices &choices)
{
    Calculation calc = calculation::Begin(IncomeTypeOf(kind), amountTexts, choices);
    const auto amounts = calculation::ReadAmounts(calc, choices);
    if (!amounts)
        return calc;
    const double income = (*amounts)[0];
    const auto result = kind == IncomeKind::Contract ? CalculateContract(income, choices.months)
                                                     : CalculateBusiness(income);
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
        // Quick deductions are whole yuan, written without decimals (750, not 750.00).
        calculation::SetResult(calc, "TxtDeduct", FormatGeneral(result->quickDeduction, separator));
    } else {
        // A notice that comes with results, not an input error.
        calculation::Notice(calc, 0, messages::NoTaxDue);
    }
    calculation::SetResult(calc, "EditTax", FormatAmount(result->tax, separator));
    calculation::SetResult(calc, "EditRealIncome", FormatAmount(result->afterTax, separator));
    return calc;
}

} // namespace qinghe
