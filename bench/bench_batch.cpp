// A payroll batch of 100,000 rows: reading the CSV text (encoding and
// separator detection, splitting, header) and computing every row with its
// totals, as the batch window does between window events. Needs qinghe_core
// only; decoding GB18030 (Qt's converter) is not part of the figure, and
// neither is the view, which formats only the rows on screen.

#include "core/batch/BatchRules.h"
#include "core/batch/CsvText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int BatchRows = 100000;

// A saved wage table: a header, then wage and social insurance per row,
// some of them refused.
std::string WageTable()
{
    std::string text = "\xEF\xBB\xBF税前工资,五险一金\r\n";
    for (int row = 0; row < BatchRows; ++row) {
        text += std::to_string(3000 + (row * 37) % 120000) + "." + std::to_string(row % 100);
        text += ',';
        text += row % 97 == 0 ? "abc" : std::to_string((row * 13) % 3000);
        text += "\r\n";
    }
    return text;
}

qinghe::BatchInput ReadTable(const std::string &bytes)
{
    const qinghe::DetectedEncoding encoding = qinghe::DetectEncoding(bytes);
    const std::string_view text = std::string_view(bytes).substr(encoding.bomSize);
    return qinghe::BatchInputRows(qinghe::ParseCsv(text, qinghe::DetectSeparator(text, ".")));
}

void BM_BatchRead100k(benchmark::State &state)
{
    const std::string bytes = WageTable();
    for ([[maybe_unused]] auto _ : state) {
        qinghe::BatchInput input = ReadTable(bytes);
        benchmark::DoNotOptimize(input.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * BatchRows);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_BatchRead100k)->Unit(benchmark::kMillisecond);

void BM_BatchCompute100k(benchmark::State &state)
{
    const auto kind = static_cast<qinghe::IncomeKind>(state.range(0));
    const qinghe::BatchInput input = ReadTable(WageTable());
    const qinghe::CalculationChoices settings;
    for ([[maybe_unused]] auto _ : state) {
        qinghe::BatchTotals totals(kind, settings.decimalSeparator);
        for (const auto &amounts : input.rows)
            totals.Add(qinghe::CalculateBatchRow(kind, amounts, settings));
        benchmark::DoNotOptimize(totals.Texts());
    }
    state.SetItemsProcessed(state.iterations() * BatchRows);
}
BENCHMARK(BM_BatchCompute100k)
        ->Arg(static_cast<int>(qinghe::IncomeKind::Salary))
        ->Arg(static_cast<int>(qinghe::IncomeKind::Award))
        ->Arg(static_cast<int>(qinghe::IncomeKind::Labour))
        ->Unit(benchmark::kMillisecond);

// Both together: what opening a 100,000-row file and seeing its table costs.
void BM_BatchReadAndCompute100k(benchmark::State &state)
{
    const std::string bytes = WageTable();
    const qinghe::CalculationChoices settings;
    for ([[maybe_unused]] auto _ : state) {
        const qinghe::BatchInput input = ReadTable(bytes);
        qinghe::BatchTotals totals(qinghe::IncomeKind::Salary, settings.decimalSeparator);
        for (const auto &amounts : input.rows)
            totals.Add(qinghe::CalculateBatchRow(qinghe::IncomeKind::Salary, amounts, settings));
        benchmark::DoNotOptimize(totals.Texts());
    }
    state.SetItemsProcessed(state.iterations() * BatchRows);
}
BENCHMARK(BM_BatchReadAndCompute100k)->Unit(benchmark::kMillisecond);

} // namespace

// No main here: the benchmark target supplies it (benchmark::benchmark_main).
