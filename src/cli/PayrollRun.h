#pragma once
// `payroll`: a register of many employees (or payments, or bonuses) from a
// table file or standard input, read twice as the batch is (cli/BatchRun.h)
// through the core's PayrollStream, its CSV written to the output as it comes.

#include "cli/Arguments.h"

#include <cstdio>

namespace qinghe::cli {

/// Runs the payroll of `args`, writing its CSV to `out` and messages to
/// `messages` in the language chosen. Gives the exit status: 0 calculated (rows refused among them
/// or not), 1 the table refused (its header), 2 an input that cannot be
/// opened, read or decoded, or an output that cannot be written.
int RunPayroll(const Arguments &args, std::FILE *out, std::FILE *messages);

} // namespace qinghe::cli
