#pragma once
// A payroll table as CSV text, read in two passes and written row by row:
// the first pass reads the header and plans the register (each employee's
// months), the second calculates each row as it comes and writes it, in the
// input's order, with the input's columns followed by the result columns and
// the message. After the rows come the totals: one row per employee (in the
// order the table first names them), then the table's. Memory grows with the
// employees, not with the rows.

#include "core/batch/CsvText.h"
#include "core/payroll/Register.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// The captions written: the header's (a saved result or message column left
/// out), then the results' and the message's.
CsvRow PayrollCaptions(const PayrollLayout &layout, const CsvRow &header, PayrollKind kind);

/// Where the column of `field` is written among the header's columns (a
/// saved result or message column left out); −1 when the table has none.
int PayrollWrittenColumn(const PayrollLayout &layout, PayrollField field);

/// A row as written: its cells under the header's columns (a saved result or
/// message column left out, missing ones empty), the result texts, the
/// message, then any cell it had after the header's columns.
void PayrollTableRow(const PayrollLayout &layout, const CsvRow &input,
                     const PayrollRowResult &result, CsvRow &out);

/// An employee's totals row: the employee's cells under their columns,
/// "合计" under the month, the sums under the income and, for the register,
/// the deductions' columns, and under the tax and after-tax results; the
/// message tells the rows counted and left out. It begins with "合计", so
/// that the table read again leaves the row out.
/// The message of an employee's totals row and of the table's: the rows
/// counted and those left out.
text::Text PayrollEmployeeTotalsMessage(const PayrollTotals &totals);
text::Text PayrollFileTotalsMessage(const PayrollTotals &totals, std::size_t employees);

CsvRow PayrollEmployeeTotalsRow(const PayrollLayout &layout, PayrollKind kind,
                                const PayrollEmployee &employee,
                                std::string_view decimalSeparator = DefaultDecimalSeparator);

/// The table's totals row: "合计" in its first column (and under the month),
/// the sums as in an employee's, the employees and rows counted.
CsvRow PayrollFileTotalsRow(const PayrollLayout &layout, PayrollKind kind,
                            const PayrollTotals &totals, std::size_t employees,
                            std::string_view decimalSeparator = DefaultDecimalSeparator);

class PayrollStream
{
public:
    explicit PayrollStream(PayrollSettings settings);
    PayrollStream(const PayrollStream &) = delete; // its readers write through `this`
    PayrollStream &operator=(const PayrollStream &) = delete;
    ~PayrollStream();

    /// The first pass: the next piece of the table's text (UTF-8 without its
    /// byte-order mark, split anywhere).
    void Plan(std::string_view text);
    /// The end of the first pass.
    void FinishPlan();
    /// After FinishPlan: why the table cannot be calculated (its header), or empty.
    const text::Text &Refusal() const { return m_refusal; }

    /// The second pass: the same text again, in pieces; appends the CSV of
    /// the rows it completes to `out`, the byte-order mark and the captions first.
    void Feed(std::string_view text, std::string &out);
    /// The end of the second pass: the totals rows.
    void Finish(std::string &out);

    /// Rows written so far, the totals not counted, and of them the refused.
    std::size_t Rows() const { return m_rows; }
    std::size_t RefusedRows() const { return m_refused; }
    std::size_t Employees() const { return m_register ? m_register->Employees().size() : 0; }
    /// After Finish: the line (from 1) of a quote taken to be never closed; 0 when none.
    std::size_t UnclosedQuoteLine() const { return m_reader.UnclosedQuoteLine(); }
    bool UnclosedQuoteTooLong() const { return m_reader.UnclosedQuoteTooLong(); }

private:
    void TakePlanned(CsvRow &row);
    void Write(CsvRow &row);

    PayrollSettings m_settings;
    text::Text m_refusal;
    std::optional<PayrollRegister> m_register;
    CsvRow m_header;
    CsvReader m_planner;
    CsvReader m_reader;
    std::vector<CsvRow> m_unused; // stays empty: the rows go to the sinks
    std::string *m_out = nullptr; // where the rows go during a Feed or Finish
    bool m_started = false;
    bool m_headerSeen = false; // of the first pass, then of the second
    std::size_t m_rows = 0;
    std::size_t m_refused = 0;
    CsvRow m_cells; // reused for every row written
};

} // namespace qinghe
