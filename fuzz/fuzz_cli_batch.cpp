// The command line's batch path on arbitrary bytes, fed in pieces of
// arbitrary sizes: the streamed table is byte for byte the table the batch
// window saves for the same text read whole, every row has the table's
// columns, no figure shows inf or nan, and the totals read back as amounts.

#include "FuzzInput.h"
#include "core/batch/BatchRules.h"
#include "core/batch/BatchStream.h"
#include "core/batch/CsvText.h"
#include "panels/NumberText.h"

#include <string>
#include <string_view>

namespace {

bool ShowsNonFinite(const std::string &text)
{
    return text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos
            || text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

// The whole text read at once, as the window reads a file and saves its table.
std::string SavedWhole(qinghe::IncomeKind kind, const qinghe::CalculationChoices &choices,
                       std::string_view text)
{
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(kind);
    const char separator = qinghe::DetectSeparator(text, choices.decimalSeparator);
    const qinghe::BatchInput input = qinghe::BatchInputRows(qinghe::ParseCsv(text, separator));
    std::vector<qinghe::CsvRow> table{qinghe::BatchCaptions(type)};
    qinghe::BatchTotals totals(kind, choices.decimalSeparator);
    qinghe::CsvRow cells;
    for (const auto &amounts : input.rows) {
        const qinghe::BatchRow row = qinghe::CalculateBatchRow(kind, amounts, choices);
        totals.Add(row);
        qinghe::BatchTableRow(row, cells);
        table.push_back(cells);
    }
    if (!input.rows.empty())
        table.push_back(qinghe::BatchTotalsRow(type, totals));
    return std::string(qinghe::Utf8Bom) + qinghe::WriteCsv(table, ',', "\r\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t choice = input.byte();
    const uint8_t pieces = input.byte();
    const std::string_view text(reinterpret_cast<const char *>(data) + (size - input.remaining()),
                                input.remaining());

    const auto kind = static_cast<qinghe::IncomeKind>(choice % qinghe::IncomeTypes().size());
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(kind);
    const qinghe::CalculationChoices choices{(choice & 0x80) ? 4800.0 : 3500.0,
                                             1 + (choice >> 4) % 12, "."};

    // Pieces of 1 to 16 bytes, their sizes cycling through the second byte's bits.
    qinghe::BatchStream stream(kind, choices);
    std::string streamed;
    std::size_t at = 0;
    for (unsigned k = 0; at < text.size(); ++k) {
        const std::size_t length = 1 + ((pieces >> (k % 5)) & 0x0F);
        stream.Feed(text.substr(at, length), streamed);
        at += length;
    }
    stream.Finish(streamed);

    if (streamed != SavedWhole(kind, choices, text))
        fuzz::Fail("streamed table differs from the table read whole");
    if (streamed.compare(0, qinghe::Utf8Bom.size(), qinghe::Utf8Bom) != 0)
        fuzz::Fail("no byte-order mark");

    const std::vector<qinghe::CsvRow> rows
            = qinghe::ParseCsv(std::string_view(streamed).substr(qinghe::Utf8Bom.size()), ',');
    const std::size_t columns = type.amounts.size() + type.results.size() + 1;
    if (rows.empty() || rows.front() != qinghe::BatchCaptions(type))
        fuzz::Fail("the captions are not the first row");
    if (rows.size() != (stream.Rows() ? stream.Rows() + 2 : 1))
        fuzz::Fail("rows written do not match the rows counted");
    for (const qinghe::CsvRow &row : rows) {
        // A row refused for a cell it did not read keeps that cell after the message.
        if (row.size() != columns && (row.size() != columns + 1 || row.back().empty()))
            fuzz::Fail("a row without the table's columns");
        for (std::size_t k = type.amounts.size(); k + 1 < columns; ++k) {
            if (ShowsNonFinite(row[k]))
                fuzz::Fail("a figure shows inf or nan");
        }
    }
    if (stream.Rows() > 0) {
        const qinghe::CsvRow &totals = rows.back();
        if (totals.front() != qinghe::BatchTotalsCaption.Chinese())
            fuzz::Fail("the last row is not the totals row");
        for (std::size_t k = 0; k < type.results.size(); ++k) {
            const std::string &sum = totals[type.amounts.size() + k];
            if (!sum.empty() && !qinghe::ParseAmount(sum))
                fuzz::Fail("a total does not read back as an amount");
            if (!sum.empty() && !type.results[k].summed)
                fuzz::Fail("a total under a column that is not summed");
        }
    }
    return 0;
}
