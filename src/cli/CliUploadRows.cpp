/*
 * Presents the files of an upload as the rows PictureUploadJob works on. Row ids are the files'
 * positions. The job's calls record each row's size, link and outcome in `results_` and go on to
 * the ProgressPrinter as bar updates and lines. `mutex_` guards the results and serialises the
 * calls into the printer.
 */
#include "cli/CliUploadRows.h"

#include "cli/CliText.h"
#include "picturelist/RowReason.h"
#include "upload/RetryPolicy.h"

namespace tovrel::cli
{

CliUploadRows::CliUploadRows(std::vector<std::string> files, ProgressPrinter &progress)
    : files_(std::move(files)), results_(files_.size()), progress_(progress)
{
}

std::vector<int32_t> CliUploadRows::rowIds()
{
    // Ids 0 to n-1 are the positions in files_ and results_.
    std::vector<int32_t> ids(files_.size());
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = static_cast<int32_t>(i);
    return ids;
}

std::optional<bool> CliUploadRows::isChecked(int32_t id)
{
    // Every valid row counts as checked, so each file is uploaded.
    return valid(id) ? std::optional<bool>(true) : std::nullopt;
}

std::optional<std::string> CliUploadRows::fileName(int32_t id)
{
    return valid(id) ? std::optional<std::string>(files_[static_cast<size_t>(id)]) : std::nullopt;
}

void CliUploadRows::setFileSize(int32_t id, const std::string &text)
{
    std::lock_guard lock(mutex_);
    if (valid(id))
        results_[static_cast<size_t>(id)].fileSize = text;
}

void CliUploadRows::message(int32_t id, const std::string &text)
{
    // Takes no lock and checks no id itself; setState and setRetrying call it with the lock held
    // and the id checked.
    progress_.message("tovrel-cli: " + files_[static_cast<size_t>(id)] + ": " + text);
}

void CliUploadRows::setState(int32_t id, RowState state, const std::string &reason)
{
    std::lock_guard lock(mutex_);
    if (!valid(id))
        return;
    Result &result = results_[static_cast<size_t>(id)];
    // Uploading starts the picture's bar share. Done marks it sent and ends it with its size as
    // detail. Failed ends it and prints the reason.
    if (state == RowState::Uploading) {
        progress_.begin(id);
    } else if (state == RowState::Done) {
        result.done = true;
        progress_.end(id, files_[static_cast<size_t>(id)], true, result.fileSize);
        // What the row would note beside its link (an address left out, metadata kept).
        if (!reason.empty())
            message(id, reason);
    } else if (state == RowState::Failed) {
        result.done = false;
        progress_.end(id, files_[static_cast<size_t>(id)], false, {});
        //: A picture whose upload failed: %1 its file, %2 why.
        progress_.message("tovrel-cli: " + CliText::text(CliText::tr("%1: %2").arg(
                                               QString::fromStdString(files_[static_cast<size_t>(id)]),
                                               QString::fromStdString(reason))));
    }
}

void CliUploadRows::setRetrying(int32_t id, int retry, int retries, const std::string &reason)
{
    std::lock_guard lock(mutex_);
    if (valid(id))
        message(id, reason + " (" + RowReason::shown(RetryingText(retry, retries)) + ")");
}

void CliUploadRows::setLink(int32_t id, const std::string &link)
{
    std::lock_guard lock(mutex_);
    if (valid(id))
        results_[static_cast<size_t>(id)].link = link;
}

// Does nothing: begin, on the Uploading state, already resets the picture's progress.
void CliUploadRows::resetProgress(int32_t) {}

void CliUploadRows::setProgressMax(int32_t id, int32_t maximum)
{
    std::lock_guard lock(mutex_);
    // Not checked here: the printer ignores an id it is not tracking.
    progress_.setMaximum(id, maximum);
}

void CliUploadRows::addProgress(int32_t id, int32_t step)
{
    std::lock_guard lock(mutex_);
    progress_.advance(id, step);
}

} // namespace tovrel::cli
