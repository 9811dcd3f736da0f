#include "upload/PictureUploadJob.h"

#include "picturelist/WebAddress.h"
#include "upload/FileSize.h"
#include "upload/RetryPolicy.h"

#include <filesystem>

namespace tovrel
{

namespace
{

// The most transfers at once and the most retries, whatever the settings say.

std::string failureText(const HostReply &reply)
{
    return reply.text.empty() ? RowReason::stored(RowReason::HostFailure, {std::to_string(reply.outcome)})
                              : reply.text;
}

// The picture is on the server whatever the extra addresses say: one the program cannot use
// (not a web address; for deletion, not a file server's either) is left out rather than
// failing the upload or being kept, and the note says which.
std::string dropUnusableAddresses(HostReply &reply)
{
    std::vector<const char *> dropped;
    if (!reply.thumbnail.empty() && !isWebAddress(reply.thumbnail)) {
        reply.thumbnail.clear();
        dropped.push_back(RowReason::ThumbnailLeftOut);
    }
    if (!reply.deletion.empty() && !isWebAddress(reply.deletion) && !isFileServerAddress(reply.deletion)) {
        reply.deletion.clear();
        dropped.push_back(RowReason::DeletionLeftOut);
    }
    if (dropped.empty())
        return {};
    return dropped.size() == 1 ? dropped[0] : RowReason::BothLeftOut;
}

std::string joinedNotes(const std::string &first, const std::string &second)
{
    return first.empty() ? second : second.empty() ? first : first + "; " + second;
}

} // namespace

PictureUploadJob::PictureUploadJob(UploadRows &rows, OptionsSource options, PicturePreparer prepare,
                                   AttemptLog *log)
    : rows_(rows), options_(std::move(options)), prepare_(std::move(prepare)), log_(log)
{
}

PictureUploadJob::~PictureUploadJob()
{
    requestStop();
    wait();
}

bool PictureUploadJob::start()
{
    if (running_)
        return false;
    return begin(rows_.rowIds(), true);
}

bool PictureUploadJob::startRows(std::vector<int32_t> ids)
{
    return begin(std::move(ids), false);
}

bool PictureUploadJob::begin(std::vector<int32_t> ids, bool checkedOnly)
{
    if (running_)
        return false;
    // The previous run has left its loop; joining only collects the ended thread.
    wait();
    stop_ = false;
    running_ = true;
    thread_ = std::thread(
        [this, ids = std::move(ids), checkedOnly]() mutable { run(std::move(ids), checkedOnly); });
    return true;
}

void PictureUploadJob::requestStop()
{
    {
        // Under the lock, so a thread between testing the flag and waiting cannot miss it.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
}

void PictureUploadJob::wait()
{
    if (thread_.joinable())
        thread_.join();
}

void PictureUploadJob::run(std::vector<int32_t> ids, bool checkedOnly)
{
    {
        std::lock_guard lock(mutex_);
        prepared_.assign(ids.size(), {});
        nextToPrepare_ = 0;
        turn_ = 0;
        preparing_ = 0;
        width_ = 1;
        ahead_ = 2;
        queue_.clear();
        inFlight_ = 0;
        alone_ = false;
        handedOver_ = false;
    }
    std::vector<std::thread> threads;
    int preparers = preparationThreads_;
    for (int i = 0; i < preparers; ++i)
        threads.emplace_back([this, &ids, checkedOnly] { prepareAhead(ids, checkedOnly); });
    size_t senders = 0;
    int width = 1;

    std::vector<UnloadedPicture> unloaded;
    for (size_t index = 0; index < ids.size(); ++index) {
        // Waiting for a free slot first keeps a row untouched until its turn and, with one
        // transfer at a time, every row's changes in list order.
        if (!waitForTurn(false))
            break;
        std::optional<Prefetch> item = takePrepared(index);
        if (!item)
            break;
        if (item->ahead) {
            // The row may have changed since it was prepared: take it as it is now.
            const std::optional<std::string> fileName = reach(item->id, checkedOnly);
            if (!fileName)
                continue;
            if (item->kind == Prefetch::Kind::Skip || item->fileName != *fileName)
                item = prepare(item->id, *fileName);
        } else if (item->kind == Prefetch::Kind::Skip) {
            continue;
        }
        // Each picture's own snapshot says how many may go at once, from this one on; a
        // picture whose snapshot failed says nothing.
        if (item->error.empty()) {
            width =
                std::clamp(item->options.parallelUploads, ParallelUploadsRange.min, ParallelUploadsRange.max);
            std::lock_guard lock(mutex_);
            width_ = width;
            ahead_ = static_cast<size_t>(width) + 1;
        }
        changed_.notify_all();
        const bool alone = !item->options.host || !item->options.host->isConcurrent();
        if (!waitForTurn(alone))
            break;
        // One sender per transfer that may be in flight; a smaller width later leaves some idle.
        for (; senders < static_cast<size_t>(width); ++senders)
            threads.emplace_back([this] { sendTransfers(); });
        // Several transfers at once drain pictures faster than one thread prepares them: a
        // second preparer joins, on a machine with a core to spare for it.
        for (; width > 1 && preparers < parallelPreparers(); ++preparers)
            threads.emplace_back([this, &ids, checkedOnly] { prepareAhead(ids, checkedOnly); });
        handOver(std::move(*item), alone, unloaded);
    }
    {
        std::lock_guard lock(mutex_);
        handedOver_ = true;
    }
    changed_.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    {
        // The snapshots hold hosts and pictures: let them go with the run.
        std::lock_guard lock(mutex_);
        prepared_.clear();
        queue_.clear();
    }

    if (!unloaded.empty())
        rows_.showUnloadedPictures(unloaded);
    // Ended before the handler runs, so what it sets off may start the next run.
    running_ = false;
    if (finished_)
        finished_();
}

int PictureUploadJob::parallelPreparers() const
{
    return std::max(preparationThreads_, std::min(2, static_cast<int>(std::thread::hardware_concurrency())));
}

bool PictureUploadJob::waitForTurn(bool alone)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stop_ || (alone ? inFlight_ == 0 : inFlight_ < width_ && !alone_); });
    return !stop_;
}

void PictureUploadJob::prepareAhead(const std::vector<int32_t> &ids, bool checkedOnly)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stop_ || nextToPrepare_ >= ids.size() || preparing_ < ahead_; });
        if (stop_ || nextToPrepare_ >= ids.size())
            return;
        const size_t index = nextToPrepare_++;
        const bool ahead = index != turn_;
        ++preparing_;
        lock.unlock();

        Prefetch item;
        item.id = ids[index];
        if (const std::optional<std::string> fileName = reach(item.id, checkedOnly))
            item = prepare(item.id, *fileName);
        else
            item.kind = Prefetch::Kind::Skip;
        item.ahead = ahead;

        lock.lock();
        // A row that is not sent holds no picture and takes no place ahead.
        if (item.kind == Prefetch::Kind::Skip)
            --preparing_;
        prepared_[index] = std::move(item);
        changed_.notify_all();
    }
}

std::optional<PictureUploadJob::Prefetch> PictureUploadJob::takePrepared(size_t index)
{
    std::unique_lock lock(mutex_);
    turn_ = index;
    changed_.wait(lock, [&] { return stop_ || prepared_[index].kind != Prefetch::Kind::Pending; });
    if (stop_)
        return std::nullopt;
    Prefetch item = std::move(prepared_[index]);
    prepared_[index] = {};
    if (item.kind == Prefetch::Kind::Ready) {
        --preparing_;
        changed_.notify_all();
    }
    return item;
}

std::optional<std::string> PictureUploadJob::reach(int32_t id, bool checkedOnly)
{
    // Rows deleted since the start are skipped; so is one deleted between the reads.
    if (checkedOnly) {
        const std::optional<bool> checked = rows_.isChecked(id);
        if (!checked || !*checked)
            return std::nullopt;
    }
    return rows_.fileName(id);
}

PictureUploadJob::Prefetch PictureUploadJob::prepare(int32_t id, const std::string &fileName)
{
    Prefetch item;
    item.kind = Prefetch::Kind::Ready;
    item.id = id;
    item.fileName = fileName;
    try {
        item.options = options_();
        item.prepared = prepare_(fileName, item.options);
    } catch (const std::exception &e) {
        item.error = e.what();
    } catch (...) {
        item.error = RowReason::PreparingFailed;
    }
    return item;
}

void PictureUploadJob::handOver(Prefetch item, bool alone, std::vector<UnloadedPicture> &unloaded)
{
    const int32_t id = item.id;
    rows_.resetProgress(id);
    rows_.setState(id, RowState::Uploading, {});
    if (!item.error.empty()) {
        fail(id, item.fileName, item.error);
        recordUnsent(item.fileName, item.options.hostName, item.error);
        return;
    }
    if (!*item.prepared) {
        unloaded.push_back({item.fileName, item.prepared->error()});
        const std::string reason = CantLoadPictureText + ": " + item.prepared->error();
        fail(id, item.fileName, reason);
        recordUnsent(item.fileName, item.options.hostName, reason);
        return;
    }
    Transfer t{id, std::move(item.fileName), std::move(item.options), std::move(*item.prepared).value(),
               alone};
    rows_.setFileSize(id, FormatFileSize(t.picture.bytes.size()));

    // Without the entry points for sending nothing is sent; the row must not read "Done".
    const std::shared_ptr<HostLibrary> &host = t.options.host;
    if (!host || !host->canUpload()) {
        const std::string reason =
            host ? NoUploadHostText + ": " + host->path() + " " + host->uploadProblem() : NoUploadHostText;
        fail(id, t.fileName, reason);
        recordUnsent(t.fileName, t.options.hostName, reason);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        ++inFlight_;
        alone_ = alone;
        queue_.push_back(std::move(t));
    }
    changed_.notify_all();
}

void PictureUploadJob::sendTransfers()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // A transfer handed over is sent even after a stop: its row already shows
        // "Uploading", and the stop reaches the host with it.
        changed_.wait(lock, [&] { return !queue_.empty() || handedOver_; });
        if (queue_.empty())
            return;
        Transfer t = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        transfer(t);
        const bool alone = t.alone;
        // The host goes with the transfer, not with the next wait.
        t = {};
        lock.lock();
        --inFlight_;
        if (alone)
            alone_ = false;
        changed_.notify_all();
    }
}

void PictureUploadJob::transfer(Transfer &t)
{
    const int retries = std::clamp(t.options.retries, UploadRetriesRange.min, UploadRetriesRange.max);
    try {
        for (int retry = 0;; ++retry) {
            if (retry > 0) {
                rows_.resetProgress(t.id);
                rows_.setState(t.id, RowState::Uploading, {});
            }
            HostReply reply = SendPicture(*t.options.host, t.picture.name, t.picture.bytes, t.id,
                                          {&PictureUploadJob::setProgressMax, this},
                                          {&PictureUploadJob::incProgress, this}, &stop_);
            if (reply.stopped) {
                record(t, RowState::Ready, StoppedText, reply);
                rows_.setState(t.id, RowState::Ready, RowReason::shown(StoppedText));
                return;
            }
            if (reply.outcome == 0) {
                const std::string note = joinedNotes(t.picture.note, dropUnusableAddresses(reply));
                record(t, RowState::Done, note, reply);
                rows_.setLink(t.id, reply.text);
                rows_.setState(t.id, RowState::Done, RowReason::shown(note));
                return;
            }
            const std::string reason = failureText(reply);
            record(t, RowState::Failed, reason, reply);
            if (!reply.transient || retry >= retries) {
                fail(t.id, t.fileName, reason);
                return;
            }
            if (!stop_) {
                rows_.setRetrying(t.id, retry + 1, retries, RowReason::shown(reason));
                pause(RetryPause(retry + 1, reply.retryAfterSeconds));
            }
            // It would have been tried again: the user, not the host, ended it.
            if (stop_) {
                rows_.setState(t.id, RowState::Ready, RowReason::shown(StoppedText));
                return;
            }
        }
    } catch (const std::exception &e) {
        fail(t.id, t.fileName, e.what());
    } catch (...) {
        fail(t.id, t.fileName, RowReason::SendingFailed);
    }
}

void PictureUploadJob::pause(std::chrono::milliseconds length)
{
    if (pause_) {
        pause_(length);
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, length, [&] { return stop_.load(); });
}

void PictureUploadJob::record(const Transfer &t, RowState state, const std::string &reason,
                              const HostReply &reply)
{
    UploadAttempt attempt;
    attempt.fileName = t.fileName;
    attempt.bytesSent = t.picture.bytes.size();
    attempt.host = t.options.hostName;
    attempt.state = state;
    attempt.reason = reason;
    if (state == RowState::Done) {
        attempt.link = reply.text;
        attempt.thumbnail = reply.thumbnail;
        attempt.deletion = reply.deletion;
    }
    log(std::move(attempt));
}

// A row that ended before anything reached the host is still an attempt the user saw fail.
void PictureUploadJob::recordUnsent(const std::string &fileName, const std::string &host,
                                    const std::string &reason)
{
    UploadAttempt attempt;
    attempt.fileName = fileName;
    attempt.host = host;
    attempt.state = RowState::Failed;
    attempt.reason = reason;
    log(std::move(attempt));
}

void PictureUploadJob::log(UploadAttempt attempt)
{
    if (!log_)
        return;
    attempt.time =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    log_->record(attempt);
}

void PictureUploadJob::fail(int32_t id, const std::string &fileName, const std::string &reason)
{
    const std::string shown = RowReason::shown(reason);
    rows_.setState(id, RowState::Failed, shown);
    rows_.status(std::filesystem::path(fileName).filename().string() + ": " + shown);
}

void PictureUploadJob::setProgressMax(void *context, int32_t id, int32_t value)
{
    // The bar's minimum is 0; a lower maximum would be refused by it.
    if (value < 0)
        return;
    static_cast<PictureUploadJob *>(context)->rows_.setProgressMax(id, value);
}

void PictureUploadJob::incProgress(void *context, int32_t id, int32_t value)
{
    static_cast<PictureUploadJob *>(context)->rows_.addProgress(id, value);
}

} // namespace tovrel
