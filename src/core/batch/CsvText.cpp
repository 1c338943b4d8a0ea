#include "core/batch/CsvText.h"

#include <algorithm>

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
    for (char c : text.substr(0, CsvLookBackBytes)) {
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

namespace {

bool IsFormulaStart(char c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A sign, digits and at most one decimal point or comma: what a spreadsheet
// reads as a number, never as a formula.
bool IsPlainNumber(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits = true;
        } else if ((text[i] == '.' || text[i] == ',') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

} // namespace

bool LooksLikeFormula(std::string_view field)
{
    const std::size_t start = field.find_first_not_of('\'');
    if (start == std::string_view::npos)
        return false;
    const std::string_view text = field.substr(start);
    return IsFormulaStart(text.front()) && !IsPlainNumber(text);
}

CsvReader CsvReader::OfTable(std::string_view decimalSeparator)
{
    CsvReader reader(',');
    reader.m_detecting = true;
    reader.m_decimalSeparator = decimalSeparator;
    return reader;
}

void CsvReader::CheckOnly(std::size_t rowBytes, std::size_t fields)
{
    m_checkOnly = true;
    m_maxRowBytes = rowBytes;
    m_maxRowFields = fields;
}

void CsvReader::Append(const char *text, std::size_t size)
{
    if (m_checkOnly)
        return;
    if (m_maxField == std::string::npos) {
        m_field.append(text, size);
        return;
    }
    if (m_field.size() > m_maxField)
        return;
    m_field.append(text, std::min(size, m_maxField + 1 - m_field.size()));
}

void CsvReader::RowBeyond(bool fields)
{
    if (m_beyondLine == 0) {
        m_beyondLine = m_rowLine;
        m_beyondFields = fields;
    }
}

void CsvReader::EndField()
{
    if (++m_rowFields > m_maxRowFields)
        RowBeyond(true);
    m_fieldStarted = false;
    if (m_checkOnly)
        return;
    // The apostrophe CsvField puts before a formula-like text.
    if (!m_field.empty() && m_field.front() == '\''
        && LooksLikeFormula(std::string_view(m_field).substr(1)))
        m_field.erase(0, 1);
    if (m_row.size() <= m_maxFields)
        m_row.push_back(std::move(m_field));
    m_field.clear();
}

void CsvReader::EndRow(std::vector<CsvRow> &rows)
{
    if (m_rowLines && m_row.empty() && !m_fieldStarted && m_field.empty()) {
        m_rowLine = m_line + 1; // a blank line: no row
        return;
    }
    EndField();
    if (m_rowBytes > m_maxRowBytes)
        RowBeyond(false);
    m_rowBytes = 0;
    m_rowFields = 0;
    if (m_checkOnly)
        return;
    if (m_sink)
        m_sink(m_row);
    else
        rows.push_back(std::move(m_row));
    m_row.clear();
    if (m_rowLines)
        m_rowLines->push_back(m_rowLine);
    m_rowLine = m_line + 1;
}

void CsvReader::TakeLineBreak(char c, std::vector<CsvRow> &rows)
{
    m_breaks[m_breakCount++] = c;
    // CR LF, LF CR and CR CR LF are one line break each; CR CR may still
    // become CR CR LF. Anything else ends a line break at its first character.
    const std::string_view breaks(m_breaks.data(), m_breakCount);
    if (breaks == "\r\n" || breaks == "\n\r" || breaks == "\r\r\n") {
        m_breakCount = 0;
        EndLine(rows);
    } else if (m_breakCount > 1 && breaks != "\r\r") {
        std::copy(m_breaks.begin() + 1, m_breaks.begin() + m_breakCount, m_breaks.begin());
        --m_breakCount;
        EndLine(rows);
    }
}

void CsvReader::EndLineBreaks(std::vector<CsvRow> &rows)
{
    // What is left of a run of line breaks: each character is one.
    for (std::size_t k = 0; k < m_breakCount; ++k)
        EndLine(rows);
    m_breakCount = 0;
}

void CsvReader::EndLine(std::vector<CsvRow> &rows)
{
    EndRow(rows);
    ++m_line;
    m_rowLine = m_line;
}

void CsvReader::Feed(std::string_view text, std::vector<CsvRow> &rows)
{
    if (m_detecting) {
        // Until the first line has ended, as DetectSeparator reads it.
        std::size_t end = 0;
        bool ended = false;
        for (; end < text.size() && !ended; ++end) {
            if (m_firstLine.size() + end == CsvLookBackBytes)
                break;
            const char c = text[end];
            if (c == '"')
                m_firstLineQuoted = !m_firstLineQuoted;
            else if (!m_firstLineQuoted && (c == '\n' || c == '\r'))
                ended = true;
        }
        m_firstLine.append(text.data(), end);
        if (!ended && m_firstLine.size() < CsvLookBackBytes)
            return;
        StartTable(rows);
        text.remove_prefix(end);
    }
    Take(text, rows);
}

void CsvReader::StartTable(std::vector<CsvRow> &rows)
{
    m_detecting = false;
    m_separator = DetectSeparator(m_firstLine, m_decimalSeparator);
    const std::string firstLine = std::move(m_firstLine);
    m_firstLine = std::string();
    Take(firstLine, rows);
}

void CsvReader::Take(std::string_view text, std::vector<CsvRow> &rows)
{
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (!m_quoted || m_quotePending) {
                if (m_quotePending) {
                    m_quotePending = false;
                    m_quoted = false;
                    m_sinceQuote.clear();
                }
                TakeLineBreak(c, rows);
                continue;
            }
        } else if (m_breakCount > 0) {
            EndLineBreaks(rows);
        }
        ++m_rowBytes;
        if (m_quotePending) {
            m_quotePending = false;
            if (c == '"') {
                Append("\"", 1);
                m_sinceQuote += c;
                if (m_sinceQuote.size() > m_lookBack)
                    ReadQuoteAsCharacter(rows, true);
                continue;
            }
            // That quote closed the quoted part; read `c` outside it.
            m_quoted = false;
            m_sinceQuote.clear();
        }
        if (m_quoted) {
            m_sinceQuote += c;
            if (c == '"') {
                m_quotePending = true;
                continue;
            }
            Append(&c, 1);
            // Lines inside quotes count too, for saying where a quote began.
            if (c == '\r' || (c == '\n' && !m_quotedReturn))
                ++m_line;
            m_quotedReturn = c == '\r';
            if (m_sinceQuote.size() > m_lookBack)
                ReadQuoteAsCharacter(rows, true);
            continue;
        }
        if (c == '"' && !m_fieldStarted && !m_plainQuotes) {
            m_quoted = true;
            m_fieldStarted = true;
            m_quoteLine = m_line;
            m_quoteRowBytes = m_rowBytes;
            continue;
        }
        if (c == m_separator) {
            EndField();
        } else {
            // The plain characters up to the next one that means something.
            std::size_t end = i + 1;
            while (end < n && text[end] != m_separator && (text[end] != '"' || m_plainQuotes)
                   && text[end] != '\r' && text[end] != '\n')
                ++end;
            Append(text.data() + i, end - i);
            m_rowBytes += end - i - 1;
            m_fieldStarted = true;
            i = end - 1;
        }
        if (m_rowBytes > m_maxRowBytes)
            RowBeyond(false);
    }
}

void CsvReader::ReadQuoteAsCharacter(std::vector<CsvRow> &rows, bool tooLong)
{
    // The quote and every quote after it are characters, and the text after
    // it is read again as lines and fields.
    m_unclosedQuoteLine = m_quoteLine;
    m_unclosedQuoteTooLong = tooLong;
    m_quoted = false;
    m_quotePending = false;
    m_plainQuotes = true;
    m_field.clear();
    Append("\"", 1);
    m_line = m_quoteLine;
    m_rowBytes = m_quoteRowBytes;
    const std::string rest = std::move(m_sinceQuote);
    m_sinceQuote = std::string();
    Take(rest, rows);
}

void CsvReader::Finish(std::vector<CsvRow> &rows)
{
    if (m_detecting)
        StartTable(rows);
    if (m_quotePending) {
        m_quotePending = false;
        m_quoted = false;
        m_sinceQuote.clear();
    }
    if (m_quoted)
        ReadQuoteAsCharacter(rows, false);
    if (m_breakCount > 0) {
        // The text ended with line breaks: its last row ends with them.
        EndLineBreaks(rows);
        return;
    }
    if (m_fieldStarted || m_rowFields > 0)
        EndRow(rows);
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

void AppendQuotedIfNeeded(std::string &text, std::string_view field, char separator)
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

void AppendCsvField(std::string &text, std::string_view field, char separator)
{
    if (!LooksLikeFormula(field)) {
        AppendQuotedIfNeeded(text, field, separator);
        return;
    }
    std::string guarded;
    guarded.reserve(field.size() + 1);
    guarded += '\'';
    guarded += field;
    AppendQuotedIfNeeded(text, guarded, separator);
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

std::string ShortenedText(std::string_view text, std::size_t characters)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i])))
            continue;
        if (seen == characters)
            return std::string(text.substr(0, i)) + "…";
        ++seen;
    }
    return std::string(text);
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
