#include "platform/AppPaths.h"

#include "platform/BuildConfig.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace tovrel
{

namespace
{
std::mutex overrideMutex;
std::string overrideDir;

std::string withSeparator(std::string dir)
{
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// An XDG base folder: the variable when it holds an absolute path (a relative one is ignored,
// as the XDG base-directory rules ask), else the default below the home folder.
std::string xdgFolder(const char *variable, const char *homeDefault)
{
    if (const char *value = std::getenv(variable); value && value[0] == '/')
        return withSeparator(value);
    const char *home = std::getenv("HOME");
    if (!home || home[0] != '/')
        throw std::runtime_error(std::string("Neither $") + variable + " nor $HOME names a folder");
    return withSeparator(std::string(home) + "/" + homeDefault);
}

// The installed program's prefix: the executable lies in <prefix>/<bindir>.
std::string installPrefix(const std::string &programDir)
{
    std::filesystem::path dir = std::filesystem::path(programDir).parent_path();
    const std::filesystem::path bindir(TOVREL_INSTALL_BINDIR);
    for (auto part = bindir.begin(); part != bindir.end(); ++part)
        dir = dir.parent_path();
    return withSeparator(dir.string());
}
} // namespace

std::string executableDir()
{
    {
        std::lock_guard lock(overrideMutex);
        if (!overrideDir.empty())
            return overrideDir;
    }
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Guessing (the current folder, say) would let files planted there be taken as ours.
    if (ec)
        throw std::runtime_error("The program's own folder cannot be found: " + ec.message());
    return withSeparator(exe.parent_path().string());
}

void setExecutableDirOverride(const std::string &dir)
{
    std::lock_guard lock(overrideMutex);
    overrideDir = dir.empty() ? std::string() : withSeparator(dir);
}

ProgramFolders programFolders()
{
    ProgramFolders f;
    f.programDir = executableDir();
    std::error_code ec;
    f.portable = std::filesystem::is_regular_file(f.programDir + PortableMarker, ec);
    if (f.portable) {
        f.configDir = f.dataDir = f.sharedDir = f.moduleDir = f.cacheDir = f.programDir;
        f.hostFolders = {f.programDir + "Hosts/"};
        f.hostConfigDir = f.hostDataDir = f.programDir + "Hosts/";
        return f;
    }
    const std::string prefix = installPrefix(f.programDir);
    const std::string package = TOVREL_PACKAGE_NAME "/";
    f.configDir = xdgFolder("XDG_CONFIG_HOME", ".config") + package;
    f.dataDir = xdgFolder("XDG_DATA_HOME", ".local/share") + package;
    f.sharedDir = prefix + TOVREL_INSTALL_DATADIR "/" + package;
    f.moduleDir = prefix + TOVREL_INSTALL_LIBDIR "/" + package;
    f.cacheDir = xdgFolder("XDG_CACHE_HOME", ".cache") + package;
    f.hostFolders = {f.moduleDir + "Hosts/", f.dataDir + "Hosts/"};
    f.hostConfigDir = f.configDir;
    f.hostDataDir = f.dataDir;
    return f;
}

} // namespace tovrel
