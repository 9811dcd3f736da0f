/*
 * Keeps a plug-in's files and folders readable by their owner alone: files are written whole with
 * mode 0600, looser files are tightened, and new folders get 0700.
 */
#include "PrivateFile.h"

#include "common/base/AtomicFile.h"

#include <QDir>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace hostcommon
{

bool writePrivateFile(const std::string &path, const std::string &bytes, std::string &error)
{
    // replaceFileAtomically returns a reason only when it failed; an empty optional means the new
    // file is in place.
    if (const auto failure = tovrel::replaceFileAtomically(path, bytes, 0600)) {
        error = "cannot write " + path + ": " + *failure;
        return false;
    }
    return true;
}

void closeToOthers(const std::string &path)
{
    struct stat st {
    };
    // Only when a group or other bit is set: 0644 becomes 0600; a missing file or a failed stat
    // changes nothing.
    if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) != 0)
        ::chmod(path.c_str(), st.st_mode & 0700);
}

bool ensurePrivateFolder(const std::string &path, std::string &error)
{
    const QString folder = QString::fromStdString(path);
    if (QDir(folder).exists())
        return true;
    // The mode 0700 is set on the named folder after mkpath; a failure of either step reports the
    // same error.
    if (QDir().mkpath(folder) && ::chmod(path.c_str(), 0700) == 0)
        return true;
    error = "cannot create the folder " + path;
    return false;
}

} // namespace hostcommon
