#include "ServerTest.h"

#include "RemoteName.h"

#include <curl/curl.h>

#include <QByteArray>

namespace ownserver
{

std::string exampleLink(const Destination &destination, std::time_t when)
{
    std::tm tm{};
    gmtime_r(&when, &tm);
    const std::string path = expandNamePattern(destination.namePattern, "Summer evening.png", tm, "k3x9q2ab");
    if (destination.linkTemplate.empty())
        return destination.kind == Kind::WebDav && destination.createShare
                   ? "(the share link the server makes)"
                   : "(the upload's own address, ending in " + encodePath(path) + ")";
    return publicLink(destination.linkTemplate, path);
}

std::string ServerTestReport::summary() const
{
    if (upload.status != SendResult::Status::Done)
        return "The upload failed: " + upload.reason;
    if (linkStatus == 200)
        return "Sent as " + upload.remoteAddress + "; the link " + upload.link + " answers 200.";
    if (linkStatus == 0)
        return "Sent as " + upload.remoteAddress + ", but the link " + upload.link +
               " does not answer: " + linkProblem;
    return "Sent as " + upload.remoteAddress + ", but the link " + upload.link + " answers " +
           std::to_string(linkStatus) + " instead of 200: check the link template.";
}

namespace
{

size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

} // namespace

long headStatus(const std::string &url, const std::string &caFile, long timeoutSeconds, std::string &problem)
{
    CURL *c = curl_easy_init();
    if (!c) {
        problem = "out of memory";
        return 0;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    if (!caFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str());
    long status = 0;
    if (curl_easy_perform(c) == CURLE_OK)
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    else
        problem = errorText;
    curl_easy_cleanup(c);
    return status;
}

const std::string &testPicture()
{
    // An 8x8 grey PNG, small enough to write out whole.
    static const std::string png = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAAAAADhZOFXAAAADk"
                                                          "lEQVR4nGNogAIGyhgAgIQgAQ2AJGEAAAAASUVORK5CYII=")
                                       .toStdString();
    return png;
}

ServerTestReport testDestination(const Destination &destination, const TimeLimits &limits,
                                 const std::string &knownHostsFile, const std::string &acceptedFingerprint,
                                 std::function<bool()> stop)
{
    ServerTestReport report;
    SendRequest request;
    request.fileName = "tovrel-test.png";
    request.bytes = testPicture();
    request.knownHostsFile = knownHostsFile;
    request.acceptedFingerprint = acceptedFingerprint;
    request.stop = std::move(stop);
    report.upload = sendPicture(destination, limits, request);
    if (report.upload.status == SendResult::Status::Done)
        report.linkStatus = headStatus(report.upload.link, destination.caFile, limits.connectSeconds + 10,
                                       report.linkProblem);
    return report;
}

} // namespace ownserver
