/*
 * Keeps the at-once requests in two lists: those waiting, and those the current run carries.
 * takeNextRun moves every waiting request into the run and merges their rows in arrival order
 * without repeats; runNotStarted puts them back, and runEnded clears the run and tells each
 * request its outcome.
 */
#include "upload/UploadAtOnceQueue.h"

#include <algorithm>

namespace tovrel
{

void UploadAtOnceQueue::add(std::vector<int32_t> rows, Done done)
{
    if (rows.empty()) {
        if (done)
            done(false);
        return;
    }
    waiting_.push_back({std::move(rows), std::move(done)});
}

std::vector<int32_t> UploadAtOnceQueue::takeNextRun()
{
    if (!running_.empty())
        return {};
    std::vector<int32_t> rows;
    for (Request &request : waiting_) {
        for (int32_t id : request.rows) {
            // A row two requests share is sent once.
            if (std::find(rows.begin(), rows.end(), id) == rows.end())
                rows.push_back(id);
        }
    }
    running_ = std::move(waiting_);
    waiting_.clear();
    return rows;
}

void UploadAtOnceQueue::runNotStarted()
{
    // Inserted at the front so these requests stay ahead of any added since.
    waiting_.insert(waiting_.begin(), std::make_move_iterator(running_.begin()),
                    std::make_move_iterator(running_.end()));
    running_.clear();
}

void UploadAtOnceQueue::runEnded(const std::function<bool(int32_t id)> &sent)
{
    // Moved out before the callbacks, so a callback that adds or takes a run finds running_ empty.
    std::vector<Request> ended = std::move(running_);
    running_.clear();
    for (Request &request : ended) {
        const bool all = std::all_of(request.rows.begin(), request.rows.end(), sent);
        if (request.done)
            request.done(all);
    }
}

} // namespace tovrel
