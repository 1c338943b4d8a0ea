// The tax year: computing a whole year (twelve months and the bonus both
// ways) and computing it again after one cell changes, as the year window
// does after each edit; then the year's settlement, which the settlement tab
// calculates again after each of its edits, and one payment's advance
// withholding. The floor is one calculation of the wages panel from its
// texts, so the ratios say how many wage calculations each costs.

#include "Paired.h"
#include "core/rules/SalaryRules.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace qinghe;

// A year as a person types it: a rise in July, a month without pay, special
// additional deductions and a bonus in its blind zone's neighbourhood.
TaxYearInput TypicalYear(int year)
{
    TaxYearInput input;
    input.year = year;
    for (std::size_t m = 0; m < YearMonths; ++m) {
        input.cells[m][0] = m == 2 ? "0" : m < 6 ? "18000" : "23500.50";
        input.cells[m][1] = "2200";
        input.cells[m][2] = year >= 2019 ? "3000" : "";
    }
    input.bonus = "40000";
    input.bonusMonth = 1;
    return input;
}

// One wages-panel calculation from its texts.
double WageFloor(const std::vector<std::string> &texts, const CalculationChoices &choices)
{
    return bench::Timed([&] { benchmark::DoNotOptimize(CalculateSalaryTexts(texts, choices)); });
}

void BM_Year(benchmark::State &state)
{
    const TaxYearInput input = TypicalYear(static_cast<int>(state.range(0)));
    const std::vector<std::string> texts{"18000", "2200"};
    const CalculationChoices choices;
    bench::RunPairedTimed(
            state, 1,
            [&] {
                return bench::Timed([&] { benchmark::DoNotOptimize(CalculateTaxYear(input)); });
            },
            [&] { return WageFloor(texts, choices); });
}

void BM_YearAfterOneCell(benchmark::State &state)
{
    YearWithholding model(TypicalYear(static_cast<int>(state.range(0))));
    const std::vector<std::string> texts{"18000", "2200"};
    const CalculationChoices choices;
    // The first month's wage (all later months depend on it from 2019),
    // alternating between two texts so that each edit changes the year.
    bool other = false;
    bench::RunPairedTimed(
            state, 1,
            [&] {
                other = !other;
                std::string text = other ? "18500" : "18000";
                return bench::Timed([&] {
                    model.SetCell(1, YearField::Wage, std::move(text));
                    benchmark::DoNotOptimize(model.Result());
                });
            },
            [&] { return WageFloor(texts, choices); });
}

// The settlement of a year as the tab carries it over from the year table,
// with three payments, serious illness, a donation, the pension and a bonus,
// both ways of taxing it worked out.
void BM_Settlement(benchmark::State &state)
{
    SettlementInput input;
    input.year = 2024;
    input.wage = "244006.00";
    input.insurance = "26400.00";
    input.special = "36000.00";
    input.withheld = "21804.00";
    input.bonus = "40000";
    input.illness = "31000";
    input.donation = "2000";
    input.pension = "12000";
    input.payments = {{PaymentKind::Labour, "3000", 3},
                      {PaymentKind::Labour, "28000", 7},
                      {PaymentKind::Author, "6000", 11}};
    const std::vector<std::string> texts{"18000", "2200"};
    const CalculationChoices choices;
    bench::RunPairedTimed(
            state, 1,
            [&] {
                return bench::Timed([&] { benchmark::DoNotOptimize(CalculateSettlement(input)); });
            },
            [&] { return WageFloor(texts, choices); });
}

// One labour payment's advance withholding, as a row of the payments' list.
void BM_Payment(benchmark::State &state)
{
    const std::vector<std::string> texts{"18000", "2200"};
    const CalculationChoices choices;
    bench::RunPairedTimed(
            state, 1,
            [&] {
                return bench::Timed([&] {
                    benchmark::DoNotOptimize(CalculatePayment(PaymentKind::Labour, "28000", 2024));
                });
            },
            [&] { return WageFloor(texts, choices); });
}

} // namespace

// 2024: cumulative, the bonus both ways; 2015: month by month.
BENCHMARK(BM_Year)->Arg(2024)->Arg(2015)->UseManualTime();
BENCHMARK(BM_YearAfterOneCell)->Arg(2024)->Arg(2015)->UseManualTime();
BENCHMARK(BM_Settlement)->UseManualTime();
BENCHMARK(BM_Payment)->UseManualTime();
