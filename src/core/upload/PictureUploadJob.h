#pragma once

#include "picturelist/RowReason.h"
#include "upload/HostLibrary.h"
#include "upload/PicturePreparation.h"
#include "upload/UploadAttempt.h"
#include "upload/UploadOptions.h"
#include "upload/UploadRows.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tovrel
{

// Sends rows of the picture list to the host, on threads of its own (one set per run).
//
// A run walks the ids the list held when it started, in list order; it reads each row's
// check box and path when it reaches it (again, for a row prepared ahead) and skips a row
// deleted meanwhile. For every row it sends it takes a fresh options snapshot, prepares the
// picture and hands it to the host the snapshot names; the row ends "Done" with the link,
// "Failed" with a reason, or "Ready" with "stopped" when the run was stopped while it was
// being sent.
//
// While pictures are being sent the next ones are prepared ahead, at most
// parallelUploads + 1 of them, so the cores and the network work at the same time and
// memory stays flat. A row is not touched until its turn to be sent comes: it then shows
// "Uploading" and its size, in list order. Up to parallelUploads transfers (as the latest
// picture's snapshot says) run at once, but only to a host that declares it can take
// several; a picture for any other host is sent alone. A failure the host calls transient
// is tried again up to `retries` times after a growing pause.
//
// The pictures that could not be loaded are listed once, when the run has walked its rows,
// so a run over many unreadable files shows one "Cant Load picture" box, not one each.
class PictureUploadJob
{
public:
    using OptionsSource = std::function<UploadOptions()>;
    // Waits before a retry. The default waits on the job and ends early on requestStop().
    using Pause = std::function<void(std::chrono::milliseconds)>;

    static inline const std::string CantLoadPictureText = RowReason::CantLoadPicture;
    static inline const std::string NoUploadHostText = RowReason::NoUploadHost;
    static inline const std::string StoppedText = RowReason::Stopped;

    // `rows`, `options` and `log` (null: none) must outlive the job; `options` is called on
    // the job's threads, `log` on its transfer threads, perhaps several at once.
    PictureUploadJob(UploadRows &rows, OptionsSource options, PicturePreparer prepare = PreparePicture,
                     AttemptLog *log = nullptr);
    // Stops a run (see requestStop) and waits for it.
    ~PictureUploadJob();
    PictureUploadJob(const PictureUploadJob &) = delete;
    PictureUploadJob &operator=(const PictureUploadJob &) = delete;

    // Starts a run over the checked rows as they are when reached; does nothing and returns
    // false while a run is in progress. Call from one thread (the user-interface thread).
    bool start();
    // The same over the rows `ids` in that order, checked or not (e.g. the failed ones).
    bool startRows(std::vector<int32_t> ids);
    bool isRunning() const { return running_; }
    // Ends the run now: no further row is started, pauses before retries end, and the stop
    // reaches the hosts' transfers in flight. A host that can be stopped ends its transfer at
    // once and its row goes back to "Ready" with "stopped"; a first-edition host finishes
    // its picture. Any thread.
    void requestStop();
    // Waits until the current run, if any, has ended.
    void wait();

    // Called on a job thread when a run has walked all its rows (or stopped), once
    // isRunning() is false. It must not block on the user-interface thread.
    void setFinishedHandler(std::function<void()> handler) { finished_ = std::move(handler); }
    // Where each attempt is recorded as it ends (null: nowhere); as the constructor's `log`.
    // Set it between runs.
    void setAttemptLog(AttemptLog *log) { log_ = log; }
    // Replaces the wait before retries (tests); set before start().
    void setPause(Pause pause) { pause_ = std::move(pause); }
    // How many pictures are prepared at once (1 by default, and 2 where there are two cores
    // once several transfers run at once; the imaging steps use threads of their own). Set
    // before start().
    void setPreparationThreads(int threads) { preparationThreads_ = std::max(1, threads); }

private:
    // A row as the preparation found it, by its position in the run.
    struct Prefetch {
        enum class Kind { Pending, Skip, Ready } kind = Kind::Pending;
        int32_t id = 0;
        std::string fileName;
        UploadOptions options;
        std::optional<Prepared> prepared; // Ready without `error`
        std::string error;                // why preparing threw
        // Read before the run's turn came to the row: the row is read again then.
        bool ahead = false;
    };
    // A picture handed to a transfer thread.
    struct Transfer {
        int32_t id = 0;
        std::string fileName;
        UploadOptions options;
        PreparedPicture picture;
        bool alone = false; // no other transfer may run with it
    };

    bool begin(std::vector<int32_t> ids, bool checkedOnly);
    void run(std::vector<int32_t> ids, bool checkedOnly);
    void prepareAhead(const std::vector<int32_t> &ids, bool checkedOnly);
    void sendTransfers();
    // Waits for a free transfer slot (all of them when `alone`); false when stopped.
    bool waitForTurn(bool alone);
    std::optional<Prefetch> takePrepared(size_t index);
    // The row as the run should take it now: nullopt when it is gone or not to be sent.
    std::optional<std::string> reach(int32_t id, bool checkedOnly);
    Prefetch prepare(int32_t id, const std::string &fileName);
    // Starts the row's transfer or fails it. Adds the picture to `unloaded` when no reader
    // could load it.
    void handOver(Prefetch item, bool alone, std::vector<UnloadedPicture> &unloaded);
    void transfer(Transfer &t);
    void fail(int32_t id, const std::string &fileName, const std::string &reason);
    void record(const Transfer &t, RowState state, const std::string &reason, const HostReply &reply);
    void recordUnsent(const std::string &fileName, const std::string &host, const std::string &reason);
    // Stamps the attempt with the time it ended and hands it to the log, if there is one.
    void log(UploadAttempt attempt);
    void pause(std::chrono::milliseconds length);

    static void setProgressMax(void *context, int32_t id, int32_t value);
    static void incProgress(void *context, int32_t id, int32_t value);

    UploadRows &rows_;
    OptionsSource options_;
    PicturePreparer prepare_;
    AttemptLog *log_;
    std::function<void()> finished_;
    Pause pause_;
    int preparationThreads_ = 1;
    // Preparation threads while several transfers run at once.
    int parallelPreparers() const;
    std::atomic<bool> running_ = false;
    std::atomic<bool> stop_ = false;
    std::thread thread_;

    // One run's shared state; every wait below is on `changed_`.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Prefetch> prepared_; // by position in the run's ids
    size_t nextToPrepare_ = 0;
    size_t turn_ = 0;      // the position the run hands over next
    size_t preparing_ = 0; // prepared or being prepared, not yet taken
    size_t ahead_ = 2;     // the most of them at once: width_ + 1
    int width_ = 1;        // transfers at once, as the latest picture's snapshot says
    std::deque<Transfer> queue_;
    int inFlight_ = 0;        // queued or being sent
    bool alone_ = false;      // a transfer that must be the only one is in flight
    bool handedOver_ = false; // the run has handed over its last transfer
};

} // namespace tovrel
