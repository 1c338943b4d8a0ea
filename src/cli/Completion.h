#pragma once
// The completion of the command line in bash, written from the option
// table: the commands and income types, each one's options, and the values
// an option takes from a list (--kind, --bonus-method, --threshold) or a file.

#include <string>

namespace qinghe::cli {

/// A bash script defining the completion of qinghe-cli.
std::string BashCompletion();

} // namespace qinghe::cli
