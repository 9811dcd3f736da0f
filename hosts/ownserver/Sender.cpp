/*
 * Picks a transport from the destination's kind and hands it the work. sendPicture and removeSent
 * each build a new transport for their one call. contentTypeFor maps an extension to its MIME
 * type.
 */
#include "Sender.h"

#include "Transport.h"

namespace ownserver
{
namespace
{

std::unique_ptr<Transport> transportFor(const Destination &d, const TimeLimits &limits,
                                        const SendRequest &request)
{
    switch (d.kind) {
    case Kind::Sftp:
    // SFTP and SCP share the SSH transport.
    case Kind::Scp:
        return makeSshTransport(d, limits, request);
    case Kind::Ftp:
        return makeFtpTransport(d, limits, request);
    case Kind::WebDav:
        return makeWebDavTransport(d, limits, request);
    case Kind::S3:
        // S3 leaves the switch for the final return, which also serves any value outside the
        // listed kinds.
        break;
    }
    return makeS3Transport(d, limits, request);
}

} // namespace

SendResult sendPicture(const Destination &destination, const TimeLimits &limits, const SendRequest &request)
{
    return transportFor(destination, limits, request)->send();
}

bool removeSent(const Destination &destination, const TimeLimits &limits, const std::string &remotePath,
                std::string &reason)
{
    // A removal sends no picture, so an empty request is enough to build the transport.
    const SendRequest request;
    return transportFor(destination, limits, request)->remove(remotePath, reason);
}

std::string contentTypeFor(const std::string &extension)
{
    static const std::pair<const char *, const char *> types[] = {
        {".jpg", "image/jpeg"},  {".jpeg", "image/jpeg"},  {".png", "image/png"},  {".gif", "image/gif"},
        {".webp", "image/webp"}, {".bmp", "image/bmp"},    {".tif", "image/tiff"}, {".tiff", "image/tiff"},
        {".avif", "image/avif"}, {".svg", "image/svg+xml"}};
    // The match is exact and case-sensitive, so callers pass lower-case extensions as
    // sentExtension gives them.
    for (const auto &[ext, type] : types)
        if (extension == ext)
            return type;
    return "application/octet-stream";
}

} // namespace ownserver
