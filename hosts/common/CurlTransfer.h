#pragma once

#include "NetworkFailure.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hostcommon
{

// The limits of one transfer, which may take several exchanges (a redirect, the steps of an
// upload to a file server).
struct TransferLimits {
    long connectSeconds = 20;
    long stallSeconds = 60; // nothing moved either way for this long ends an exchange
    long overallSeconds = 600;
    std::size_t maxReplyBytes = 16 * 1024 * 1024;
};

// What an exchange brought back: the last response's headers and its body, bounded.
struct ExchangeReply {
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The value of the first header of that name (any case); empty when none.
    std::string header(const char *name) const;
};

// One libcurl transfer as both plug-ins run it: limits, stop, progress and a bounded reply.
// Callers configure the request on handle() between begin() and perform(). Exchanges are
// driven here rather than by curl_easy_perform, so a stop is seen within a tenth of a second
// even while the peer is silent.
class CurlTransfer
{
public:
    using Progress = std::function<void(std::uint64_t sent, std::uint64_t total)>;
    using Stop = std::function<bool()>;

    // Where open connections are kept between exchanges.
    enum class Connections {
        // With the calling thread, for its next transfer: consecutive uploads to one web host
        // skip the connection and TLS set-up.
        KeptByThread,
        // With this transfer only. A reused SSH or FTP connection would skip the host-key
        // check and the login of the next transfer, and carry over its working folder.
        KeptByTransfer,
    };

    // `total`: the size of what the progress counts (the picture).
    CurlTransfer(const TransferLimits &limits, Stop stop, Progress progress, std::uint64_t total,
                 Connections connections = Connections::KeptByThread);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer &) = delete;
    CurlTransfer &operator=(const CurlTransfer &) = delete;

    bool valid() const { return handle_ != nullptr; }
    CURL *handle() const { return handle_; }

    // Forgets the exchange before and sets what every exchange has: protocols, limits,
    // callbacks, TLS checks, no redirects followed. `reportProgress`: this exchange carries
    // the picture.
    void begin(const char *protocols, const char *userAgent, bool reportProgress);
    // Replies longer than this end the exchange (listings may need more than answers).
    void setReplyLimit(std::size_t bytes) { replyLimit_ = bytes; }
    // A clean-up after a failure or stop: runs even when the stop predicate says stop, within
    // the connect limit.
    void ignoreStop(bool on) { ignoreStop_ = on; }

    ExchangeEnd perform();
    const ExchangeReply &reply() const { return reply_; }
    ExchangeReply takeReply() { return std::move(reply_); }
    bool stopRequested() const;
    const TransferLimits &limits() const { return limits_; }
    std::chrono::steady_clock::time_point deadline() const { return deadline_; }

private:
    static std::size_t onBody(char *data, std::size_t size, std::size_t count, void *self);
    static std::size_t onHeader(char *data, std::size_t size, std::size_t count, void *self);
    static int onProgress(void *self, curl_off_t, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow);

    TransferLimits limits_;
    Stop stop_;
    Progress progress_;
    std::uint64_t total_ = 0;
    std::uint64_t reported_ = 0;
    CURL *handle_ = nullptr;
    CURLM *ownMulti_ = nullptr; // Connections::KeptByTransfer
    char errorText_[CURL_ERROR_SIZE] = {};
    ExchangeReply reply_;
    std::size_t replyLimit_ = 0;
    std::size_t headerBytes_ = 0;
    bool reportProgress_ = false;
    bool ignoreStop_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::steady_clock::time_point exchangeDeadline_;
    std::chrono::steady_clock::time_point lastActivity_;
    curl_off_t lastUp_ = 0;
    curl_off_t lastDown_ = 0;
    bool stopped_ = false;
    bool timedOut_ = false;
    bool stalled_ = false;
    bool replyTooLarge_ = false;
};

} // namespace hostcommon
