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

std::vector<CsvRow> ParseCsv(std::string_view text, char separator)
{
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    bool quoted = false;       // inside a quoted part of the field
    bool fieldStarted = false; // the field has had a character (or quotes)
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };

    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < n && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            endField();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
                ++i;
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // The last line, unless the text ended with its line break.
    if (fieldStarted || !row.empty() || quoted)
        endRow();
    return rows;
}

std::string CsvField(std::string_view field, char separator)
{
    const bool needsQuotes
            = field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos
            || (!field.empty()
                && (static_cast<unsigned char>(field.front()) <= 32
                    || static_cast<unsigned char>(field.back()) <= 32));
    if (!needsQuotes)
        return std::string(field);
    std::string text = "\"";
    for (char c : field) {
        if (c == '"')
            text += '"';
        text += c;
    }
    text += '"';
    return text;
}

std::string WriteCsv(const std::vector<CsvRow> &rows, char separator, std::string_view lineBreak)
{
    std::string text;
    for (const CsvRow &row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                text += separator;
            text += CsvField(row[k], separator);
        }
        text += lineBreak;
    }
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
