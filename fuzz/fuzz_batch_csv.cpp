// A table file or paste of arbitrary bytes: reading never breaks, writing
// what was read and reading it again gives the same rows, no written cell
// starts a formula, reading in pieces gives the rows read whole, every line
// of amounts becomes a computed row or a refused row with a message and is
// counted in the totals (none disappears), and every batch row and total is
// made of finite figures of the right shape. With a look-back of a few bytes
// (so that quoted parts run past it): reading in pieces still gives the rows
// read whole, a text whose quotes all stay within it gives the rows read
// without it, and reading only to check gives no row, the same quote never
// closed and the first row with too many fields.

#include "FuzzInput.h"
#include "core/batch/BatchRules.h"
#include "core/batch/CsvText.h"
#include "panels/NumberText.h"

#include <algorithm>
#include <string>

namespace {

bool ShowsNonFinite(const std::string &text)
{
    return text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos;
}

// The reader with a look-back of `lookBack` bytes, given `text` whole or in
// pieces of 1 to 16 bytes.
std::vector<qinghe::CsvRow> ReadBack(std::string_view text, std::size_t lookBack, bool inPieces,
                                     qinghe::CsvReader &reader)
{
    reader.SetLookBack(lookBack);
    std::vector<qinghe::CsvRow> rows;
    std::size_t at = 0;
    for (std::size_t k = 0; at < text.size(); ++k) {
        const std::size_t length = inPieces ? 1 + (k * 7 + lookBack) % 16 : text.size();
        reader.Feed(text.substr(at, length), rows);
        at += length;
    }
    reader.Finish(rows);
    return rows;
}

void CheckLookBack(std::string_view text, char separator, std::size_t lookBack,
                   const std::vector<qinghe::CsvRow> &unbounded)
{
    qinghe::CsvReader whole(separator);
    const std::vector<qinghe::CsvRow> rows = ReadBack(text, lookBack, false, whole);
    qinghe::CsvReader pieces(separator);
    if (ReadBack(text, lookBack, true, pieces) != rows
        || pieces.UnclosedQuoteLine() != whole.UnclosedQuoteLine())
        fuzz::Fail("with a short look-back, reading in pieces gave other rows");
    if (!whole.UnclosedQuoteTooLong() && rows != unbounded)
        fuzz::Fail("quotes within the look-back, yet other rows than without it");
    std::size_t widest = 0;
    for (const qinghe::CsvRow &row : rows)
        widest = std::max(widest, row.size());
    for (const std::size_t fields : {widest, widest > 0 ? widest - 1 : 0}) {
        qinghe::CsvReader check(separator);
        check.CheckOnly(std::string::npos, fields);
        if (!ReadBack(text, lookBack, true, check).empty())
            fuzz::Fail("reading only to check kept rows");
        if (check.UnclosedQuoteLine() != whole.UnclosedQuoteLine())
            fuzz::Fail("reading only to check found another quote never closed");
        const bool beyond = !rows.empty() && fields < widest;
        if ((check.RowBeyondLine() > 0) != beyond || (beyond && !check.RowBeyondFields()))
            fuzz::Fail("reading only to check missed a row with too many fields, or saw one");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t choice = input.byte();
    const std::string bytes(reinterpret_cast<const char *>(data) + (size ? 1 : 0),
                            input.remaining());

    const qinghe::DetectedEncoding encoding = qinghe::DetectEncoding(bytes);
    if (encoding.bomSize > bytes.size())
        fuzz::Fail("byte-order mark longer than the text");
    if (encoding.encoding == qinghe::TextEncoding::Utf8 && encoding.bomSize == 0
        && !qinghe::IsValidUtf8(bytes))
        fuzz::Fail("invalid UTF-8 taken for UTF-8");

    const std::string decimal = (choice & 1) ? "," : ".";
    const char separator = qinghe::DetectSeparator(bytes, decimal);
    const std::vector<qinghe::CsvRow> rows = qinghe::ParseCsv(bytes, separator);
    for (const qinghe::CsvRow &row : rows) {
        if (row.empty())
            fuzz::Fail("a row without fields");
    }
    CheckLookBack(bytes, separator, 1 + choice % 32, rows);
    if (qinghe::ParseCsv(qinghe::WriteCsv(rows, separator), separator) != rows)
        fuzz::Fail("writing and reading again changed the rows");
    for (const qinghe::CsvRow &row : rows) {
        for (const std::string &cell : row) {
            const std::string written = qinghe::CsvField(cell, separator);
            const std::size_t first = written.compare(0, 1, "\"") == 0 ? 1 : 0;
            if (qinghe::LooksLikeFormula(cell) && written.compare(first, 1, "'") != 0)
                fuzz::Fail("a written cell starts a formula");
        }
    }

    const qinghe::BatchInput table = qinghe::BatchInputRows(rows);
    const qinghe::BatchInput pieces = qinghe::ReadBatchInput(bytes, separator, ".");
    if (pieces.rows.size() != table.rows.size() || pieces.headerSkipped != table.headerSkipped)
        fuzz::Fail("reading in pieces gave other rows than reading whole");
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        if (pieces.rows[k].cells != table.rows[k].cells
            || pieces.rows[k].beyond.has_value() != table.rows[k].beyond.has_value())
            fuzz::Fail("reading in pieces gave other cells than reading whole");
    }

    // None disappears: every line with a cell that is not blank is an amount
    // row, except a header at the top and a totals row at the end.
    const auto notBlank = [](const std::vector<std::string> &cells) {
        for (const std::string &cell : cells) {
            if (!qinghe::TrimText(cell).empty())
                return true;
        }
        return false;
    };
    std::size_t linesWithCells = 0;
    bool endsWithTotals = false;
    for (const qinghe::CsvRow &row : rows) {
        if (notBlank(row)) {
            ++linesWithCells;
            endsWithTotals = qinghe::TrimText(row.front()) == qinghe::BatchTotalsCaption.Chinese();
        }
    }
    std::size_t rowsWithCells = 0;
    for (const qinghe::BatchInputRow &row : table.rows)
        rowsWithCells += notBlank(row.cells) || row.beyond ? 1 : 0;
    if (rowsWithCells + (table.headerSkipped ? 1 : 0) + (endsWithTotals ? 1 : 0) != linesWithCells)
        fuzz::Fail("a line of amounts disappeared");
    const auto kind = static_cast<qinghe::IncomeKind>((choice >> 1) % qinghe::IncomeTypes().size());
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(kind);
    const qinghe::CalculationChoices settings{(choice & 0x80) ? 4800.0 : 3500.0,
                                              1 + (choice >> 3) % 12, decimal};
    qinghe::BatchTotals totals(kind, decimal);
    for (const auto &amounts : table.rows) {
        if (amounts.cells.size() > qinghe::MaxBatchAmounts)
            fuzz::Fail("more amount cells than any type reads");
        const qinghe::BatchRow row = qinghe::CalculateBatchRow(kind, amounts, settings);
        if (row.amounts.size() != type.amounts.size() || row.results.size() != type.results.size())
            fuzz::Fail("row of the wrong shape");
        if (row.refusedColumn > static_cast<int>(type.amounts.size()))
            fuzz::Fail("refused a column the type does not read");
        if (!row.Computed() && row.message.Empty())
            fuzz::Fail("refused without a message");
        for (const std::string &text : row.results) {
            if (ShowsNonFinite(text))
                fuzz::Fail("a row shows a non-finite figure");
        }
        totals.Add(row);
    }
    if (totals.ComputedRows() + totals.RefusedRows() != table.rows.size())
        fuzz::Fail("a row is neither computed nor refused");
    if (totals.RefusedRows() > 0 && !totals.Overflowed()
        && totals.Message().Chinese().find(std::to_string(totals.RefusedRows())) != 0)
        fuzz::Fail("refused rows are not counted in the totals' message");
    for (const std::string &text : totals.Texts()) {
        if (ShowsNonFinite(text))
            fuzz::Fail("the totals show a non-finite figure");
    }
    return 0;
}
