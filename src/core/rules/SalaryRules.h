#pragma once
// Monthly wage tax, forwards and backwards.

#include "core/rules/Calculation.h"
#include "panels/wage/WageSchedule.h"

#include <optional>

namespace qinghe {

struct SalaryResult {
    double taxableIncome;  ///< A = I − S − P; shown only when taxed
    bool taxed;            ///< A > 0
    double rate;           ///< of A's row; 0 when not taxed
    double quickDeduction; ///< of A's row; 0 when not taxed
    double tax;            ///< T = A × r − q; 0 when not taxed
    double netIncome;      ///< N = I − S − T, the take-home pay
};

/// Tax on a monthly wage `income` less social insurance and housing fund
/// `insurance` and the `threshold`, by the wages panel's schedule or another
/// monthly one. Nothing when a figure would not be finite.
std::optional<SalaryResult> CalculateSalary(double income, double insurance, double threshold,
                                            const TaxSchedule &schedule = WageRows);

/// The pre-tax wage whose tax is `tax` (> 0). Nothing when it would not be
/// finite or its 15-digit text would not read back as an amount.
std::optional<double> SalaryFromTax(double tax, double insurance, double threshold);

/// The pre-tax wage whose take-home pay is `net` (> 0); at or below the
/// threshold no tax is due and the wage is `net` plus `insurance`.
/// Nothing when it would not be finite or its 15-digit text would not read
/// back as an amount.
std::optional<double> SalaryFromNet(double net, double insurance, double threshold);

/// The wages calculator: amounts wage and (optional) social insurance and
/// housing fund, with the choices' threshold.
Calculation CalculateSalaryTexts(const std::vector<std::string> &amountTexts,
                                 const CalculationChoices &choices);

} // namespace qinghe
