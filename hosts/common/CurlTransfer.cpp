#include "CurlTransfer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <strings.h>

namespace hostcommon
{
namespace
{

using Clock = std::chrono::steady_clock;

// A header section longer than this is no answer worth reading.
constexpr std::size_t kMaxHeaderBytes = 256 * 1024;

struct MultiDeleter {
    void operator()(CURLM *m) const { curl_multi_cleanup(m); }
};

// The open connections live in a multi handle, one per thread: libcurl does not support one
// connection cache used by threads at the same time, and an upload thread sending picture
// after picture to one server still skips the connection and TLS set-up after the first.
CURLM *threadMulti()
{
    thread_local std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    return multi.get();
}

// One cache of resolved host names and TLS sessions for every transfer of the process, so
// transfers side by side resume the session the first one agreed instead of each making a
// full handshake. libcurl asks for a lock around each kind of data it touches; a mutex per
// kind lets two transfers work on different kinds at once.
class SharedCache
{
public:
    static CURLSH *handle()
    {
        // Never freed: transfers on other threads may still hold it while the program exits.
        static SharedCache *cache = new SharedCache;
        return cache->share_;
    }

private:
    SharedCache() : share_(curl_share_init())
    {
        if (!share_)
            return;
        curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, lock);
        curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, unlock);
        curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }

    std::mutex &mutexFor(curl_lock_data data)
    {
        const auto index = static_cast<std::size_t>(data);
        return mutexes_[index < mutexes_.size() ? index : 0];
    }

    static void lock(CURL *, curl_lock_data data, curl_lock_access, void *user)
    {
        static_cast<SharedCache *>(user)->mutexFor(data).lock();
    }

    static void unlock(CURL *, curl_lock_data data, void *user)
    {
        static_cast<SharedCache *>(user)->mutexFor(data).unlock();
    }

    CURLSH *share_;
    std::array<std::mutex, CURL_LOCK_DATA_LAST> mutexes_;
};

} // namespace

std::string ExchangeReply::header(const char *name) const
{
    for (const auto &[key, value] : headers)
        if (strcasecmp(key.c_str(), name) == 0)
            return value;
    return {};
}

CurlTransfer::CurlTransfer(const TransferLimits &limits, Stop stop, Progress progress, std::uint64_t total,
                           Connections connections)
    : limits_(limits), stop_(std::move(stop)), progress_(std::move(progress)), total_(total),
      deadline_(Clock::now() + std::chrono::seconds(limits.overallSeconds))
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    handle_ = curl_easy_init();
    if (connections == Connections::KeptByTransfer) {
        ownMulti_ = curl_multi_init();
        if (!ownMulti_ && handle_) {
            curl_easy_cleanup(handle_);
            handle_ = nullptr;
        }
    }
}

CurlTransfer::~CurlTransfer()
{
    // The handle first: it may still be known to the multi handle's connection cache.
    if (handle_)
        curl_easy_cleanup(handle_);
    if (ownMulti_)
        curl_multi_cleanup(ownMulti_);
}

bool CurlTransfer::stopRequested() const
{
    return !ignoreStop_ && stop_ && stop_();
}

void CurlTransfer::begin(const char *protocols, const char *userAgent, bool reportProgress)
{
    CURL *c = handle_;
    curl_easy_reset(c);
    reply_ = {};
    headerBytes_ = 0;
    replyLimit_ = limits_.maxReplyBytes;
    errorText_[0] = '\0';
    reportProgress_ = reportProgress;
    stopped_ = timedOut_ = stalled_ = replyTooLarge_ = false;
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    // Redirects are the caller's to follow: libcurl would carry the request, credentials and
    // picture included, to wherever the server points.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // we run on worker threads
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits_.stallSeconds);
    if (CURLSH *share = SharedCache::handle())
        curl_easy_setopt(c, CURLOPT_SHARE, share);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
}

ExchangeEnd CurlTransfer::perform()
{
    ExchangeEnd end;
    const auto now = Clock::now();
    // A clean-up gets the connect limit of its own, whatever is left of the overall one.
    exchangeDeadline_ = ignoreStop_ ? now + std::chrono::seconds(limits_.connectSeconds) : deadline_;
    lastActivity_ = now;
    lastUp_ = lastDown_ = 0;
    if (now >= exchangeDeadline_) {
        end.code = CURLE_ABORTED_BY_CALLBACK;
        end.timedOut = true;
        return end;
    }
    // The progress callback ends the exchange at the overall limit; libcurl's own timer, a
    // second later, only backs it up, so a reason never depends on which fires first.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(exchangeDeadline_ - now).count();
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(left + 1000));

    CURLM *multi = ownMulti_ ? ownMulti_ : threadMulti();
    if (!multi || curl_multi_add_handle(multi, handle_) != CURLM_OK) {
        end.code = CURLE_OUT_OF_MEMORY;
        return end;
    }
    for (int running = 1;;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            end.code = CURLE_OUT_OF_MEMORY;
            break;
        }
        if (!running) {
            int left = 0;
            CURLMsg *message = curl_multi_info_read(multi, &left);
            end.code = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_OK;
            break;
        }
        if (stopRequested()) {
            stopped_ = true;
            end.code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    curl_multi_remove_handle(multi, handle_);

    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    char *scheme = nullptr;
    curl_easy_getinfo(handle_, CURLINFO_SCHEME, &scheme);
    double connectTime = 0;
    curl_easy_getinfo(handle_, CURLINFO_CONNECT_TIME, &connectTime);
    end.status = status;
    end.http = scheme && (strcasecmp(scheme, "http") == 0 || strcasecmp(scheme, "https") == 0);
    end.connected = connectTime > 0;
    end.curlText = errorText_;
    end.retryAfter = reply_.header("Retry-After");
    end.stopped = stopped_;
    end.timedOut = timedOut_ || (end.code == CURLE_OPERATION_TIMEDOUT && Clock::now() >= exchangeDeadline_);
    end.stalled = stalled_;
    end.replyTooLarge = replyTooLarge_;
    if (end.code == CURLE_OK && reportProgress_ && progress_ && reported_ < total_)
        progress_(total_, total_);
    return end;
}

std::size_t CurlTransfer::onBody(char *data, std::size_t size, std::size_t count, void *self)
{
    auto *t = static_cast<CurlTransfer *>(self);
    const std::size_t n = size * count;
    if (t->reply_.body.size() + n > t->replyLimit_) {
        t->replyTooLarge_ = true;
        return 0;
    }
    t->reply_.body.append(data, n);
    return n;
}

std::size_t CurlTransfer::onHeader(char *data, std::size_t size, std::size_t count, void *self)
{
    auto *t = static_cast<CurlTransfer *>(self);
    const std::size_t n = size * count;
    t->headerBytes_ += n;
    if (t->headerBytes_ > kMaxHeaderBytes) {
        t->replyTooLarge_ = true;
        return 0;
    }
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    // An interim response ("100 Continue", a 401 before credentials) comes before the real
    // one; keep the last one's headers.
    if (line.rfind("HTTP/", 0) == 0) {
        t->reply_.headers.clear();
        t->reply_.body.clear();
        return n;
    }
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        t->reply_.headers.emplace_back(line.substr(0, colon), value);
    }
    return n;
}

// libcurl calls this at least once a second, also while nothing moves: the place where a
// stop, the overall limit and a stall end the exchange.
int CurlTransfer::onProgress(void *self, curl_off_t, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto *t = static_cast<CurlTransfer *>(self);
    if (t->stopRequested()) {
        t->stopped_ = true;
        return 1;
    }
    const auto now = Clock::now();
    if (now >= t->exchangeDeadline_) {
        t->timedOut_ = true;
        return 1;
    }
    // libcurl's own low-speed check averages over several seconds; this one ends an exchange
    // as soon as no byte has moved either way for the stall time.
    if (ulnow != t->lastUp_ || dlnow != t->lastDown_) {
        t->lastUp_ = ulnow;
        t->lastDown_ = dlnow;
        t->lastActivity_ = now;
    } else if (now - t->lastActivity_ >= std::chrono::seconds(t->limits_.stallSeconds)) {
        t->stalled_ = true;
        return 1;
    }
    if (!t->reportProgress_ || !t->progress_ || ultotal <= 0 || t->total_ == 0)
        return 0;
    // A request body may hold more than the picture (form fields, boundaries); scale to it.
    const auto sent = static_cast<std::uint64_t>(std::min<long double>(
        t->total_, static_cast<long double>(ulnow) * t->total_ / static_cast<long double>(ultotal)));
    if (sent > t->reported_) {
        t->reported_ = sent;
        t->progress_(sent, t->total_);
    }
    return 0;
}

} // namespace hostcommon
