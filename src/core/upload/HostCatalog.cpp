#include "upload/HostCatalog.h"

#include "platform/DynamicLibrary.h"
#include "tovrel_host.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace tovrel
{

namespace
{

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
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

std::string joinPath(const std::string &folder, const std::string &name)
{
    // A bare name would make the loader search the library path instead of this folder.
    if (folder.empty())
        return "./" + name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The display name of a version-1 plug-in, nullopt for anything else.
std::optional<std::string> probeHost(const std::string &path)
{
    DynamicLibrary library(path);
    if (!library.isLoaded())
        return std::nullopt;
    auto version = library.function<TovrelDllVersionProc>("TovrelDllVersion");
    auto name = library.function<TovrelDllNameProc>("TovrelDllName");
    if (!version || !name || version() != TOVREL_HOST_ABI_VERSION)
        return std::nullopt;
    const char *text = name();
    if (!text)
        return std::nullopt;
    return std::string(text); // copied before the library goes away with `library`
}

} // namespace

std::vector<std::string> FindFiles(const std::string &folder, const std::string &mask)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError))
            continue;
        std::string name = it->path().filename().string();
        if (matchesMask(name, mask))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<HostEntry>> ScanHosts(const std::string &hostsFolder)
{
    std::error_code ec;
    if (!fs::is_directory(hostsFolder, ec))
        return std::nullopt;
    std::vector<HostEntry> hosts;
    for (const std::string &file : FindFiles(hostsFolder, std::string("*") + DynamicLibrary::suffix())) {
        if (auto name = probeHost(joinPath(hostsFolder, file)))
            hosts.push_back({std::move(*name), file});
    }
    return hosts;
}

int SelectStoredHost(const std::vector<HostEntry> &hosts, const std::string &storedName)
{
    if (hosts.empty())
        return -1;
    if (storedName.empty())
        return 0;
    const QString wanted = QString::fromStdString(storedName);
    for (size_t i = 0; i < hosts.size(); ++i) {
        if (QString::fromStdString(hosts[i].displayName).compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return 0;
}

std::shared_ptr<HostLibrary> LoadChosenHost(const std::vector<HostEntry> &hosts, int index,
                                            const std::string &hostsFolder)
{
    if (index < 0 || static_cast<size_t>(index) >= hosts.size())
        return nullptr;
    return HostLibrary::load(joinPath(hostsFolder, hosts[static_cast<size_t>(index)].fileName));
}

} // namespace tovrel
