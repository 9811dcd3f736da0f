#pragma once

#include "cli/CliArguments.h"

#include <ostream>

namespace tovrel::cli
{

// Runs a parsed command: its result to `out`, errors and progress to `errors` (a terminal
// when `terminal`). Returns the exit status.
int RunCommand(const Arguments &arguments, std::ostream &out, std::ostream &errors, bool terminal);

} // namespace tovrel::cli
