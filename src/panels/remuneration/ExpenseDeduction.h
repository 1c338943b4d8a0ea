#pragma once
// The deduction taken from one payment of labour remuneration, author's
// remuneration, lease income or royalties before it is taxed, and the tax on
// such a payment at a single flat rate.

#include "core/law/TaxLaw.h"
#include "core/rules/Calculation.h"

namespace qinghe {

/// A payment of this much or less is not taxed at all: the fixed deduction
/// takes it whole (the law's payments of 2011 to 2018, PanelsPaymentLaw).
inline constexpr double UntaxedPaymentLimit = PanelsPaymentLaw().fixedExpense;

/// Up to this payment the deduction is the fixed amount; above it, a share.
inline constexpr double FixedDeductionLimit = PanelsPaymentLaw().fixedExpenseUpTo;
inline constexpr double FixedDeduction = PanelsPaymentLaw().fixedExpense;
inline constexpr double DeductedShare = PanelsPaymentLaw().expenseRate;

/// Author's remuneration: 20%, of which 30% is remitted; the calculator
/// writes the product as the one number 0.14 (the tests hold it against the
/// law's 20% × 70%).
inline constexpr double AuthorRemunerationRate = 0.14;
inline constexpr double PropertyLeaseRate = PanelsPaymentLaw().flatRate;
inline constexpr double RoyaltyRate = PanelsPaymentLaw().flatRate;

/// True when a payment is taxed at all: above 800.
bool IsTaxedPayment(double income);

/// The deduction of a taxed payment: 800 up to a payment of 4000 (4000
/// itself included), 20% of the payment above it. Ask only for a payment that
/// IsTaxedPayment.
double ExpenseDeduction(double income);

struct DeductedIncomeResult {
    bool taxed;           ///< the payment is above 800
    double deduction;     ///< D; 0 when not taxed
    double taxableIncome; ///< T = I − D; 0 when not taxed
    double tax;           ///< T × rate; 0 when not taxed
    double netIncome;     ///< I − tax
};

/// The tax on one payment `income` at the flat `rate` after the deduction.
/// Nothing is rounded. Finite for every finite income.
DeductedIncomeResult CalculateDeductedIncome(double income, double rate);

/// The author's remuneration, lease and royalty calculators (`kind` one of
/// Writing, Rent, Licence): the one amount is the payment. Royalties of 800 or
/// less get the notice that no tax is due; the others say nothing.
Calculation CalculateDeductedIncomeTexts(IncomeKind kind,
                                         const std::vector<std::string> &amountTexts,
                                         const CalculationChoices &choices);

} // namespace qinghe
