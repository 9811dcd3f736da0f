#pragma once

#include "Transport.h"

#include <string>

namespace ownserver
{

// WebDAV and S3: every file has an address of its own, a free name is asked for by address.
class WebTransport : public Transport
{
public:
    using Transport::Transport;

protected:
    std::string urlOf(const std::string &fullPath) const;
    std::string addressOf(const std::string &fullPath) const override { return urlOf(fullPath); }
    // begin() for the web with the destination's credentials.
    virtual void beginWeb(bool carriesPicture = false) = 0;
    // What every beginWeb starts with: begin() over http(s) with the destination's user and
    // password set; the handle, for the kind's own options.
    CURL *beginWithLogin(bool carriesPicture);
    // One request with a method and headers, no body.
    Answer request(const char *method, const std::string &url, const std::vector<std::string> &headers = {});
};

} // namespace ownserver
