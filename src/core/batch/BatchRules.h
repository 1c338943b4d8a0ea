#pragma once
// Many amounts of one income type at once, for payroll: every row of the batch
// gets exactly the texts that the type's calculator panel shows for the same
// amounts (the same rules, the same formats, the same red messages), and the
// totals of its tax and after-tax columns. This file is the one place where
// each type's amounts become the texts of a row.

#include "core/batch/DecimalSum.h"
#include "core/rules/Calculation.h"
#include "core/text/Text.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// The most amount fields any type reads.
inline constexpr std::size_t MaxBatchAmounts = 3;

struct BatchRow {
    /// The amount texts as the panel's fields show them afterwards: trimmed
    /// once read, an empty social-insurance amount read as "0.00", a field
    /// not reached as it was given.
    std::vector<std::string> amounts;
    /// The panel's result texts in screen order; all empty when refused.
    std::vector<std::string> results;
    /// The panel's red text: a refusal, a no-tax notice, or the blind zone.
    text::Text message;
    /// A cell after the type's amounts that was not read, and so refused the
    /// row; empty when there was none. Saved after the message, so that the
    /// table reads back the same.
    std::string unread;
    /// The amount column whose text was refused, or -1 when the row was
    /// computed; the number of the type's amounts when the row had a cell
    /// beyond them that was not read.
    int refusedColumn = -1;

    bool Computed() const { return refusedColumn < 0; }
};

/// The most rows a batch read into memory holds (the window's); a longer
/// table is refused before it is read further. Streamed batches have no limit.
inline constexpr std::size_t MaxBatchRows = 1'000'000;

/// A cell of an input row that is not empty, after the amounts a type reads.
struct UnreadCell {
    std::size_t column = 0; ///< from 0
    std::string text;
};

/// One row of amounts as read from a table: its first cells, and the first
/// cell after them that is not empty, which no type reads.
struct BatchInputRow {
    std::vector<std::string> cells; ///< at most MaxBatchAmounts
    std::optional<UnreadCell> beyond;

    BatchInputRow() = default;
    /// The row of `cells`, any number of them.
    explicit BatchInputRow(std::vector<std::string> cells);
};

/// One row: the type's calculation of the row's amounts (in the type's reading
/// order; missing ones count as empty), with the results of a refused row
/// left empty and the blind-zone text as its message. A row with a cell that
/// is not empty after the amounts the type reads is refused, its message
/// naming that cell, for the cell may be part of an amount split at a comma.
BatchRow CalculateBatchRow(IncomeKind kind, const BatchInputRow &row,
                           const CalculationChoices &choices);
BatchRow CalculateBatchRow(IncomeKind kind, const std::vector<std::string> &cells,
                           const CalculationChoices &choices);

/// Adds up the summed columns of computed rows, as their texts show them (to
/// the cent, every digit at any size), so that the totals agree with the
/// column a clerk adds up.
class BatchTotals
{
public:
    BatchTotals(IncomeKind kind, std::string decimalSeparator);

    void Add(const BatchRow &row);

    /// One text per result column: the sum where the column is summed,
    /// otherwise empty. A sum beyond what an amount can be (one that would
    /// not read back) is left empty and `Overflowed` tells.
    std::vector<std::string> Texts() const;
    bool Overflowed() const;
    /// The totals row's message: a sum too large to show, or how many rows
    /// were refused and left out; empty otherwise.
    text::Text Message() const;

    std::size_t ComputedRows() const { return m_computed; }
    std::size_t RefusedRows() const { return m_refused; }

private:
    const IncomeType &m_type;
    std::string m_separator;
    std::vector<DecimalSum> m_sums;
    std::size_t m_computed = 0;
    std::size_t m_refused = 0;
};

/// The amount rows of a table pasted or opened: a header row at the top and
/// a totals row at the end (as this table saves them) are left out, and so are
/// blank lines at the end; a blank line between rows stays, as a row to be
/// refused, so that every row keeps its place. When the header row holds the
/// captions this table saves (a type's amount captions, then its result
/// captions or the message caption), only its amount columns are amounts:
/// the rest are the results it was saved with, and a cell after the captions
/// is a cell that was not read.
struct BatchInput {
    std::vector<BatchInputRow> rows;
    bool headerSkipped = false;
    /// The table has more amount rows than `MaxBatchRows`; `rows` holds the first of them.
    bool tooManyRows = false;
    /// The line (from 1) of a quote never closed, which was read as a character.
    std::size_t unclosedQuoteLine = 0;
    /// Amounts are written with a decimal comma and the table is separated by
    /// commas, and this line (from 1) has a comma between two digits outside
    /// quotes: one amount or two cannot be told. Nothing is read then.
    std::size_t ambiguousCommaLine = 0;
};
BatchInput BatchInputRows(std::vector<std::vector<std::string>> table);

/// The amount rows of a table's text, fields separated by `separator`, read
/// piece by piece so that memory grows only with the rows kept: at most
/// `rowLimit`, the reading stopping at the next one.
BatchInput ReadBatchInput(std::string_view text, char separator, std::string_view decimalSeparator,
                          std::size_t rowLimit = MaxBatchRows);

/// The command line's tool for a table longer than a window holds: the
/// batch of an income type, or a payroll table.
enum class LongTableTool { Batch, Payroll };

/// What the window says of a table that `ReadBatchInput` refused or read with
/// a warning; empty when there is nothing to say. A table too long is
/// pointed to the command line's `tool`.
text::Text BatchInputMessage(const BatchInput &input, LongTableTool tool = LongTableTool::Batch);

/// The same choice of amount rows made as the table's rows arrive one by
/// one: a row is passed on as soon as it is known not to be the table's end.
/// Held back meanwhile are only a possible totals row and the blank lines
/// after it (runs of equal blank lines kept as one row and a count).
class BatchRowFilter
{
public:
    /// Where the amount rows go, in order; the row may be moved from.
    using Sink = std::function<void(BatchInputRow &row)>;

    explicit BatchRowFilter(Sink sink) : m_sink(std::move(sink)) { }

    /// Takes the table's next row.
    void Take(std::vector<std::string> row);
    /// The table's end: what is still held back is left out.
    void Finish();

    bool headerSkipped() const { return m_headerSkipped; }

private:
    struct HeldBlanks {
        std::size_t count;
        bool first; // the table's first row among them
    };

    void ReleaseHeld();
    void Pass(BatchInputRow &row, bool first);

    Sink m_sink;
    bool m_seenFirst = false;
    bool m_firstIsHeader = false;
    bool m_headerSkipped = false;
    // A header with the captions this table saves: its amount columns, and all its columns.
    std::optional<std::size_t> m_savedAmounts;
    std::size_t m_savedColumns = 0;
    std::optional<BatchInputRow> m_heldTotals;
    bool m_heldTotalsFirst = false;
    std::vector<HeldBlanks> m_heldBlanks;
};

/// The caption of the totals row, in its first cell.
inline constexpr text::Source BatchTotalsCaption = QH_TR("BatchRules", "合计");

/// The caption of the message column.
inline constexpr text::Source BatchMessageCaption = QH_TR("BatchRules", "提示");

} // namespace qinghe
