// Writing and reading amounts against the C library doing the same.

#include "Amounts.h"
#include "Paired.h"
#include "panels/NumberText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void FormatAmount_vs_snprintf_2f(benchmark::State &state)
{
    const auto &amounts = bench::AmountMix();
    bench::RunPaired(
            state, static_cast<std::int64_t>(amounts.size()),
            [&] {
                for (double amount : amounts)
                    benchmark::DoNotOptimize(qinghe::FormatAmount(amount));
            },
            [&] {
                char buffer[64];
                for (double amount : amounts) {
                    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.2f", amount));
                    benchmark::ClobberMemory();
                }
            });
}
BENCHMARK(FormatAmount_vs_snprintf_2f)->UseManualTime();

void FormatGeneral_vs_snprintf_15g(benchmark::State &state)
{
    const auto &amounts = bench::AmountMix();
    bench::RunPaired(
            state, static_cast<std::int64_t>(amounts.size()),
            [&] {
                for (double amount : amounts)
                    benchmark::DoNotOptimize(qinghe::FormatGeneral(amount));
            },
            [&] {
                char buffer[64];
                for (double amount : amounts) {
                    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15g", amount));
                    benchmark::ClobberMemory();
                }
            });
}
BENCHMARK(FormatGeneral_vs_snprintf_15g)->UseManualTime();

void ParseAmount_vs_strtod(benchmark::State &state)
{
    const auto &texts = bench::AmountTexts();
    bench::RunPaired(
            state, static_cast<std::int64_t>(texts.size()),
            [&] {
                for (const std::string &text : texts)
                    benchmark::DoNotOptimize(qinghe::ParseAmount(text));
            },
            [&] {
                for (const std::string &text : texts) {
                    char *end = nullptr;
                    benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
                    benchmark::DoNotOptimize(end);
                }
            });
}
BENCHMARK(ParseAmount_vs_strtod)->UseManualTime();

} // namespace
