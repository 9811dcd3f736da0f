#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tovrel
{

// Requests to send rows at once (a `tovrel --upload` handed to the window, a capture or paste
// with "upload at once" on), and which of them a run carries. A request waits while another
// run goes; when none does, every waiting request goes into one run, in arrival order. When
// that run ends each of its requests is told whether all its rows were sent. Rows are sent
// checked or not: no check mark is touched. User-interface thread only.
class UploadAtOnceQueue
{
public:
    using Done = std::function<void(bool allSent)>;

    // A request with no rows (its pictures could not be listed) is told at once: not sent.
    void add(std::vector<int32_t> rows, Done done);
    // The rows of a run to start now, taking every waiting request into it; empty when none
    // waits or a run of ours still goes.
    std::vector<int32_t> takeNextRun();
    // The run started by takeNextRun() could not start: its requests wait again.
    void runNotStarted();
    // A run has ended (ours or another): the requests that rode on ours are told, by `sent`,
    // whether every row of theirs ended sent.
    void runEnded(const std::function<bool(int32_t id)> &sent);
    bool waiting() const { return !waiting_.empty(); }

private:
    struct Request {
        std::vector<int32_t> rows;
        Done done;
    };
    std::vector<Request> waiting_;
    std::vector<Request> running_;
};

} // namespace tovrel
