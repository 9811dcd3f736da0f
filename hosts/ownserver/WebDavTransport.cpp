#include "RemoteName.h"
#include "WebTransport.h"

#include "common/WebLink.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ownserver
{
namespace
{

// WebDAV (and Nextcloud or ownCloud share links). The credentials go with the first request
// that carries the picture: a PUT answered 401 would have sent the whole picture for nothing
// before curl sends it again with them.
class WebDavTransport : public WebTransport
{
public:
    using WebTransport::WebTransport;

protected:
    void beginWeb(bool carriesPicture) override
    {
        CURL *c = beginWithLogin(carriesPicture);
        // Over TLS Basic goes on the first request; in clear the server is asked first
        // (Digest keeps the password off the wire where the server offers it).
        long auth = scheme_;
        if (auth == 0)
            auth = overTls() ? CURLAUTH_BASIC : CURLAUTH_BASIC | CURLAUTH_DIGEST;
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, auth);
    }

    bool isFree(const std::string &fullPath, bool &free, SendResult &result) override
    {
        const Answer a = asked("HEAD", urlOf(fullPath));
        if (a.code() == CURLE_OK && (a.response() == 404 || a.response() == 410)) {
            free = true;
            return true;
        }
        if (a.code() == CURLE_OK && a.response() >= 200 && a.response() < 300) {
            free = false;
            return true;
        }
        return fail(result, a, "checking", shown(fullPath));
    }

    bool store(const std::string &fullPath, SendResult &result) override
    {
        if (!makeFolders(parentOf(fullPath), result))
            return false;
        if (scheme_ == 0 && !overTls()) {
            // Nothing asked yet: a request without a body learns the server's scheme.
            const Answer a = asked("HEAD", urlOf(fullPath));
            if (a.code() != CURLE_OK)
                return fail(result, a, "checking", shown(fullPath));
        }
        const std::string temporary = temporaryNameFor(fullPath);
        if (!put(temporary, result)) {
            removeQuietly(temporary);
            return false;
        }
        const Answer moved =
            asked("MOVE", urlOf(temporary),
                  {"Destination: " + urlOf(fullPath), d_.overwrite ? "Overwrite: T" : "Overwrite: F"});
        if (moved.code() != CURLE_OK || moved.response() < 200 || moved.response() >= 300) {
            fail(result, moved, "renaming the upload to", shown(fullPath));
            removeQuietly(temporary);
            return false;
        }
        return !d_.createShare || share(fullPath, result);
    }

    bool removeFile(const std::string &fullPath, SendResult &result) override
    {
        const Answer a = asked("DELETE", urlOf(fullPath));
        if (a.code() == CURLE_OK && ((a.response() >= 200 && a.response() < 300) || a.response() == 404))
            return true;
        return fail(result, a, "removing", shown(fullPath));
    }

private:
    bool overTls() const { return d_.davUrl.rfind("https://", 0) == 0; }

    // A request; what the server offered on a 401 is the scheme from then on.
    Answer asked(const char *method, const std::string &url, const std::vector<std::string> &headers = {})
    {
        Answer a = request(method, url, headers);
        // Basic sent at once over TLS to a server that wants Digest: once more with Digest.
        if (learnScheme(a))
            a = request(method, url, headers);
        return a;
    }

    // Takes the scheme the server offered; true when a 401 came while another was used.
    bool learnScheme(const Answer &a)
    {
        long offered = 0;
        curl_easy_getinfo(handle(), CURLINFO_HTTPAUTH_AVAIL, &offered);
        const long before = scheme_;
        if (offered & CURLAUTH_DIGEST)
            scheme_ = CURLAUTH_DIGEST;
        else if (offered & CURLAUTH_BASIC)
            scheme_ = CURLAUTH_BASIC;
        return a.code() == CURLE_OK && a.response() == 401 && scheme_ != before && before == 0 && overTls() &&
               scheme_ != CURLAUTH_BASIC;
    }

    bool makeFolders(const std::string &folder, SendResult &result)
    {
        std::string path;
        std::size_t start = 0;
        while (start < folder.size()) {
            const std::size_t end = std::min(folder.find('/', start), folder.size());
            if (end > start) {
                path = joinPath(path, folder.substr(start, end - start));
                const Answer a = asked("MKCOL", urlOf(path) + "/");
                // 405: the folder is there already.
                if (a.code() != CURLE_OK ||
                    (a.response() != 201 && a.response() != 405 && a.response() != 200))
                    return fail(result, a, "creating the folder", shown(path));
            }
            start = end + 1;
        }
        return true;
    }

    bool put(const std::string &path, SendResult &result)
    {
        Answer a = putOnce(path);
        if (learnScheme(a))
            a = putOnce(path);
        if (a.code() == CURLE_OK && a.response() >= 200 && a.response() < 300)
            return true;
        return fail(result, a, "uploading", shown(parentOf(joinPath(d_.folder, remotePath_))));
    }

    Answer putOnce(const std::string &path)
    {
        beginWeb(true);
        CURL *c = handle();
        // Digest cannot be sent before the server's challenge: with "Expect: 100-continue" the
        // challenge comes before the body. Otherwise there is nothing to wait for.
        HeaderList list = headerList({"Content-Type: " + contentTypeFor(sentExtension(request_.fileName)),
                                      scheme_ == CURLAUTH_DIGEST ? "Expect: 100-continue" : "Expect:"});
        const std::string url = urlOf(path);
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request_.bytes.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.bytes.size()));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
        return perform();
    }

    void removeQuietly(const std::string &path)
    {
        cleaningUp(true);
        asked("DELETE", urlOf(path));
        cleaningUp(false);
    }

    // Nextcloud and ownCloud: a public link share of the file, through their sharing API.
    bool share(const std::string &davPath, SendResult &result)
    {
        std::string root = d_.davUrl;
        if (const auto at = root.find("/remote.php/"); at != std::string::npos)
            root.resize(at);
        else if (const auto slash = root.find('/', root.find("://") + 3); slash != std::string::npos)
            root.resize(slash);
        while (!root.empty() && root.back() == '/')
            root.pop_back();
        const std::string url = root + "/ocs/v2.php/apps/files_sharing/api/v1/shares";
        beginWeb(false);
        CURL *c = handle();
        char *path = curl_easy_escape(c, shown(davPath).c_str(), 0);
        const std::string form = std::string("path=") + (path ? path : "") + "&shareType=3&permissions=1";
        curl_free(path);
        HeaderList list = headerList({"OCS-APIRequest: true", "Accept: application/json"});
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, form.c_str());
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
        const Answer a = perform();
        if (a.code() != CURLE_OK || a.response() < 200 || a.response() >= 300)
            return fail(result, a, "sharing", shown(davPath));
        const QJsonObject data = QJsonDocument::fromJson(QByteArray::fromStdString(a.reply.body))
                                     .object()
                                     .value(QStringLiteral("ocs"))
                                     .toObject()
                                     .value(QStringLiteral("data"))
                                     .toObject();
        const std::string link = data.value(QStringLiteral("url")).toString().toStdString();
        // What the server says becomes a link people open and keep: a web address, nothing else.
        if (!hostcommon::isWebLink(link)) {
            result.reason = prefix() + "the share of " + shown(davPath) + " came back without a usable link";
            return false;
        }
        const bool picture = contentTypeFor(sentExtension(request_.fileName)).rfind("image/", 0) == 0;
        result.link = link + (picture ? "/preview" : "/download");
        return true;
    }

    long scheme_ = 0; // the server's scheme once known
};

} // namespace

std::unique_ptr<Transport> makeWebDavTransport(const Destination &d, const TimeLimits &limits,
                                               const SendRequest &request)
{
    return std::make_unique<WebDavTransport>(d, limits, request);
}

} // namespace ownserver
