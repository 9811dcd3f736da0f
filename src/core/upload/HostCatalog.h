#pragma once

#include "upload/HostLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovrel
{

struct HostEntry {
    std::string displayName; // as the plug-in's TovrelDllName gave it
    std::string fileName;    // bare file name inside its folder
    std::string folder;      // the plug-in folder it was found in

    bool operator==(const HostEntry &) const = default;
};

// Entries of `folder` matching `mask` ('*' any run, '?' one character, case-sensitive),
// not directories, as bare names. Sorted by name: a folder on Linux has no stable
// enumeration order, and the order decides which of two same-named hosts wins.
std::vector<std::string> FindFiles(const std::string &folder, const std::string &mask);

// What looking at one plug-in file found: its display name, or why it is not listed; and for
// a listed one that cannot upload, which entry points it lacks.
struct HostProbe {
    std::string fileName;
    Result<std::string, HostLoadError> displayName;
    std::string uploadProblem;
};

// Every file of `hostsFolder` matched as ScanHosts matches them, in the same order, each
// loaded and unloaded again.
std::vector<HostProbe> ProbeHosts(const std::string &hostsFolder);

// The usable plug-ins of `hostsFolder`, matched with "*" + DynamicLibrary::suffix():
// version 1 only, name copied, each library unloaded after the probe. nullopt when the
// folder does not exist (the caller then keeps its list).
std::optional<std::vector<HostEntry>> ScanHosts(const std::string &hostsFolder);
// The same over several folders, in their order, so that a same-named plug-in of an earlier
// folder comes first; nullopt only when none of them exists.
std::optional<std::vector<HostEntry>> ScanHosts(const std::vector<std::string> &hostFolders);
// The same, answered from the discovery cache in `cacheFile` (HostDiscoveryCache) for every
// plug-in file unchanged since it was last probed, so that a start loads none of those; the
// others are probed and the cache brought up to date. An empty `cacheFile` keeps no cache.
std::optional<std::vector<HostEntry>> ScanHosts(const std::vector<std::string> &hostFolders,
                                                const std::string &cacheFile);

// Whether two display names name the same host: equal ignoring letter case, any letter (a
// display name is the plug-in maker's text, not always ASCII). The stored choice and the
// command line's --host both go by it.
bool SameHostName(const std::string &a, const std::string &b);

// Index of the first entry whose display name equals `storedName` ignoring letter case; the
// first entry when no name is stored; -1 when the list is empty or the stored host is not
// among them: pictures never go to a host the user did not choose.
int SelectStoredHost(const std::vector<HostEntry> &hosts, const std::string &storedName);

// A command a plug-in offers tovrel-cli (TovrelHostInterface::run_command).
struct HostCommand {
    std::string word;    // "custom-uploader"
    std::string summary; // one line for the help
    std::string path;    // the plug-in that runs it
};

// The commands the usable plug-ins of `hostFolders` offer, in the scan's order; when two
// offer the same word the first one keeps it, as a stored host choice does. Each plug-in is
// loaded (and attached) to ask, and let go again.
std::vector<HostCommand> FindHostCommands(const std::vector<std::string> &hostFolders);

// Loads the entry's folder + "/" + its fileName; nullptr when index is -1 or out of range or
// the library does not load.
std::shared_ptr<HostLibrary> LoadChosenHost(const std::vector<HostEntry> &hosts, int index);

} // namespace tovrel
