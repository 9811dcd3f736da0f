#pragma once

#include "cli/CliArguments.h"

#include <optional>
#include <ostream>
#include <string>

namespace tovrel::cli
{

// `tovrel-cli custom-uploader list | import FILE... | activate NAME | remove NAME`: the
// descriptions of the custom uploader plug-in, managed without its window, with the same
// checks and reasons.

// What is wrong with the words after the command; nothing when they can be run.
std::optional<std::string> CustomUploaderUsageProblem(const Arguments &arguments);

// The help text of the command, without the options every command has.
std::string CustomUploaderHelpText();

// Runs the action on the descriptions the program's custom uploader uses.
int RunCustomUploader(const Arguments &arguments, std::ostream &out, std::ostream &errors);

} // namespace tovrel::cli
