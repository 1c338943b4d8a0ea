#pragma once
// Tables as text: the comma-separated files spreadsheets save and the
// tab-separated text they copy. Which encoding a file is in and which
// separator it uses is decided here, in one place. Standard C++ only: turning
// a legacy Chinese encoding into UTF-8 needs a codec, which the window has.

#include <array>
#include <cstddef>
#include <functional>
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

/// The most text a reader holds to read it again: the quoted part of a field
/// while its quote is open, and the first line of a table while it decides
/// the table's separator. Twice the longest cell a spreadsheet saves (32,767
/// characters, at most 4 bytes each in UTF-8).
inline constexpr std::size_t CsvLookBackBytes = std::size_t{256} << 10;

/// The field separator of a CSV text: whichever of tab, semicolon and comma
/// occurs most often outside quotes in its first line (ties go to tab, then
/// semicolon), of which at most the first CsvLookBackBytes of the text are
/// read. Where amounts are written with a decimal comma, a comma counts only
/// when the line has neither tab nor semicolon. A line with none of the three
/// is one column; comma is given then.
char DetectSeparator(std::string_view text, std::string_view decimalSeparator);

using CsvRow = std::vector<std::string>;

/// Splits `text` into rows of fields. A field in double quotes may hold the
/// separator, line breaks and doubled quotes; quotes inside an unquoted field
/// are kept as they are. A quote that is never closed is taken as a plain
/// character, and so is every quote after it: the lines it would have taken
/// into one field stay lines. So is a quote whose quoted part runs on for
/// more than CsvLookBackBytes without being closed, as soon as it does, so
/// that a reader never holds more of the text than that. CR LF, LF CR and
/// CR CR LF are each one line break, and so is any other CR or LF (read from
/// the left, the longest first). A line break at the very end starts no row,
/// and an empty text has no rows. A field written with CsvField's leading
/// apostrophe is read without it.
std::vector<CsvRow> ParseCsv(std::string_view text, char separator);

/// ParseCsv on a text that arrives in pieces, split anywhere (inside a field,
/// between CR and LF, between two quotes): the rows come out as they are
/// completed, and the same rows as ParseCsv gives for the whole text.
class CsvReader
{
public:
    explicit CsvReader(char separator) : m_separator(separator) { }

    /// A reader of a table whose separator is the one DetectSeparator finds
    /// in it: the text is held until its first line has ended (or
    /// CsvLookBackBytes of it are held), then read.
    static CsvReader OfTable(std::string_view decimalSeparator);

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

    /// How much of a quoted part is held before its quote is taken to be
    /// never closed: CsvLookBackBytes unless set.
    void SetLookBack(std::size_t bytes) { m_lookBack = bytes; }

    /// Hands each row to `sink` as soon as it is completed, instead of adding
    /// it to the rows of Feed and Finish: a piece that completes many rows,
    /// or the text after a quote taken to be never closed, read again, then
    /// never holds them all at once.
    void SetRowSink(std::function<void(CsvRow &row)> sink) { m_sink = std::move(sink); }

    /// Reads only to check the text: no field and no row is kept (Feed and
    /// Finish add none), and the first row that holds more than `rowBytes`
    /// bytes (its separators, quotes and quoted line breaks counted) or more
    /// than `fields` fields is found.
    void CheckOnly(std::size_t rowBytes, std::size_t fields);

    /// Reads the next piece of the text, adding the rows it completes to `rows`.
    void Feed(std::string_view text, std::vector<CsvRow> &rows);
    /// The end of the text: adds its last row unless the text ended with a line break.
    void Finish(std::vector<CsvRow> &rows);

    /// The line (from 1) of a quote taken to be never closed, once Finish has
    /// found it or its quoted part ran past the look-back; 0 otherwise.
    std::size_t UnclosedQuoteLine() const { return m_unclosedQuoteLine; }
    /// True when that quote was taken so because its quoted part ran past the
    /// look-back, not because the text ended inside it.
    bool UnclosedQuoteTooLong() const { return m_unclosedQuoteTooLong; }

    /// After CheckOnly: the line (from 1) where the first row beyond its
    /// bounds begins, 0 when there is none; and whether that row has too many
    /// fields (otherwise too many bytes).
    std::size_t RowBeyondLine() const { return m_beyondLine; }
    bool RowBeyondFields() const { return m_beyondFields; }

private:
    void StartTable(std::vector<CsvRow> &rows);
    void Take(std::string_view text, std::vector<CsvRow> &rows);
    void EndField();
    void EndRow(std::vector<CsvRow> &rows);
    void TakeLineBreak(char c, std::vector<CsvRow> &rows);
    void EndLineBreaks(std::vector<CsvRow> &rows);
    void EndLine(std::vector<CsvRow> &rows);
    void Append(const char *text, std::size_t size);
    void ReadQuoteAsCharacter(std::vector<CsvRow> &rows, bool tooLong);
    void RowBeyond(bool fields);

    // How it reads: limits, look-back, where rows go.
    std::function<void(CsvRow &row)> m_sink;
    std::size_t m_maxField = std::string::npos;
    std::size_t m_maxFields = std::string::npos;
    std::vector<std::size_t> *m_rowLines = nullptr;
    std::size_t m_lookBack = CsvLookBackBytes;
    std::size_t m_maxRowBytes = std::string::npos;
    std::size_t m_maxRowFields = std::string::npos;
    // Of a table whose separator is not known yet: its first line, held.
    std::string m_decimalSeparator;
    std::string m_firstLine;

    CsvRow m_row;
    std::string m_field;
    std::string m_sinceQuote;    // the text after the open quote, to read again if it never closes
    std::size_t m_line = 1;      // the line being read, from 1
    std::size_t m_quoteLine = 0; // where the open quoted part began
    std::size_t m_unclosedQuoteLine = 0;
    // The row being read: where it began, its bytes and fields so far, and
    // its bytes up to the open quote.
    std::size_t m_rowLine = 1;
    std::size_t m_rowBytes = 0;
    std::size_t m_rowFields = 0;
    std::size_t m_quoteRowBytes = 0;
    std::size_t m_beyondLine = 0;
    // The CR and LF characters read that may still be one line break with the next.
    std::array<char, 3> m_breaks{};
    std::size_t m_breakCount = 0;

    char m_separator;
    bool m_checkOnly = false;
    bool m_detecting = false;
    bool m_firstLineQuoted = false;
    bool m_quoted = false;       // inside a quoted part of the field
    bool m_fieldStarted = false; // the field has had a character (or quotes)
    bool m_quotePending = false; // a quote inside quotes: doubled, or the closing one
    bool m_plainQuotes = false;  // after a quote never closed: quotes are characters
    bool m_quotedReturn = false; // the last character inside quotes was a CR
    bool m_unclosedQuoteTooLong = false;
    bool m_beyondFields = false;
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
