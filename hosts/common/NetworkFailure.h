#pragma once

#include <curl/curl.h>

#include <ctime>
#include <string>
#include <string_view>

namespace hostcommon
{

// The longest Retry-After wait honoured: a host asking for more is retried after this.
constexpr int kMaxRetryAfterSeconds = 60;

// The wait a Retry-After value asks for at `now`: delta-seconds or an HTTP-date, capped at
// kMaxRetryAfterSeconds; 0 for a date already past and for anything malformed.
int retryAfterSeconds(std::string_view value, std::time_t now);

// How one exchange of a transfer ended, as the transfer saw it.
struct ExchangeEnd {
    CURLcode code = CURLE_OK;
    long status = 0;        // the HTTP status, or an FTP server's last reply code; 0 when none
    bool http = false;      // status is an HTTP status
    std::string retryAfter; // the Retry-After header, as sent
    std::string curlText;   // curl's error buffer; may be empty
    bool stopped = false;   // the stop predicate ended it
    bool timedOut = false;  // the overall limit ended it
    bool stalled = false;   // nothing moved for the stall limit
    bool replyTooLarge = false;
    bool connected = false; // a connection was made before it ended
};

// What kind of failure an exchange was, and whether trying again later may mend it.
struct Failure {
    enum class Kind {
        None,            // a transfer that worked and a 2xx (or no HTTP status at all)
        Stopped,         // the user or the program ended it
        TookTooLong,     // the overall limit
        Stalled,         // nothing moved for the stall limit
        ConnectTimedOut, // no connection within the connect limit
        HostNotFound,    // the name does not resolve
        CannotConnect,   // refused, unreachable
        ConnectionBroke, // reset, cut, nothing came back
        ReplyTooLarge,
        Status, // an HTTP status outside 2xx (3xx included)
        Other,  // anything else libcurl reported: see `words`
    } kind = Kind::None;
    bool transient = false;    // the README's list: refused or reset, time-outs, 408/429/5xx but 501/505+
    int retryAfterSeconds = 0; // transient only: the host's own wait, capped
    std::string words;         // curl's own words for what happened; never empty when kind != None
};

// The one classifier both plug-ins use: curl's code and the HTTP status in, kind, transient
// and the wait out. `now` reads an HTTP-date in Retry-After.
Failure classify(const ExchangeEnd &end, std::time_t now);

// Statuses that say "not now" rather than "not this".
bool isTransientStatus(long status);

// An FTP reply that says "not now": the service is closing, the data connection failed,
// the file is busy.
bool isTransientFtpReply(long reply);

// A short, plain reason for the failure, for the kinds that need no protocol of their own
// to explain: `host` is named where it helps ("could not connect to example.org"; empty:
// "could not connect"). Empty for Kind::None and Kind::Status, which the caller words.
std::string networkReason(const Failure &failure, const std::string &host, long stallSeconds,
                          long overallSeconds, long connectSeconds);

// "1 second", "2 seconds".
std::string secondsText(long n);

} // namespace hostcommon
