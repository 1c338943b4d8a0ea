#pragma once
// Tax on one payment of labour remuneration, forwards from the payment and
// backwards from the amount left after tax.

#include "core/law/TaxLaw.h"
#include "core/rules/Calculation.h"

#include <array>
#include <optional>

namespace qinghe {

/// Rows by the taxable income of one payment (yuan): the law's labour rows.
inline constexpr const std::array<TaxBracket, 3> &LabourSchedule = LabourRows;

/// The after-tax amounts of the payments 4000 (the last with the fixed
/// deduction), 25000 and 62500 (taxable income at a row's upper bound). Each
/// bound belongs to the range below it.
inline constexpr double LabourFixedDeductionNetLimit = 3360;
inline constexpr std::array<double, 2> LabourNetBounds{21000, 49500};

/// The row of a taxable income.
const TaxBracket &FindLabourBracket(double taxableIncome);

struct LabourResult {
    bool taxed;            ///< the payment is above 800
    double deduction;      ///< D; 0 when not taxed
    double taxableIncome;  ///< T = I − D; 0 when not taxed
    double rate;           ///< of T's row; 0 when not taxed
    double quickDeduction; ///< of T's row; 0 when not taxed
    double tax;            ///< T × r − Q; 0 when not taxed
    double netIncome;      ///< I − tax
};

/// The tax on one payment `income`. Nothing is rounded. Finite for every
/// finite income.
LabourResult CalculateLabour(double income);

/// The payment that leaves `net` (> 0) after tax; 800 or less is untaxed and
/// comes back as it is. Nothing when the payment would not be finite or its
/// 15-digit text would not read back as an amount.
std::optional<double> LabourFromNet(double net);

/// The labour remuneration calculator: the one amount is the payment.
Calculation CalculateLabourTexts(const std::vector<std::string> &amountTexts,
                                 const CalculationChoices &choices);

} // namespace qinghe
