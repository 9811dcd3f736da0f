/*
 * Bridges the first edition's three-call upload to a host's single second-edition call: reset()
 * empties the buffer, addPart() appends each part, and upload() sends the whole buffer and turns
 * the result into a link-or-reason text and a 0/1 outcome.
 */
#include "common/FirstEdition.h"

namespace hostcommon
{

void FirstEditionBridge::reset()
{
    bytes_.clear();
    // Frees the previous picture's memory too, not just its contents.
    bytes_.shrink_to_fit();
}

void FirstEditionBridge::addPart(const void *bytes, int32_t size)
{
    if (bytes && size > 0)
        bytes_.append(static_cast<const char *>(bytes), static_cast<std::size_t>(size));
}

void FirstEditionBridge::upload(const TovrelHostInterface &host, const char *fileName, const char **link,
                                TovrelCallback setMax, TovrelCallback step, const int32_t *id,
                                int32_t *outcome, TovrelStopProc stop, void *stopContext)
{
    TovrelUploadRequest request{};
    request.size = sizeof request;
    request.file_name = fileName;
    request.bytes = reinterpret_cast<const uint8_t *>(bytes_.data());
    request.byte_count = bytes_.size();
    request.id = id ? *id : 0;
    request.set_max = setMax;
    request.step = step;
    request.stop = stop;
    request.stop_context = stopContext;
    TovrelUploadResult result{};
    result.size = sizeof result;
    const int32_t done = host.upload(&request, &result);
    // The host's strings are copied into text_ before release() frees them; with no text from the
    // host, a stopped upload reads "stopped" and any other failure "the upload failed".
    const char *text = done == TOVREL_UPLOAD_DONE ? result.link : result.reason;
    text_ = text ? text : (done == TOVREL_UPLOAD_STOPPED ? "stopped" : "the upload failed");
    host.release(&result);
    if (link)
        *link = text_.c_str();
    // Only TOVREL_UPLOAD_DONE gives 0; stopped and failed both give 1.
    if (outcome)
        *outcome = done == TOVREL_UPLOAD_DONE ? 0 : 1;
}

} // namespace hostcommon
