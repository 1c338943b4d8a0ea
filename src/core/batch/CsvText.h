#pragma once
// Tables as text: the comma-separated files spreadsheets save and the
// tab-separated text they copy. Which encoding a file is in and which
// separator it uses is decided here, in one place. Standard C++ only: turning
// a legacy Chinese encoding into UTF-8 needs a codec, which the window has.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// The byte-order mark that tells spreadsheet programs a CSV file is UTF-8.
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

enum class TextEncoding {
    Utf8,    ///< with or without a byte-order mark
    Utf16LE, ///< with its byte-order mark (spreadsheets' "Unicode text")
    Utf16BE, ///< with its byte-order mark
    Gb18030, ///< what Chinese spreadsheets write when told nothing else
};

struct DetectedEncoding {
    TextEncoding encoding;
    std::size_t bomSize; ///< bytes of the byte-order mark to skip
};

/// A byte-order mark decides; otherwise text that is valid UTF-8 is UTF-8
/// (plain ASCII included), and anything else is taken for GB18030.
DetectedEncoding DetectEncoding(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

/// The field separator of a CSV text: whichever of tab, semicolon and comma
/// occurs most often outside quotes in its first line (ties go to tab, then
/// semicolon). Where amounts are written with a decimal comma, a comma counts
/// only when the line has neither tab nor semicolon. A line with none of the
/// three is one column; comma is given then.
char DetectSeparator(std::string_view text, std::string_view decimalSeparator);

using CsvRow = std::vector<std::string>;

/// Splits `text` into rows of fields. A field in double quotes may hold the
/// separator, line breaks and doubled quotes; quotes inside an unquoted field
/// are kept as they are. A quote that is never closed is taken as a plain
/// character, and so is every quote after it: the lines it would have taken
/// into one field stay lines. CR LF, LF CR and CR CR LF are each one line
/// break, and so is any other CR or LF (read from the left, the longest
/// first). A line break at the very end starts no row, and an empty text has no rows. A field written with
/// CsvField's leading apostrophe is read without it.
std::vector<CsvRow> ParseCsv(std::string_view text, char separator);

/// ParseCsv on a text that arrives in pieces, split anywhere (inside a field,
/// between CR and LF, between two quotes): the rows come out as they are
/// completed, and the same rows as ParseCsv gives for the whole text.
class CsvReader
{
public:
    explicit CsvReader(char separator) : m_separator(separator) { }

    /// Keeps at most `fieldBytes` + 1 bytes of a field and `fields` + 1
    /// fields of a row, so that memory stays bounded whatever the text: a
    /// field or a row that holds more than its limit is known by its size.
    void SetLimits(std::size_t fieldBytes, std::size_t fields)
    {
        m_maxField = fieldBytes;
        m_maxFields = fields;
    }

    /// Gives no row for a blank line (nothing on it, not even a separator),
    /// and for each row given appends the line (from 1) it begins on to
    /// `rowLines`: a text of many blank lines costs no rows.
    void SkipBlankLines(std::vector<std::size_t> *rowLines) { m_rowLines = rowLines; }

    /// Reads the next piece of the text, adding the rows it completes to `rows`.
    void Feed(std::string_view text, std::vector<CsvRow> &rows);
    /// The end of the text: adds its last row unless the text ended with a line break.
    void Finish(std::vector<CsvRow> &rows);

    /// The line (from 1) of a quote that was never closed, once Finish has
    /// found one; 0 otherwise.
    std::size_t UnclosedQuoteLine() const { return m_unclosedQuoteLine; }

private:
    void Take(std::string_view text, std::vector<CsvRow> &rows);
    void EndField();
    void EndRow(std::vector<CsvRow> &rows);
    void TakeLineBreak(char c, std::vector<CsvRow> &rows);
    void EndLineBreaks(std::vector<CsvRow> &rows);
    void EndLine(std::vector<CsvRow> &rows);
    void Append(const char *text, std::size_t size);

    char m_separator;
    std::size_t m_maxField = std::string::npos;
    std::size_t m_maxFields = std::string::npos;
    std::vector<std::size_t> *m_rowLines = nullptr;
    std::size_t m_rowLine = 1; // the line the row being read began on
    CsvRow m_row;
    std::string m_field;
    bool m_quoted = false;       // inside a quoted part of the field
    bool m_fieldStarted = false; // the field has had a character (or quotes)
    bool m_quotePending = false; // a quote inside quotes: doubled, or the closing one
    bool m_plainQuotes = false;  // after a quote never closed: quotes are characters
    // The CR and LF characters read that may still be one line break with the next.
    char m_breaks[3] = {};
    std::size_t m_breakCount = 0;
    std::size_t m_line = 1;      // the line being read, from 1
    std::size_t m_quoteLine = 0; // where the open quoted part began
    bool m_quotedReturn = false; // the last character inside quotes was a CR
    std::size_t m_unclosedQuoteLine = 0;
    std::string m_sinceQuote; // the text after the open quote, to read again if it never closes
};

/// True for a text that a spreadsheet would take for a formula: it begins with
/// =, +, -, @, a tab or a carriage return and is not a plain number such as
/// "-5" or "+1.5"; also for an apostrophe followed by such a text, so that
/// the apostrophe CsvField adds can always be taken off again.
bool LooksLikeFormula(std::string_view field);

/// One field as written: a text that LooksLikeFormula gets a leading
/// apostrophe, so that a spreadsheet shows it as text and never runs it; then
/// in double quotes, inner quotes doubled, when it holds the separator, a
/// quote or a line break, or begins or ends with a blank.
std::string CsvField(std::string_view field, char separator);

/// Appends one row as WriteCsv writes it to `text`.
void AppendCsvRow(std::string &text, const CsvRow &row, char separator,
                  std::string_view lineBreak = "\r\n");

/// Rows of fields joined by `separator`, each row ended by `lineBreak`.
std::string WriteCsv(const std::vector<CsvRow> &rows, char separator,
                     std::string_view lineBreak = "\r\n");

/// `text` cut to its first `characters` characters (UTF-8 code points) and
/// "…", when it is longer; as it is otherwise.
std::string ShortenedText(std::string_view text, std::size_t characters);

/// A row of column captions rather than amounts: some cell holds text and
/// no cell holds a digit.
bool IsHeaderRow(const CsvRow &row);

} // namespace qinghe
