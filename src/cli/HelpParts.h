#pragma once
// What the help writes that the manual page writes as well: the usage lines,
// an option as a list names it, and where a line of Chinese may break.

#include "cli/Options.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe::cli {

/// Every usage line of the overview, without the program's name
/// ("TYPE AMOUNT... [--threshold 3500|4800] ...", last "COMMAND --help").
std::vector<std::string> UsageLines();

/// "--name, -n VALUE", as a list of options names it.
std::string OptionLabel(const Option &option);

/// The length of the UTF-8 sequence `lead` begins.
std::size_t SequenceLength(unsigned char lead);

/// Whether a line may break before `character` (one UTF-8 sequence): a wide
/// character, an ideograph, not a mark of punctuation that closes ("，", "）").
bool BreaksBefore(std::string_view character);

} // namespace qinghe::cli
