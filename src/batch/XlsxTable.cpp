#include "batch/XlsxTable.h"

#include "panels/NumberText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// The largest amount in cents written as a number: 15 significant digits,
// all a spreadsheet keeps. A larger one stays its text, so that no figure is
// shown other than it was computed.
constexpr qinghe::Cents LargestNumberCents = 999'999'999'999'999;

// The most characters a cell holds.
constexpr int MaxCellCharacters = 32767;

// The uncompressed size past which the file's zip needs its 64-bit form.
constexpr std::uint64_t Zip64Bytes = std::uint64_t{2} << 30;

// The next code point of `text` from `at` (UTF-8), `at` moved past it; a
// byte that begins no valid character counts as one character.
char32_t NextCodePoint(const std::string &text, std::size_t &at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = 0;
    char32_t code = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        more = 3;
        code = lead & 0x07U;
    } else if (lead >= 0xE0) {
        more = 2;
        code = lead & 0x0FU;
    } else if (lead >= 0xC0) {
        more = 1;
        code = lead & 0x1FU;
    }
    for (; more > 0 && at < text.size(); --more) {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0U) != 0x80U)
            break;
        code = (code << 6U) | (next & 0x3FU);
        ++at;
    }
    return code;
}

// East Asian wide and full-width characters (Unicode's East Asian Width W
// and F): Hangul jamo, CJK radicals to Yi, Hangul syllables, compatibility
// ideographs, vertical and small forms, full-width forms, the supplementary
// ideographs.
bool IsWide(char32_t code)
{
    return (code >= 0x1100 && code <= 0x115F)
            || (code >= 0x2E80 && code <= 0xA4CF && code != 0x303F)
            || (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF)
            || (code >= 0xFE10 && code <= 0xFE19) || (code >= 0xFE30 && code <= 0xFE6F)
            || (code >= 0xFF00 && code <= 0xFF60) || (code >= 0xFFE0 && code <= 0xFFE6)
            || (code >= 0x1F300 && code <= 0x1F64F) || (code >= 0x20000 && code <= 0x3FFFD);
}

// A cell as it is written: a number, or its text.
struct Cell {
    bool isNumber = false;
    double number = 0;
    std::size_t width = 0; // of the text a spreadsheet shows
};

// "1234.56" shown as "#,##0.00" shows it: "1,234.56".
std::size_t GroupedWidth(qinghe::Cents cents)
{
    const std::string plain = qinghe::FormatCents(cents);
    const std::size_t sign = plain.front() == '-' ? 1 : 0;
    const std::size_t whole = plain.size() - sign - 3; // the digits before ".00"
    return plain.size() + (whole - 1) / 3;
}

Cell Read(const std::string &text, XlsxColumn column, const XlsxTable &table)
{
    Cell cell;
    if (column == XlsxColumn::Amount) {
        const qinghe::CentsReading read
                = qinghe::ParseGroupedCents(text, table.groupSeparator, table.decimalSeparator);
        if (read.outcome == qinghe::CentsReading::Read && read.cents <= LargestNumberCents
            && read.cents >= -LargestNumberCents) {
            cell.isNumber = true;
            // Exact cents over 100: the double nearest the amount.
            cell.number = static_cast<double>(read.cents) / 100;
            cell.width = GroupedWidth(read.cents);
            return cell;
        }
    } else if (column == XlsxColumn::Count && !text.empty() && text.size() <= 9
               && text.front() != '0' && std::all_of(text.begin(), text.end(), [](char c) {
                      return c >= '0' && c <= '9';
                  })) {
        cell.isNumber = true;
        cell.number = std::stod(text);
        cell.width = text.size();
        return cell;
    }
    cell.width = XlsxTextWidth(text);
    return cell;
}

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The text a cell is written with. A workbook's text is XML: bytes that are
// no UTF-8 and the characters U+FFFE and U+FFFF, which XML does not take,
// become U+FFFD (libxlsxwriter escapes the control characters itself). A
// text such as "_x0041_" is the workbook's escape of a character: its
// underscore is escaped ("_x005F_x0041_") so that a reader gives it back as
// it was, not as "A".
std::string CellText(const std::string &text)
{
    std::string safe;
    if (!qinghe::IsValidUtf8(text) || text.find("\xEF\xBF\xBE") != std::string::npos
        || text.find("\xEF\xBF\xBF") != std::string::npos) {
        QString characters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        characters.replace(QChar(0xFFFE), QChar::ReplacementCharacter)
                .replace(QChar(0xFFFF), QChar::ReplacementCharacter);
        const QByteArray bytes = characters.toUtf8();
        safe.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    } else {
        safe = text;
    }
    for (std::size_t at = safe.find("_x"); at != std::string::npos; at = safe.find("_x", at + 1)) {
        if (at + 7 <= safe.size() && IsHex(safe[at + 2]) && IsHex(safe[at + 3])
            && IsHex(safe[at + 4]) && IsHex(safe[at + 5]) && safe[at + 6] == '_') {
            safe.insert(at + 1, "x005F_");
            at += 6;
        }
    }
    return safe;
}

struct WorkbookClose {
    void operator()(lxw_workbook *workbook) const { workbook_close(workbook); }
};

} // namespace

std::size_t XlsxTextWidth(const std::string &text)
{
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();)
        width += IsWide(NextCodePoint(text, at)) ? 2 : 1;
    return width;
}

QString WriteXlsxTable(const QString &path, const XlsxTable &table)
{
    std::size_t columns = 0;
    std::uint64_t bytes = 0;
    for (const qinghe::CsvRow &row : table.rows) {
        columns = std::max(columns, row.size());
        for (const std::string &text : row)
            bytes += text.size();
    }
    if (table.rows.size() > LXW_ROW_MAX)
        return QCoreApplication::translate(
                       "XlsxTable",
                       "表格有 %1 行，超过 .xlsx 工作表最多的 %2 行；请保存为 CSV 文件。")
                .arg(table.rows.size())
                .arg(LXW_ROW_MAX);
    if (columns > LXW_COL_MAX)
        return QCoreApplication::translate(
                       "XlsxTable",
                       "表格有 %1 列，超过 .xlsx 工作表最多的 %2 列；请保存为 CSV 文件。")
                .arg(columns)
                .arg(LXW_COL_MAX);

    // The widths first: in constant-memory mode each row goes to the file as
    // it is written, and only the columns' settings wait for the end.
    const auto columnOf = [&table](std::size_t c) {
        return c < table.columns.size() ? table.columns[c] : XlsxColumn::Text;
    };
    std::vector<std::size_t> widths(columns, 0);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const qinghe::CsvRow &row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            const XlsxColumn kind = r == 0 ? XlsxColumn::Text : columnOf(c);
            widths[c] = std::max(widths[c], Read(row[c], kind, table).width);
        }
    }

    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE; // a million rows need not be held twice
    options.tmpdir = const_cast<char *>(folder.constData());
    options.use_zip64 = bytes > Zip64Bytes ? LXW_TRUE : LXW_FALSE;
    std::unique_ptr<lxw_workbook, WorkbookClose> workbook(
            workbook_new_opt(file.constData(), &options));
    if (!workbook)
        return QCoreApplication::translate("XlsxTable", "无法建立 .xlsx 工作簿。");
    // A name a sheet cannot take leaves the sheet its default name.
    const bool named = !table.sheetName.empty()
            && workbook_validate_sheet_name(workbook.get(), table.sheetName.c_str())
                    == LXW_NO_ERROR;
    lxw_worksheet *sheet
            = workbook_add_worksheet(workbook.get(), named ? table.sheetName.c_str() : nullptr);
    if (sheet == nullptr)
        return QCoreApplication::translate("XlsxTable", "无法建立 .xlsx 工作表。");
    lxw_format *header = workbook_add_format(workbook.get());
    format_set_bold(header);
    lxw_format *amount = workbook_add_format(workbook.get());
    format_set_num_format(amount, "#,##0.00");

    // A little room beside the longest text, as a spreadsheet leaves it.
    for (std::size_t c = 0; c < columns; ++c) {
        const double width = std::min(XlsxMaxColumnWidth,
                                      static_cast<double>(std::max<std::size_t>(widths[c], 6) + 2));
        const auto at = static_cast<lxw_col_t>(c);
        worksheet_set_column(sheet, at, at, width, nullptr);
    }
    worksheet_freeze_panes(sheet, 1, 0);

    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const qinghe::CsvRow &row = table.rows[r];
        const auto rowAt = static_cast<lxw_row_t>(r);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string &text = row[c];
            if (text.empty())
                continue;
            const auto columnAt = static_cast<lxw_col_t>(c);
            const XlsxColumn kind = r == 0 ? XlsxColumn::Text : columnOf(c);
            const Cell cell = Read(text, kind, table);
            lxw_error error = LXW_NO_ERROR;
            if (cell.isNumber)
                error = worksheet_write_number(sheet, rowAt, columnAt, cell.number,
                                               kind == XlsxColumn::Amount ? amount : nullptr);
            else
                error = worksheet_write_string(sheet, rowAt, columnAt, CellText(text).c_str(),
                                               r == 0 ? header : nullptr);
            if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
                return QCoreApplication::translate("XlsxTable",
                                                   "第 %1 行第 %2 列的文字超过 .xlsx 单元格最多的 "
                                                   "%3 个字符；请保存为 CSV "
                                                   "文件。")
                        .arg(r + 1)
                        .arg(c + 1)
                        .arg(MaxCellCharacters);
            if (error != LXW_NO_ERROR)
                return QCoreApplication::translate("XlsxTable", "写入 .xlsx 工作表时出错：%1")
                        .arg(QString::fromUtf8(lxw_strerror(error)));
        }
    }

    const lxw_error closed = workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR)
        return QCoreApplication::translate("XlsxTable", "写入 .xlsx 文件时出错：%1")
                .arg(QString::fromUtf8(lxw_strerror(closed)));
    return QString();
}
