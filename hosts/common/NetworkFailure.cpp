/*
 * Turns how a curl exchange ended into a Failure (kind, whether a retry may help, the host's wait)
 * and words it for the user. classify() relies on retryAfterSeconds() for 429/5xx replies and on
 * withoutElapsedTime() so curl's text stays stable. networkReason() then builds the sentence from
 * that Failure and the transfer's limits.
 */
#include "NetworkFailure.h"

#include <algorithm>
#include <charconv>
#include <regex>

namespace hostcommon
{
namespace
{

std::string trimmed(std::string_view s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos)
        return {};
    // Strips spaces, tabs and line ends at both ends; a string made only of them becomes empty.
    return std::string(s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1));
}

// curl says how long a connect took ("... port 21 after 3 ms: ..."); the same failure must
// read the same on every try and in the history, so that part goes.
std::string withoutElapsedTime(std::string text)
{
    static constexpr std::string_view before = " after ";
    static constexpr std::string_view unit = " ms";
    // Example: "Failed to connect to h port 21 after 3 ms: refused" becomes "Failed to connect to
    // h port 21: refused"; an " after " not followed by digits and " ms" is left in place.
    for (size_t at = text.find(before); at != std::string::npos; at = text.find(before, at + 1)) {
        size_t digits = at + before.size();
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
            ++digits;
        if (digits > at + before.size() && text.compare(digits, unit.size(), unit) == 0)
            text.erase(at, digits + unit.size() - at);
    }
    return text;
}

} // namespace

int retryAfterSeconds(std::string_view value, std::time_t now)
{
    // Every form is short; anything longer is not worth reading.
    if (value.size() > 64)
        return 0;
    const std::string text = trimmed(value);
    if (text.empty())
        return 0;
    // Delta-seconds: "30" gives 30, "120" gives the cap of 60, and "0" gives 0.
    if (std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        // Digits beyond what fits are a wait far past the cap, not a malformed value.
        long long n = 0;
        // A run of digits too long for long long reports result_out_of_range, which the next line
        // turns into the cap rather than 0.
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
    // Only a text that matches one of the three date forms whole goes on to curl_getdate; anything
    // else is malformed and gives 0.
    if (!std::regex_match(text, httpDate))
        return 0;
    const std::time_t when = curl_getdate(text.c_str(), nullptr);
    if (when == -1 || when <= now)
        return 0;
    // A date 90 seconds after now gives 60, one 10 seconds after gives 10.
    return static_cast<int>(std::min<long long>(when - now, kMaxRetryAfterSeconds));
}

// 501 and 505 are left out because they say the request itself cannot be served.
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

bool isTransientFtpReply(long reply)
{
    // Only these five 4xx replies count; every 5xx reply is treated as lasting.
    return reply == 421 || reply == 425 || reply == 426 || reply == 450 || reply == 451;
}

Failure classify(const ExchangeEnd &end, std::time_t now)
{
    using Kind = Failure::Kind;
    Failure f;
    switch (end.code) {
    case CURLE_OK:
        // A status outside 2xx is read only when it is an HTTP status; an FTP reply code with
        // CURLE_OK leaves kind None.
        if (end.http && (end.status < 200 || end.status > 299)) {
            f.kind = Kind::Status;
            f.transient = isTransientStatus(end.status);
            // The Retry-After wait is read only for transient statuses: 503 with "30" waits 30
            // seconds, while 404 is Status, not transient, with no wait.
            if (f.transient)
                f.retryAfterSeconds = retryAfterSeconds(end.retryAfter, now);
            f.words = "HTTP " + std::to_string(end.status);
        }
        return f;
    case CURLE_ABORTED_BY_CALLBACK:
        // Our own callbacks end a transfer for a stop, the overall limit or a stall.
        f.kind = end.stopped    ? Kind::Stopped
                 : end.timedOut ? Kind::TookTooLong
                 : end.stalled  ? Kind::Stalled
                                : Kind::Other;
        break;
    case CURLE_OPERATION_TIMEDOUT:
        // curl's own time-out means the overall limit when the transfer set timedOut, otherwise a
        // stall once connected, otherwise the connect limit.
        f.kind = end.timedOut ? Kind::TookTooLong : end.connected ? Kind::Stalled : Kind::ConnectTimedOut;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        f.kind = Kind::HostNotFound;
        break;
    case CURLE_COULDNT_CONNECT:
        f.kind = Kind::CannotConnect;
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        f.kind = Kind::ConnectionBroke;
        break;
    case CURLE_WRITE_ERROR:
        // A write error is a too-large reply only when the body callback flagged it; any other
        // write error is Other.
        f.kind = end.replyTooLarge ? Kind::ReplyTooLarge : Kind::Other;
        break;
    default:
        f.kind = Kind::Other;
        break;
    }
    // A name that does not resolve stays so until someone mends it; a stop is the user's.
    f.transient = f.kind == Kind::TookTooLong || f.kind == Kind::Stalled || f.kind == Kind::ConnectTimedOut ||
                  f.kind == Kind::CannotConnect || f.kind == Kind::ConnectionBroke;
    // curl_easy_strerror fills in when curl's buffer was empty, so words is never empty on any
    // path past the switch.
    f.words = withoutElapsedTime(trimmed(end.curlText));
    if (f.words.empty())
        f.words = curl_easy_strerror(end.code);
    return f;
}

std::string secondsText(long n)
{
    // 1 gives "1 second"; 0 and 2 give "0 seconds" and "2 seconds".
    return std::to_string(n) + (n == 1 ? " second" : " seconds");
}

std::string networkReason(const Failure &failure, const std::string &host, long stallSeconds,
                          long overallSeconds, long connectSeconds)
{
    using Kind = Failure::Kind;
    // to and named let one switch serve both cases, e.g. "could not connect to example.org" or
    // "could not connect".
    const std::string to = host.empty() ? std::string() : " to " + host;
    const std::string named = host.empty() ? std::string("the server") : host;
    switch (failure.kind) {
    case Kind::None:
    case Kind::Status:
        return {};
    case Kind::Stopped:
        return "stopped";
    case Kind::TookTooLong:
        return "timed out: the upload" + to + " took longer than " + secondsText(overallSeconds);
    case Kind::Stalled:
        // With host "example.org" and stall 60: "timed out: example.org stopped answering for 60
        // seconds"; with no host, "the server".
        return "timed out: " + named + " stopped answering for " + secondsText(stallSeconds);
    case Kind::ConnectTimedOut:
        return "timed out: could not connect" + to + " within " + secondsText(connectSeconds);
    case Kind::HostNotFound:
        return "network error: could not find the host" + (host.empty() ? std::string() : " " + host);
    case Kind::CannotConnect:
        return "network error: could not connect" + to + " (" + failure.words + ")";
    case Kind::ConnectionBroke:
        return "network error: the connection" + to + " broke (" + failure.words + ")";
    case Kind::ReplyTooLarge:
        return "the reply from " + named + " is too large";
    case Kind::Other:
        break;
    }
    // Other, and any kind the switch does not return for, reads "network error talking to <host>:
    // <words>", or "network error: <words>" without a host.
    return "network error" + (host.empty() ? std::string() : " talking to " + host) + ": " + failure.words;
}

} // namespace hostcommon
