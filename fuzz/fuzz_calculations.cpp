// Every calculation on arbitrary finite inputs in the ranges the panels
// accept: a result is either refused or made of finite figures, and a
// reverse calculation followed by the forward one gives back the figure it
// started from.

#include "FuzzInput.h"
#include "panels/wage/SalaryRules.h"

#include <cmath>

namespace {

bool Finite(double v) { return std::isfinite(v); }

// A positive amount, or one that is at least zero, as the panels read them.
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

bool Near(double a, double b) { return std::fabs(a - b) <= 0.005 + std::fabs(b) * 1e-12; }

void CheckSalary(fuzz::Input &input)
{
    const double income = Amount(input, false);
    const double insurance = Amount(input, true);
    const double threshold = (input.byte() & 1) ? 4800 : 3500;
    if (const auto r = qinghe::CalculateSalary(income, insurance, threshold)) {
        if (!Finite(r->taxableIncome) || !Finite(r->tax) || !Finite(r->netIncome))
            fuzz::Fail("salary: non-finite figure");
        if (r->taxed && r->tax < -1e-9)
            fuzz::Fail("salary: negative tax");
    }
    const double figure = Amount(input, false);
    if (const auto wage = qinghe::SalaryFromTax(figure, insurance, threshold)) {
        if (!Finite(*wage))
            fuzz::Fail("salary from tax: non-finite");
        const auto forward = qinghe::CalculateSalary(*wage, insurance, threshold);
        if (figure < 1e9 && insurance < 1e9 && (!forward || !Near(forward->tax, figure)))
            fuzz::Fail("salary from tax: forward gives another tax");
    }
    if (const auto wage = qinghe::SalaryFromNet(figure, insurance, threshold)) {
        if (!Finite(*wage))
            fuzz::Fail("salary from net: non-finite");
        const auto forward = qinghe::CalculateSalary(*wage, insurance, threshold);
        if (figure < 1e9 && insurance < 1e9 && (!forward || !Near(forward->netIncome, figure)))
            fuzz::Fail("salary from net: forward gives another take-home pay");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    switch (input.byte() % 1) {
    default: CheckSalary(input); break;
    }
    return 0;
}
