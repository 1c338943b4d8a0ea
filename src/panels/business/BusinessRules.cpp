#include "panels/business/BusinessRules.h"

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

} // namespace qinghe
