#pragma once

#include <string>

namespace tovrel
{

// The folder of the running executable, ending in a path separator. Settings,
// watermarks, borders and help pages lie there.
std::string executableDir();

// Lets tests and the command line put the program's folder elsewhere; empty restores it.
void setExecutableDirOverride(const std::string &dir);

} // namespace tovrel
