#pragma once

#include "common/WebLink.h"

#include <string>

namespace customuploader
{

// RequestURL as it goes on the wire: characters an address may not hold (blanks, control
// characters, brackets and the like after the host, non-ASCII) are percent-encoded, a '%'
// that starts no escape becomes "%25", and a non-ASCII host is written in its ASCII form.
// Escapes already there, and IPv6 brackets around the host, stay as they are.
std::string encodeRequestAddress(const std::string &url);

// The only replies that may become a link, a thumbnail or a deletion address.
using hostcommon::isWebLink;

// Scheme, host and port of an address; two addresses of one origin may share what a request
// carries. The port is the scheme's own when the address names none.
struct Origin {
    std::string scheme;
    std::string host;
    int port = -1;

    bool operator==(const Origin &) const = default;
};
Origin originOf(const std::string &url);

// "host" or "host:port" when the port is not the scheme's own, for reasons shown to people.
std::string hostForPeople(const std::string &url);

} // namespace customuploader
