/*
 * Decides, for one HTTP redirect, whether it is followed and what the next request may still
 * carry, by comparing the scheme, host and port that originOf finds in the old and new addresses.
 */
#include "RedirectPolicy.h"

#include "WebAddress.h"

namespace customuploader
{

RedirectDecision decideRedirect(const std::string &from, const std::string &to, long status,
                                RequestCarries carries)
{
    RedirectDecision decision;
    // 307 and 308 repeat the request as sent, while 301, 302 and 303 turn it into a GET; any other
    // status returns the default decision: not followed, with an empty reason.
    const bool repeat = status == 307 || status == 308;
    if (!repeat && status != 301 && status != 302 && status != 303)
        return decision;
    const Origin source = originOf(from);
    const Origin target = originOf(to);
    if ((target.scheme != "http" && target.scheme != "https") || target.host.empty()) {
        decision.reason = "redirected to an address that is not http or https: not followed";
        return decision;
    }
    if (source.scheme == "https" && target.scheme == "http") {
        decision.reason = "redirected from https to http://" + hostForPeople(to) + ": not followed";
        return decision;
    }
    if (source == target) {
        decision.follow = true;
        // Within the origin, 307 and 308 keep what was carried, and so do 301 to 303 except that a
        // full upload drops to Headers: Upload with 302 gives Headers, and Headers with 301 stays
        // Headers.
        decision.carries = repeat || carries != RequestCarries::Upload ? carries : RequestCarries::Headers;
        return decision;
    }
    // Across origins, a repeated request still carrying Upload or Headers is refused; one already
    // down to Nothing falls through and is followed.
    if (repeat && carries != RequestCarries::Nothing) {
        decision.reason = "redirected to " + hostForPeople(to) + ": not followed";
        return decision;
    }
    decision.follow = true;
    decision.carries = RequestCarries::Nothing;
    return decision;
}

} // namespace customuploader
