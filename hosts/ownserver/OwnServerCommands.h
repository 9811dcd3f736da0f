#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ownserver
{

// "tovrel-cli own-server ...": `args` are the words after "own-server" (list, activate NAME,
// test [NAME], help). Results go to `out`, problems to `err`, each line free of control
// characters. Returns the exit status: 0 done, 1 failed, 2 a wrong command line.
int runOwnServerCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

// The command's help text.
std::string ownServerCommandHelp();

// curl's global state, set up once for every caller of the plug-in's code.
void initCurlOnce();

} // namespace ownserver
