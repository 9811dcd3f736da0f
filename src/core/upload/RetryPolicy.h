#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tovrel
{

// The longest pause before a retry, whatever the host asks for: a host that says "come back
// in an hour" must not hold a run that long.
inline constexpr std::chrono::seconds MaxRetryPause{60};

// The pause before retry `retry` (1 for the first): the host's own wait when it gave one,
// else 1 s, 2 s, 4 s ... doubling; never more than MaxRetryPause.
std::chrono::milliseconds RetryPause(int retry, int32_t retryAfterSeconds);

// The State cell while a row waits for retry `retry` of `retries`: "Retrying (1 of 2)".
std::string RetryingText(int retry, int retries);

} // namespace tovrel
