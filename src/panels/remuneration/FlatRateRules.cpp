#include "panels/remuneration/FlatRateRules.h"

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

} // namespace qinghe
