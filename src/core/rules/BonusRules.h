#pragma once
// The annual one-off bonus: taxed once, in the row of the monthly wage
// schedule that one twelfth of it falls in, less that row's quick deduction
// taken once. Also the month in which wage and bonus are paid together.

#include "core/rules/Calculation.h"
#include "panels/wage/WageSchedule.h"

#include <array>
#include <optional>

namespace qinghe {

struct BonusResult {
    double monthlyAverage; ///< A = B / 12, which picks the row
    double rate;           ///< of A's row
    double quickDeduction; ///< of A's row, taken once
    double tax;            ///< B × r − q
    double netBonus;       ///< B − tax
};

/// Tax on a one-off `bonus`, its twelfth looked up in the wages panel's
/// schedule or another monthly one. Nothing when a figure would not be finite.
std::optional<BonusResult> CalculateBonus(double bonus, const TaxSchedule &schedule = WageRows);

/// The after-tax amount of a bonus at each of its row bounds (twelve times
/// the monthly bounds: 18000, 54000, 108000, 420000, 660000, 960000). An
/// after-tax bonus equal to one of them belongs to the lower row.
inline constexpr std::array<double, 6> BonusNetBounds{17460, 48705, 86955, 316005, 464755, 629505};

/// The bonus whose after-tax amount is `netBonus` (> 0). Where two bonuses
/// leave the same amount, the smaller one, which lies outside the blind zone.
/// Nothing when it would not be finite.
std::optional<double> BonusFromNet(double netBonus);

/// Tax on the month's wage: (wage − insurance − threshold) on the monthly
/// schedule; nothing due when that is 0 or less.
double CalcWageTax(double wage, double insurance, double threshold,
                   const TaxSchedule &schedule = WageRows);

/// The bonus less the wage's shortfall below the threshold (wage less
/// insurance under the threshold). May be 0 or negative.
double TaxableBonus(double bonus, double wage, double insurance, double threshold);

/// Tax on the bonus paid with the month's wage: the one-off rule on the
/// taxable bonus; nothing due when that is 0 or less.
double CalcBonusTax(double bonus, double wage, double insurance, double threshold,
                    const TaxSchedule &schedule = WageRows);

struct AwardResult {
    double wageTax;      ///< W
    double wageNet;      ///< S − F − W
    double taxableBonus; ///< Y′ = Y − shortfall, the amount checked for a blind zone
    double bonusTax;     ///< X
    double bonusNet;     ///< Y − X: the whole bonus less its tax
    double totalTax;     ///< W + X
    double totalNet;     ///< S + Y − X − W: wage plus bonus less both taxes (F not taken)
};

/// The month's wage `wage` (S) with social insurance and housing fund
/// `insurance` (F) and an annual `bonus` (Y), against `threshold` (P).
/// Nothing when a figure would not be finite.
std::optional<AwardResult> CalculateAward(double bonus, double wage, double insurance,
                                          double threshold);

/// The annual-bonus calculator: the one amount is the bonus. A bonus in a
/// blind zone gets the zone's text as its message and `blindZone`.
Calculation CalculateBonusTexts(const std::vector<std::string> &amountTexts,
                                const CalculationChoices &choices);

/// The wage-and-bonus calculator: amounts bonus, wage and (optional) social
/// insurance and housing fund, with the choices' threshold. The blind zone is
/// checked on the taxable bonus.
Calculation CalculateAwardTexts(const std::vector<std::string> &amountTexts,
                                const CalculationChoices &choices);

} // namespace qinghe
