#include "panels/remuneration/ExpenseDeduction.h"

#include "core/rules/PanelMessages.h"
#include "panels/NumberText.h"

namespace qinghe {

bool IsTaxedPayment(double income)
{
    return income > UntaxedPaymentLimit;
}

double ExpenseDeduction(double income)
{
    return PaymentExpense(
            income, PanelsPaymentLaw(), [](double yuan) { return yuan; },
            [](double amount, double rate) { return rate * amount; });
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

Calculation CalculateDeductedIncomeTexts(IncomeKind kind,
                                         const std::vector<std::string> &amountTexts,
                                         const CalculationChoices &choices)
{
    Calculation calc = calculation::Begin(IncomeTypeOf(kind), amountTexts, choices);
    const auto amounts = calculation::ReadAmounts(calc, choices);
    if (!amounts)
        return calc;
    const double rate = kind == IncomeKind::Writing ? AuthorRemunerationRate
            : kind == IncomeKind::Rent              ? PropertyLeaseRate
                                                    : RoyaltyRate;
    const DeductedIncomeResult result = CalculateDeductedIncome((*amounts)[0], rate);
    const std::string &separator = choices.decimalSeparator;
    calc.taxed = result.taxed;
    if (result.taxed) {
        calculation::SetResult(calc, "TxtDeduct", FormatAmount(result.deduction, separator));
        calculation::SetResult(calc, "TxtTaxIncome", FormatAmount(result.taxableIncome, separator));
        calculation::SetResult(calc, "TxtRate", FormatRate(rate, separator));
    } else if (kind == IncomeKind::Licence) {
        calculation::Notice(calc, 0, messages::UntaxedNotice);
    }
    calculation::SetResult(calc, "EditTax", FormatAmount(result.tax, separator));
    calculation::SetResult(calc, "EditRealIncome", FormatAmount(result.netIncome, separator));
    return calc;
}

} // namespace qinghe
