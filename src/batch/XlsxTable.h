#pragma once
// A table of texts written as an Excel workbook (.xlsx) through libxlsxwriter:
// one sheet, the header row bold and frozen, each column as wide as its
// longest text. What a column holds decides how its cells are written: an
// amount that reads exactly as whole cents becomes a number shown "#,##0.00",
// a whole count (a month) a plain number; every other cell, and every cell
// of a text column (an employee's 工号 "007", a 证件号码), stays the text it is.
// A text is written as a text cell, never as a formula.

#include "core/batch/CsvText.h"

#include <QString>

#include <string>
#include <vector>

/// What a column of the table holds.
enum class XlsxColumn {
    Text,   ///< every cell as its text
    Amount, ///< money: a cell read as whole cents becomes a number, others stay text
    Count,  ///< a whole number such as a month ("3"): a number; others stay text
};

struct XlsxTable {
    std::vector<qinghe::CsvRow> rows;   ///< the header row first
    std::vector<XlsxColumn> columns;    ///< by column; a column beyond them holds text
    std::string sheetName;              ///< at most 31 characters, none of []:*?/\ .
    std::string decimalSeparator = "."; ///< of the amounts' texts
    std::string groupSeparator;         ///< their thousands separator ("1,234.56"); empty: none
};

/// The widest a column is made, in characters: Excel's limit.
inline constexpr double XlsxMaxColumnWidth = 255;

/// The width of `text` (UTF-8) in characters of a sheet's column: a wide
/// (CJK, full-width) character counts two, any other one.
std::size_t XlsxTextWidth(const std::string &text);

/// Writes `table` as a workbook at `path`, a file made anew; anything at
/// `path` is replaced. Gives an empty text, or why the workbook could not be
/// written whole (a table larger than a sheet holds, a cell longer than a
/// cell holds, the file). After a failure the file at `path` is not a
/// workbook to keep.
QString WriteXlsxTable(const QString &path, const XlsxTable &table);
