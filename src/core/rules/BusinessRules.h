#pragma once
// Tax on the income of an individual business, and on income from running an
// enterprise under a contract or a lease, both on the business schedule.

#include "core/rules/Calculation.h"
#include <optional>

namespace qinghe {

/// Deducted from contract or lease income for each month of operation (yuan).
inline constexpr int ContractDeductionPerMonth
        = static_cast<int>(WageLawOn(PanelsLawDay).residentDeduction);

struct BusinessResult {
    bool taxed;            ///< false when the deduction covers the income
    double taxableIncome;  ///< income less the deduction; 0 when not taxed
    double rate;           ///< of the taxable income's row; 0 when not taxed
    double quickDeduction; ///< whole yuan; 0 when not taxed
    double tax;            ///< taxable income × rate − quick deduction; 0 when not taxed
    double afterTax;       ///< income − tax
};

/// Tax on business income `income` (> 0): all of it is taxable.
/// Nothing when a figure would not be finite.
std::optional<BusinessResult> CalculateBusiness(double income);

/// Tax on contract or lease income `income` (> 0) over `months` of operation
/// (1 to 12): 3500 yuan a month is deducted, and no tax is due when that
/// covers the income. Nothing when a figure would not be finite.
std::optional<BusinessResult> CalculateContract(double income, int months);

/// The business and contract calculators (`kind` Company or Contract, the
/// latter over the choices' months): the one amount is the income. A contract
/// income the deduction covers gets the notice that no tax is due.
Calculation CalculateBusinessTexts(IncomeKind kind, const std::vector<std::string> &amountTexts,
                                   const CalculationChoices &choices);

} // namespace qinghe
