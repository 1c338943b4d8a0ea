#pragma once
// What the command line says back of what it was given (an argument, a file
// name, a cell of a file): with its control characters written as visible
// escapes, so that a terminal shows them and obeys none of them.

#include <string>
#include <string_view>

namespace qinghe::cli {

/// `text` with every character a terminal could take for a command written
/// as an escape: tab, line feed and carriage return as \t, \n and \r, the
/// other C0 controls and DEL as \xHH, the C1 controls (U+0080 to U+009F)
/// by their code as \xHH, and every byte that is not part of valid UTF-8 as
/// \xHH. Everything else, Chinese text included, is kept.
std::string Escaped(std::string_view text);

/// Escaped `text` in single quotes, as a hint quotes what it refuses.
std::string Quoted(std::string_view text);

} // namespace qinghe::cli
