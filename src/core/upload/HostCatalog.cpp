/*
 * Finds host plug-ins. FindFiles lists the matching files of a folder, probeHost loads one and
 * checks its exports, ABI version and name, and scanFolder turns the answers into HostEntry rows.
 * When a HostDiscoveryCache is given, scanFolder asks it first, so an unchanged file is not
 * loaded. ScanHosts joins folders in their given order and saves the cache after the scan. The
 * remaining functions work on a scan's result: the commands plug-ins offer, the stored host by
 * case-insensitive name, and loading the chosen entry.
 */
#include "upload/HostCatalog.h"

#include "platform/DynamicLibrary.h"
#include "platform/Text.h"
#include "tovrel_host.h"
#include "upload/HostDiscoveryCache.h"
#include "upload/HostLibrary.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace tovrel
{

namespace
{

// Example: "ab.so" against "*.so". The '*' is recorded, and '.' fails on 'a' and then on 'b'. Each
// failure lets the star absorb one more name character. Then ".so" matches literally and the mask
// is used up, so the result is true.
bool matchesMask(std::string_view name, std::string_view mask)
{
    // Iterative wildcard match: remember the last '*' and retry from one character later.
    size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left at the end of the mask match the empty rest, so "a" matches "a**".
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

// Each check relies on the one before. The version is called only once both exports exist, and the
// name only once the version equals TOVREL_HOST_ABI_VERSION. A refusal records the failing step,
// the full path and a detail such as the missing export.
HostProbe probeHost(const std::string &folder, const std::string &fileName)
{
    using Name = Result<std::string, HostLoadError>;
    const std::string path = joinPath(folder, fileName);
    auto refused = [&](HostLoadError::Step step, std::string detail) {
        return HostProbe{fileName, Name::failure({step, path, std::move(detail)}), {}};
    };
    DynamicLibrary library(path);
    if (!library.isLoaded())
        return refused(HostLoadError::Step::NotLoadable, library.errorText());
    auto version = library.function<TovrelDllVersionProc>("TovrelDllVersion");
    auto name = library.function<TovrelDllNameProc>("TovrelDllName");
    if (!version)
        return refused(HostLoadError::Step::MissingExport, "TovrelDllVersion");
    if (!name)
        return refused(HostLoadError::Step::MissingExport, "TovrelDllName");
    if (const int32_t v = version(); v != TOVREL_HOST_ABI_VERSION)
        return refused(HostLoadError::Step::WrongVersion, std::to_string(v));
    const char *text = name();
    if (!text)
        return refused(HostLoadError::Step::MissingExport, "a name (TovrelDllName returned nothing)");
    // One that offers the second edition uploads through it alone.
    std::string missing;
    // Gives text such as "lacks SendPart, UploadPicture" for a host that loads and names itself
    // but cannot upload in the first edition.
    for (const char *entry : {"ReasetDllSream", "SendPart", "UploadPicture"}) {
        if (!library.symbol(entry))
            missing += (missing.empty() ? "lacks " : ", ") + std::string(entry);
    }
    if (HostLibrary::offeredInterface(library))
        missing.clear();
    // Copied before the library goes away with `library`.
    return HostProbe{fileName, Name(std::string(text)), std::move(missing)};
}

} // namespace

std::vector<std::string> FindFiles(const std::string &folder, const std::string &mask)
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code constructor makes a missing or unreadable folder give an empty list instead
    // of throwing. An empty folder string means the current directory.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        // When the type cannot be read, is_directory returns false, so the entry is still tested
        // against the mask.
        if (it->is_directory(typeError))
            continue;
        std::string name = it->path().filename().string();
        if (matchesMask(name, mask))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<HostProbe> ProbeHosts(const std::string &hostsFolder)
{
    std::vector<HostProbe> probes;
    for (const std::string &file : FindFiles(hostsFolder, std::string("*") + DynamicLibrary::suffix()))
        probes.push_back(probeHost(hostsFolder, file));
    return probes;
}

namespace
{

// The usable plug-ins of one folder; with a cache, an unchanged file is not loaded.
std::optional<std::vector<HostEntry>> scanFolder(const std::string &hostsFolder, HostDiscoveryCache *cache)
{
    std::error_code ec;
    // Any stat error counts as a missing folder; the nullopt tells scanFolders to skip it.
    if (!fs::is_directory(hostsFolder, ec))
        return std::nullopt;
    std::vector<HostEntry> hosts;
    for (const std::string &file : FindFiles(hostsFolder, std::string("*") + DynamicLibrary::suffix())) {
        const std::string path = joinPath(hostsFolder, file);
        // Taken before the probe: a file changed while it is probed is probed again next time.
        const std::optional<HostFileStamp> stamp = cache ? HostFileStamp::of(path) : std::nullopt;
        // No stamp means either no cache or an unreadable file, and both force a probe.
        std::optional<HostDiscoveryCache::Answer> answer = stamp ? cache->find(path, *stamp) : std::nullopt;
        if (!answer) {
            HostProbe probe = probeHost(hostsFolder, file);
            // A refused file is stored as a non-host with an empty name. Without a cache the zero
            // stamp is never stored.
            answer =
                HostDiscoveryCache::Answer{stamp.value_or(HostFileStamp{}), bool(probe.displayName),
                                           probe.displayName ? probe.displayName.value() : std::string()};
        }
        if (answer->isHost)
            hosts.push_back({answer->displayName, file, hostsFolder});
        // Cache hits are remembered too, because save writes only what was remembered; skipping
        // them would drop those files from the cache.
        if (stamp)
            cache->remember(path, std::move(*answer));
    }
    return hosts;
}

std::optional<std::vector<HostEntry>> scanFolders(const std::vector<std::string> &hostFolders,
                                                  HostDiscoveryCache *cache)
{
    // all stays nullopt until some folder exists. A folder that exists but holds no plug-ins still
    // makes all an empty list. Same-named entries of different folders are all kept.
    std::optional<std::vector<HostEntry>> all;
    for (const std::string &folder : hostFolders) {
        if (auto found = scanFolder(folder, cache)) {
            if (!all)
                all.emplace();
            all->insert(all->end(), found->begin(), found->end());
        }
    }
    return all;
}

} // namespace

std::optional<std::vector<HostEntry>> ScanHosts(const std::string &hostsFolder)
{
    return scanFolder(hostsFolder, nullptr);
}

std::optional<std::vector<HostEntry>> ScanHosts(const std::vector<std::string> &hostFolders)
{
    return scanFolders(hostFolders, nullptr);
}

std::optional<std::vector<HostEntry>> ScanHosts(const std::vector<std::string> &hostFolders,
                                                const std::string &cacheFile)
{
    if (cacheFile.empty())
        return scanFolders(hostFolders, nullptr);
    HostDiscoveryCache cache(cacheFile);
    auto hosts = scanFolders(hostFolders, &cache);
    // A cache that cannot be written costs the next start its probes, nothing else.
    cache.save();
    return hosts;
}

std::vector<HostCommand> FindHostCommands(const std::vector<std::string> &hostFolders)
{
    std::vector<HostCommand> commands;
    // A scan that finds no folder gives no commands.
    for (const HostEntry &entry : ScanHosts(hostFolders).value_or(std::vector<HostEntry>{})) {
        const std::string path = joinPath(entry.folder, entry.fileName);
        const std::shared_ptr<HostLibrary> host = HostLibrary::load(path);
        // A library that fails to load gives an empty word and is skipped like one offering no
        // command.
        const std::string word = host ? host->command() : std::string();
        // A linear search over the words kept so far, so the first plug-in in scan order keeps a
        // duplicate word.
        if (word.empty() || std::any_of(commands.begin(), commands.end(),
                                        [&](const HostCommand &c) { return c.word == word; }))
            continue;
        commands.push_back({word, host->commandSummary(), path});
    }
    return commands;
}

bool SameHostName(const std::string &a, const std::string &b)
{
    // fromStdString reads the bytes as UTF-8, so case folding covers non-ASCII letters too.
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

int SelectStoredHost(const std::vector<HostEntry> &hosts, const std::string &storedName)
{
    if (hosts.empty())
        return -1;
    if (storedName.empty())
        return 0;
    // Example: for hosts "Alpha" and "beta", stored "BETA" gives 1, while stored "gamma" gives -1,
    // not 0.
    for (size_t i = 0; i < hosts.size(); ++i) {
        if (SameHostName(hosts[i].displayName, storedName))
            return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<HostLibrary> LoadChosenHost(const std::vector<HostEntry> &hosts, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= hosts.size())
        return nullptr;
    const HostEntry &entry = hosts[static_cast<size_t>(index)];
    return HostLibrary::load(joinPath(entry.folder, entry.fileName));
}

} // namespace tovrel
