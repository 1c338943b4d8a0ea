#pragma once
// A batch table read as its text arrives and written out row by row as CSV:
// the same rows, columns and totals row as the batch window shows and saves
// (its captions, the amount columns as read, the result columns, the message
// column, then the totals), with memory that does not grow with the table.
// What the window decides on the whole table is decided here as the rows
// come: the separator from the first line, and which rows are amounts by the
// batch's BatchRowFilter (header row, totals row and blank lines at the end).

#include "core/batch/BatchRules.h"
#include "core/batch/CsvText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// The most a row of a streamed batch holds: bytes of text (a line, or the
/// lines a quoted cell joins) and cells. A payroll row is far from either;
/// a text with a row beyond them is refused before any row is written
/// (BatchTextCheck finds it), so that the stream's memory stays bounded.
inline constexpr std::size_t MaxBatchRowBytes = std::size_t{16} << 20;
inline constexpr std::size_t MaxBatchCells = 16384;

/// The batch table's column captions: the amounts, the results, the message.
CsvRow BatchCaptions(const IncomeType &type);

/// One row of the batch table as it is saved: its cells under the captions,
/// then the cell that was not read, if any.
void BatchTableRow(const BatchRow &row, CsvRow &cells);

/// The totals row as it is saved: its caption, the sums under the result
/// columns, the totals' message.
CsvRow BatchTotalsRow(const IncomeType &type, const BatchTotals &totals);

class BatchStream
{
public:
    /// Reads amounts of `kind` with `choices` (whose decimal separator also
    /// decides the field separator, as in the window).
    BatchStream(IncomeKind kind, CalculationChoices choices);
    ~BatchStream();
    BatchStream(const BatchStream &) = delete; // its filter writes through `this`
    BatchStream &operator=(const BatchStream &) = delete;

    /// Takes the next piece of the table's text (UTF-8 without its byte-order
    /// mark, split anywhere) and appends the CSV of the rows it completes to
    /// `out`, the byte-order mark and the captions first.
    void Feed(std::string_view text, std::string &out);
    /// The end of the table: the rows held back and the totals row.
    void Finish(std::string &out);

    /// Rows written so far, the totals row not counted, and of them the refused.
    std::size_t Rows() const { return m_totals.ComputedRows() + m_totals.RefusedRows(); }
    std::size_t RefusedRows() const { return m_totals.RefusedRows(); }
    bool headerSkipped() const { return m_filter.headerSkipped(); }
    /// After Finish: the line (from 1) of a quote taken to be never closed,
    /// read as a character; 0 when every quote was closed.
    std::size_t UnclosedQuoteLine() const { return m_reader.UnclosedQuoteLine(); }
    /// True when that quote was taken so because its quoted part ran on for
    /// more than CsvLookBackBytes.
    bool UnclosedQuoteTooLong() const { return m_reader.UnclosedQuoteTooLong(); }

private:
    void Start(std::string &out);
    void Write(const BatchInputRow &amounts);

    const IncomeType &m_type;
    CalculationChoices m_choices;
    BatchTotals m_totals;
    std::string *m_out = nullptr; // where the rows go during a Feed or Finish
    bool m_started = false;
    CsvReader m_reader;
    std::vector<CsvRow> m_rows; // stays empty: each row goes to the filter as it comes
    BatchRowFilter m_filter;
    CsvRow m_cells; // reused for every row written
};

/// A batch's text read through as BatchStream reads it (the same separator,
/// rows and lines), without keeping or calculating anything: to know, before
/// the stream writes its first row, whether a row goes beyond
/// MaxBatchRowBytes or MaxBatchCells.
class BatchTextCheck
{
public:
    explicit BatchTextCheck(std::string_view decimalSeparator);

    void Feed(std::string_view text) { m_reader.Feed(text, m_rows); }
    void Finish() { m_reader.Finish(m_rows); }

    /// The line (from 1) where the first row beyond the bounds begins; 0
    /// while there is none.
    std::size_t RowBeyondLine() const { return m_reader.RowBeyondLine(); }
    /// True when that row has more than MaxBatchCells cells, false when it
    /// has more than MaxBatchRowBytes bytes.
    bool TooManyCells() const { return m_reader.RowBeyondFields(); }

private:
    CsvReader m_reader;
    std::vector<CsvRow> m_rows; // stays empty
};

} // namespace qinghe
