#pragma once

#include "ConfigStore.h"
#include "SxcuConfig.h"
#include "UrlSyntax.h"

#include <cstdint>
#include <functional>
#include <string>

namespace customuploader
{

struct UploadResult {
    bool ok = false;
    std::string link;
    std::string thumbnail;
    std::string deletion;
    std::string reason; // on failure: short, names the host, never holds a secret
    HttpReply reply;
};

// Called as bytes of the picture leave: how many of the picture's `total` bytes are sent.
using UploadProgress = std::function<void(std::uint64_t sent, std::uint64_t total)>;

// Asked several times a second, from the uploading thread, while the upload runs; true
// ends it at once with the reason "stopped".
using StopRequested = std::function<bool()>;

// Sends `bytes` as the file `fileName` (no folder) the way `config` describes, with its
// secrets already filled in, and reads the link from the reply. Blocks until the upload
// has ended, failed, stopped or run out of time; safe to run on any thread. Redirects are
// followed as decideRedirect says, at most `network.maxRedirects` of them.
UploadResult uploadFile(const SxcuConfig &config, const std::string &fileName, const std::string &bytes,
                        const NetworkSettings &network, const UploadProgress &progress = {},
                        const StopRequested &stop = {});

// A short reason for an HTTP status outside 2xx ("file too large").
std::string statusPhrase(long status);

} // namespace customuploader
