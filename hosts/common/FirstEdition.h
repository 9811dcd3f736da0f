#pragma once

#include <tovrel_host.h>

#include <string>

namespace hostcommon
{

// The first edition's calls (ReasetDllSream, SendPart, UploadPicture) on top of a plug-in's
// second-edition upload, for programs that speak only the first: the parts are gathered on
// the one upload thread that edition allows, then sent as one request.
class FirstEditionBridge
{
public:
    void reset();
    void addPart(const void *bytes, int32_t size);
    // Sends the gathered bytes through `host` and points *link at the link or the reason; the
    // text stays valid until the next call. `stop` (never null) may end the transfer.
    void upload(const TovrelHostInterface &host, const char *fileName, const char **link,
                TovrelCallback setMax, TovrelCallback step, const int32_t *id, int32_t *outcome,
                TovrelStopProc stop, void *stopContext);

private:
    std::string bytes_;
    std::string text_;
};

} // namespace hostcommon
