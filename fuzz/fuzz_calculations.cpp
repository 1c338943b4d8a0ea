// Every calculation on arbitrary finite inputs in the ranges the panels
// accept: a result is either refused or made of finite figures, no tax falls
// as the income grows, and a reverse calculation followed by the forward one
// gives back the figure it started from.
//
// Input: one byte choosing the calculation, then its amounts, each as eight
// bytes of a double and one byte that keeps it to a realistic span or not.

#include "FuzzInput.h"
#include "core/rules/BonusRules.h"
#include "core/rules/BusinessRules.h"
#include "core/rules/FlatRateRules.h"
#include "core/rules/LabourRules.h"
#include "core/rules/SalaryRules.h"
#include "panels/NumberText.h"
#include "panels/remuneration/ExpenseDeduction.h"
#include "panels/wage/BlindZone.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool Finite(double v)
{
    return std::isfinite(v);
}

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), Finite);
}

// A positive amount, or one that is at least zero, as the panels read them:
// any finite double the amount texts can give.
double Amount(fuzz::Input &input, bool allowZero)
{
    double v = std::fabs(input.rawDouble());
    if (!Finite(v))
        v = 0;
    // Keep most inputs in a realistic span, some anywhere in the double range.
    if (input.byte() & 1)
        v = std::fmod(v, 1e7);
    if (!allowZero && v == 0)
        v = 0.01;
    return v;
}

double Threshold(fuzz::Input &input)
{
    return (input.byte() & 1) ? 4800 : 3500;
}

// Equal to within half a cent, or to within rounding for large figures.
bool Near(double a, double b)
{
    return std::fabs(a - b) <= 0.005 + std::fabs(b) * 1e-12;
}

// Where the reverse calculations are held to give the figure back: amounts
// that a double holds to well below a cent.
constexpr double RoundTripLimit = 1e9;

// A pre-tax amount worked back goes into the income field with 15 digits and
// is read from there: that text must read back, and the forward calculation
// must take what it reads.
double WrittenAndRead(double found, const char *what)
{
    const auto read = qinghe::ParseAmount(qinghe::FormatGeneral(found));
    if (!read)
        fuzz::Fail(what, "the amount worked back does not read back from its text");
    return *read;
}

// `later` is the tax on the larger income: it may not be smaller.
void NeverFalls(double earlier, double later, const char *what)
{
    if (later < earlier - 1e-9 * std::max(1.0, std::fabs(earlier)))
        fuzz::Fail(what, "tax falls as the income grows");
}

void CheckSalary(fuzz::Input &input)
{
    const double income = Amount(input, false);
    const double insurance = Amount(input, true);
    const double threshold = Threshold(input);
    const auto r = qinghe::CalculateSalary(income, insurance, threshold);
    if (r) {
        if (!AllFinite({r->taxableIncome, r->tax, r->netIncome}))
            fuzz::Fail("salary: non-finite figure");
        if (r->taxed && r->tax < -1e-9)
            fuzz::Fail("salary: negative tax");
    }
    const double figure = Amount(input, false);
    if (const auto wage = qinghe::SalaryFromTax(figure, insurance, threshold)) {
        if (!Finite(*wage))
            fuzz::Fail("salary from tax: non-finite");
        if (!qinghe::CalculateSalary(WrittenAndRead(*wage, "salary from tax:"), insurance,
                                     threshold))
            fuzz::Fail("salary from tax: the wage written back is refused");
        const auto forward = qinghe::CalculateSalary(*wage, insurance, threshold);
        if (figure < RoundTripLimit && insurance < RoundTripLimit
            && (!forward || !Near(forward->tax, figure)))
            fuzz::Fail("salary from tax: forward gives another tax");
    }
    if (const auto wage = qinghe::SalaryFromNet(figure, insurance, threshold)) {
        if (!Finite(*wage))
            fuzz::Fail("salary from net: non-finite");
        if (!qinghe::CalculateSalary(WrittenAndRead(*wage, "salary from net:"), insurance,
                                     threshold))
            fuzz::Fail("salary from net: the wage written back is refused");
        const auto forward = qinghe::CalculateSalary(*wage, insurance, threshold);
        if (figure < RoundTripLimit && insurance < RoundTripLimit
            && (!forward || !Near(forward->netIncome, figure)))
            fuzz::Fail("salary from net: forward gives another take-home pay");
    }
    // A larger wage with the same insurance pays no less.
    const auto more = qinghe::CalculateSalary(std::max(income, figure), insurance, threshold);
    const auto less = qinghe::CalculateSalary(std::min(income, figure), insurance, threshold);
    if (more && less)
        NeverFalls(less->tax, more->tax, "salary:");
}

void CheckBonus(fuzz::Input &input)
{
    const double bonus = Amount(input, false);
    const auto r = qinghe::CalculateBonus(bonus);
    if (r && !AllFinite({r->monthlyAverage, r->tax, r->netBonus}))
        fuzz::Fail("bonus: non-finite figure");
    if (r && r->tax < 0)
        fuzz::Fail("bonus: negative tax");

    // Inside a blind zone a bonus leaves no more after tax than the zone's
    // lower bound; outside every zone it leaves at least as much as each row
    // bound below it (to half a cent: the zones end at whole cents).
    if (r) {
        const qinghe::BlindZone *zone = qinghe::FindBonusBlindZone(bonus);
        if (zone && !(zone->lower < bonus && bonus <= zone->upper))
            fuzz::Fail("blind zone: bonus outside the zone found");
        for (const qinghe::BlindZone &z : qinghe::BonusBlindZones) {
            if (!(z.lower < bonus))
                continue;
            const double atBound = qinghe::CalculateBonus(z.lower)->netBonus;
            if (&z == zone && r->netBonus > atBound + 1e-6)
                fuzz::Fail("blind zone: a bonus inside leaves more than the bound");
            if (!zone && r->netBonus < atBound - 0.005)
                fuzz::Fail("blind zone: a bonus outside leaves less than a bound below it");
        }
    }

    const double net = Amount(input, false);
    if (const auto found = qinghe::BonusFromNet(net)) {
        const auto forward = qinghe::CalculateBonus(*found);
        if (!Finite(*found) || !forward)
            fuzz::Fail("bonus from net: non-finite");
        if (net < RoundTripLimit && !Near(forward->netBonus, net))
            fuzz::Fail("bonus from net: forward gives another after-tax bonus");
        if (qinghe::FindBonusBlindZone(*found))
            fuzz::Fail("bonus from net: the bonus found lies in a blind zone");
        // The bonus panel writes the bonus back with two decimals.
        if (!qinghe::ParseAmount(qinghe::FormatAmount(*found)))
            fuzz::Fail("bonus from net: the bonus does not read back from its text");
    }
    const auto other = qinghe::CalculateBonus(net);
    if (r && other)
        NeverFalls(bonus < net ? r->tax : other->tax, bonus < net ? other->tax : r->tax, "bonus:");
}

void CheckAward(fuzz::Input &input)
{
    const double bonus = Amount(input, false);
    const double wage = Amount(input, true);
    const double insurance = Amount(input, true);
    const double threshold = Threshold(input);
    const auto r = qinghe::CalculateAward(bonus, wage, insurance, threshold);
    if (!r)
        return;
    if (!AllFinite({r->wageTax, r->wageNet, r->taxableBonus, r->bonusTax, r->bonusNet, r->totalTax,
                    r->totalNet}))
        fuzz::Fail("award: non-finite figure");
    if (r->wageTax < 0 || r->bonusTax < 0)
        fuzz::Fail("award: negative tax");
    // The wage is taxed as on the wages panel, the bonus by the one-off rule.
    const auto salary = qinghe::CalculateSalary(wage, insurance, threshold);
    if (salary && salary->tax != r->wageTax)
        fuzz::Fail("award: wage tax differs from the wages calculation");
    if (r->taxableBonus > 0) {
        const auto alone = qinghe::CalculateBonus(r->taxableBonus);
        if (alone && alone->tax != r->bonusTax)
            fuzz::Fail("award: bonus tax differs from the one-off rule");
    } else if (r->bonusTax != 0) {
        fuzz::Fail("award: tax on a bonus the shortfall covers");
    }
}

void CheckLabour(fuzz::Input &input)
{
    const double income = Amount(input, false);
    const qinghe::LabourResult r = qinghe::CalculateLabour(income);
    if (!AllFinite({r.deduction, r.taxableIncome, r.tax, r.netIncome}))
        fuzz::Fail("labour: non-finite figure");
    if (r.tax < 0 || r.taxed != (income > 800))
        fuzz::Fail("labour: tax below 0, or taxed at 800 or less");

    const double net = Amount(input, false);
    if (const auto payment = qinghe::LabourFromNet(net)) {
        if (!Finite(*payment))
            fuzz::Fail("labour from net: non-finite");
        WrittenAndRead(*payment, "labour from net:");
        if (net < RoundTripLimit && !Near(qinghe::CalculateLabour(*payment).netIncome, net))
            fuzz::Fail("labour from net: forward gives another after-tax amount");
    }
    const qinghe::LabourResult other = qinghe::CalculateLabour(net);
    NeverFalls(income < net ? r.tax : other.tax, income < net ? other.tax : r.tax, "labour:");
}

void CheckDeductedIncome(fuzz::Input &input)
{
    const double income = Amount(input, false);
    const double rates[]
            = {qinghe::AuthorRemunerationRate, qinghe::PropertyLeaseRate, qinghe::RoyaltyRate};
    const double rate = rates[input.byte() % 3];
    const qinghe::DeductedIncomeResult r = qinghe::CalculateDeductedIncome(income, rate);
    if (!AllFinite({r.deduction, r.taxableIncome, r.tax, r.netIncome}))
        fuzz::Fail("deducted income: non-finite figure");
    if (r.taxed != (income > 800) || r.tax < 0 || r.taxableIncome < 0)
        fuzz::Fail("deducted income: taxed at 800 or less, or a negative figure");
    if (r.taxed && r.deduction != (income <= 4000 ? 800 : 0.2 * income))
        fuzz::Fail("deducted income: wrong deduction");
}

void CheckFlatRate(fuzz::Input &input)
{
    const double income = Amount(input, false);
    const auto r = qinghe::CalculateFlatRate(income);
    // Nothing of a finite income can overflow: it is never refused.
    if (!r || !AllFinite({r->taxableIncome, r->tax, r->netIncome}))
        fuzz::Fail("flat rate: refused or non-finite");
    if (r->tax < 0 || r->netIncome > income)
        fuzz::Fail("flat rate: negative tax");
}

void CheckBusiness(fuzz::Input &input)
{
    const double income = Amount(input, false);
    const auto r = qinghe::CalculateBusiness(income);
    if (r && (!r->taxed || !AllFinite({r->taxableIncome, r->tax, r->afterTax})))
        fuzz::Fail("business: untaxed or non-finite figure");
    if (r && r->tax < 0)
        fuzz::Fail("business: negative tax");
    const double other = Amount(input, false);
    const auto o = qinghe::CalculateBusiness(other);
    if (r && o)
        NeverFalls(income < other ? r->tax : o->tax, income < other ? o->tax : r->tax, "business:");
}

void CheckContract(fuzz::Input &input)
{
    const double income = Amount(input, false);
    const int months = 1 + input.byte() % 12;
    const auto r = qinghe::CalculateContract(income, months);
    if (!r)
        return;
    if (!AllFinite({r->taxableIncome, r->tax, r->afterTax}))
        fuzz::Fail("contract: non-finite figure");
    const double deduction = months * qinghe::ContractDeductionPerMonth;
    if (r->taxed != (income > deduction))
        fuzz::Fail("contract: taxed although the deduction covers the income, or not taxed");
    if (r->tax < 0 || (!r->taxed && r->afterTax != income))
        fuzz::Fail("contract: negative tax, or the untaxed income changed");
    const auto business = qinghe::CalculateBusiness(income - deduction);
    if (r->taxed && business && business->tax != r->tax)
        fuzz::Fail("contract: tax differs from the business schedule on the income less the "
                   "deduction");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    switch (input.byte() % 8) {
    case 1:
        CheckBonus(input);
        break;
    case 2:
        CheckAward(input);
        break;
    case 3:
        CheckLabour(input);
        break;
    case 4:
        CheckDeductedIncome(input);
        break;
    case 5:
        CheckFlatRate(input);
        break;
    case 6:
        CheckBusiness(input);
        break;
    case 7:
        CheckContract(input);
        break;
    default:
        CheckSalary(input);
        break;
    }
    return 0;
}
