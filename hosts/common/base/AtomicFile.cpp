#include "common/base/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace tovrel
{

namespace
{

constexpr std::string_view TemporaryPrefix = ".tovrel-";
constexpr std::string_view TemporarySuffix = ".tmp";

// The process id keeps two programs apart, the counter two calls of one program, and the
// random seed a process that reuses the id of one that died mid-write.
std::string temporaryName(const std::filesystem::path &dir)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return (dir / (std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(seed) +
                   "-" + std::to_string(counter++) + std::string(TemporarySuffix)))
        .string();
}

// A write cut short by a crash or a kill leaves its temporary file behind. The next write in
// the folder removes those whose process no longer runs (the pid is part of the name).
void removeStaleTemporaries(const std::filesystem::path &dir)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(TemporaryPrefix, 0) != 0 || name.size() < TemporaryPrefix.size() + 4 ||
            name.compare(name.size() - TemporarySuffix.size(), TemporarySuffix.size(), TemporarySuffix) != 0)
            continue;
        const long pid = std::strtol(name.c_str() + TemporaryPrefix.size(), nullptr, 10);
        if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string reason()
{
    return std::strerror(errno);
}

} // namespace

std::optional<std::string> replaceFileAtomically(const std::string &path, std::string_view bytes,
                                                 std::optional<unsigned> mode)
{
    return replaceFileAtomically(
        path, [bytes](const AtomicFileWrite &write) { return write(bytes); }, mode);
}

std::optional<std::string>
replaceFileAtomically(const std::string &path,
                      const std::function<bool(const AtomicFileWrite &write)> &produce,
                      std::optional<unsigned> mode)
{
    const std::filesystem::path target(path);
    struct stat old {
    };
    const bool existed = ::stat(target.c_str(), &old) == 0;
    const auto dir = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

    // Until its bits are set the file is open to its owner alone, so a private file is never
    // readable by others, not even for a moment.
    const mode_t createMode = mode ? (*mode & 0600) : (existed ? 0600 : 0666);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = temporaryName(dir);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0 && errno != EEXIST)
            return reason();
    }
    if (fd < 0)
        return reason();

    int writeFailure = 0;
    bool ok = false;
    try {
        ok = produce([fd, &writeFailure](std::string_view piece) {
            if (writeAll(fd, piece))
                return true;
            writeFailure = errno;
            return false;
        });
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (!ok)
        errno = writeFailure ? writeFailure : ECANCELED;
    if (ok && mode) {
        ok = ::fchmod(fd, static_cast<mode_t>(*mode & 07777)) == 0;
    } else if (ok && existed) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        // Ownership can only be kept with the right to change it; without, the file is ours.
        if (ok && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        }
    }
    ok = ok && ::fsync(fd) == 0;
    const int failure = ok ? 0 : errno;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int cause = failure ? failure : errno;
        ::unlink(temp.c_str());
        errno = cause;
        return reason();
    }
    removeStaleTemporaries(dir);
    // Makes the rename itself durable; the file is already complete either way.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

} // namespace tovrel
