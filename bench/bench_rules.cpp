// The tax rules, each over the whole mix of amounts. The floor is the least
// any calculation does with an amount: one schedule row's arithmetic
// (amount × rate − quick deduction).

#include "Amounts.h"
#include "Paired.h"
#include "core/rules/BonusRules.h"
#include "core/rules/BusinessRules.h"
#include "core/rules/LabourRules.h"
#include "core/rules/SalaryRules.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Positive amounts: what the panels pass to the rules.
const std::vector<double> &Inputs()
{
    static const std::vector<double> inputs = [] {
        std::vector<double> positive;
        for (double amount : bench::AmountMix())
            positive.push_back(std::fabs(amount) + 1);
        return positive;
    }();
    return inputs;
}

template <typename Rule> void RunRule(benchmark::State &state, Rule rule)
{
    const auto &inputs = Inputs();
    bench::RunPaired(
            state, static_cast<std::int64_t>(inputs.size()),
            [&] {
                for (double amount : inputs)
                    benchmark::DoNotOptimize(rule(amount));
            },
            [&] {
                for (double amount : inputs) {
                    benchmark::DoNotOptimize(amount);
                    benchmark::DoNotOptimize(amount * 0.2 - 555);
                }
            });
}

constexpr double Insurance = 1000;
constexpr double Threshold = 3500;

const bool registered = [] {
    const auto add = [](const char *name, auto rule) {
        benchmark::RegisterBenchmark(name, [rule](benchmark::State &state) {
            RunRule(state, rule);
        })->UseManualTime();
    };
    add("Rule/Salary", [](double a) { return qinghe::CalculateSalary(a, Insurance, Threshold); });
    add("Rule/SalaryFromTax",
        [](double a) { return qinghe::SalaryFromTax(a, Insurance, Threshold); });
    add("Rule/SalaryFromNet",
        [](double a) { return qinghe::SalaryFromNet(a, Insurance, Threshold); });
    add("Rule/Bonus", [](double a) { return qinghe::CalculateBonus(a); });
    add("Rule/BonusFromNet", [](double a) { return qinghe::BonusFromNet(a); });
    add("Rule/Award",
        [](double a) { return qinghe::CalculateAward(a, 8000, Insurance, Threshold); });
    add("Rule/Labour", [](double a) { return qinghe::CalculateLabour(a); });
    add("Rule/LabourFromNet", [](double a) { return qinghe::LabourFromNet(a); });
    add("Rule/Business", [](double a) { return qinghe::CalculateBusiness(a); });
    add("Rule/Contract", [](double a) { return qinghe::CalculateContract(a, 12); });
    return true;
}();

} // namespace
