#include "Uploader.h"

#include "SecretStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>

namespace customuploader
{
namespace
{

constexpr std::size_t kMaxReplyBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxReasonLength = 200;

struct Transfer {
    HttpReply reply;
    bool replyTooLarge = false;
    const UploadProgress *progress = nullptr;
    std::uint64_t total = 0;
    std::uint64_t reported = 0;
    // libcurl's own low-speed check averages over several seconds; this one ends an upload
    // as soon as no byte has moved either way for the stall time.
    std::chrono::steady_clock::duration stallLimit{};
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    curl_off_t lastUp = 0;
    curl_off_t lastDown = 0;
    bool stalled = false;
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
    // Each response of a redirect chain starts with its status line; keep the last one's headers.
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

int onProgress(void *user, curl_off_t, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto *t = static_cast<Transfer *>(user);
    const auto now = std::chrono::steady_clock::now();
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

std::string seconds(long n)
{
    return std::to_string(n) + (n == 1 ? " second" : " seconds");
}

class Uploader
{
public:
    Uploader(const SxcuConfig &config, const std::string &fileName, const std::string &bytes,
             const NetworkSettings &network, const UploadProgress &progress)
        : config_(config), fileName_(fileName), bytes_(bytes), network_(network), progress_(progress)
    {
        context_.fileName = fileName;
        context_.regexList = &config.regexList;
        context_.pick = [](std::size_t count) {
            thread_local std::mt19937 engine{std::random_device{}()};
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine);
        };
    }

    UploadResult run()
    {
        UploadResult result = send();
        if (!result.ok)
            result.reason = scrub(result.reason);
        return result;
    }

private:
    bool expand(const std::string &text, std::string &out, const char *what, UploadResult &result)
    {
        TemplateResult r = expandTemplate(text, context_, config_.syntax);
        if (!r.ok) {
            result.reason = std::string(what) + ": " + r.error;
            return false;
        }
        out = std::move(r.value);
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

        std::string url;
        context_.urlEncode = true;
        const bool urlExpanded = expand(config_.requestUrl, url, "RequestURL", result);
        context_.urlEncode = false;
        if (!urlExpanded)
            return result;
        url = trimmed(url);
        host_ = QUrl(QString::fromStdString(url)).host().toStdString();
        if (host_.empty())
            host_ = url;
        std::string query;
        for (const auto &[name, value] : config_.parameters) {
            std::string v;
            if (!expand(value, v, "Parameters", result))
                return result;
            query += (query.empty() ? "" : "&") + escape(c, name) + "=" + escape(c, v);
        }
        if (!query.empty()) {
            const auto hash = url.find('#');
            const std::string fragment = hash == std::string::npos ? std::string() : url.substr(hash);
            url = url.substr(0, hash);
            url += (url.find('?') == std::string::npos ? "?" : "&") + query + fragment;
        }

        std::unique_ptr<curl_slist, CurlDeleter> headers;
        bool hasContentType = false;
        for (const auto &[name, value] : config_.headers) {
            std::string v;
            if (!expand(value, v, "Headers", result))
                return result;
            hasContentType = hasContentType || QString::fromStdString(name).compare(
                                                   QStringLiteral("Content-Type"), Qt::CaseInsensitive) == 0;
            headers.reset(curl_slist_append(headers.release(), (name + ": " + v).c_str()));
        }

        std::unique_ptr<curl_mime, CurlDeleter> mime;
        if (config_.body == BodyKind::MultipartFormData) {
            mime.reset(curl_mime_init(c));
            for (const auto &[name, value] : config_.arguments) {
                std::string v;
                if (!expand(value, v, "Arguments", result))
                    return result;
                curl_mimepart *part = curl_mime_addpart(mime.get());
                curl_mime_name(part, name.c_str());
                curl_mime_data(part, v.data(), v.size());
            }
            curl_mimepart *part = curl_mime_addpart(mime.get());
            curl_mime_name(part, config_.fileFormName.c_str());
            curl_mime_filename(part, fileName_.c_str());
            curl_mime_type(part, mimeTypeForFileName(fileName_).c_str());
            curl_mime_data(part, bytes_.data(), bytes_.size());
            curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
        } else {
            if (!hasContentType)
                headers.reset(curl_slist_append(headers.release(),
                                                ("Content-Type: " + mimeTypeForFileName(fileName_)).c_str()));
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, bytes_.data());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes_.size()));
        }
        if (config_.requestMethod != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, config_.requestMethod.c_str());

        Transfer transfer;
        transfer.progress = &progress_;
        transfer.total = bytes_.size();
        transfer.stallLimit = std::chrono::seconds(network_.stallTimeoutSeconds);
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(c, CURLOPT_USERAGENT, "KestrinTovrel-CustomUploader/1");
        // Only the web: a description must not make us read local files or talk other protocols.
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // A host that answers with the link in Location must not be followed there.
        const bool linkInLocation = linkIsInLocationHeader();
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, linkInLocation ? 0L : 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, network_.maxRedirects);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        // No proxy option is set, so libcurl takes http_proxy, https_proxy, all_proxy and no_proxy
        // from the environment, SOCKS included.
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, network_.connectTimeoutSeconds);
        // A stall rather than a total limit: a large picture on a slow line may take long.
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, network_.stallTimeoutSeconds);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // we run on a worker thread
        curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

        const CURLcode code = curl_easy_perform(c);
        HttpReply &reply = transfer.reply;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
        char *effective = nullptr;
        curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective);
        reply.url = effective ? effective : url;
        char *contentType = nullptr;
        curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &contentType);
        reply.contentType = contentType ? contentType : "";

        if (code != CURLE_OK) {
            result.reason = networkReason(c, code, transfer);
            result.reply = std::move(reply);
            return result;
        }
        if (progress_ && transfer.reported < transfer.total)
            progress_(transfer.total, transfer.total);
        context_.reply = &reply;
        const bool redirectWithLink = linkInLocation && reply.status >= 300 && reply.status <= 399;
        if ((reply.status < 200 || reply.status > 299) && !redirectWithLink) {
            result.reason = statusReason(reply);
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
            const TemplateResult r = expandTemplate(config_.url, context_, config_.syntax);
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
        if (link.find_first_of("\r\n") != std::string::npos || link.size() > 4096) {
            result.reason = "no link in the reply from " + host_ + ": the reply is more than one address";
            return;
        }
        // A missing thumbnail or deletion address does not undo a finished upload.
        const auto optional = [&](const std::string &text) {
            if (trimmed(text).empty())
                return std::string();
            const TemplateResult r = expandTemplate(text, context_, config_.syntax);
            return r.ok ? trimmed(r.value) : std::string();
        };
        result.thumbnail = optional(config_.thumbnailUrl);
        result.deletion = optional(config_.deletionUrl);
        result.link = std::move(link);
        result.ok = true;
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
        const TemplateResult r = expandTemplate(config_.errorMessage, context_, config_.syntax);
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

    std::string networkReason(CURL *c, CURLcode code, const Transfer &transfer)
    {
        switch (code) {
        case CURLE_ABORTED_BY_CALLBACK:
            if (transfer.stalled)
                return "timed out: " + host_ + " stopped answering for " +
                       seconds(network_.stallTimeoutSeconds);
            break;
        case CURLE_OPERATION_TIMEDOUT: {
            double connectTime = 0;
            curl_easy_getinfo(c, CURLINFO_CONNECT_TIME, &connectTime);
            if (connectTime <= 0)
                return "timed out: could not connect to " + host_ + " within " +
                       seconds(network_.connectTimeoutSeconds);
            return "timed out: " + host_ + " stopped answering for " + seconds(network_.stallTimeoutSeconds);
        }
        case CURLE_TOO_MANY_REDIRECTS:
            return "too many redirects from " + host_ + " (more than " +
                   std::to_string(network_.maxRedirects) + ")";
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

    // Whatever a host echoes back, a reason never shows a key.
    std::string scrub(std::string reason) const
    {
        const auto hide = [&reason](const std::string &secret) {
            if (secret.size() < 3)
                return;
            for (std::size_t at = reason.find(secret); at != std::string::npos; at = reason.find(secret, at))
                reason.replace(at, secret.size(), "****");
        };
        const std::pair<const char *, const NameValueList *> sections[] = {
            {"Headers", &config_.headers},
            {"Parameters", &config_.parameters},
            {"Arguments", &config_.arguments}};
        for (const auto &[sectionName, list] : sections)
            for (const auto &[name, value] : *list) {
                const std::string field = std::string(sectionName) + "/" + name;
                if (!isSecretFieldName(name) &&
                    std::find(config_.secretFields.begin(), config_.secretFields.end(), field) ==
                        config_.secretFields.end())
                    continue;
                hide(value);
                // "Bearer abc": the token alone may be echoed too.
                if (const auto space = value.rfind(' '); space != std::string::npos)
                    hide(value.substr(space + 1));
            }
        return reason;
    }

    const SxcuConfig &config_;
    const std::string &fileName_;
    const std::string &bytes_;
    const NetworkSettings &network_;
    const UploadProgress &progress_;
    TemplateContext context_;
    std::string host_;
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

UploadResult uploadFile(const SxcuConfig &config, const std::string &fileName, const std::string &bytes,
                        const NetworkSettings &network, const UploadProgress &progress)
{
    return Uploader(config, fileName, bytes, network, progress).run();
}

} // namespace customuploader
