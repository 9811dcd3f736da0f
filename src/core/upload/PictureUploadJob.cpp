#include "upload/PictureUploadJob.h"

#include "upload/FileSize.h"
#include "upload/HostLibrary.h"

#include <ctime>
#include <filesystem>

namespace tovrel
{

PictureUploadJob::PictureUploadJob(UploadRows &rows, OptionsSource options, PicturePreparer prepare)
    : rows_(rows), options_(std::move(options)), prepare_(std::move(prepare))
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
    // The previous run has left its loop; joining only collects the ended thread.
    wait();
    std::vector<int32_t> ids = rows_.rowIds();
    stop_ = false;
    running_ = true;
    thread_ = std::thread([this, ids = std::move(ids)]() mutable { run(std::move(ids)); });
    return true;
}

void PictureUploadJob::wait()
{
    if (thread_.joinable())
        thread_.join();
}

void PictureUploadJob::run(std::vector<int32_t> ids)
{
    std::vector<UnloadedPicture> unloaded;
    for (int32_t id : ids) {
        if (stop_)
            break;
        // Rows deleted since the start are skipped; so is one deleted between the reads.
        const std::optional<bool> checked = rows_.isChecked(id);
        if (!checked || !*checked)
            continue;
        const std::optional<std::string> fileName = rows_.fileName(id);
        if (!fileName)
            continue;
        uploadRow(id, *fileName, unloaded);
    }
    if (!unloaded.empty())
        rows_.showUnloadedPictures(unloaded);
    if (finished_)
        finished_();
    running_ = false;
}

void PictureUploadJob::uploadRow(int32_t id, const std::string &fileName,
                                 std::vector<UnloadedPicture> &unloaded)
{
    UploadAttempt attempt = sendRow(id, fileName, unloaded);
    if (attemptLog_) {
        attempt.time = static_cast<int64_t>(std::time(nullptr));
        attemptLog_->record(attempt);
    }
}

UploadAttempt PictureUploadJob::sendRow(int32_t id, const std::string &fileName,
                                        std::vector<UnloadedPicture> &unloaded)
{
    UploadAttempt attempt;
    attempt.fileName = fileName;
    rows_.resetProgress(id);
    rows_.setState(id, RowState::Uploading, {});

    UploadOptions options;
    std::optional<Prepared> prepared;
    try {
        options = options_();
        prepared = prepare_(fileName, options);
    } catch (const std::exception &e) {
        return fail(id, std::move(attempt), e.what());
    } catch (...) {
        return fail(id, std::move(attempt), "Unknown error while preparing the picture");
    }
    if (!*prepared) {
        unloaded.push_back({fileName, prepared->error()});
        return fail(id, std::move(attempt), CantLoadPictureText + ": " + prepared->error());
    }
    const PreparedPicture &picture = prepared->value();
    rows_.setFileSize(id, FormatFileSize(picture.bytes.size()));

    // Without the three upload entry points nothing is sent; the row must not read "Done".
    attempt.host = options.hostName;
    if (!options.host || !options.host->canUpload()) {
        return fail(id, std::move(attempt),
                    options.host
                        ? NoUploadHostText + ": " + options.host->path() + " " + options.host->uploadProblem()
                        : NoUploadHostText);
    }
    const HostReply reply =
        SendPicture(*options.host, picture.name, picture.bytes, id, {&PictureUploadJob::setProgressMax, this},
                    {&PictureUploadJob::incProgress, this});
    attempt.bytesSent = picture.bytes.size();
    attempt.thumbnail = reply.thumbnail;
    attempt.deletion = reply.deletion;
    if (reply.outcome != 0) {
        attempt =
            fail(id, std::move(attempt),
                 reply.text.empty() ? "The host reported a failure (" + std::to_string(reply.outcome) + ")"
                                    : reply.text);
        if (reply.stopped)
            attempt.state = RowState::Ready;
        return attempt;
    }
    rows_.setLink(id, reply.text);
    rows_.setState(id, RowState::Done, {});
    attempt.state = RowState::Done;
    attempt.link = reply.text;
    return attempt;
}

UploadAttempt PictureUploadJob::fail(int32_t id, UploadAttempt attempt, const std::string &reason)
{
    rows_.setState(id, RowState::Failed, reason);
    rows_.status(std::filesystem::path(attempt.fileName).filename().string() + ": " + reason);
    attempt.state = RowState::Failed;
    attempt.reason = reason;
    return attempt;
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
