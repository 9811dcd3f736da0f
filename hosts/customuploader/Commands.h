#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace customuploader
{

// `tovrel-cli custom-uploader list | import [--replace] FILE... | activate NAME | remove NAME`:
// the descriptions managed without the window, with the same checks and reasons. `args`: the
// words after the command word. Returns the exit status (2 for a wrong command line).
int runCustomUploaderCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace customuploader
