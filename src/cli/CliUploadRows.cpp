#include "cli/CliUploadRows.h"

#include "upload/RetryPolicy.h"

namespace tovrel::cli
{

CliUploadRows::CliUploadRows(std::vector<std::string> files, ProgressPrinter &progress, std::ostream &errors)
    : files_(std::move(files)), results_(files_.size()), progress_(progress), errors_(errors)
{
}

std::vector<int32_t> CliUploadRows::rowIds()
{
    std::vector<int32_t> ids(files_.size());
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = static_cast<int32_t>(i);
    return ids;
}

std::optional<bool> CliUploadRows::isChecked(int32_t id)
{
    return valid(id) ? std::optional<bool>(true) : std::nullopt;
}

std::optional<std::string> CliUploadRows::fileName(int32_t id)
{
    return valid(id) ? std::optional<std::string>(files_[static_cast<size_t>(id)]) : std::nullopt;
}

void CliUploadRows::setFileSize(int32_t id, const std::string &text)
{
    if (valid(id))
        results_[static_cast<size_t>(id)].fileSize = text;
}

void CliUploadRows::setState(int32_t id, RowState state, const std::string &reason)
{
    if (!valid(id))
        return;
    Result &result = results_[static_cast<size_t>(id)];
    if (state == RowState::Uploading) {
        current_ = id;
        progress_.begin(id, files_[static_cast<size_t>(id)]);
    } else if (state == RowState::Done) {
        result.done = true;
        progress_.end(true, result.fileSize);
        if (!reason.empty()) // sent, with something to know about it (its metadata kept)
            errors_ << "tovrel-cli: " << files_[static_cast<size_t>(id)] << ": " << reason << '\n'
                    << std::flush;
    } else if (state == RowState::Failed) {
        result.done = false;
        progress_.end(false, {});
        errors_ << "tovrel-cli: " << files_[static_cast<size_t>(id)] << ": " << reason << '\n' << std::flush;
    }
}

// The failed try ends its progress line; the next try begins another.
void CliUploadRows::setRetrying(int32_t id, int retry, int retries, const std::string &reason)
{
    if (!valid(id))
        return;
    progress_.end(false, {});
    errors_ << "tovrel-cli: " << files_[static_cast<size_t>(id)] << ": " << reason << " ("
            << RetryingText(retry, retries) << ")\n"
            << std::flush;
}

void CliUploadRows::setLink(int32_t id, const std::string &link)
{
    if (valid(id))
        results_[static_cast<size_t>(id)].link = link;
}

void CliUploadRows::resetProgress(int32_t) {}

// Plug-ins may pass a stale id; only the picture being sent moves the bar.
void CliUploadRows::setProgressMax(int32_t id, int32_t maximum)
{
    if (id == current_)
        progress_.setMaximum(maximum);
}

void CliUploadRows::addProgress(int32_t id, int32_t step)
{
    if (id == current_)
        progress_.advance(step);
}

} // namespace tovrel::cli
