#include "Sender.h"

#include "RemoteName.h"

#include "common/PrivateFile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ownserver
{
namespace
{

using Clock = std::chrono::steady_clock;

struct CurlDeleter {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

HeaderList headerList(const std::vector<std::string> &lines)
{
    curl_slist *list = nullptr;
    for (const std::string &line : lines)
        list = curl_slist_append(list, line.c_str());
    return HeaderList(list);
}

// What one request came back with.
struct Answer {
    CURLcode code = CURLE_OK;
    long response = 0; // HTTP status or the last FTP reply code
    std::string body;
    std::string curlText; // curl's own error text
    int retryAfter = 0;
};

class Sender
{
public:
    Sender(const Destination &d, const TimeLimits &limits, const SendRequest &request)
        : d_(d), limits_(limits), request_(request),
          deadline_(Clock::now() + std::chrono::seconds(limits.overallSeconds))
    {
        handle_.reset(curl_easy_init());
    }

    SendResult run();

private:
    // Every request: the protocol kept to the destination's, limits, stop, no redirects.
    void prepare(const char *protocols);
    Answer perform();
    bool stopped() const { return request_.stop && request_.stop(); }

    // The file servers.
    std::string fileServerBase() const; // "sftp://host:port"
    std::string fileServerUrl(const std::string &path, bool folder) const;
    void fileServerLogin(bool sftpForScp);
    bool listFolder(const std::string &folder, std::set<std::string> &names, SendResult &result);
    bool makeFoldersOverSftp(const std::string &folder, SendResult &result);
    bool uploadFile(const std::string &url, SendResult &result);

    // Web kinds.
    std::string webUrlFor(const std::string &path) const;
    bool webExists(const std::string &url, bool &exists, SendResult &result, const std::string &what);
    bool makeWebFolders(const std::string &folder, SendResult &result);
    bool putWeb(const std::string &url, SendResult &result);
    bool shareOnNextcloud(const std::string &davPath, SendResult &result);

    bool chooseName(SendResult &result);
    bool fail(SendResult &result, const Answer &answer, const std::string &step, const std::string &what);
    std::string prefix() const;
    std::string serverName() const;
    std::string knownHostsFile() const;

    static size_t onBody(char *data, size_t size, size_t count, void *self);
    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static size_t onRead(char *data, size_t size, size_t count, void *self);
    static int onProgress(void *self, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow);
    static int onHostKey(CURL *, const curl_khkey *known, const curl_khkey *found, curl_khmatch match,
                         void *self);

    const Destination &d_;
    const TimeLimits &limits_;
    const SendRequest &request_;
    Clock::time_point deadline_;
    CurlHandle handle_;
    char errorText_[CURL_ERROR_SIZE] = {};
    std::string body_;
    int retryAfter_ = 0;
    std::size_t readAt_ = 0;
    std::size_t bodyLimit_ = 1024 * 1024;
    bool reportProgress_ = false;
    HostKeyFinding hostKey_;
    std::string remotePath_; // below the folder
};

size_t Sender::onBody(char *data, size_t size, size_t count, void *self)
{
    auto *s = static_cast<Sender *>(self);
    const size_t n = size * count;
    // Answers are short and listings bounded; a server that streams without end is cut off.
    if (s->body_.size() + n > s->bodyLimit_)
        return 0;
    s->body_.append(data, n);
    return n;
}

size_t Sender::onHeader(char *data, size_t size, size_t count, void *self)
{
    auto *s = static_cast<Sender *>(self);
    const size_t n = size * count;
    const std::string line(data, n);
    if (line.size() > 12 && strncasecmp(line.c_str(), "retry-after:", 12) == 0)
        s->retryAfter_ = std::clamp(std::atoi(line.c_str() + 12), 0, 24 * 3600);
    return n;
}

size_t Sender::onRead(char *data, size_t size, size_t count, void *self)
{
    auto *s = static_cast<Sender *>(self);
    const size_t n = std::min(size * count, s->request_.bytes.size() - s->readAt_);
    std::memcpy(data, s->request_.bytes.data() + s->readAt_, n);
    s->readAt_ += n;
    return n;
}

int Sender::onProgress(void *self, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    auto *s = static_cast<Sender *>(self);
    if (s->stopped())
        return 1;
    if (s->reportProgress_ && s->request_.progress && ulnow >= 0)
        s->request_.progress(static_cast<std::uint64_t>(ulnow),
                             ultotal > 0 ? static_cast<std::uint64_t>(ultotal) : s->request_.bytes.size());
    return 0;
}

// The key type as the known-hosts file writes it, read from the key blob itself
// (a length-prefixed name comes first).
std::string keyTypeOf(std::string_view blob)
{
    if (blob.size() < 4)
        return {};
    const auto *b = reinterpret_cast<const unsigned char *>(blob.data());
    const std::size_t length = (std::size_t(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    if (length == 0 || length > 64 || length + 4 > blob.size())
        return {};
    return std::string(blob.substr(4, length));
}

int Sender::onHostKey(CURL *, const curl_khkey *, const curl_khkey *found, curl_khmatch match, void *self)
{
    auto *s = static_cast<Sender *>(self);
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    if (!found || !found->key)
        return CURLKHSTAT_REJECT;
    // The found key is handed over raw, with its length.
    const std::string_view blob(found->key, found->len ? found->len : std::strlen(found->key));
    HostKeyFinding &finding = s->hostKey_;
    finding.fingerprint = sha256Fingerprint(blob);
    const std::string host = s->d_.port == 0 || s->d_.port == 22
                                 ? s->d_.host
                                 : "[" + s->d_.host + "]:" + std::to_string(s->d_.port);
    finding.line = host + " " + keyTypeOf(blob) + " " +
                   QByteArray(blob.data(), int(blob.size())).toBase64().toStdString();
    if (match == CURLKHMATCH_MISMATCH) {
        finding.state = HostKeyFinding::State::Changed;
        return CURLKHSTAT_REJECT;
    }
    if (!s->request_.acceptedFingerprint.empty() && s->request_.acceptedFingerprint == finding.fingerprint) {
        std::string ignored; // the key is taken for this upload even when the file cannot be written
        trustHostKey(s->knownHostsFile(), finding.line, ignored);
        finding = {};
        return CURLKHSTAT_FINE;
    }
    finding.state = HostKeyFinding::State::Unknown;
    return CURLKHSTAT_REJECT;
}

void Sender::prepare(const char *protocols)
{
    CURL *c = handle_.get();
    curl_easy_reset(c); // keeps the connection for the next step
    body_.clear();
    retryAfter_ = 0;
    bodyLimit_ = 1024 * 1024;
    errorText_[0] = '\0';
    reportProgress_ = false;
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "KestrinTovrel-OwnServer/1");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits_.stallSeconds);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(1, left)));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!d_.caFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, d_.caFile.c_str());
}

Answer Sender::perform()
{
    Answer answer;
    if (Clock::now() >= deadline_) {
        answer.code = CURLE_OPERATION_TIMEDOUT;
        return answer;
    }
    answer.code = curl_easy_perform(handle_.get());
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &answer.response);
    answer.body = std::move(body_);
    answer.curlText = errorText_;
    answer.retryAfter = retryAfter_;
    return answer;
}

std::string Sender::knownHostsFile() const
{
    return request_.knownHostsFile.empty() ? defaultKnownHostsFile() : request_.knownHostsFile;
}

std::string Sender::serverName() const
{
    std::string host = d_.host;
    if (d_.kind == Kind::WebDav || d_.kind == Kind::S3) {
        const std::string &url = d_.kind == Kind::WebDav ? d_.davUrl : d_.endpoint;
        const auto start = url.find("://") + 3;
        host = url.substr(start, url.find('/', start) - start);
        if (const auto at = host.rfind('@'); at != std::string::npos)
            host = host.substr(at + 1); // never a user or password written into the address
        return host;
    }
    return d_.port == 0 ? host : host + ":" + std::to_string(d_.port);
}

std::string Sender::prefix() const
{
    static const char *const names[] = {"SFTP", "SCP", "FTP", "WebDAV", "S3"};
    std::string kind = names[static_cast<int>(d_.kind)];
    if (d_.kind == Kind::Ftp && !d_.noEncryption)
        kind = "FTPS";
    return kind + " " + serverName() + ": ";
}

// A remote path as people read it: from the root.
std::string shown(const std::string &path)
{
    return !path.empty() && path.front() == '/' ? path : "/" + path;
}

// Never a password in a reason: curl's own texts do not carry one, but a server may echo it.
std::string masked(std::string text, const std::string &secret)
{
    if (secret.size() >= 3)
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 4))
            text.replace(at, secret.size(), "****");
    for (char &ch : text)
        if (static_cast<unsigned char>(ch) < 0x20)
            ch = ' ';
    if (text.size() > 300)
        text.resize(300);
    return text;
}

bool Sender::fail(SendResult &result, const Answer &a, const std::string &step, const std::string &what)
{
    result.status = SendResult::Status::Failed;
    result.retryAfterSeconds = a.retryAfter;
    std::string why;
    const bool http = d_.kind == Kind::WebDav || d_.kind == Kind::S3;
    // An FTP server's reply code says more than the step curl was at: a refused data
    // connection in a read-only folder, a store cut off when the disk is full.
    if (d_.kind == Kind::Ftp && a.code != CURLE_OK && a.code != CURLE_ABORTED_BY_CALLBACK) {
        if (a.response == 552 || a.response == 452)
            why = "no room left for " + what + " (" + std::to_string(a.response) + ")";
        else if (a.response == 550 || a.response == 553)
            why = "permission denied for " + what + " (" + std::to_string(a.response) + ")";
    }
    switch (why.empty() ? a.code : CURLE_OK) {
    case CURLE_OK:
        if (http) {
            if (a.response == 401)
                why = "the user name or password was refused (HTTP 401)";
            else if (a.response == 403)
                why = "permission denied for " + what + " (HTTP 403)";
            else if (a.response == 413 || a.response == 507)
                why = "no room for " + what + " (HTTP " + std::to_string(a.response) + ")";
            else
                why = step + " " + what + " was answered with HTTP " + std::to_string(a.response);
            // S3 says why in an XML error: "SignatureDoesNotMatch", "NoSuchBucket"...
            if (const auto code = a.body.find("<Code>"); code != std::string::npos) {
                const auto end = a.body.find("</Code>", code);
                if (end != std::string::npos && end - code < 70)
                    why += ": " + masked(a.body.substr(code + 6, end - code - 6), d_.password);
            }
            result.transient = a.response == 408 || a.response == 429 || a.response >= 500;
            if (result.transient && a.response == 507)
                result.transient = false;
        } else if (why.empty()) {
            why = step + " " + what + " failed";
        }
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        result.status = SendResult::Status::Stopped;
        result.reason = "stopped";
        return false;
    case CURLE_OPERATION_TIMEDOUT:
        why = step + " " + what + ": no answer in time (" + masked(a.curlText, d_.password) + ")";
        result.transient = true;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        why = "the server's name is not known";
        result.transient = true;
        break;
    case CURLE_COULDNT_CONNECT:
        why = "cannot connect (" + masked(a.curlText, d_.password) + ")";
        result.transient = true;
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        why = "the connection broke while " + step + " " + what;
        result.transient = true;
        break;
    case CURLE_LOGIN_DENIED:
        why = "the user name or password was refused";
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        if (hostKey_.state == HostKeyFinding::State::Unknown) {
            why = "the server's host key is not known (" + hostKey_.fingerprint +
                  "): accept it in the host settings, or add it to " + knownHostsFile() + " yourself";
        } else if (hostKey_.state == HostKeyFinding::State::Changed) {
            why = "WARNING: the server's host key has changed (now " + hostKey_.fingerprint +
                  "). Someone may be listening in, or the server was set up again; check with its "
                  "administrator before you remove the old key from " +
                  knownHostsFile();
        } else {
            why = "the server's certificate is not trusted (" + masked(a.curlText, d_.password) + ")";
        }
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        why = "no secure connection (" + masked(a.curlText, d_.password) + ")";
        break;
    case CURLE_USE_SSL_FAILED:
        why = "the server does not offer encryption (TLS); tick \"no encryption\" only if you accept "
              "sending the password in clear";
        break;
    case CURLE_REMOTE_ACCESS_DENIED:
        why = "permission denied for " + what;
        break;
    case CURLE_REMOTE_DISK_FULL:
        why = "no room left for " + what;
        break;
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
        if (a.response == 552 || a.response == 452)
            why = "no room left for " + what + " (" + std::to_string(a.response) + ")";
        else if (a.response == 550 || a.response == 553)
            why = "permission denied for " + what + " (" + std::to_string(a.response) + ")";
        else
            why = step + " " + what + " failed (" + masked(a.curlText, d_.password) + ")";
        break;
    case CURLE_SSH:
        why = step + " " + what + " failed (" + masked(a.curlText, d_.password) + ")";
        if (std::strstr(a.curlText.c_str(), "ermission denied"))
            why = "permission denied for " + what;
        break;
    case CURLE_FILESIZE_EXCEEDED:
        why = "no room for " + what;
        break;
    default:
        why = step + " " + what + " failed (" + masked(a.curlText, d_.password) + ")";
        break;
    }
    // An FTP reply in the 400s is the server's own "try again later".
    if (d_.kind == Kind::Ftp && a.response >= 400 && a.response < 500)
        result.transient = true;
    result.reason = prefix() + why;
    return false;
}

// --- SFTP, SCP, FTP ---------------------------------------------------------------------

std::string Sender::fileServerBase() const
{
    const bool sftp = d_.kind == Kind::Sftp || d_.kind == Kind::Scp;
    std::string base = std::string(sftp ? "sftp" : "ftp") + "://" + d_.host;
    if (d_.port != 0)
        base += ":" + std::to_string(d_.port);
    return base;
}

// SFTP paths are absolute; FTP paths are below the login folder (the "/" FTP shows).
std::string Sender::fileServerUrl(const std::string &path, bool folder) const
{
    std::string p = path;
    while (!p.empty() && p.front() == '/')
        p.erase(p.begin());
    std::string url = fileServerBase() + "/" + encodePath(p);
    if (folder && url.back() != '/')
        url += '/';
    return url;
}

void Sender::fileServerLogin(bool sftp)
{
    CURL *c = handle_.get();
    curl_easy_setopt(c, CURLOPT_USERNAME, d_.user.c_str());
    if (sftp) {
        curl_easy_setopt(c, CURLOPT_SSH_KNOWNHOSTS, knownHostsFile().c_str());
        curl_easy_setopt(c, CURLOPT_SSH_KEYFUNCTION, onHostKey);
        curl_easy_setopt(c, CURLOPT_SSH_KEYDATA, this);
        if (!d_.keyFile.empty()) {
            curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
            curl_easy_setopt(c, CURLOPT_SSH_PRIVATE_KEYFILE, d_.keyFile.c_str());
            // Without the ".pub" beside it, the public key is worked out from the private one.
            const std::string publicKey = d_.keyFile + ".pub";
            curl_easy_setopt(c, CURLOPT_SSH_PUBLIC_KEYFILE,
                             ::access(publicKey.c_str(), R_OK) == 0 ? publicKey.c_str() : "");
            if (!d_.password.empty())
                curl_easy_setopt(c, CURLOPT_KEYPASSWD, d_.password.c_str());
        } else {
            curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES,
                             static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            curl_easy_setopt(c, CURLOPT_PASSWORD, d_.password.c_str());
        }
        curl_easy_setopt(c, CURLOPT_NEW_FILE_PERMS, 0644L);
        curl_easy_setopt(c, CURLOPT_NEW_DIRECTORY_PERMS, 0755L);
    } else {
        curl_easy_setopt(c, CURLOPT_PASSWORD, d_.password.c_str());
        curl_easy_setopt(c, CURLOPT_USE_SSL,
                         static_cast<long>(d_.noEncryption ? CURLUSESSL_NONE : CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L); // passive; never PORT
    }
}

// The names in a folder; a folder that is not there yet holds none.
bool Sender::listFolder(const std::string &folder, std::set<std::string> &names, SendResult &result)
{
    const bool sftp = d_.kind != Kind::Ftp;
    prepare(sftp ? "sftp" : "ftp");
    fileServerLogin(sftp);
    const std::string url = fileServerUrl(folder, true);
    curl_easy_setopt(handle_.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_.get(), CURLOPT_DIRLISTONLY, 1L);
    bodyLimit_ = 32 * 1024 * 1024; // names of a folder with some hundred thousand pictures
    const Answer a = perform();
    if (a.code == CURLE_REMOTE_FILE_NOT_FOUND || a.code == CURLE_REMOTE_ACCESS_DENIED ||
        (a.code == CURLE_FTP_COULDNT_RETR_FILE && (a.response == 450 || a.response == 550)) ||
        (a.code == CURLE_QUOTE_ERROR && sftp))
        return true; // not there yet (or not listable: the upload will say what is wrong)
    if (a.code != CURLE_OK)
        return fail(result, a, "listing", shown(folder));
    std::size_t start = 0;
    while (start < a.body.size()) {
        std::size_t end = a.body.find('\n', start);
        if (end == std::string::npos)
            end = a.body.size();
        std::string name = a.body.substr(start, end - start);
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
            name = name.substr(slash + 1); // some FTP servers list "folder/name"
        names.insert(name);
        start = end + 1;
    }
    return true;
}

// SCP cannot make folders: they are made over SFTP on the same server first.
bool Sender::makeFoldersOverSftp(const std::string &folder, SendResult &result)
{
    std::vector<std::string> commands;
    std::string path;
    std::size_t start = 0;
    while (start < folder.size()) {
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        if (end > start) {
            path += "/" + folder.substr(start, end - start);
            commands.push_back("*mkdir \"" + path + "\""); // '*': an existing folder is fine
        }
        start = end + 1;
    }
    if (commands.empty())
        return true;
    prepare("sftp");
    fileServerLogin(true);
    HeaderList quote = headerList(commands);
    const std::string url = fileServerBase() + "/";
    curl_easy_setopt(handle_.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_.get(), CURLOPT_QUOTE, quote.get());
    curl_easy_setopt(handle_.get(), CURLOPT_NOBODY, 1L);
    const Answer a = perform();
    return a.code == CURLE_OK || fail(result, a, "creating", folder);
}

bool Sender::uploadFile(const std::string &url, SendResult &result)
{
    CURL *c = handle_.get();
    readAt_ = 0;
    reportProgress_ = true;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, onRead);
    curl_easy_setopt(c, CURLOPT_READDATA, this);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request_.bytes.size()));
    if (d_.kind != Kind::Scp)
        curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    const Answer a = perform();
    if (a.code == CURLE_OK)
        return true;
    return fail(result, a, "uploading", shown(parentOf(joinPath(d_.folder, remotePath_))));
}

// --- WebDAV, S3 ---------------------------------------------------------------------------

std::string Sender::webUrlFor(const std::string &fullPath) const
{
    // Paths are below the address or the bucket, whether the folder was written with a "/" or not.
    const std::string path = fullPath.substr(std::min(fullPath.find_first_not_of('/'), fullPath.size()));
    if (d_.kind == Kind::WebDav) {
        std::string base = d_.davUrl;
        if (base.back() != '/')
            base += '/';
        return base + encodePath(path);
    }
    std::string endpoint = d_.endpoint;
    while (!endpoint.empty() && endpoint.back() == '/')
        endpoint.pop_back();
    if (d_.pathStyle)
        return endpoint + "/" + d_.bucket + "/" + encodePath(path);
    const auto start = endpoint.find("://") + 3;
    return endpoint.substr(0, start) + d_.bucket + "." + endpoint.substr(start) + "/" + encodePath(path);
}

void webLogin(CURL *c, const Destination &d)
{
    curl_easy_setopt(c, CURLOPT_USERNAME, d.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, d.password.c_str());
    if (d.kind == Kind::S3) {
        const std::string sigv4 = "aws:amz:" + d.region + ":s3";
        curl_easy_setopt(c, CURLOPT_AWS_SIGV4, sigv4.c_str()); // copied by curl
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_DIGEST));
    }
}

bool Sender::webExists(const std::string &url, bool &exists, SendResult &result, const std::string &what)
{
    prepare("http,https");
    webLogin(handle_.get(), d_);
    // S3 wants the body's hash even for a request without one.
    HeaderList headers = headerList(
        {"x-amz-content-sha256: e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"});
    if (d_.kind == Kind::S3)
        curl_easy_setopt(handle_.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle_.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_.get(), CURLOPT_NOBODY, 1L);
    const Answer a = perform();
    if (a.code == CURLE_OK && (a.response == 404 || a.response == 410)) {
        exists = false;
        return true;
    }
    if (a.code == CURLE_OK && a.response >= 200 && a.response < 300) {
        exists = true;
        return true;
    }
    return fail(result, a, "checking", what);
}

bool Sender::makeWebFolders(const std::string &folder, SendResult &result)
{
    std::string path;
    std::size_t start = 0;
    while (start < folder.size()) {
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        if (end > start) {
            path = joinPath(path, folder.substr(start, end - start));
            prepare("http,https");
            webLogin(handle_.get(), d_);
            const std::string url = webUrlFor(path) + "/";
            curl_easy_setopt(handle_.get(), CURLOPT_URL, url.c_str());
            curl_easy_setopt(handle_.get(), CURLOPT_CUSTOMREQUEST, "MKCOL");
            const Answer a = perform();
            // 405: the folder is there already.
            if (a.code != CURLE_OK || (a.response != 201 && a.response != 405 && a.response != 200))
                return fail(result, a, "creating the folder", shown(path));
        }
        start = end + 1;
    }
    return true;
}

bool Sender::putWeb(const std::string &url, SendResult &result)
{
    prepare("http,https");
    CURL *c = handle_.get();
    webLogin(c, d_);
    std::vector<std::string> headers = {"Content-Type: " + contentTypeFor(sentExtension(request_.fileName))};
    // No "Expect: 100-continue" wait; S3 would find the removed header among the signed ones.
    if (d_.kind != Kind::S3)
        headers.push_back("Expect:");
    if (d_.kind == Kind::S3) {
        const QByteArray hash = QCryptographicHash::hash(
            QByteArray::fromRawData(request_.bytes.data(), int(request_.bytes.size())),
            QCryptographicHash::Sha256);
        headers.push_back("x-amz-content-sha256: " + hash.toHex().toStdString());
        if (d_.publicRead)
            headers.push_back("x-amz-acl: public-read");
    }
    HeaderList list = headerList(headers);
    reportProgress_ = true;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
    // The body as post fields: the signature covers it whole.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request_.bytes.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.bytes.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
    const Answer a = perform();
    if (a.code == CURLE_OK && a.response >= 200 && a.response < 300)
        return true;
    return fail(result, a, "uploading", shown(parentOf(joinPath(d_.folder, remotePath_))));
}

// Nextcloud and ownCloud: a public link share of the file, through their sharing API.
bool Sender::shareOnNextcloud(const std::string &davPath, SendResult &result)
{
    std::string root = d_.davUrl;
    if (const auto at = root.find("/remote.php/"); at != std::string::npos)
        root.resize(at);
    else if (const auto slash = root.find('/', root.find("://") + 3); slash != std::string::npos)
        root.resize(slash);
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    const std::string url = root + "/ocs/v2.php/apps/files_sharing/api/v1/shares";
    prepare("http,https");
    CURL *c = handle_.get();
    webLogin(c, d_);
    char *path = curl_easy_escape(c, shown(davPath).c_str(), 0);
    const std::string form = std::string("path=") + (path ? path : "") + "&shareType=3&permissions=1";
    curl_free(path);
    HeaderList list = headerList({"OCS-APIRequest: true", "Accept: application/json"});
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
    const Answer a = perform();
    if (a.code != CURLE_OK || a.response < 200 || a.response >= 300)
        return fail(result, a, "sharing", shown(davPath));
    const QJsonObject data = QJsonDocument::fromJson(QByteArray::fromStdString(a.body))
                                 .object()
                                 .value(QStringLiteral("ocs"))
                                 .toObject()
                                 .value(QStringLiteral("data"))
                                 .toObject();
    const std::string link = data.value(QStringLiteral("url")).toString().toStdString();
    if (link.rfind("https://", 0) != 0 && link.rfind("http://", 0) != 0) {
        result.reason = prefix() + "the share of /" + davPath + " came back without a link";
        return false;
    }
    const std::string ext = sentExtension(request_.fileName);
    const bool picture = contentTypeFor(ext).rfind("image/", 0) == 0;
    result.link = link + (picture ? "/preview" : "/download");
    return true;
}

// --- the whole upload -----------------------------------------------------------------------

bool Sender::chooseName(SendResult &result)
{
    std::time_t when = request_.when ? request_.when : std::time(nullptr);
    std::tm tm{};
    gmtime_r(&when, &tm);
    const std::string wanted = expandNamePattern(d_.namePattern, request_.fileName, tm, randomPart());
    remotePath_ = wanted;
    if (d_.overwrite)
        return true;
    const int tries = 100;
    if (d_.kind == Kind::WebDav || d_.kind == Kind::S3) {
        for (int n = 0; n < tries; ++n) {
            const std::string candidate = n == 0 ? wanted : withCollisionSuffix(wanted, n);
            const std::string key = joinPath(d_.folder, candidate);
            bool exists = false;
            if (!webExists(webUrlFor(key), exists, result, shown(key)))
                return false;
            if (!exists) {
                remotePath_ = candidate;
                return true;
            }
        }
    } else {
        std::set<std::string> names;
        const std::string folder = joinPath(d_.folder, parentOf(wanted));
        if (!listFolder(folder, names, result))
            return false;
        for (int n = 0; n < tries; ++n) {
            const std::string candidate = n == 0 ? wanted : withCollisionSuffix(wanted, n);
            if (!names.count(candidate.substr(candidate.find_last_of('/') + 1))) {
                remotePath_ = candidate;
                return true;
            }
        }
    }
    result.reason = prefix() + "no free name for " + wanted + " after " + std::to_string(tries) + " tries";
    return false;
}

SendResult Sender::run()
{
    SendResult result;
    if (!handle_) {
        result.reason = "cannot start a transfer (out of memory)";
        return result;
    }
    if (const std::string problem = problemWith(d_); !problem.empty()) {
        result.reason = d_.name + ": " + problem;
        return result;
    }
    if (request_.bytes.empty()) {
        result.reason = "the picture is empty";
        return result;
    }
    const auto finish = [&](bool ok) {
        result.hostKey = hostKey_;
        if (ok)
            result.status = SendResult::Status::Done;
        else if (result.status != SendResult::Status::Stopped && stopped())
            result.status = SendResult::Status::Stopped;
        return result;
    };
    if (!chooseName(result))
        return finish(false);
    const std::string full = joinPath(d_.folder, remotePath_);
    bool ok = false;
    switch (d_.kind) {
    case Kind::Sftp:
    case Kind::Ftp:
        prepare(d_.kind == Kind::Sftp ? "sftp" : "ftp");
        fileServerLogin(d_.kind == Kind::Sftp);
        ok = uploadFile(fileServerUrl(full, false), result);
        break;
    case Kind::Scp: {
        if (!makeFoldersOverSftp(parentOf(full), result))
            return finish(false);
        prepare("scp");
        fileServerLogin(true);
        std::string url = fileServerUrl(full, false);
        url.replace(0, 4, "scp"); // "sftp" -> "scp"
        ok = uploadFile(url, result);
        break;
    }
    case Kind::WebDav:
        ok = makeWebFolders(parentOf(full), result) && putWeb(webUrlFor(full), result) &&
             (!d_.createShare || shareOnNextcloud(full, result));
        break;
    case Kind::S3:
        ok = putWeb(webUrlFor(full), result);
        break;
    }
    if (!ok)
        return finish(false);
    result.remotePath = remotePath_;
    if (d_.kind == Kind::WebDav || d_.kind == Kind::S3) {
        result.remoteAddress = webUrlFor(full);
    } else {
        result.remoteAddress = fileServerUrl(full, false);
        if (d_.kind == Kind::Scp)
            result.remoteAddress.replace(0, 4, "scp");
    }
    if (result.link.empty())
        result.link =
            d_.linkTemplate.empty() ? result.remoteAddress : publicLink(d_.linkTemplate, remotePath_);
    return finish(true);
}

} // namespace

SendResult sendPicture(const Destination &destination, const TimeLimits &limits, const SendRequest &request)
{
    return Sender(destination, limits, request).run();
}

std::string defaultKnownHostsFile()
{
    const char *home = std::getenv("HOME");
    return std::string(home && *home ? home : "") + "/.ssh/known_hosts";
}

bool trustHostKey(const std::string &knownHostsFile, const std::string &line, std::string &error)
{
    if (line.find('\n') != std::string::npos || line.empty()) {
        error = "not a known-hosts line";
        return false;
    }
    const auto slash = knownHostsFile.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        // An existing folder is left as it is.
        if (!hostcommon::ensurePrivateFolder(knownHostsFile.substr(0, slash), error))
            return false;
    }
    const int fd = ::open(knownHostsFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write " + knownHostsFile + ": " + std::strerror(errno);
        return false;
    }
    // A file that does not end in a line break would glue the new line to its last one.
    struct stat st {
    };
    std::string text = line + "\n";
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        char last = '\n';
        const int reader = ::open(knownHostsFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (reader >= 0) {
            if (::pread(reader, &last, 1, st.st_size - 1) != 1)
                last = '\n';
            ::close(reader);
        }
        if (last != '\n')
            text.insert(text.begin(), '\n');
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (!written)
        error = "cannot write " + knownHostsFile;
    return written;
}

std::string sha256Fingerprint(std::string_view keyBlob)
{
    QByteArray base64 = QCryptographicHash::hash(QByteArray::fromRawData(keyBlob.data(), int(keyBlob.size())),
                                                 QCryptographicHash::Sha256)
                            .toBase64();
    while (base64.endsWith('='))
        base64.chop(1);
    return "SHA256:" + base64.toStdString();
}

std::string contentTypeFor(const std::string &extension)
{
    static const std::pair<const char *, const char *> types[] = {
        {".jpg", "image/jpeg"},  {".jpeg", "image/jpeg"},  {".png", "image/png"},  {".gif", "image/gif"},
        {".webp", "image/webp"}, {".bmp", "image/bmp"},    {".tif", "image/tiff"}, {".tiff", "image/tiff"},
        {".avif", "image/avif"}, {".svg", "image/svg+xml"}};
    for (const auto &[ext, type] : types)
        if (extension == ext)
            return type;
    return "application/octet-stream";
}

} // namespace ownserver
