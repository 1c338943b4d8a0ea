#include "core/rules/FlatRateRules.h"

#include "core/rules/PanelMessages.h"
#include "panels/NumberText.h"

#include <cmath>

namespace qinghe {

std::optional<FlatRateResult> CalculateFlatRate(double income)
{
    FlatRateResult result{};
    result.taxableIncome = income;
    result.tax = income * FlatRate;
    result.netIncome = income - result.tax;
    if (!std::isfinite(result.taxableIncome) || !std::isfinite(result.tax)
        || !std::isfinite(result.netIncome))
        return std::nullopt;
    return result;
}

Calculation CalculateFlatRateTexts(IncomeKind kind, const std::vector<std::string> &amountTexts,
                                   const CalculationChoices &choices)
{
    Calculation calc = calculation::Begin(IncomeTypeOf(kind), amountTexts, choices);
    const auto amounts = calculation::ReadAmounts(calc, choices);
    if (!amounts)
        return calc;
    const auto result = CalculateFlatRate((*amounts)[0]);
    if (!result) {
        calculation::Refuse(calc, 0, messages::InvalidAmount);
        return calc;
    }
    const std::string &separator = choices.decimalSeparator;
    calculation::SetResult(calc, "TxtTaxIncome", FormatAmount(result->taxableIncome, separator));
    calculation::SetResult(calc, "TxtRate", FormatRate(FlatRate, separator));
    calculation::SetResult(calc, "EditTax", FormatAmount(result->tax, separator));
    calculation::SetResult(calc, "EditRealIncome", FormatAmount(result->netIncome, separator));
    return calc;
}

} // namespace qinghe
