/*
 * Builds a repeatable list of upload attempts for the history benchmarks, one per index with times
 * a second apart. The fields that grow with the index keep the entries distinct; the modulo tests
 * send two of every three to the custom host and mark one in seventeen as failed.
 */
#include "BenchAttempts.h"

#include <string>

namespace tovrel
{

std::vector<UploadAttempt> benchAttempts(int count)
{
    std::vector<UploadAttempt> attempts;
    attempts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        UploadAttempt a;
        a.time = 1700000000 + i;
        a.fileName = "/home/user/Pictures/2026/holiday/IMG_" + std::to_string(100000 + i) + ".jpg";
        a.bytesSent = 250000 + i;
        a.host = i % 3 ? "Custom uploader (imgbb)" : "Test host";
        a.state = i % 17 ? RowState::Done : RowState::Failed;
        a.link = "https://i.example.test/" + std::to_string(int64_t(i) * 7919) + "/IMG_" + std::to_string(i) +
                 ".jpg";
        a.thumbnail = a.link + ".th";
        a.deletion = "https://example.test/delete/" + std::to_string(int64_t(i) * 104729);
        attempts.push_back(std::move(a));
    }
    return attempts;
}

} // namespace tovrel
