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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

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
    /// After Finish: the line (from 1) of a quote never closed, read as a
    /// character; 0 when every quote was closed.
    std::size_t UnclosedQuoteLine() const { return m_unclosedQuoteLine; }

private:
    void Start(std::string &out);
    void ReadRows();
    void Write(const BatchInputRow &amounts);

    const IncomeType &m_type;
    CalculationChoices m_choices;
    BatchTotals m_totals;
    std::string *m_out = nullptr; // where the rows go during a Feed or Finish
    bool m_started = false;
    // The first line, kept until its end shows which separator the table uses.
    std::string m_firstLine;
    bool m_firstLineQuoted = false;
    std::unique_ptr<CsvReader> m_reader;
    std::vector<CsvRow> m_rows; // completed by the last piece
    BatchRowFilter m_filter;
    CsvRow m_cells; // reused for every row written
    std::size_t m_unclosedQuoteLine = 0;
};

} // namespace qinghe
