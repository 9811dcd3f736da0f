#pragma once

// libcurl lives in a module beside the executable, loaded on the first fetch: linked into the
// program it would cost library loading at every start for what most runs never do. The
// module hands out one table; its function never throws across the module boundary.

#include "capture/PictureFetcher.h"

#include <atomic>
#include <string>

namespace tovrel::fetchmodule
{

// Raised when the table changes shape, so a module of another build is refused.
inline constexpr int FetchModuleAbi = 1;

struct Reply {
    enum class End { Ok, TooLarge, TimedOut, TooManyRedirects, WrongScheme, Stopped, Other };
    End end = End::Other;
    long status = 0; // the last HTTP status
    std::string body;
    std::string error; // for Other
};

struct Table {
    int abi;
    // One GET of `url` under `limits`, following redirects to http and https only.
    void (*fetch)(const char *url, const FetchLimits &limits, const std::atomic<bool> *stop, Reply &reply);
};

} // namespace tovrel::fetchmodule
