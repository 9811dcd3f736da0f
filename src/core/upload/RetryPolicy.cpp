#include "upload/RetryPolicy.h"

#include "picturelist/RowReason.h"

#include <algorithm>

namespace tovrel
{

std::chrono::milliseconds RetryPause(int retry, int32_t retryAfterSeconds)
{
    if (retryAfterSeconds > 0)
        return std::min<std::chrono::milliseconds>(std::chrono::seconds(retryAfterSeconds), MaxRetryPause);
    // Past 2^6 s the cap holds anyway; the shift stays far from overflowing.
    const int doublings = std::clamp(retry - 1, 0, 6);
    return std::min<std::chrono::milliseconds>(std::chrono::seconds(int64_t{1} << doublings), MaxRetryPause);
}

std::string RetryingText(int retry, int retries)
{
    return RowReason::stored(RowReason::Retrying, {std::to_string(retry), std::to_string(retries)});
}

} // namespace tovrel
