#pragma once

#include "ConfigStore.h"
#include "SxcuConfig.h"
#include "UrlSyntax.h"

#include "common/NetworkFailure.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace customuploader
{

struct UploadResult {
    bool ok = false;
    std::string link;
    std::string thumbnail;
    std::string deletion;
    std::string reason;        // on failure: short, names the host, never holds a secret
    bool stopped = false;      // the stop predicate ended it; reason is "stopped"
    bool transient = false;    // failed in a way that trying again later may mend
    int retryAfterSeconds = 0; // transient: the host's own wait from Retry-After, 0 when none
    HttpReply reply;
};

using hostcommon::kMaxRetryAfterSeconds;
using hostcommon::retryAfterSeconds;

// Called as bytes of the picture leave: how many of the picture's `total` bytes are sent.
using UploadProgress = std::function<void(std::uint64_t sent, std::uint64_t total)>;

// Asked several times a second, from the uploading thread, while the upload runs; true
// ends it at once with the reason "stopped".
using StopRequested = std::function<bool()>;

// Sends `bytes` as the file `fileName` (no folder) the way `config` describes, with its
// secrets already filled in, and reads the link from the reply. Blocks until the upload
// has ended, failed, stopped or run out of time. Safe to run on several threads at once:
// each call has its own transfer; all share resolved host names and TLS sessions, and each
// thread keeps its open connections for its next call. Redirects are followed as
// decideRedirect says, at most `network.maxRedirects` of them.
UploadResult uploadFile(const SxcuConfig &config, const std::string &fileName, std::string_view bytes,
                        const NetworkSettings &network, const UploadProgress &progress = {},
                        const StopRequested &stop = {});

// A short reason for an HTTP status outside 2xx ("file too large").
std::string statusPhrase(long status);

} // namespace customuploader
