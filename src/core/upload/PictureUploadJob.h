#pragma once

#include "upload/PicturePreparation.h"
#include "upload/UploadAttempt.h"
#include "upload/UploadOptions.h"
#include "upload/UploadRows.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tovrel
{

// Sends the checked rows of the picture list to the host, one picture after another, on
// a thread of its own (one per run).
//
// A run walks the ids the list held when it started, in list order; it reads each row's
// check box and path when it reaches it and skips a row deleted meanwhile. For every
// checked row it takes a fresh options snapshot, prepares the picture and hands it to the
// host the snapshot names; the row ends "Done" with the link or "Failed" with a reason.
// The pictures that could not be loaded are listed once, when the run has walked its rows,
// so a run over many unreadable files shows one "Cant Load picture" box, not one each.
class PictureUploadJob
{
public:
    using OptionsSource = std::function<UploadOptions()>;

    static inline const std::string CantLoadPictureText = "Cant Load picture";
    static inline const std::string NoUploadHostText = "No upload host";

    // `rows` and `options` must outlive the job; `options` is called on the upload thread.
    PictureUploadJob(UploadRows &rows, OptionsSource options, PicturePreparer prepare = PreparePicture);
    // Asks a run to stop after its current picture and waits for it.
    ~PictureUploadJob();
    PictureUploadJob(const PictureUploadJob &) = delete;
    PictureUploadJob &operator=(const PictureUploadJob &) = delete;

    // Starts a run over the rows as they are now; does nothing and returns false while a
    // run is in progress. Call from one thread (the user-interface thread).
    bool start();
    bool isRunning() const { return running_; }
    // The run ends after its current picture.
    void requestStop() { stop_ = true; }
    // Waits until the current run, if any, has ended.
    void wait();

    // Called on the upload thread when a run has walked all its rows (or stopped). It
    // must not block on the user-interface thread.
    void setFinishedHandler(std::function<void()> handler) { finished_ = std::move(handler); }

    // Where each row's attempt is recorded when it ends (null: nowhere). Set it before a run;
    // `log` must outlive the job.
    void setAttemptLog(AttemptLog *log) { attemptLog_ = log; }

private:
    void run(std::vector<int32_t> ids);
    // Adds the picture to `unloaded` when no reader could load it.
    void uploadRow(int32_t id, const std::string &fileName, std::vector<UnloadedPicture> &unloaded);
    UploadAttempt sendRow(int32_t id, const std::string &fileName, std::vector<UnloadedPicture> &unloaded);
    UploadAttempt fail(int32_t id, UploadAttempt attempt, const std::string &reason);

    static void setProgressMax(void *context, int32_t id, int32_t value);
    static void incProgress(void *context, int32_t id, int32_t value);

    UploadRows &rows_;
    OptionsSource options_;
    PicturePreparer prepare_;
    std::function<void()> finished_;
    AttemptLog *attemptLog_ = nullptr;
    std::atomic<bool> running_ = false;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

} // namespace tovrel
