/*
 * Tests a destination from end to end. testDestination uploads the fixed PNG from testPicture
 * through sendPicture, asks for the returned link with headStatus, and then removes the upload
 * with removeSent. It records each outcome in a ServerTestReport, which summary() turns into one
 * sentence. exampleLink previews the link a sample picture would get, using the same naming
 * functions.
 */
#include "ServerTest.h"

#include "RemoteName.h"

#include "common/CurlTransfer.h"

#include <curl/curl.h>

#include <QByteArray>

#include <algorithm>

namespace ownserver
{

std::string exampleLink(const Destination &destination, std::time_t when)
{
    std::tm tm{};
    // The time is broken down in UTC, matching the date fields of real sends.
    gmtime_r(&when, &tm);
    // A fixed sample file name and random part keep the preview steady between calls.
    const std::string path = expandNamePattern(destination.namePattern, "Summer evening.png", tm, "k3x9q2ab");
    // Without a link template the preview only describes the link, since the real one comes from
    // the server or the upload's address.
    if (destination.linkTemplate.empty())
        return destination.kind == Kind::WebDav && destination.createShare
                   ? "(the share link the server makes)"
                   : "(the upload's own address, ending in " + encodePath(path) + ")";
    return publicLink(destination.linkTemplate, path);
}

std::string ServerTestReport::summary() const
{
    // A failed upload reports only its reason. The link and the removal are never tried in that
    // case.
    if (upload.status != SendResult::Status::Done)
        return "The upload failed: " + upload.reason;
    const std::string left =
        removeProblem.empty() ? std::string() : " The test picture is still there: " + removeProblem;
    // Three outcomes after an upload: the link answers 200, it is unreachable (status 0), or it
    // answers another status. Any removal problem is appended to each.
    if (linkStatus == 200)
        return "Sent as " + upload.remoteAddress + "; the link " + upload.link + " answers 200." + left;
    if (linkStatus == 0)
        return "Sent as " + upload.remoteAddress + ", but the link " + upload.link +
               " does not answer: " + linkProblem + "." + left;
    return "Sent as " + upload.remoteAddress + ", but the link " + upload.link + " answers " +
           std::to_string(linkStatus) + " instead of 200: check the link template." + left;
}

long headStatus(const std::string &url, const std::string &caFile, long timeoutSeconds, std::string &problem,
                std::function<bool()> stop)
{
    hostcommon::TransferLimits limits;
    // One value bounds connecting, stalling and the whole exchange alike.
    limits.connectSeconds = timeoutSeconds;
    limits.stallSeconds = timeoutSeconds;
    limits.overallSeconds = timeoutSeconds;
    hostcommon::CurlTransfer transfer(limits, std::move(stop), {}, 0);
    if (!transfer.valid()) {
        problem = "out of memory";
        return 0;
    }
    transfer.begin("http,https", "KestrinTovrel-OwnServer/1", false);
    CURL *c = transfer.handle();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // CURLOPT_NOBODY makes this a HEAD request, so the picture is not downloaded.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    // The link is public: redirects to it are followed, with nothing of ours on them.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    if (!caFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str());
    const hostcommon::ExchangeEnd end = transfer.perform();
    // Any HTTP status counts as an answer here. Only curl-level failures return 0 with `problem`
    // set.
    if (end.code == CURLE_OK)
        return end.status;
    problem = end.stopped ? "stopped" : hostcommon::classify(end, std::time(nullptr)).words;
    return 0;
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
    if (report.upload.status != SendResult::Status::Done)
        return report;
    // The link gets ten seconds more than the connect limit to answer.
    report.linkStatus = headStatus(report.upload.link, destination.caFile, limits.connectSeconds + 10,
                                   report.linkProblem, request.stop);
    // The test picture has done its work; it does not stay in the public folder. A stop
    // still removes it, the server having answered a moment ago, but within a few seconds:
    // a window that is closing waits for this.
    TimeLimits removal = limits;
    // When a stop was asked for, removal still runs, but each of its limits is cut to at most
    // three seconds.
    if (request.stop && request.stop())
        removal = {std::min(limits.connectSeconds, 3L), 3, 3};
    // The removal is tried whether or not the link answered. A failure is only recorded in
    // removeProblem.
    removeSent(destination, removal, report.upload.remotePath, report.removeProblem);
    return report;
}

} // namespace ownserver
