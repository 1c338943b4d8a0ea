#include "core/batch/BatchStream.h"

#include <utility>

namespace qinghe {

CsvRow BatchCaptions(const IncomeType &type)
{
    CsvRow captions;
    for (const AmountField &amount : type.amounts)
        captions.push_back(text::Text(amount.caption).Chinese());
    for (const ResultField &result : type.results)
        captions.push_back(text::Text(result.caption).Chinese());
    captions.emplace_back(BatchMessageCaption.Chinese());
    return captions;
}

void BatchTableRow(const BatchRow &row, CsvRow &cells)
{
    cells.clear();
    cells.insert(cells.end(), row.amounts.begin(), row.amounts.end());
    cells.insert(cells.end(), row.results.begin(), row.results.end());
    cells.push_back(row.message.Chinese());
    if (!row.unread.empty())
        cells.push_back(row.unread);
}

CsvRow BatchTotalsRow(const IncomeType &type, const BatchTotals &totals)
{
    CsvRow cells(type.amounts.size());
    cells.front() = std::string(BatchTotalsCaption.Chinese());
    const std::vector<std::string> sums = totals.Texts();
    cells.insert(cells.end(), sums.begin(), sums.end());
    cells.push_back(totals.Message().Chinese());
    return cells;
}

BatchStream::BatchStream(IncomeKind kind, CalculationChoices choices)
    : m_type(IncomeTypeOf(kind)), m_choices(std::move(choices)),
      m_totals(kind, m_choices.decimalSeparator),
      m_reader(CsvReader::OfTable(m_choices.decimalSeparator)),
      m_filter([this](BatchInputRow &amounts) { Write(amounts); })
{
    // Only a text BatchTextCheck did not look at can reach these.
    m_reader.SetLimits(MaxBatchRowBytes, MaxBatchCells);
    m_reader.SetRowSink([this](CsvRow &row) { m_filter.Take(std::move(row)); });
}

BatchStream::~BatchStream() = default;

void BatchStream::Start(std::string &out)
{
    m_out = &out;
    if (m_started)
        return;
    m_started = true;
    out += Utf8Bom;
    AppendCsvRow(out, BatchCaptions(m_type), ',');
}

void BatchStream::Feed(std::string_view text, std::string &out)
{
    Start(out);
    m_reader.Feed(text, m_rows);
}

void BatchStream::Finish(std::string &out)
{
    Start(out);
    m_reader.Finish(m_rows);
    m_filter.Finish();
    if (Rows() > 0)
        AppendCsvRow(out, BatchTotalsRow(m_type, m_totals), ',');
}

void BatchStream::Write(const BatchInputRow &amounts)
{
    const BatchRow row = CalculateBatchRow(m_type.kind, amounts, m_choices);
    m_totals.Add(row);
    BatchTableRow(row, m_cells);
    AppendCsvRow(*m_out, m_cells, ',');
}

BatchTextCheck::BatchTextCheck(std::string_view decimalSeparator)
    : m_reader(CsvReader::OfTable(decimalSeparator))
{
    m_reader.CheckOnly(MaxBatchRowBytes, MaxBatchCells);
}

} // namespace qinghe
