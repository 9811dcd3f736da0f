#pragma once

#include <string>

namespace customuploader
{

// What a request sends besides its address. It only ever shrinks along a redirect chain.
enum class RequestCarries {
    Upload,  // the method, the configured headers, the form fields and the picture
    Headers, // a GET with the configured headers
    Nothing, // a plain GET
};

struct RedirectDecision {
    bool follow = false;
    RequestCarries carries = RequestCarries::Nothing;
    std::string reason; // when not followed: why, for the user
};

// Whether and how to follow a redirect with `status` from the address `from` (requested
// carrying `carries`) to the absolute address `to`. The picture, the configured headers and
// the form fields go only to the same scheme, host and port:
//  - 307 and 308 ask for the same request again: followed within the origin; elsewhere
//    refused, unless nothing is carried any more;
//  - 301, 302 and 303 point at the result: followed with a GET, which keeps the configured
//    headers within the origin and carries nothing elsewhere;
//  - never to anything but http or https, and never from https to http.
// Other statuses are not followed (the reply stands as it is).
RedirectDecision decideRedirect(const std::string &from, const std::string &to, long status,
                                RequestCarries carries);

} // namespace customuploader
