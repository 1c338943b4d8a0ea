#include "batch/BatchStream.h"

#include "panels/NumberText.h"

#include <utility>

namespace qinghe {

namespace {

bool IsBlankRow(const CsvRow &row)
{
    for (const std::string &cell : row) {
        for (char c : cell) {
            if (static_cast<unsigned char>(c) > 32)
                return false;
        }
    }
    return true;
}

bool IsTotalsRow(const CsvRow &row)
{
    return !row.empty() && TrimText(row.front()) == BatchTotalsCaption;
}

} // namespace

CsvRow BatchCaptions(const IncomeType &type)
{
    CsvRow captions;
    for (const AmountField &amount : type.amounts)
        captions.emplace_back(amount.caption);
    for (const ResultField &result : type.results)
        captions.emplace_back(result.caption);
    captions.emplace_back(BatchMessageCaption);
    return captions;
}

void BatchTableRow(const BatchRow &row, CsvRow &cells)
{
    cells.clear();
    cells.insert(cells.end(), row.amounts.begin(), row.amounts.end());
    cells.insert(cells.end(), row.results.begin(), row.results.end());
    cells.push_back(row.message);
}

CsvRow BatchTotalsRow(const IncomeType &type, const BatchTotals &totals)
{
    CsvRow cells(type.amounts.size());
    cells.front() = std::string(BatchTotalsCaption);
    const std::vector<std::string> sums = totals.Texts();
    cells.insert(cells.end(), sums.begin(), sums.end());
    cells.push_back(totals.Message());
    return cells;
}

BatchStream::BatchStream(IncomeKind kind, CalculationChoices choices)
    : m_type(IncomeTypeOf(kind)), m_choices(std::move(choices)),
      m_totals(kind, m_choices.decimalSeparator)
{ }

BatchStream::~BatchStream() = default;

void BatchStream::Start(std::string &out)
{
    if (m_started)
        return;
    m_started = true;
    out += Utf8Bom;
    AppendCsvRow(out, BatchCaptions(m_type), ',');
}

void BatchStream::Feed(std::string_view text, std::string &out)
{
    Start(out);
    if (m_reader) {
        m_reader->Feed(text, m_rows);
        ReadRows(out);
        return;
    }
    // Until the first line has ended, as DetectSeparator reads it.
    std::size_t end = 0;
    bool ended = false;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c == '"')
            m_firstLineQuoted = !m_firstLineQuoted;
        else if (!m_firstLineQuoted && (c == '\n' || c == '\r')) {
            ended = true;
            break;
        }
    }
    m_firstLine.append(text.data(), end);
    if (!ended)
        return;
    m_reader
            = std::make_unique<CsvReader>(DetectSeparator(m_firstLine, m_choices.decimalSeparator));
    m_reader->Feed(m_firstLine, m_rows);
    m_firstLine = std::string();
    m_reader->Feed(text.substr(end), m_rows);
    ReadRows(out);
}

void BatchStream::Finish(std::string &out)
{
    Start(out);
    if (!m_reader) {
        m_reader = std::make_unique<CsvReader>(
                DetectSeparator(m_firstLine, m_choices.decimalSeparator));
        m_reader->Feed(m_firstLine, m_rows);
        m_firstLine = std::string();
    }
    m_reader->Finish(m_rows);
    ReadRows(out);
    // What is still held is the table's end: blank lines and a totals row.
    m_heldTotals.reset();
    m_heldBlanks.clear();
    if (rows() > 0)
        AppendCsvRow(out, BatchTotalsRow(m_type, m_totals), ',');
}

void BatchStream::ReadRows(std::string &out)
{
    for (CsvRow &row : m_rows)
        TakeRow(row, out);
    m_rows.clear();
}

void BatchStream::TakeRow(CsvRow &row, std::string &out)
{
    const bool first = m_rowsSeen++ == 0;
    if (first)
        m_firstIsHeader = IsHeaderRow(row);
    const bool blank = IsBlankRow(row);
    const bool totals = !blank && IsTotalsRow(row);
    if (row.size() > MaxBatchAmounts)
        row.resize(MaxBatchAmounts);
    if (blank) {
        if (!m_heldBlanks.empty() && m_heldBlanks.back().row == row && !first)
            ++m_heldBlanks.back().count;
        else
            m_heldBlanks.push_back({std::move(row), 1, first});
        return;
    }
    ReleaseHeld(out);
    if (totals) {
        m_heldTotals = std::move(row);
        m_heldTotalsFirst = first;
        return;
    }
    Write(row, first, out);
}

void BatchStream::ReleaseHeld(std::string &out)
{
    if (m_heldTotals) {
        Write(*m_heldTotals, m_heldTotalsFirst, out);
        m_heldTotals.reset();
    }
    for (const HeldBlanks &held : m_heldBlanks) {
        for (std::size_t k = 0; k < held.count; ++k)
            Write(held.row, held.first && k == 0, out);
    }
    m_heldBlanks.clear();
}

void BatchStream::Write(const CsvRow &amounts, bool first, std::string &out)
{
    if (first && m_firstIsHeader) {
        m_headerSkipped = true;
        return;
    }
    const BatchRow row = CalculateBatchRow(m_type.kind, amounts, m_choices);
    m_totals.Add(row);
    BatchTableRow(row, m_cells);
    AppendCsvRow(out, m_cells, ',');
}

} // namespace qinghe
