#pragma once

#include <string>
#include <vector>

namespace tovrel
{

// The folder of the running executable, ending in a path separator.
std::string executableDir();

// Lets tests put the program's folder elsewhere; empty restores it.
void setExecutableDirOverride(const std::string &dir);

// Where the program finds and keeps its files. One rule for the window, the command line and
// the plug-ins:
// - portable, when the program's folder holds the marker file PortableMarker (the build
//   tree's bin folder does): everything beside the executable, as the program has always
//   kept it;
// - installed: settings under $XDG_CONFIG_HOME/kestrin-tovrel, the user's data (history, the
//   user's own plug-ins) under $XDG_DATA_HOME/kestrin-tovrel, the shipped data (default
//   watermark and border, help pages) in <prefix>/share/kestrin-tovrel, the shipped plug-ins
//   and codec modules in the private library folder <prefix>/<libdir>/kestrin-tovrel, what
//   may be thrown away and made again (the plug-in discovery cache) under
//   $XDG_CACHE_HOME/kestrin-tovrel.
// Never the current folder: a library or a settings file planted there must not be taken.
// Every folder ends in a path separator.
struct ProgramFolders {
    bool portable = true;
    std::string programDir; // the executable's folder
    std::string configDir;  // "setings.ini" and the plug-ins' settings and secrets
    std::string dataDir;    // the user's data: upload history, the user's plug-ins
    std::string sharedDir;  // "watermarks", "borders", "help" as shipped
    std::string moduleDir;  // the codec modules
    std::string cacheDir;   // what is kept only to start faster
    // Where host plug-ins are looked for, in this order: the program's own, then the user's.
    std::vector<std::string> hostFolders;
    // The folders handed to every plug-in for its settings and its data, in which each keeps
    // a folder named after itself: "Hosts" beside a portable program, as it always kept them.
    std::string hostConfigDir;
    std::string hostDataDir;
};

inline constexpr const char *PortableMarker = "portable.txt";

// The folders for this run, from the executable's place and the environment.
ProgramFolders programFolders();

} // namespace tovrel
