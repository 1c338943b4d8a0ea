#pragma once
// One calculated case as the command line prints it: an aligned table of the
// captions and texts, or one JSON object keyed by the panel's control names.

#include "panels/Calculation.h"

#include <string>
#include <string_view>

namespace qinghe::cli {

/// Columns a text takes in a terminal: two for each wide (East Asian)
/// character, one for any other.
std::size_t DisplayWidth(std::string_view utf8);

/// The amounts as read back and the results, one caption and text a line,
/// the texts right-aligned in one column; then the message, if any.
std::string CaseTable(const Calculation &calc);

/// {"type": …, "inputs": {control: text…}, "results": {control: text…},
/// "message": …} on one line.
std::string CaseJson(const Calculation &calc);

/// `text` as a JSON string, in quotes.
std::string JsonString(std::string_view text);

} // namespace qinghe::cli
