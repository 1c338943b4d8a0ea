#include "batch/CsvText.h"

#include <array>

namespace qinghe {

namespace {

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        } else {
            return false;
        }
        if (n - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if (!IsContinuation(c))
                return false;
            code = (code << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
        if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

DetectedEncoding DetectEncoding(std::string_view bytes)
{
    if (bytes.substr(0, Utf8Bom.size()) == Utf8Bom)
        return {TextEncoding::Utf8, Utf8Bom.size()};
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return {TextEncoding::Utf16LE, 2};
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return {TextEncoding::Utf16BE, 2};
    if (IsValidUtf8(bytes))
        return {TextEncoding::Utf8, 0};
    return {TextEncoding::Gb18030, 0};
}

char DetectSeparator(std::string_view text, std::string_view decimalSeparator)
{
    // Candidates in the order that wins a tie.
    constexpr std::array<char, 3> candidates{'\t', ';', ','};
    std::array<std::size_t, 3> counts{};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == '\n' || c == '\r'))
            break;
        if (quoted)
            continue;
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            if (c == candidates[k])
                ++counts[k];
        }
    }
    if (decimalSeparator == "," && (counts[0] > 0 || counts[1] > 0))
        counts[2] = 0;
    std::size_t best = 2;
    std::size_t bestCount = 0;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (counts[k] > bestCount) {
            best = k;
            bestCount = counts[k];
        }
    }
    return candidates[best];
}

void CsvReader::EndField()
{
    m_row.push_back(std::move(m_field));
    m_field.clear();
    m_fieldStarted = false;
}

void CsvReader::EndRow(std::vector<CsvRow> &rows)
{
    EndField();
    rows.push_back(std::move(m_row));
    m_row.clear();
}

void CsvReader::Feed(std::string_view text, std::vector<CsvRow> &rows)
{
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (m_skipLineFeed) {
            m_skipLineFeed = false;
            if (c == '\n')
                continue;
        }
        if (m_quotePending) {
            m_quotePending = false;
            if (c == '"') {
                m_field += '"';
                continue;
            }
            m_quoted = false; // that quote closed the quoted part; read `c` outside it
        }
        if (m_quoted) {
            if (c == '"')
                m_quotePending = true;
            else
                m_field += c;
        } else if (c == '"' && !m_fieldStarted) {
            m_quoted = true;
            m_fieldStarted = true;
        } else if (c == m_separator) {
            EndField();
        } else if (c == '\r' || c == '\n') {
            EndRow(rows);
            m_skipLineFeed = c == '\r';
        } else {
            // The plain characters up to the next one that means something.
            std::size_t end = i + 1;
            while (end < n && text[end] != m_separator && text[end] != '"' && text[end] != '\r'
                   && text[end] != '\n')
                ++end;
            m_field.append(text.data() + i, end - i);
            m_fieldStarted = true;
            i = end - 1;
        }
    }
}

void CsvReader::Finish(std::vector<CsvRow> &rows)
{
    if (m_quotePending) {
        m_quotePending = false;
        m_quoted = false;
    }
    m_skipLineFeed = false;
    // The last line, unless the text ended with its line break.
    if (m_fieldStarted || !m_row.empty() || m_quoted)
        EndRow(rows);
    m_quoted = false;
}

std::vector<CsvRow> ParseCsv(std::string_view text, char separator)
{
    std::vector<CsvRow> rows;
    CsvReader reader(separator);
    reader.Feed(text, rows);
    reader.Finish(rows);
    return rows;
}

namespace {

void AppendCsvField(std::string &text, std::string_view field, char separator)
{
    bool needsQuotes = !field.empty()
            && (static_cast<unsigned char>(field.front()) <= 32
                || static_cast<unsigned char>(field.back()) <= 32);
    for (std::size_t k = 0; k < field.size() && !needsQuotes; ++k) {
        const char c = field[k];
        needsQuotes = c == separator || c == '"' || c == '\r' || c == '\n';
    }
    if (!needsQuotes) {
        text += field;
        return;
    }
    text += '"';
    for (char c : field) {
        if (c == '"')
            text += '"';
        text += c;
    }
    text += '"';
}

} // namespace

std::string CsvField(std::string_view field, char separator)
{
    std::string text;
    AppendCsvField(text, field, separator);
    return text;
}

void AppendCsvRow(std::string &text, const CsvRow &row, char separator, std::string_view lineBreak)
{
    for (std::size_t k = 0; k < row.size(); ++k) {
        if (k > 0)
            text += separator;
        AppendCsvField(text, row[k], separator);
    }
    text += lineBreak;
}

std::string WriteCsv(const std::vector<CsvRow> &rows, char separator, std::string_view lineBreak)
{
    std::string text;
    for (const CsvRow &row : rows)
        AppendCsvRow(text, row, separator, lineBreak);
    return text;
}

bool IsHeaderRow(const CsvRow &row)
{
    bool hasText = false;
    for (const std::string &cell : row) {
        for (char c : cell) {
            if (c >= '0' && c <= '9')
                return false;
            if (static_cast<unsigned char>(c) > 32)
                hasText = true;
        }
    }
    return hasText;
}

} // namespace qinghe
