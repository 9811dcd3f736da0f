/*
 * Sends one file to the host a custom-uploader description names, and turns the reply into links
 * or into a reason for failure. uploadFile builds a short-lived Uploader whose send expands every
 * template once in buildRequest, then runs a loop of exchanges. In each one, configure prepares
 * the handle, the shared CurlTransfer performs the request, and any redirect is followed only
 * through decideRedirect. The template context then points at the final reply, so readLinks and
 * statusReason can expand URL, ThumbnailURL, DeletionURL and ErrorMessage against it.
 */
#include "Uploader.h"

#include "RedirectPolicy.h"
#include "SecretStore.h"
#include "WebAddress.h"

#include "common/CurlTransfer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <random>

namespace customuploader
{
namespace
{

constexpr std::size_t kMaxReasonLength = 200;

// Only the web: a description must not make us read local files or talk other protocols.
// A libcurl that cannot be told so is not used at all.
bool restrictToWeb(CURL *c)
{
#if CURL_AT_LEAST_VERSION(7, 85, 0)
    // libcurl 7.85 and later take the protocol lists as strings, while older builds take bit
    // masks. Both the first request and redirects are limited, and if either option is refused the
    // whole call returns false.
    return curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
#else
    const long web = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    return curl_easy_setopt(c, CURLOPT_PROTOCOLS, web) == CURLE_OK &&
           curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS, web) == CURLE_OK;
#endif
}

// Strips spaces, tabs, CR and LF from both ends; a string made only of these gives an empty
// string.
std::string trimmed(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Percent-encodes one query name or value, e.g. "a b&c" becomes "a%20b%26c". If libcurl returns
// null, the result is empty.
std::string escape(CURL *curl, const std::string &s)
{
    char *e = curl_easy_escape(curl, s.data(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

hostcommon::TransferLimits transferLimits(const NetworkSettings &network)
{
    hostcommon::TransferLimits limits;
    limits.connectSeconds = network.connectTimeoutSeconds;
    limits.stallSeconds = network.stallTimeoutSeconds;
    limits.overallSeconds = network.uploadTimeoutSeconds;
    return limits;
}

struct CurlDeleter {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
    void operator()(curl_mime *m) const { curl_mime_free(m); }
};

// Trims the text, turns line breaks and tabs into spaces, and cuts anything longer than
// kMaxReasonLength: a 250-byte text keeps its first 197 bytes plus "...", exactly 200 in all.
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
    // Looks first inside an "error" object, then at "error" as a string, then at top-level keys,
    // each list in the order written, so {"error":{"message":"bad key"}} gives "bad key". A body
    // that is not a JSON object, or that has none of these keys as strings, gives an empty string.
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

// Compares names case-insensitively and returns the first match; a missing header gives an empty
// string.
std::string headerValue(const HttpReply &reply, const char *name)
{
    for (const auto &[key, value] : reply.headers)
        if (QString::fromStdString(key).compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
            return value;
    return {};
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

// Holds references to the caller's config, file name, settings and callbacks, so it must not
// outlive the uploadFile call that creates it. One object makes one upload.
class Uploader
{
public:
    Uploader(const SxcuConfig &config, const std::string &fileName, std::string_view bytes,
             const NetworkSettings &network, const UploadProgress &progress, const StopRequested &stop)
        : config_(config), fileName_(fileName), bytes_(bytes), network_(network), progress_(progress),
          stop_(stop), transfer_(transferLimits(network), stop, progress, bytes.size())
    {
        context_.fileName = fileName;
        // The picker returns an index in [0, count-1] from a per-thread engine that is seeded once
        // per thread.
        context_.pick = [](std::size_t count) {
            thread_local std::mt19937 engine{std::random_device{}()};
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine);
        };
    }

    UploadResult run()
    {
        // Only failure reasons are masked, because they are built from replies, addresses and
        // expanded templates.
        UploadResult result = send();
        if (!result.ok)
            result.reason = maskSecrets(result.reason, config_);
        return result;
    }

private:
    bool expand(const std::string &text, std::string &out, const char *what, UploadResult &result)
    {
        // Prefixes a template error with the field it came from, e.g. "RequestURL: ...", and
        // leaves `out` unchanged on failure.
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
        // URL-encoding is on only while RequestURL is expanded. It is switched off before the
        // result is checked, so a failed expansion cannot leave it on for headers and fields.
        context_.urlEncode = true;
        const bool urlExpanded = expand(config_.requestUrl, url, "RequestURL", result);
        context_.urlEncode = false;
        if (!urlExpanded)
            return false;
        url = encodeRequestAddress(trimmed(url));
        // host_ names the host in every later message; if QUrl finds no host, the whole address is
        // used instead.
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
            // Values that reach this point hold no CR, LF or NUL. The check above uses a length-3
            // std::string because a plain literal would end before the NUL.
            headers_.emplace_back(name, std::move(v));
        }
        // Arguments are expanded only for multipart bodies; a Binary upload ignores them.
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
    bool configure(CURL *c, const Exchange &exchange, ExchangeParts &parts, std::string &reason)
    {
        // begin is given the allowed protocols, a user agent, and whether this exchange carries
        // the upload. restrictToWeb then sets the limits on the handle itself and stops the
        // exchange if they cannot be set.
        transfer_.begin("http,https", "KestrinTovrel-CustomUploader/1",
                        exchange.carries == RequestCarries::Upload);
        if (!restrictToWeb(c)) {
            reason = "the network library cannot be limited to http and https; nothing was sent";
            return false;
        }
        curl_easy_setopt(c, CURLOPT_URL, exchange.url.c_str());
        // Redirects are ours to follow (decideRedirect): libcurl would send the configured
        // headers and, on 307 and 308, the picture to any host. No proxy option is set, so
        // libcurl takes http_proxy, https_proxy, all_proxy and no_proxy from the environment,
        // SOCKS included.
        curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
        // An exchange that carries nothing is a plain GET, sent without the configured headers and
        // without the file.
        if (exchange.carries == RequestCarries::Nothing) {
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
            return true;
        }

        bool hasContentType = false;
        for (const auto &[name, value] : headers_) {
            hasContentType = hasContentType || QString::fromStdString(name).compare(
                                                   QStringLiteral("Content-Type"), Qt::CaseInsensitive) == 0;
            // curl_slist_append returns the list's new head, so ownership leaves through release
            // and comes back through reset.
            parts.headers.reset(curl_slist_append(parts.headers.release(), (name + ": " + value).c_str()));
        }
        // A Headers exchange repeats the configured headers in a GET, without the file or the form
        // fields.
        if (exchange.carries == RequestCarries::Headers) {
            curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(c, CURLOPT_HTTPHEADER, parts.headers.get());
            return true;
        }

        if (config_.body == BodyKind::MultipartFormData) {
            // libcurl escapes quotes and line breaks in part names and file names, so a file
            // name cannot add a header to its part.
            parts.mime.reset(curl_mime_init(c));
            // Form fields go first, in list order. The file part comes last, under FileFormName,
            // with the file name and a type guessed from its extension.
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
            // A Binary body is the raw bytes. Its Content-Type comes from the file name unless the
            // description sets one in any letter case, so the request never gets two.
            if (!hasContentType)
                parts.headers.reset(curl_slist_append(
                    parts.headers.release(), ("Content-Type: " + mimeTypeForFileName(fileName_)).c_str()));
            // The explicit size lets bytes containing NUL through, and the caller's bytes stay
            // alive for the whole uploadFile call.
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, bytes_.data());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes_.size()));
        }
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, parts.headers.get());
        // POST is libcurl's default once a body is set; PUT and PATCH change only the method name
        // and keep the same body.
        if (config_.requestMethod != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, config_.requestMethod.c_str());
        return true;
    }

    UploadResult send()
    {
        UploadResult result;
        if (!transfer_.valid()) {
            result.reason = "the network library could not start";
            return result;
        }
        CURL *c = transfer_.handle();
        if (!buildRequest(c, result))
            return result;

        // A host that answers with the link in Location must not be followed there.
        const bool linkInLocation = linkIsInLocationHeader();
        Exchange exchange{url_, RequestCarries::Upload};
        HttpReply reply;
        // Each pass is one request. The loop ends when a reply has no redirect address, when
        // decideRedirect declines without a reason, or at once when the link is in Location. A
        // curl error or a refused redirect returns a failure that still carries the reply.
        for (long redirects = 0;; ++redirects) {
            ExchangeParts parts;
            if (!configure(c, exchange, parts, result.reason))
                return result;
            const hostcommon::ExchangeEnd end = transfer_.perform();
            reply = replyOf(exchange.url);
            if (end.code != CURLE_OK) {
                const hostcommon::Failure failure = hostcommon::classify(end, std::time(nullptr));
                result.reason = networkReason(end, failure);
                result.stopped = failure.kind == hostcommon::Failure::Kind::Stopped;
                result.transient = failure.transient;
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
            // With maxRedirects 3, redirects counted 0 to 2 are followed and the next one is
            // refused, so at most three are followed.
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

        // The template context points at this local reply. readLinks and statusReason use it
        // before the reply is moved into the result, so the move must stay last.
        context_.reply = &reply;
        // When the link is read from Location, a 3xx answer is the success path, not an error.
        const bool redirectWithLink = linkInLocation && reply.status >= 300 && reply.status <= 399;
        if ((reply.status < 200 || reply.status > 299) && !redirectWithLink) {
            hostcommon::ExchangeEnd end;
            end.http = true;
            end.status = reply.status;
            // Retry-After is passed on so classify can tell how long to wait before retrying a
            // transient failure.
            end.retryAfter = headerValue(reply, "Retry-After");
            const hostcommon::Failure failure = hostcommon::classify(end, std::time(nullptr));
            result.reason = statusReason(reply);
            result.transient = failure.transient;
            result.retryAfterSeconds = failure.retryAfterSeconds;
            result.reply = std::move(reply);
            return result;
        }
        readLinks(reply, result);
        result.reply = std::move(reply);
        return result;
    }

    // The last exchange's answer, in the shape the link templates read.
    HttpReply replyOf(const std::string &url)
    {
        HttpReply reply;
        hostcommon::ExchangeReply got = transfer_.takeReply();
        // The URL recorded is the exchange's own, so after a redirect the templates see the
        // address that actually answered; a reply without a Content-Type gives an empty string.
        reply.url = url;
        reply.body = std::move(got.body);
        reply.headers = std::move(got.headers);
        curl_easy_getinfo(transfer_.handle(), CURLINFO_RESPONSE_CODE, &reply.status);
        char *contentType = nullptr;
        curl_easy_getinfo(transfer_.handle(), CURLINFO_CONTENT_TYPE, &contentType);
        reply.contentType = contentType ? contentType : "";
        return reply;
    }

    void readLinks(const HttpReply &reply, UploadResult &result)
    {
        std::string link;
        // With no URL template, the trimmed body itself is the link, unless it looks like an HTML
        // page.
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
                // When the URL template cannot read the reply, a configured ErrorMessage that
                // expands to text is reported as the host's refusal; otherwise the template's own
                // error is shown.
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
        // Thumbnail and deletion links are read only after the main link has passed, and each may
        // come back empty.
        result.thumbnail = optionalLink(config_.thumbnailUrl);
        result.deletion = optionalLink(config_.deletionUrl);
        result.link = std::move(link);
        result.ok = true;
    }

    // The picture is on the server once there is a link: a thumbnail or deletion address
    // that is missing, unreadable or not a web address is left out rather than losing it.
    std::string optionalLink(const std::string &text)
    {
        if (trimmed(text).empty())
            return {};
        const TemplateResult r = expandTemplate(text, context_);
        const std::string value = r.ok ? trimmed(r.value) : std::string();
        return isWebLink(value) ? value : std::string();
    }

    // Lowercases URL and drops its spaces before searching, so "{header: Location}" and
    // "{HEADER:location}" both count.
    bool linkIsInLocationHeader() const
    {
        QString url = QString::fromStdString(config_.url).toLower();
        url.remove(u' ');
        return url.contains(QStringLiteral("header:location"));
    }

    std::string configuredErrorMessage()
    {
        // An ErrorMessage that is blank or fails to expand gives an empty string, so callers fall
        // back to other text.
        if (trimmed(config_.errorMessage).empty())
            return {};
        const TemplateResult r = expandTemplate(config_.errorMessage, context_);
        return r.ok ? shortText(r.value) : std::string();
    }

    std::string statusReason(const HttpReply &reply)
    {
        // The detail is chosen in this order: the configured ErrorMessage, a JSON error field, a
        // short single-line plain body of at most 160 bytes, then statusPhrase. A 413 with an HTML
        // page gives "HTTP 413 from host: file too large".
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

    std::string networkReason(const hostcommon::ExchangeEnd &end, const hostcommon::Failure &failure) const
    {
        // Certificate, protocol and address-syntax errors get messages of their own. Every other
        // curl error goes to hostcommon::networkReason with the configured timeouts.
        switch (end.code) {
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return "the secure connection to " + host_ + " could not be verified";
        case CURLE_UNSUPPORTED_PROTOCOL:
            return "the address of " + host_ + " is not an http or https address";
        case CURLE_URL_MALFORMAT:
            return "RequestURL is not a valid address";
        default:
            break;
        }
        return hostcommon::networkReason(failure, host_, network_.stallTimeoutSeconds,
                                         network_.uploadTimeoutSeconds, network_.connectTimeoutSeconds);
    }

    const SxcuConfig &config_;
    const std::string &fileName_;
    std::string_view bytes_;
    const NetworkSettings &network_;
    const UploadProgress &progress_;
    const StopRequested &stop_;
    // The context is shared by every template expansion: buildRequest sets its URL-encoding flag
    // and send points it at the final reply.
    TemplateContext context_;
    std::string host_;
    std::string url_;
    NameValueList headers_;
    // Expanded once in buildRequest and reused by every exchange that carries them.
    NameValueList fields_;
    hostcommon::CurlTransfer transfer_;
};

} // namespace

std::string statusPhrase(long status)
{
    // Common statuses get a hint for the user. Any other 3xx means no redirect address was given,
    // any other status of 500 or more is a server error, and everything else, such as 418, is
    // "request refused".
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

UploadResult uploadFile(const SxcuConfig &config, const std::string &fileName, std::string_view bytes,
                        const NetworkSettings &network, const UploadProgress &progress,
                        const StopRequested &stop)
{
    // The Uploader is a temporary, so the references it holds cannot outlive the arguments.
    return Uploader(config, fileName, bytes, network, progress, stop).run();
}

} // namespace customuploader
