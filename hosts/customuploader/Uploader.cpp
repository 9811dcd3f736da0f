#include "Uploader.h"

#include "RedirectPolicy.h"
#include "SecretStore.h"
#include "WebAddress.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <regex>

namespace customuploader
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxReplyBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxReasonLength = 200;

// What the callbacks of libcurl share with the upload, across the exchanges of a redirect chain.
struct Transfer {
    HttpReply reply;
    bool replyTooLarge = false;
    const UploadProgress *progress = nullptr;
    const StopRequested *stop = nullptr;
    std::uint64_t total = 0;
    std::uint64_t reported = 0;
    // libcurl's own low-speed check averages over several seconds; this one ends an upload
    // as soon as no byte has moved either way for the stall time.
    Clock::duration stallLimit{};
    Clock::time_point deadline{};
    Clock::time_point lastActivity{};
    curl_off_t lastUp = 0;
    curl_off_t lastDown = 0;
    bool stalled = false;
    bool timedOut = false;
    bool stopped = false;

    void startExchange()
    {
        reply = {};
        lastActivity = Clock::now();
        lastUp = 0;
        lastDown = 0;
    }
};

std::size_t onBody(char *data, std::size_t size, std::size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const std::size_t n = size * count;
    if (t->reply.body.size() + n > kMaxReplyBytes) {
        t->replyTooLarge = true;
        return 0;
    }
    t->reply.body.append(data, n);
    return n;
}

std::size_t onHeader(char *data, std::size_t size, std::size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const std::size_t n = size * count;
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    // An interim response ("100 Continue") comes before the real one; keep the last one's headers.
    if (line.rfind("HTTP/", 0) == 0) {
        t->reply.headers.clear();
        t->reply.body.clear();
        return n;
    }
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        t->reply.headers.emplace_back(line.substr(0, colon), value);
    }
    return n;
}

// libcurl calls this at least once a second, also while nothing moves: the place where a
// stop, the overall time limit and a stall end the transfer.
int onProgress(void *user, curl_off_t, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto *t = static_cast<Transfer *>(user);
    if (t->stop && *t->stop && (*t->stop)()) {
        t->stopped = true;
        return 1;
    }
    const auto now = Clock::now();
    if (now >= t->deadline) {
        t->timedOut = true;
        return 1;
    }
    if (ulnow != t->lastUp || dlnow != t->lastDown) {
        t->lastUp = ulnow;
        t->lastDown = dlnow;
        t->lastActivity = now;
    } else if (now - t->lastActivity >= t->stallLimit) {
        t->stalled = true;
        return 1;
    }
    if (!t->progress || !*t->progress || ultotal <= 0)
        return 0;
    // The request body holds more than the picture (form fields, boundaries); scale to it.
    const auto sent = static_cast<std::uint64_t>(std::min<long double>(
        t->total, static_cast<long double>(ulnow) * t->total / static_cast<long double>(ultotal)));
    if (sent > t->reported) {
        t->reported = sent;
        (*t->progress)(sent, t->total);
    }
    return 0;
}

struct MultiDeleter {
    void operator()(CURLM *m) const { curl_multi_cleanup(m); }
};

// The open connections live in a multi handle, one per thread: libcurl does not support one
// connection cache used by threads at the same time, and an upload thread sending picture
// after picture to one host still skips the connection and TLS set-up after the first.
CURLM *threadMulti()
{
    thread_local std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    return multi.get();
}

// curl_easy_perform waits up to a second between calls of the progress callback while
// nothing moves; driving the transfer ourselves asks the stop predicate every tenth of a
// second, so a stop ends even a silent transfer at once.
CURLcode perform(CURL *c, Transfer &transfer)
{
    CURLM *multi = threadMulti();
    if (!multi || curl_multi_add_handle(multi, c) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    CURLcode code = CURLE_OK;
    for (int running = 1;;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_OUT_OF_MEMORY;
            break;
        }
        if (!running) {
            int left = 0;
            CURLMsg *message = curl_multi_info_read(multi, &left);
            code = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_OK;
            break;
        }
        if (transfer.stop && *transfer.stop && (*transfer.stop)()) {
            transfer.stopped = true;
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    curl_multi_remove_handle(multi, c);
    return code;
}

// Only the web: a description must not make us read local files or talk other protocols.
// A libcurl that cannot be told so is not used at all.
bool restrictToWeb(CURL *c)
{
#if CURL_AT_LEAST_VERSION(7, 85, 0)
    return curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
#else
    const long web = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    return curl_easy_setopt(c, CURLOPT_PROTOCOLS, web) == CURLE_OK &&
           curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS, web) == CURLE_OK;
#endif
}

std::string trimmed(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string escape(CURL *curl, const std::string &s)
{
    char *e = curl_easy_escape(curl, s.data(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// One cache of resolved host names and TLS sessions for every transfer of the process, so
// transfers side by side resume the session the first one agreed instead of each making a
// full handshake. (Connections are kept per thread: see threadMulti.) libcurl asks for a
// lock around each kind of data it touches; a mutex per kind lets two transfers work on
// different kinds at once.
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

struct CurlDeleter {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
    void operator()(curl_mime *m) const { curl_mime_free(m); }
};

std::string shortText(std::string s)
{
    s = trimmed(s);
    for (char &ch : s)
        if (ch == '\n' || ch == '\r' || ch == '\t')
            ch = ' ';
    if (s.size() > kMaxReasonLength)
        s = s.substr(0, kMaxReasonLength - 3) + "...";
    return s;
}

// What a JSON error reply says, under the names APIs commonly use.
std::string jsonErrorText(const std::string &body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(body));
    if (!doc.isObject())
        return {};
    const QJsonObject root = doc.object();
    const QJsonValue error = root.value(QStringLiteral("error"));
    if (error.isObject()) {
        const QJsonObject e = error.toObject();
        for (const char *key : {"message", "msg", "description"})
            if (e.value(QString::fromLatin1(key)).isString())
                return e.value(QString::fromLatin1(key)).toString().toStdString();
    }
    if (error.isString())
        return error.toString().toStdString();
    for (const char *key : {"message", "msg", "status_txt", "description", "detail"})
        if (root.value(QString::fromLatin1(key)).isString())
            return root.value(QString::fromLatin1(key)).toString().toStdString();
    return {};
}

// Refused or reset connections and time-outs: the host or the way to it may be back soon.
bool isTransient(CURLcode code, const Transfer &transfer)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_OPERATION_TIMEDOUT:
        return true;
    case CURLE_ABORTED_BY_CALLBACK:
        return !transfer.stopped && (transfer.timedOut || transfer.stalled);
    default:
        return false;
    }
}

// Statuses that say "not now" rather than "not this".
bool isTransientStatus(long status)
{
    switch (status) {
    case 408:
    case 429:
    case 500:
    case 502:
    case 503:
    case 504:
        return true;
    default:
        return false;
    }
}

std::string headerValue(const HttpReply &reply, const char *name)
{
    for (const auto &[key, value] : reply.headers)
        if (QString::fromStdString(key).compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

std::string seconds(long n)
{
    return std::to_string(n) + (n == 1 ? " second" : " seconds");
}

// One step of a redirect chain: where the request goes and what it carries there.
struct Exchange {
    std::string url;
    RequestCarries carries = RequestCarries::Upload;
};

// What libcurl reads during one exchange; it must live until the exchange has ended.
struct ExchangeParts {
    std::unique_ptr<curl_slist, CurlDeleter> headers;
    std::unique_ptr<curl_mime, CurlDeleter> mime;
};

class Uploader
{
public:
    Uploader(const SxcuConfig &config, const std::string &fileName, std::string_view bytes,
             const NetworkSettings &network, const UploadProgress &progress, const StopRequested &stop)
        : config_(config), fileName_(fileName), bytes_(bytes), network_(network), progress_(progress),
          stop_(stop)
    {
        context_.fileName = fileName;
        context_.pick = [](std::size_t count) {
            thread_local std::mt19937 engine{std::random_device{}()};
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine);
        };
    }

    UploadResult run()
    {
        UploadResult result = send();
        if (!result.ok)
            result.reason = maskSecrets(result.reason, config_);
        return result;
    }

private:
    bool expand(const std::string &text, std::string &out, const char *what, UploadResult &result)
    {
        TemplateResult r = expandTemplate(text, context_);
        if (!r.ok) {
            result.reason = std::string(what) + ": " + r.error;
            return false;
        }
        out = std::move(r.value);
        return true;
    }

    // The request the description asks for, every call expanded: the address with its
    // parameters, the headers and the form fields.
    bool buildRequest(CURL *c, UploadResult &result)
    {
        std::string url;
        context_.urlEncode = true;
        const bool urlExpanded = expand(config_.requestUrl, url, "RequestURL", result);
        context_.urlEncode = false;
        if (!urlExpanded)
            return false;
        url = encodeRequestAddress(trimmed(url));
        host_ = QUrl(QString::fromStdString(url)).host().toStdString();
        if (host_.empty())
            host_ = url;
        std::string query;
        for (const auto &[name, value] : config_.parameters) {
            std::string v;
            if (!expand(value, v, "Parameters", result))
                return false;
            query += (query.empty() ? "" : "&") + escape(c, name) + "=" + escape(c, v);
        }
        if (!query.empty()) {
            const auto hash = url.find('#');
            const std::string fragment = hash == std::string::npos ? std::string() : url.substr(hash);
            url = url.substr(0, hash);
            url += (url.find('?') == std::string::npos ? "?" : "&") + query + fragment;
        }
        url_ = std::move(url);

        for (const auto &[name, value] : config_.headers) {
            std::string v;
            if (!expand(value, v, "Headers", result))
                return false;
            // A file name or a description may hold a line break; sent, it would start a
            // header of its own choosing.
            if (v.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
                result.reason = "Headers: the value of " + name + " holds a line break or NUL; not sent";
                return false;
            }
            headers_.emplace_back(name, std::move(v));
        }
        if (config_.body == BodyKind::MultipartFormData)
            for (const auto &[name, value] : config_.arguments) {
                std::string v;
                if (!expand(value, v, "Arguments", result))
                    return false;
                fields_.emplace_back(name, std::move(v));
            }
        return true;
    }

    // Sets everything one exchange needs on a handle that has forgotten the one before, so
    // nothing of the upload reaches a host it is not meant for.
    bool configure(CURL *c, const Exchange &exchange, ExchangeParts &parts, Transfer &transfer,
                   std::string &reason)
    {
        curl_easy_reset(c);
        if (!restrictToWeb(c)) {
            reason = "the network library cannot be limited to http and https; nothing was sent";
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - Clock::now()).count();
        curl_easy_setopt(c, CURLOPT_URL, exchange.url.c_str());
        curl_easy_setopt(c, CURLOPT_USERAGENT, "KestrinTovrel-CustomUploader/1");
        // Redirects are ours to follow (decideRedirect): libcurl would send the configured
        // headers and, on 307 and 308, the picture to any host.
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        // No proxy option is set, so libcurl takes http_proxy, https_proxy, all_proxy and no_proxy
        // from the environment, SOCKS included.
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, network_.connectTimeoutSeconds);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, network_.stallTimeoutSeconds);
        // The progress callback ends the upload at the overall limit; libcurl's own timer, a
        // second later, only backs it up, so a reason never depends on which fires first.
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(1, left) + 1000));
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // we run on a worker thread
        if (CURLSH *share = SharedCache::handle())
            curl_easy_setopt(c, CURLOPT_SHARE, share);
        curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        if (exchange.carries == RequestCarries::Nothing) {
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
            return true;
        }

        bool hasContentType = false;
        for (const auto &[name, value] : headers_) {
            hasContentType = hasContentType || QString::fromStdString(name).compare(
                                                   QStringLiteral("Content-Type"), Qt::CaseInsensitive) == 0;
            parts.headers.reset(curl_slist_append(parts.headers.release(), (name + ": " + value).c_str()));
        }
        if (exchange.carries == RequestCarries::Headers) {
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(c, CURLOPT_HTTPHEADER, parts.headers.get());
            return true;
        }

        if (config_.body == BodyKind::MultipartFormData) {
            // libcurl escapes quotes and line breaks in part names and file names, so a file
            // name cannot add a header to its part.
            parts.mime.reset(curl_mime_init(c));
            for (const auto &[name, value] : fields_) {
                curl_mimepart *part = curl_mime_addpart(parts.mime.get());
                curl_mime_name(part, name.c_str());
                curl_mime_data(part, value.data(), value.size());
            }
            curl_mimepart *part = curl_mime_addpart(parts.mime.get());
            curl_mime_name(part, config_.fileFormName.c_str());
            curl_mime_filename(part, fileName_.c_str());
            curl_mime_type(part, mimeTypeForFileName(fileName_).c_str());
            curl_mime_data(part, bytes_.data(), bytes_.size());
            curl_easy_setopt(c, CURLOPT_MIMEPOST, parts.mime.get());
        } else {
            if (!hasContentType)
                parts.headers.reset(curl_slist_append(
                    parts.headers.release(), ("Content-Type: " + mimeTypeForFileName(fileName_)).c_str()));
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, bytes_.data());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes_.size()));
        }
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, parts.headers.get());
        if (config_.requestMethod != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, config_.requestMethod.c_str());
        return true;
    }

    UploadResult send()
    {
        UploadResult result;
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
        if (!curl) {
            result.reason = "the network library could not start";
            return result;
        }
        CURL *c = curl.get();
        if (!buildRequest(c, result))
            return result;

        Transfer transfer;
        transfer.progress = &progress_;
        transfer.stop = &stop_;
        transfer.total = bytes_.size();
        transfer.stallLimit = std::chrono::seconds(network_.stallTimeoutSeconds);
        transfer.deadline = Clock::now() + std::chrono::seconds(network_.uploadTimeoutSeconds);
        // A host that answers with the link in Location must not be followed there.
        const bool linkInLocation = linkIsInLocationHeader();
        Exchange exchange{url_, RequestCarries::Upload};
        for (long redirects = 0;; ++redirects) {
            ExchangeParts parts;
            if (!configure(c, exchange, parts, transfer, result.reason))
                return result;
            transfer.startExchange();
            const CURLcode code = perform(c, transfer);
            HttpReply &reply = transfer.reply;
            reply.url = exchange.url;
            curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
            char *contentType = nullptr;
            curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &contentType);
            reply.contentType = contentType ? contentType : "";
            if (code != CURLE_OK) {
                result.reason = networkReason(c, code, transfer);
                result.stopped = transfer.stopped;
                result.transient = isTransient(code, transfer);
                result.reply = std::move(reply);
                return result;
            }
            char *location = nullptr;
            curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);
            if (linkInLocation || !location)
                break;
            const std::string target = location;
            const RedirectDecision next =
                decideRedirect(exchange.url, target, reply.status, exchange.carries);
            if (!next.follow && next.reason.empty())
                break;
            if (next.follow && redirects >= network_.maxRedirects)
                result.reason = "too many redirects from " + host_ + " (more than " +
                                std::to_string(network_.maxRedirects) + ")";
            else if (!next.follow)
                result.reason = next.reason;
            if (!result.reason.empty()) {
                result.reply = std::move(reply);
                return result;
            }
            exchange = Exchange{target, next.carries};
        }

        HttpReply &reply = transfer.reply;
        if (progress_ && transfer.reported < transfer.total)
            progress_(transfer.total, transfer.total);
        context_.reply = &reply;
        const bool redirectWithLink = linkInLocation && reply.status >= 300 && reply.status <= 399;
        if ((reply.status < 200 || reply.status > 299) && !redirectWithLink) {
            result.reason = statusReason(reply);
            result.transient = isTransientStatus(reply.status);
            if (result.transient)
                result.retryAfterSeconds =
                    retryAfterSeconds(headerValue(reply, "Retry-After"), std::time(nullptr));
            result.reply = std::move(reply);
            return result;
        }
        readLinks(reply, result);
        result.reply = std::move(reply);
        return result;
    }

    void readLinks(const HttpReply &reply, UploadResult &result)
    {
        std::string link;
        if (trimmed(config_.url).empty()) {
            if (looksLikeHtml(reply.body, reply.contentType)) {
                result.reason = host_ + " answered with a web page instead of a link";
                return;
            }
            link = reply.body;
        } else {
            const TemplateResult r = expandTemplate(config_.url, context_);
            if (!r.ok) {
                // Some APIs answer 200 with an error inside; the configuration may know where.
                const std::string message = configuredErrorMessage();
                result.reason = message.empty() ? "no link in the reply from " + host_ + ": " + r.error
                                                : host_ + " refused the upload: " + message;
                return;
            }
            link = r.value;
        }
        link = trimmed(link);
        if (link.empty()) {
            result.reason = host_ + " answered without a link";
            return;
        }
        // Whatever the host says becomes a link only as a web address: it is put in link
        // formats, opened and kept in the history.
        if (!isWebLink(link)) {
            result.reason = "the reply's link is not a web address (" + host_ + ")";
            return;
        }
        if (!optionalLink(config_.thumbnailUrl, "ThumbnailURL", result.thumbnail, result) ||
            !optionalLink(config_.deletionUrl, "DeletionURL", result.deletion, result))
            return;
        result.link = std::move(link);
        result.ok = true;
    }

    // A missing thumbnail or deletion address does not undo a finished upload; one that is
    // there must be a web address like the link.
    bool optionalLink(const std::string &text, const char *field, std::string &out, UploadResult &result)
    {
        if (trimmed(text).empty())
            return true;
        const TemplateResult r = expandTemplate(text, context_);
        const std::string value = r.ok ? trimmed(r.value) : std::string();
        if (value.empty())
            return true;
        if (!isWebLink(value)) {
            result.reason = "the reply's link is not a web address (" + host_ + ", " + field + ")";
            return false;
        }
        out = value;
        return true;
    }

    bool linkIsInLocationHeader() const
    {
        QString url = QString::fromStdString(config_.url).toLower();
        url.remove(u' ');
        return url.contains(QStringLiteral("header:location"));
    }

    std::string configuredErrorMessage()
    {
        if (trimmed(config_.errorMessage).empty())
            return {};
        const TemplateResult r = expandTemplate(config_.errorMessage, context_);
        return r.ok ? shortText(r.value) : std::string();
    }

    std::string statusReason(const HttpReply &reply)
    {
        std::string detail = configuredErrorMessage();
        // An HTML error page is never read as data: the status says enough.
        if (detail.empty() && !looksLikeHtml(reply.body, reply.contentType)) {
            detail = shortText(jsonErrorText(reply.body));
            const std::string body = trimmed(reply.body);
            if (detail.empty() && !body.empty() && body.size() <= 160 &&
                body.find('\n') == std::string::npos && body.front() != '{' && body.front() != '[' &&
                body.front() != '<')
                detail = body;
        }
        if (detail.empty())
            detail = statusPhrase(reply.status);
        return "HTTP " + std::to_string(reply.status) + " from " + host_ + ": " + detail;
    }

    std::string overallTimeoutReason() const
    {
        return "timed out: the upload to " + host_ + " took longer than " +
               seconds(network_.uploadTimeoutSeconds);
    }

    std::string networkReason(CURL *c, CURLcode code, const Transfer &transfer)
    {
        switch (code) {
        case CURLE_ABORTED_BY_CALLBACK:
            if (transfer.stopped)
                return "stopped";
            if (transfer.timedOut)
                return overallTimeoutReason();
            if (transfer.stalled)
                return "timed out: " + host_ + " stopped answering for " +
                       seconds(network_.stallTimeoutSeconds);
            break;
        case CURLE_OPERATION_TIMEDOUT: {
            if (Clock::now() >= transfer.deadline)
                return overallTimeoutReason();
            double connectTime = 0;
            curl_easy_getinfo(c, CURLINFO_CONNECT_TIME, &connectTime);
            if (connectTime <= 0)
                return "timed out: could not connect to " + host_ + " within " +
                       seconds(network_.connectTimeoutSeconds);
            return "timed out: " + host_ + " stopped answering for " + seconds(network_.stallTimeoutSeconds);
        }
        case CURLE_COULDNT_RESOLVE_HOST:
            return "network error: could not find the host " + host_;
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "network error: could not find the proxy";
        case CURLE_COULDNT_CONNECT:
            return "network error: could not connect to " + host_;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return "the secure connection to " + host_ + " could not be verified";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "the address of " + host_ + " is not an http or https address";
        case CURLE_URL_MALFORMAT:
            return "RequestURL is not a valid address";
        case CURLE_WRITE_ERROR:
            if (transfer.replyTooLarge)
                return "the reply from " + host_ + " is too large";
            break;
        default:
            break;
        }
        return "network error talking to " + host_ + ": " + curl_easy_strerror(code);
    }

    const SxcuConfig &config_;
    const std::string &fileName_;
    std::string_view bytes_;
    const NetworkSettings &network_;
    const UploadProgress &progress_;
    const StopRequested &stop_;
    TemplateContext context_;
    std::string host_;
    std::string url_;
    NameValueList headers_;
    NameValueList fields_;
};

} // namespace

std::string statusPhrase(long status)
{
    switch (status) {
    case 400:
        return "bad request";
    case 401:
        return "not authorised, check the key";
    case 403:
        return "forbidden, check the key";
    case 404:
        return "address not found";
    case 405:
        return "method not allowed";
    case 408:
        return "request timed out";
    case 413:
        return "file too large";
    case 415:
        return "file type not accepted";
    case 429:
        return "too many requests";
    case 500:
        return "server error";
    case 502:
        return "bad gateway";
    case 503:
        return "service unavailable";
    case 504:
        return "gateway timed out";
    default:
        break;
    }
    if (status >= 300 && status < 400)
        return "redirected without an address to follow";
    if (status >= 500)
        return "server error";
    return "request refused";
}

int retryAfterSeconds(std::string_view value, std::time_t now)
{
    // Every form is short; anything longer is not worth reading.
    if (value.size() > 64)
        return 0;
    const std::string text = trimmed(std::string(value));
    if (text.empty())
        return 0;
    if (std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        // Digits beyond what fits are a wait far past the cap, not a malformed value.
        long long n = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (error == std::errc::result_out_of_range || n > kMaxRetryAfterSeconds)
            return kMaxRetryAfterSeconds;
        return end == text.data() + text.size() ? static_cast<int>(n) : 0;
    }
    // The three forms of an HTTP-date (IMF-fixdate, RFC 850, asctime), checked whole; libcurl
    // then reads the date without regard to the program's locale.
    static const std::regex httpDate(
        "(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d{2} (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} "
        "\\d{2}:\\d{2}:\\d{2} GMT"
        "|(Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday), \\d{2}-"
        "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)-\\d{2} \\d{2}:\\d{2}:\\d{2} GMT"
        "|(Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ \\d]\\d "
        "\\d{2}:\\d{2}:\\d{2} \\d{4}");
    if (!std::regex_match(text, httpDate))
        return 0;
    const std::time_t when = curl_getdate(text.c_str(), nullptr);
    if (when == -1 || when <= now)
        return 0;
    return static_cast<int>(std::min<long long>(when - now, kMaxRetryAfterSeconds));
}

UploadResult uploadFile(const SxcuConfig &config, const std::string &fileName, std::string_view bytes,
                        const NetworkSettings &network, const UploadProgress &progress,
                        const StopRequested &stop)
{
    return Uploader(config, fileName, bytes, network, progress, stop).run();
}

} // namespace customuploader
