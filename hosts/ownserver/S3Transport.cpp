#include "RemoteName.h"
#include "WebTransport.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace ownserver
{
namespace
{

// S3 wants the body's hash even for a request without one.
const char *const kEmptyBodyHash =
    "x-amz-content-sha256: e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// S3-compatible storage, every request signed (AWS Signature V4). A PUT is whole or absent,
// so no temporary name is needed.
class S3Transport : public WebTransport
{
public:
    using WebTransport::WebTransport;

protected:
    void beginWeb(bool carriesPicture) override
    {
        CURL *c = beginWithLogin(carriesPicture);
        const std::string sigv4 = "aws:amz:" + d_.region + ":s3";
        curl_easy_setopt(c, CURLOPT_AWS_SIGV4, sigv4.c_str()); // copied by curl
    }

    // A GET of the first byte rather than a HEAD: a refusal's body says why
    // (InvalidAccessKeyId, SignatureDoesNotMatch), which a HEAD's answer cannot carry.
    bool isFree(const std::string &fullPath, bool &free, SendResult &result) override
    {
        const Answer a = request("GET", urlOf(fullPath), {kEmptyBodyHash, "Range: bytes=0-0"});
        const bool answered = a.code() == CURLE_OK || (a.code() == CURLE_WRITE_ERROR && a.end.replyTooLarge);
        if (answered && (a.response() == 404 || a.response() == 410)) {
            free = true;
            return true;
        }
        if (answered && a.response() >= 200 && a.response() < 300) {
            free = false;
            return true;
        }
        return fail(result, a, "checking", shown(fullPath));
    }

    bool store(const std::string &fullPath, SendResult &result) override
    {
        beginWeb(true);
        CURL *c = handle();
        const QByteArray hash = QCryptographicHash::hash(
            QByteArray::fromRawData(request_.bytes.data(), int(request_.bytes.size())),
            QCryptographicHash::Sha256);
        // No "Expect:" removal: S3 would find the removed header among the signed ones.
        std::vector<std::string> headers = {"Content-Type: " +
                                                contentTypeFor(sentExtension(request_.fileName)),
                                            "x-amz-content-sha256: " + hash.toHex().toStdString()};
        if (d_.publicRead)
            headers.push_back("x-amz-acl: public-read");
        HeaderList list = headerList(headers);
        const std::string url = urlOf(fullPath);
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
        // The body as post fields: the signature covers it whole.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request_.bytes.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.bytes.size()));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
        const Answer a = perform();
        if (a.code() == CURLE_OK && a.response() >= 200 && a.response() < 300)
            return true;
        return fail(result, a, "uploading", shown(parentOf(fullPath)));
    }

    bool removeFile(const std::string &fullPath, SendResult &result) override
    {
        const Answer a = request("DELETE", urlOf(fullPath), {kEmptyBodyHash});
        if (a.code() == CURLE_OK && ((a.response() >= 200 && a.response() < 300) || a.response() == 404))
            return true;
        return fail(result, a, "removing", shown(fullPath));
    }
};

} // namespace

std::unique_ptr<Transport> makeS3Transport(const Destination &d, const TimeLimits &limits,
                                           const SendRequest &request)
{
    return std::make_unique<S3Transport>(d, limits, request);
}

} // namespace ownserver
