#pragma once

#include "picturelist/RowState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovrel
{

// A picture that no reader could load, and why each reader refused it.
struct UnloadedPicture {
    std::string fileName; // full path
    std::string reason;
};

// The picture list as the upload job sees it: rows addressed by id.
//
// rowIds() is called by PictureUploadJob::start on the thread that starts the job (the
// user-interface thread). Every other member is called on the upload thread and must
// neither block on the user-interface thread nor throw: the window may be waiting for
// the upload thread to end. Writes to an id that no row has are ignored.
class UploadRows
{
public:
    virtual ~UploadRows() = default;

    // Ids of all rows, in list order.
    virtual std::vector<int32_t> rowIds() = 0;

    // The row's check box; nullopt when the row is gone.
    virtual std::optional<bool> isChecked(int32_t id) = 0;
    // The row's full path; nullopt when the row is gone.
    virtual std::optional<std::string> fileName(int32_t id) = 0;

    virtual void setFileSize(int32_t id, const std::string &text) = 0;
    // The State cell and why the row is in that state (empty: no reason), its tooltip.
    virtual void setState(int32_t id, RowState state, const std::string &reason) = 0;
    // The row waits to try again after a failure worth retrying: its State cell reads
    // RetryingText(retry, retries) and the failure is its reason.
    virtual void setRetrying(int32_t id, int retry, int retries, const std::string &reason) = 0;
    virtual void setLink(int32_t id, const std::string &link) = 0;
    // Progress := 0; the maximum stays.
    virtual void resetProgress(int32_t id) = 0;
    // `maximum` is 0 or more.
    virtual void setProgressMax(int32_t id, int32_t maximum) = 0;
    virtual void addProgress(int32_t id, int32_t step) = 0;

    // Once a run has walked its rows, when checked pictures could not be loaded: the one
    // "Cant Load picture" box of the run, listing them. Shown on the user-interface
    // thread; the job does not wait for it.
    virtual void showUnloadedPictures(const std::vector<UnloadedPicture> &pictures) = 0;
    // A text for the status bar.
    virtual void status(const std::string &text) = 0;
};

} // namespace tovrel
