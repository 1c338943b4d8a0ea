#pragma once
// Incomes taxed at a flat 20% of the whole amount: property transfer,
// interest and dividends, incidental and other income. Nothing is deducted and
// there is no threshold.

#include "core/rules/Calculation.h"
#include <optional>

namespace qinghe {

/// The one rate of these incomes.
inline constexpr double FlatRate = PanelsPaymentLaw().flatRate;

struct FlatRateResult {
    double taxableIncome; ///< the whole income
    double tax;           ///< income × 20%, unrounded
    double netIncome;     ///< income less the unrounded tax
};

/// Tax on `income` at the flat rate. Nothing when a figure would not be finite.
std::optional<FlatRateResult> CalculateFlatRate(double income);

/// The flat-rate calculators (`kind` one of Property, Interest, Chance,
/// Other): the one amount is the income.
Calculation CalculateFlatRateTexts(IncomeKind kind, const std::vector<std::string> &amountTexts,
                                   const CalculationChoices &choices);

} // namespace qinghe
