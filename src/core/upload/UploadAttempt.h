#pragma once

#include "picturelist/RowState.h"

#include <cstdint>
#include <string>

namespace tovrel
{

// One try at sending one picture, as the history keeps it.
struct UploadAttempt {
    int64_t time = 0;                  // when the try ended, seconds since 1970 UTC
    std::string fileName;              // the list row's full path
    uint64_t bytesSent = 0;            // the size of what was handed to the host
    std::string host;                  // the host's display name
    RowState state = RowState::Failed; // Done, Failed, or Ready when stopped
    std::string link;
    std::string reason;    // why it failed or stopped; when done, what the row notes (or empty)
    std::string thumbnail; // only what the host reported
    std::string deletion;
};

// Where the upload job records each attempt as it ends. Called on upload threads, perhaps
// several at once; must not block on the user-interface thread and must not throw.
class AttemptLog
{
public:
    virtual ~AttemptLog() = default;
    virtual void record(const UploadAttempt &attempt) = 0;
};

} // namespace tovrel
