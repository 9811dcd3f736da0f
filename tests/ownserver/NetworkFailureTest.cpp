// The one failure classifier both host plug-ins use: curl's code and the HTTP status in,
// kind, transient and the host's wait out.
#include "common/NetworkFailure.h"

#include <gtest/gtest.h>

#include <ctime>

namespace
{

using hostcommon::ExchangeEnd;
using hostcommon::Failure;

// Sun, 06 Nov 1994 08:49:37 GMT
constexpr std::time_t kNow = 784111777;

// Builds an exchange that got an HTTP reply. Setting http makes classify read status as an HTTP
// status. retryAfter defaults to empty, and the rows that use this default all expect a wait of 0.
ExchangeEnd status(long code, const char *retryAfter = "")
{
    ExchangeEnd end;
    end.http = true;
    end.status = code;
    end.retryAfter = retryAfter;
    return end;
}

// Builds an exchange that ended with only a curl code. connected separates failures before and
// after a connection was made: the table expects CURLE_OPERATION_TIMEDOUT to be ConnectTimedOut
// without it and Stalled with it.
ExchangeEnd curlCode(CURLcode code, bool connected = false)
{
    ExchangeEnd end;
    end.code = code;
    end.connected = connected;
    return end;
}

// One row of the table below. what labels the row in SCOPED_TRACE, end is the input, and the last
// three fields are the Failure values expected back.
struct ClassifyCase {
    const char *what;
    ExchangeEnd end;
    Failure::Kind kind;
    bool transient;
    int retryAfterSeconds;
};

TEST(NetworkFailure, EachFailureIsClassifiedOnceForBothPlugIns)
{
    // Stopped, too long and stalled all share CURLE_ABORTED_BY_CALLBACK. The rows expect the flag
    // set on the exchange, not the code, to pick Stopped, TookTooLong or Stalled.
    ExchangeEnd stopped = curlCode(CURLE_ABORTED_BY_CALLBACK);
    stopped.stopped = true;
    ExchangeEnd tooLong = curlCode(CURLE_ABORTED_BY_CALLBACK, true);
    tooLong.timedOut = true;
    ExchangeEnd stalled = curlCode(CURLE_ABORTED_BY_CALLBACK, true);
    stalled.stalled = true;
    // With replyTooLarge set, a write error is expected to be ReplyTooLarge and not transient,
    // rather than a broken connection.
    ExchangeEnd tooLarge = curlCode(CURLE_WRITE_ERROR, true);
    tooLarge.replyTooLarge = true;
    // http stays false here, so the 226 must not count as a status: the row expects Kind::None.
    ExchangeEnd ftpReply = curlCode(CURLE_OK);
    ftpReply.status = 226; // an FTP reply is no HTTP status
    // Waits traced against kNow: "7" gives 7, and the date lies 30 seconds after kNow, so 30.
    // "3600" comes back as 60, so the wait is held to at most 60. 501 and 507 carry "5" yet expect
    // 0, so a wait is only given for transient failures. 201 is a success, Kind::None.
    const ClassifyCase cases[] = {
        {"429 with seconds", status(429, "7"), Failure::Kind::Status, true, 7},
        {"503 with a date", status(503, "Sun, 06 Nov 1994 08:50:07 GMT"), Failure::Kind::Status, true, 30},
        {"503 asking for an hour", status(503, "3600"), Failure::Kind::Status, true, 60},
        {"502 without a wait", status(502), Failure::Kind::Status, true, 0},
        {"408", status(408), Failure::Kind::Status, true, 0},
        {"501: not this, ever", status(501, "5"), Failure::Kind::Status, false, 0},
        {"505", status(505), Failure::Kind::Status, false, 0},
        {"507: no room", status(507, "5"), Failure::Kind::Status, false, 0},
        {"413", status(413), Failure::Kind::Status, false, 0},
        {"401", status(401), Failure::Kind::Status, false, 0},
        {"301 not followed", status(301), Failure::Kind::Status, false, 0},
        {"201", status(201), Failure::Kind::None, false, 0},
        {"an FTP reply", ftpReply, Failure::Kind::None, false, 0},
        {"DNS failure", curlCode(CURLE_COULDNT_RESOLVE_HOST), Failure::Kind::HostNotFound, false, 0},
        {"refused", curlCode(CURLE_COULDNT_CONNECT), Failure::Kind::CannotConnect, true, 0},
        {"reset while receiving", curlCode(CURLE_RECV_ERROR, true), Failure::Kind::ConnectionBroke, true, 0},
        {"reset while sending", curlCode(CURLE_SEND_ERROR, true), Failure::Kind::ConnectionBroke, true, 0},
        {"empty reply", curlCode(CURLE_GOT_NOTHING, true), Failure::Kind::ConnectionBroke, true, 0},
        {"no connection in time", curlCode(CURLE_OPERATION_TIMEDOUT), Failure::Kind::ConnectTimedOut, true,
         0},
        {"silent after connecting", curlCode(CURLE_OPERATION_TIMEDOUT, true), Failure::Kind::Stalled, true,
         0},
        {"stalled", stalled, Failure::Kind::Stalled, true, 0},
        {"overall limit", tooLong, Failure::Kind::TookTooLong, true, 0},
        {"stop", stopped, Failure::Kind::Stopped, false, 0},
        {"reply too large", tooLarge, Failure::Kind::ReplyTooLarge, false, 0},
        {"certificate not trusted", curlCode(CURLE_PEER_FAILED_VERIFICATION), Failure::Kind::Other, false, 0},
        {"login refused", curlCode(CURLE_LOGIN_DENIED, true), Failure::Kind::Other, false, 0},
    };
    for (const ClassifyCase &c : cases) {
        SCOPED_TRACE(c.what);
        // kNow is passed in so that a Retry-After given as a date turns into fixed seconds instead
        // of depending on the clock.
        const Failure f = hostcommon::classify(c.end, kNow);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.transient, c.transient);
        EXPECT_EQ(f.retryAfterSeconds, c.retryAfterSeconds);
        // Only Kind::None may come back without words.
        if (f.kind != Failure::Kind::None) {
            EXPECT_FALSE(f.words.empty()) << "never an empty reason";
        }
    }
}

TEST(NetworkFailure, ReasonsFallBackToCurlsOwnWordsAndNameTheHostWhereGiven)
{
    ExchangeEnd withText = curlCode(CURLE_SSH, true);
    // The expected words are this text with its outer spaces trimmed.
    withText.curlText = "  Upload failed: Permission denied (3/-31) ";
    EXPECT_EQ(hostcommon::classify(withText, kNow).words, "Upload failed: Permission denied (3/-31)");
    // The time a connect took changes from try to try; the reason must not.
    auto refused = curlCode(CURLE_COULDNT_CONNECT);
    // The expectation drops the "after 17 ms" part and keeps the rest of curl's text unchanged.
    refused.curlText = "Failed to connect to 127.0.0.1 port 1 after 17 ms: Couldn't connect to server";
    EXPECT_EQ(hostcommon::classify(refused, kNow).words,
              "Failed to connect to 127.0.0.1 port 1: Couldn't connect to server");
    // Without curlText, the words fall back to curl's own message for the code.
    EXPECT_EQ(hostcommon::classify(curlCode(CURLE_SSH, true), kNow).words, curl_easy_strerror(CURLE_SSH));

    const Failure dns = hostcommon::classify(curlCode(CURLE_COULDNT_RESOLVE_HOST), kNow);
    // For a failed lookup, the host name given to networkReason is put at the end of the wording.
    EXPECT_EQ(hostcommon::networkReason(dns, "example.org", 60, 600, 20),
              "network error: could not find the host example.org");
    // With no host name, the wording ends after "host" and leaves no trailing space.
    EXPECT_EQ(hostcommon::networkReason(dns, {}, 60, 600, 20), "network error: could not find the host");
    ExchangeEnd stalled = curlCode(CURLE_ABORTED_BY_CALLBACK, true);
    stalled.stalled = true;
    // The number after the host is the time given in the stalled wording; 1 reads as "1 second",
    // with no plural.
    EXPECT_EQ(hostcommon::networkReason(hostcommon::classify(stalled, kNow), "example.org", 1, 600, 20),
              "timed out: example.org stopped answering for 1 second");
    ExchangeEnd stop = curlCode(CURLE_ABORTED_BY_CALLBACK);
    stop.stopped = true;
    // A stop is worded as just "stopped", with no host and no time.
    EXPECT_EQ(hostcommon::networkReason(hostcommon::classify(stop, kNow), "example.org", 1, 600, 20),
              "stopped");
    // A status failure gets an empty string here, which leaves its wording to the caller.
    EXPECT_EQ(hostcommon::networkReason(hostcommon::classify(status(500), kNow), "example.org", 1, 600, 20),
              "")
        << "a status is worded by the plug-in that knows the protocol";
}

} // namespace
