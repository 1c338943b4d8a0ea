// The payroll register's stream on arbitrary bytes, in any year and kind,
// fed in pieces of arbitrary sizes: the table is byte for byte the one the
// whole text gives, every row has the table's columns (and a refused row's
// cells after them), no figure shows inf or nan, the totals read back as
// amounts, and the table written, read again, is written the same.

#include "FuzzInput.h"
#include "core/batch/CsvText.h"
#include "core/payroll/PayrollStream.h"
#include "panels/NumberText.h"

#include <string>
#include <string_view>

namespace {

std::string Stream(const qinghe::PayrollSettings &settings, std::string_view text, uint8_t pieces,
                   std::string &refusal)
{
    qinghe::PayrollStream stream(settings);
    // Pieces of 1 to 16 bytes, their sizes cycling through the bits of `pieces`,
    // or the whole text at once for 0.
    const auto feed = [&](auto &&take) {
        std::size_t at = 0;
        for (unsigned k = 0; at < text.size(); ++k) {
            const std::size_t length = pieces == 0 ? text.size() : 1 + ((pieces >> (k % 5)) & 0x0F);
            take(text.substr(at, length));
            at += length;
        }
    };
    feed([&](std::string_view piece) { stream.Plan(piece); });
    stream.FinishPlan();
    refusal = stream.Refusal().Chinese();
    std::string out;
    if (!refusal.empty())
        return out;
    feed([&](std::string_view piece) { stream.Feed(piece, out); });
    stream.Finish(out);
    return out;
}

bool ShowsNonFinite(const std::string &text)
{
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos
            || text.find("INF") != std::string::npos || text.find("NAN") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    qinghe::PayrollSettings settings;
    settings.year = qinghe::FirstTaxYear + input.byte() % 22;
    settings.kind = qinghe::PayrollKinds()[input.byte() % qinghe::PayrollKinds().size()];
    const uint8_t pieces = input.byte();
    const std::string_view text(reinterpret_cast<const char *>(data) + (size - input.remaining()),
                                input.remaining());

    std::string refusal, wholeRefusal;
    const std::string streamed = Stream(settings, text, pieces, refusal);
    const std::string whole = Stream(settings, text, 0, wholeRefusal);
    if (streamed != whole || refusal != wholeRefusal)
        fuzz::Fail("the table fed in pieces differs from the table read whole");
    if (!refusal.empty())
        return 0;
    if (streamed.compare(0, qinghe::Utf8Bom.size(), qinghe::Utf8Bom) != 0)
        fuzz::Fail("no byte-order mark");

    const std::string_view body = std::string_view(streamed).substr(qinghe::Utf8Bom.size());
    const std::vector<qinghe::CsvRow> rows = qinghe::ParseCsv(body, ',');
    if (rows.empty())
        fuzz::Fail("no captions");
    const std::size_t columns = rows.front().size();
    const std::size_t results = qinghe::PayrollResultCaptions(settings.kind).size();
    if (columns < results + 1 || rows.front().back() != qinghe::PayrollMessageCaption.Chinese())
        fuzz::Fail("the captions do not end with the results and the message");
    for (const qinghe::CsvRow &row : rows) {
        if (row.size() < columns)
            fuzz::Fail("a row without the table's columns");
        if (row.size() > columns && row[columns - 1].empty())
            fuzz::Fail("cells after the columns without a message");
        for (std::size_t k = columns - 1 - results; k + 1 < columns; ++k) {
            if (ShowsNonFinite(row[k]))
                fuzz::Fail("a figure shows inf or nan");
        }
    }
    const qinghe::CsvRow &totals = rows.back();
    if (rows.size() < 2 || totals.back().rfind(qinghe::PayrollTotalsCaption.Chinese(), 0) != 0)
        fuzz::Fail("the last row is not the table's totals");
    for (std::size_t k : {columns - 3, columns - 2}) {
        if (qinghe::ParseCents(totals[k]).outcome != qinghe::CentsReading::Read)
            fuzz::Fail("a total does not read back as an amount");
    }

    // Read again (when its captions still decide for the comma), the table is written the same.
    if (qinghe::DetectSeparator(body, settings.decimalSeparator) == ',') {
        std::string againRefusal;
        if (Stream(settings, body, pieces, againRefusal) != streamed)
            fuzz::Fail("the table read again is written otherwise");
    }
    return 0;
}
