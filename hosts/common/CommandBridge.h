#pragma once

#include <tovrel_host.h>

#include <ostream>
#include <string>
#include <vector>

namespace hostcommon
{

// A plug-in's command for tovrel-cli as plain C++: the words the user typed after the
// command word, standard output and standard error; returns the exit status (0, 1, or 2 for
// a wrong command line).
using CommandFunction = int (*)(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// Calls `command` the way TovrelHostInterface::run_command is called: argv[2..] become the
// words, the sinks become streams. No exception crosses into the program: one ends the
// command with status 1 and its message on `err`.
int32_t runCommand(CommandFunction command, int32_t argc, const char *const *argv, const TovrelTextSink *out,
                   const TovrelTextSink *err);

// The run_command entry of a plug-in's interface for `Command`:
//     {..., "my-host", "what it does", hostcommon::commandEntry<runMyHostCommand>}
template <CommandFunction Command>
int32_t commandEntry(int32_t argc, const char *const *argv, const TovrelTextSink *out,
                     const TovrelTextSink *err)
{
    return runCommand(Command, argc, argv, out, err);
}

} // namespace hostcommon
