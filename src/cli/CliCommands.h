#pragma once

#include "cli/CliArguments.h"

#include <ostream>

namespace tovrel::cli
{

// Runs a parsed command: its result to `out`, errors and progress to `errors` (a terminal
// when `terminal`). Returns the exit status.
// The commands the program's plug-ins offer, for the help.
std::vector<PlugInCommandLine> PlugInCommandLines();

int RunCommand(const Arguments &arguments, std::ostream &out, std::ostream &errors, bool terminal);

} // namespace tovrel::cli
