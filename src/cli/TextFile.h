#pragma once
// A whole text file for the command line: a year saved by the tax year
// window, read as the window reads it.

#include "core/text/Text.h"

#include <optional>
#include <string>

namespace qinghe::cli {

/// The most bytes a whole text file read at once may have.
inline constexpr long MaxTextFileBytes = 64L * 1024 * 1024;

/// The text of the regular file `name` as UTF-8: its byte-order mark
/// decides between UTF-8 and UTF-16; without one, valid UTF-8 is UTF-8 and
/// anything else GB18030. Nothing, and why in `error`, when it cannot be
/// opened, is no regular file, is larger than MaxTextFileBytes or is not
/// text in its encoding.
std::optional<std::string> ReadTextFile(const std::string &name, text::Text &error);

/// "cannot open 'x': No such file or directory", with the system's reason.
text::Text CannotOpen(const text::Text &name);

/// "'x' is not text in UTF-8, UTF-16 or GB18030".
text::Text NotText(const text::Text &name);

} // namespace qinghe::cli
