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
/// are kept as they are. Lines end with CR LF, LF or CR; a line break at the
/// very end starts no row, and an empty text has no rows.
std::vector<CsvRow> ParseCsv(std::string_view text, char separator);

/// ParseCsv on a text that arrives in pieces, split anywhere (inside a field,
/// between CR and LF, between two quotes): the rows come out as they are
/// completed, and the same rows as ParseCsv gives for the whole text.
class CsvReader
{
public:
    explicit CsvReader(char separator) : m_separator(separator) { }

    /// Reads the next piece of the text, adding the rows it completes to `rows`.
    void Feed(std::string_view text, std::vector<CsvRow> &rows);
    /// The end of the text: adds its last row unless the text ended with a line break.
    void Finish(std::vector<CsvRow> &rows);

private:
    void EndField();
    void EndRow(std::vector<CsvRow> &rows);

    char m_separator;
    CsvRow m_row;
    std::string m_field;
    bool m_quoted = false;       // inside a quoted part of the field
    bool m_fieldStarted = false; // the field has had a character (or quotes)
    bool m_quotePending = false; // a quote inside quotes: doubled, or the closing one
    bool m_skipLineFeed = false; // a row just ended with CR
};

/// One field as written: in double quotes, inner quotes doubled, when it holds
/// the separator, a quote or a line break, or begins or ends with a blank.
std::string CsvField(std::string_view field, char separator);

/// Appends one row as WriteCsv writes it to `text`.
void AppendCsvRow(std::string &text, const CsvRow &row, char separator,
                  std::string_view lineBreak = "\r\n");

/// Rows of fields joined by `separator`, each row ended by `lineBreak`.
std::string WriteCsv(const std::vector<CsvRow> &rows, char separator,
                     std::string_view lineBreak = "\r\n");

/// A row of column captions rather than amounts: some cell holds text and
/// no cell holds a digit.
bool IsHeaderRow(const CsvRow &row);

} // namespace qinghe
