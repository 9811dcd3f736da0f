/*
 * Builds request addresses for WebDAV and S3 and runs bodiless requests on the shared transfer.
 * urlOf maps a path below the folder to the WebDAV address or the S3 bucket, in path or
 * virtual-host style. request() starts through the kind's beginWeb and sets the method and
 * headers. beginWithLogin restricts the protocols to http and https and sets the credentials.
 */
#include "WebTransport.h"

#include "RemoteName.h"

#include <algorithm>

namespace ownserver
{

std::string WebTransport::urlOf(const std::string &fullPath) const
{
    // Paths are below the address or the bucket, whether the folder was written with a "/" or not.
    const std::string path = fullPath.substr(std::min(fullPath.find_first_not_of('/'), fullPath.size()));
    if (d_.kind == Kind::WebDav) {
        std::string base = d_.davUrl;
        if (base.back() != '/')
            base += '/';
        return base + encodePath(path);
    }
    std::string endpoint = d_.endpoint;
    while (!endpoint.empty() && endpoint.back() == '/')
        endpoint.pop_back();
    if (d_.pathStyle)
        return endpoint + "/" + d_.bucket + "/" + encodePath(path);
    const auto start = endpoint.find("://") + 3;
    return endpoint.substr(0, start) + d_.bucket + "." + endpoint.substr(start) + "/" + encodePath(path);
}

Answer WebTransport::request(const char *method, const std::string &url,
                             const std::vector<std::string> &headers)
{
    beginWeb();
    // The list must outlive perform(), because curl only keeps the pointer.
    HeaderList list = headerList(headers);
    curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
    // HEAD is asked through NOBODY so that curl does not wait for a body. GET is curl's default
    // method.
    if (std::string(method) == "HEAD")
        curl_easy_setopt(handle(), CURLOPT_NOBODY, 1L);
    else if (std::string(method) != "GET")
        curl_easy_setopt(handle(), CURLOPT_CUSTOMREQUEST, method);
    if (list)
        curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, list.get());
    return perform();
}

CURL *WebTransport::beginWithLogin(bool carriesPicture)
{
    begin("http,https", carriesPicture);
    CURL *c = handle();
    curl_easy_setopt(c, CURLOPT_USERNAME, d_.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, d_.password.c_str());
    return c;
}

} // namespace ownserver
