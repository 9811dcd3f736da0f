/*
 * Builds the TovrelProgramInfo a plug-in receives, one per distinct pair of folders and portable
 * flag, kept in a mutex-guarded list for the whole process so pointers into it stay valid. Every
 * struct's quitting callback reads one process-wide flag, which SetProgramQuitting sets.
 */
#include "upload/HostProgramInfo.h"

#include <atomic>
#include <list>
#include <mutex>
#include <string>

namespace tovrel
{

namespace
{

std::atomic<bool> quitting{false};

int32_t quittingSignal(void *)
{
    // Ignores its context, so quitting_context can stay null.
    return quitting.load() ? 1 : 0;
}

struct Facts {
    std::string configDir;
    std::string dataDir;
    TovrelProgramInfo info{};
};

} // namespace

const TovrelProgramInfo &HostProgramInfo(const ProgramFolders &folders)
{
    static std::mutex mutex;
    static std::list<Facts> handedOut; // a list: an element never moves
    std::lock_guard lock(mutex);
    // A repeated call with equal facts returns the earlier struct.
    for (const Facts &facts : handedOut) {
        if (facts.configDir == folders.hostConfigDir && facts.dataDir == folders.hostDataDir &&
            (facts.info.portable != 0) == folders.portable)
            return facts.info;
    }
    Facts &facts = handedOut.emplace_back();
    facts.configDir = folders.hostConfigDir;
    facts.dataDir = folders.hostDataDir;
    facts.info.size = sizeof(TovrelProgramInfo);
    // Points into the list element's own strings, which never move and are never erased.
    facts.info.config_dir = facts.configDir.c_str();
    facts.info.data_dir = facts.dataDir.c_str();
    facts.info.portable = folders.portable ? 1 : 0;
    facts.info.quitting = quittingSignal;
    facts.info.quitting_context = nullptr;
    return facts.info;
}

void SetProgramQuitting()
{
    quitting = true;
}

bool ProgramQuitting()
{
    return quitting.load();
}

} // namespace tovrel
