/*
 * Holds the steps shared by every kind of server: the destination, limits and request are kept by
 * reference, so they must outlive the Transport. The one curl transfer is reused for every
 * request. send() checks its inputs, then calls checkFirst, then chooses a free name through the
 * kind's isFree, then calls store. Each request starts with begin() and ends with perform(). A
 * failed step is turned by fail() and explain() into a reason that is masked and carries a prefix
 * with the kind and server.
 */
#include "Transport.h"

#include "KnownHosts.h"
#include "RemoteName.h"

#include <cstring>

namespace ownserver
{

HeaderList headerList(const std::vector<std::string> &lines)
{
    // The list is handed to HeaderList, whose deleter frees every node with curl_slist_free_all.
    curl_slist *list = nullptr;
    for (const std::string &line : lines)
        list = curl_slist_append(list, line.c_str());
    return HeaderList(list);
}

std::string shown(const std::string &path)
{
    // "a/b" becomes "/a/b"; an empty path becomes "/".
    return !path.empty() && path.front() == '/' ? path : "/" + path;
}

std::string masked(std::string text, const std::string &secret)
{
    // curl's own texts do not carry a password, but a server may echo it.
    if (secret.size() >= 3)
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 4))
            text.replace(at, secret.size(), "****");
    // Control bytes and DEL become spaces, so a server's reply cannot break the reason into lines.
    for (char &ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            ch = ' ';
    // The reason is cut to 300 bytes, which may split a multi-byte character.
    if (text.size() > 300)
        text.resize(300);
    return text;
}

namespace
{

hostcommon::TransferLimits transferLimits(const TimeLimits &limits)
{
    hostcommon::TransferLimits t;
    t.connectSeconds = limits.connectSeconds;
    t.stallSeconds = limits.stallSeconds;
    t.overallSeconds = limits.overallSeconds;
    // Answers are short; a server that streams without end is cut off.
    t.maxReplyBytes = 1024 * 1024;
    return t;
}

} // namespace

Transport::Transport(const Destination &d, const TimeLimits &limits, const SendRequest &request)
    : d_(d), limits_(limits), request_(request),
      transfer_(transferLimits(limits), request.stop, request.progress, request.bytes.size(),
                hostcommon::CurlTransfer::Connections::KeptByTransfer)
{
}

void Transport::begin(const char *protocols, bool carriesPicture)
{
    transfer_.begin(protocols, "KestrinTovrel-OwnServer/1", carriesPicture);
    // An empty caFile keeps curl's default certificate store; otherwise this file is used to
    // verify the server.
    if (!d_.caFile.empty())
        curl_easy_setopt(handle(), CURLOPT_CAINFO, d_.caFile.c_str());
}

Answer Transport::perform()
{
    Answer answer;
    answer.end = transfer_.perform();
    // The reply is taken only after perform() has finished filling it.
    answer.reply = transfer_.takeReply();
    return answer;
}

std::string Transport::serverName() const
{
    if (d_.kind == Kind::WebDav || d_.kind == Kind::S3) {
        const std::string &url = d_.kind == Kind::WebDav ? d_.davUrl : d_.endpoint;
        const auto start = url.find("://") + 3;
        std::string host = url.substr(start, url.find('/', start) - start);
        if (const auto at = host.rfind('@'); at != std::string::npos)
            host = host.substr(at + 1); // never a user or password written into the address
        return host;
    }
    // Port 0 means no port is written.
    return d_.port == 0 ? d_.host : d_.host + ":" + std::to_string(d_.port);
}

std::string Transport::prefix() const
{
    static const char *const names[] = {"SFTP", "SCP", "FTP", "WebDAV", "S3"};
    // The table is indexed by the kind's value, so it follows the order of Kind.
    std::string kind = names[static_cast<int>(d_.kind)];
    if (d_.kind == Kind::Ftp && !d_.noEncryption)
        kind = "FTPS";
    return kind + " " + serverName() + ": ";
}

std::string Transport::temporaryNameFor(const std::string &fullPath)
{
    const auto slash = fullPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
    // Example: "pics/a.png" becomes "pics/.a.png.<random>.part", and "a.png" becomes
    // ".a.png.<random>.part".
    return folder + "." + name + "." + randomPart() + ".part";
}

bool Transport::fail(SendResult &result, const Answer &a, const std::string &step, const std::string &what)
{
    const hostcommon::Failure f = hostcommon::classify(a.end, std::time(nullptr));
    // Failed is set first; only a stop overrides it.
    result.status = SendResult::Status::Failed;
    // A stop is reported plainly, with no transient flag and no retry delay.
    if (f.kind == hostcommon::Failure::Kind::Stopped) {
        result.status = SendResult::Status::Stopped;
        result.reason = "stopped";
        return false;
    }
    bool transient = f.transient;
    // explain() may turn transient on, for FTP reply codes the shared classification did not
    // count.
    const std::string why = explain(a, f, step, what, transient);
    result.transient = transient;
    // A retry delay is kept only for transient failures.
    result.retryAfterSeconds = transient ? f.retryAfterSeconds : 0;
    result.reason = prefix() + masked(why, d_.password);
    return false;
}

std::string Transport::explain(const Answer &a, const hostcommon::Failure &f, const std::string &step,
                               const std::string &what, bool &transient) const
{
    using Kind = hostcommon::Failure::Kind;
    const long reply = a.response();
    const std::string code = " (" + std::to_string(reply) + ")";
    // An FTP server's reply code says more than the step curl was at: a refused data
    // connection in a read-only folder, a store cut off when the disk is full.
    if (d_.kind == ::ownserver::Kind::Ftp && f.kind != Kind::None) {
        transient = transient || hostcommon::isTransientFtpReply(reply);
        // 552 and 452 are FTP "storage exceeded" replies; 550 and 553 refuse the file or its name.
        if (reply == 552 || reply == 452)
            return "no room left for " + what + code;
        if (reply == 550 || reply == 553)
            return "permission denied for " + what + code;
    }
    if (f.kind == Kind::Status) {
        std::string why;
        const std::string status = "HTTP " + std::to_string(reply);
        if (reply == 401)
            why = "the user name or password was refused (" + status + ")";
        else if (reply == 403)
            why = "permission denied for " + what + " (" + status + ")";
        else if (reply == 413 || reply == 507)
            why = "no room for " + what + " (" + status + ")";
        else
            why = step + " " + what + " was answered with " + status;
        // S3 says why in an XML error: "SignatureDoesNotMatch", "InvalidAccessKeyId"...
        if (const auto start = a.reply.body.find("<Code>"); start != std::string::npos) {
            const auto end = a.reply.body.find("</Code>", start);
            if (end != std::string::npos && end - start < 70)
                why += ": " + a.reply.body.substr(start + 6, end - start - 6);
        }
        return why;
    }
    // Kind::None with no FTP code handled above still leaves a reason naming the step.
    if (f.kind == Kind::None)
        return step + " " + what + " failed";
    // Timeouts and network failures are described from the configured limits.
    if (f.kind != Kind::Other)
        return hostcommon::networkReason(f, {}, limits_.stallSeconds, limits_.overallSeconds,
                                         limits_.connectSeconds);
    const std::string words = " (" + f.words + ")";
    switch (a.code()) {
    case CURLE_LOGIN_DENIED:
        return loginRefused();
    case CURLE_PEER_FAILED_VERIFICATION:
        // The host-key finding is filled in by the kind during the connection. It decides whether
        // an unknown key, a changed key or a revoked key is named before a certificate problem is
        // blamed.
        if (hostKey_.state == HostKeyFinding::State::Unknown)
            return "the server's host key is not known (" + hostKey_.keyType + " " + hostKey_.fingerprint +
                   "): accept it in the host settings, or add it to " + knownHostsFileOf(request_) +
                   " yourself";
        if (hostKey_.state == HostKeyFinding::State::Changed)
            return "WARNING: the server's host key has changed (now " + hostKey_.keyType + " " +
                   hostKey_.fingerprint +
                   "). Someone may be listening in, or the server was set up again; check with its "
                   "administrator before you remove the old key from " +
                   knownHostsFileOf(request_);
        if (hostKeyRevoked_)
            return "the server's host key " + hostKey_.fingerprint + " is marked as revoked in " +
                   knownHostsFileOf(request_);
        return "the server's certificate is not trusted" + words;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return "no secure connection" + words;
    case CURLE_USE_SSL_FAILED:
        return "the server does not offer encryption (TLS); tick \"no encryption\" only if you accept "
               "sending the password in clear";
    case CURLE_REMOTE_ACCESS_DENIED:
        return "permission denied for " + what;
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_FILESIZE_EXCEEDED:
        return "no room left for " + what;
    case CURLE_SSH:
        // The leading "p" is left off so both "Permission denied" and "permission denied" match.
        if (std::strstr(f.words.c_str(), "ermission denied"))
            return "permission denied for " + what;
        break;
    default:
        break;
    }
    return step + " " + what + " failed" + words;
}

bool Transport::chooseName(SendResult &result)
{
    // A zero `when` means now. The pattern is expanded in UTC.
    std::time_t when = request_.when ? request_.when : std::time(nullptr);
    std::tm tm{};
    gmtime_r(&when, &tm);
    const std::string wanted = expandNamePattern(d_.namePattern, request_.fileName, tm, randomPart());
    remotePath_ = wanted;
    // With overwrite on, the expanded name is taken without asking the server.
    if (d_.overwrite)
        return true;
    const int tries = 100;
    for (int n = 0; n < tries; ++n) {
        // Try 0 is the name itself; tries 1 to 99 add a collision suffix.
        const std::string candidate = n == 0 ? wanted : withCollisionSuffix(wanted, n);
        bool free = false;
        // When isFree returns false, it has already filled the result with the reason.
        if (!isFree(joinPath(d_.folder, candidate), free, result))
            return false;
        if (free) {
            remotePath_ = candidate;
            return true;
        }
    }
    result.reason = prefix() + "no free name for " + wanted + " after " + std::to_string(tries) + " tries";
    return false;
}

SendResult Transport::send()
{
    SendResult result;
    if (!transfer_.valid()) {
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
    // Every exit after the input checks copies the host-key finding into the result. If a stop was
    // requested, a failure with another cause is still reported as Stopped.
    const auto finish = [&](bool ok) {
        result.hostKey = hostKey_;
        if (ok)
            result.status = SendResult::Status::Done;
        else if (result.status != SendResult::Status::Stopped && stopped())
            result.status = SendResult::Status::Stopped;
        return result;
    };
    if (!checkFirst(result) || !chooseName(result))
        return finish(false);
    const std::string full = joinPath(d_.folder, remotePath_);
    if (!store(full, result))
        return finish(false);
    result.remotePath = remotePath_;
    result.remoteAddress = addressOf(full);
    // A link set by store, such as a share link, is kept. Otherwise the link template is used, or
    // the plain address.
    if (result.link.empty())
        result.link =
            d_.linkTemplate.empty() ? result.remoteAddress : publicLink(d_.linkTemplate, remotePath_);
    return finish(true);
}

bool Transport::remove(const std::string &remotePath, std::string &reason)
{
    // This result is used only to carry removeFile's reason out.
    SendResult result;
    if (!transfer_.valid()) {
        reason = "cannot start a transfer (out of memory)";
        return false;
    }
    if (removeFile(joinPath(d_.folder, remotePath), result))
        return true;
    reason = result.reason;
    return false;
}

} // namespace ownserver
