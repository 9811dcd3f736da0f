#include "platform/AppPaths.h"

#include <filesystem>
#include <mutex>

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
    if (ec)
        return withSeparator(std::filesystem::current_path().string());
    return withSeparator(exe.parent_path().string());
}

void setExecutableDirOverride(const std::string &dir)
{
    std::lock_guard lock(overrideMutex);
    overrideDir = dir.empty() ? std::string() : withSeparator(dir);
}

} // namespace tovrel
