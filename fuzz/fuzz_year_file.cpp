// A year's file of arbitrary bytes, as the tax year window and qinghe-cli
// year --file read it: reading never breaks; a file read is whole (the year
// within its bounds, every month of the bonus and the payments one of 1 to
// 12, the totals carried to one of 0 to 11, no cell longer than an amount may
// be, at most MaxPayments payments); a
// file refused says why, naming a line of the text or what the file lacks;
// and the year read, written back as the window saves it and read again,
// is the same year, written the same.
//
// Input: a byte for the last year the reading takes (2006 to 2037), then the
// file's bytes.

#include "FuzzInput.h"
#include "core/batch/CsvText.h"
#include "core/taxyear/YearFile.h"

#include <string>
#include <string_view>

namespace {

using namespace qinghe;

void CheckWhole(const YearFile &file, int lastYear)
{
    if (!file.year || *file.year < FirstTaxYear || *file.year > lastYear)
        fuzz::Fail("a file read without a year within its bounds");
    if (file.bonusMonth && (*file.bonusMonth < 1 || *file.bonusMonth > 12))
        fuzz::Fail("a bonus month that is none of the twelve");
    const auto fits = [](const std::string &text) { return text.size() <= MaxAmountTextBytes; };
    for (const auto &month : file.cells) {
        for (const std::string &cell : month) {
            if (!fits(cell))
                fuzz::Fail("a month's cell longer than an amount");
        }
    }
    const SettlementFields &settlement = file.settlement;
    if (!fits(file.bonus) || !fits(settlement.illness) || !fits(settlement.donation)
        || !fits(settlement.pension))
        fuzz::Fail("a field longer than an amount");
    if (file.carried.through < 0 || file.carried.through > 11)
        fuzz::Fail("totals carried to a month not 0 to 11");
    for (const std::string &text : file.carried.texts) {
        if (!fits(text))
            fuzz::Fail("a total carried longer than an amount");
    }
    if (settlement.payments.size() > MaxPayments)
        fuzz::Fail("more payments than a settlement holds");
    for (const SettlementPayment &payment : settlement.payments) {
        if (payment.month < 1 || payment.month > 12 || !fits(payment.amount))
            fuzz::Fail("a payment of no month, or longer than an amount");
    }
}

// "第12行…" names a line from 1 to `lines`; "文件中没有…" says what is missing.
void CheckRefusal(const std::string &refusal, std::size_t lines)
{
    constexpr std::string_view lineWord = "第", row = "行", missing = "文件中没有";
    if (refusal.compare(0, missing.size(), missing) == 0)
        return;
    if (refusal.compare(0, lineWord.size(), lineWord) != 0)
        fuzz::Fail("a refusal that names no line", refusal.c_str());
    std::size_t at = lineWord.size();
    std::size_t line = 0;
    while (at < refusal.size() && refusal[at] >= '0' && refusal[at] <= '9' && line <= lines)
        line = line * 10 + static_cast<std::size_t>(refusal[at++] - '0');
    if (line < 1 || line > lines || refusal.compare(at, row.size(), row) != 0)
        fuzz::Fail("a refusal naming a line not in the text", refusal.c_str());
}

// The lines of a text, as its reader counts them: "\r\n", "\r" and "\n"
// each end one, inside quotes too.
std::size_t TextLines(std::string_view text)
{
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

// The file the window saves of a year read: its rows written as CSV, the
// totals carried as typed.
std::string Saved(const YearFile &file)
{
    const TaxYearInput input = YearOfFile(file, TaxYearInput{});
    return WriteCsv(YearFileRows(input, CalculateTaxYear(input), file.settlement, nullptr, nullptr,
                                 &file.carried),
                    ',');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    const int lastYear = FirstTaxYear + input.byte() % 32;
    const std::string_view text(reinterpret_cast<const char *>(data) + (size - input.remaining()),
                                input.remaining());

    const char separator = DetectSeparator(text, ".");
    const YearFileReading reading = ReadYearFile(text, separator, lastYear);
    if (!reading.file) {
        if (!reading.notTaken.Empty())
            fuzz::Fail("a refused file with something not taken");
        CheckRefusal(reading.refusal.Chinese(), TextLines(text));
        return 0;
    }
    if (!reading.refusal.Empty())
        fuzz::Fail("a file read with a refusal");
    CheckWhole(*reading.file, lastYear);

    // Saved and opened again: the same year, saved the same.
    const std::string saved = Saved(*reading.file);
    const YearFileReading again = ReadYearFile(saved, ',', lastYear);
    if (!again.file)
        fuzz::Fail("a saved year is refused", again.refusal.Chinese().c_str());
    CheckWhole(*again.file, lastYear);
    if (Saved(*again.file) != saved)
        fuzz::Fail("a saved year opened again is another year");
    return 0;
}
