#include "panels/remuneration/ExpenseDeduction.h"

namespace qinghe {

bool IsTaxedPayment(double income)
{
    return income > UntaxedPaymentLimit;
}

double ExpenseDeduction(double income)
{
    return income <= FixedDeductionLimit ? FixedDeduction : DeductedShare * income;
}

DeductedIncomeResult CalculateDeductedIncome(double income, double rate)
{
    DeductedIncomeResult result{};
    result.taxed = IsTaxedPayment(income);
    if (result.taxed) {
        result.deduction = ExpenseDeduction(income);
        result.taxableIncome = income - result.deduction;
        result.tax = rate * result.taxableIncome;
    }
    result.netIncome = income - result.tax;
    return result;
}

} // namespace qinghe
