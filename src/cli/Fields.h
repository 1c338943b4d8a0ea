#pragma once
// A result the command line writes, as one list of fields: each a caption a
// table shows, a key its JSON writes and a value. One writer of tables and
// one of JSON read the lists, so a field is added to both at once.

#include "core/text/Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe::cli {

/// Columns a text takes in a terminal: two for each wide (East Asian)
/// character, one for any other.
std::size_t DisplayWidth(std::string_view utf8);

/// A value as JSON writes it: null, a string, a number, true or false, an
/// array or an object.
class Json
{
public:
    Json() = default; ///< null
    static Json String(std::string text);
    static Json Number(long long number);
    static Json Bool(bool value);
    static Json Strings(const std::vector<std::string> &texts);
    static Json Array(std::vector<Json> items);
    /// The members in order, each key with its value.
    static Json Object(std::vector<std::string> keys, std::vector<Json> values);

    /// On one line, strings escaped.
    std::string Written() const;
    /// A string's text, a number's digits, "true" or "false"; empty otherwise.
    const std::string &Plain() const { return text_; }

private:
    enum class Kind { Null, String, Literal, Array, Object };
    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<Json> items_;
};

/// One field of a result.
struct Field {
    /// Its caption in the table; empty: the table does not show it.
    text::Text caption;
    /// Its key in the JSON; empty: the JSON does not hold it.
    std::string key;
    Json value;
    /// What the table shows, when not the value's plain text ("-" for a month not shown).
    std::optional<std::string> shown;
    /// The key of the field the table shows it after, when not in the JSON's order.
    std::string tableAfter;

    std::string Shown() const { return shown ? *shown : value.Plain(); }
};
using Fields = std::vector<Field>;

/// The fields with a key as one JSON object.
Json ObjectOf(const Fields &fields);

/// Rows of texts in columns, each right-aligned to its widest, two blanks
/// between; the first column left-aligned when `captions` says so.
std::string Columns(const std::vector<std::vector<std::string>> &rows, bool captions = false);

/// The fields with a caption, one a line: the caption, then the text
/// right-aligned in one column.
std::string CaptionTable(const Fields &fields);

/// Rows of the same fields as a table: a row of the captions, then each
/// row's texts.
std::string GridTable(const std::vector<Fields> &rows);

/// The captioned fields' texts of one row of a grid.
std::vector<std::string> GridRow(const Fields &fields);

} // namespace qinghe::cli
