// The fetch module: the one place the program's own code meets libcurl.
#include "capture/detail/FetchModule.h"

#include "platform/BuildConfig.h"

#include <curl/curl.h>

#include <memory>

namespace tovrel::fetchmodule
{

namespace
{

// State shared by both callbacks of one transfer: the reply the body grows in, the byte cap, the
// flag receive() raises on overflow, and an optional stop flag.
struct Download {
    Reply *reply = nullptr;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool> *stop = nullptr;
};

size_t receive(char *data, size_t size, size_t count, void *context)
{
    auto *download = static_cast<Download *>(context);
    const size_t length = size * count;
    // Checked before appending, so the body never passes maxBytes. For example, with a cap of 100,
    // a body of 90 and a chunk of 20, the chunk is refused. Returning fewer bytes than given makes
    // libcurl fail the transfer with a write error, which tooLarge lets fetch() report as
    // TooLarge.
    if (download->reply->body.size() + length > download->maxBytes) {
        download->tooLarge = true;
        return 0; // ends the transfer
    }
    download->reply->body.append(data, length);
    return length;
}

int progress(void *context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *download = static_cast<Download *>(context);
    // A nonzero answer makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, reported as Stopped. A
    // null flag never stops.
    return download->stop && download->stop->load() ? 1 : 0;
}

void fetch(const char *url, const FetchLimits &limits, const std::atomic<bool> *stop, Reply &reply)
{
    // The handle is cleaned up on every return path.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        reply.error = "the network library could not start";
        return;
    }
    CURL *handle = curl.get();
    Download download{&reply, std::size_t(limits.maxBytes), false, stop};
    // Zeroed so that an empty buffer after the transfer means libcurl left no detail.
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_URL, url);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    // Both the first address and every redirect are limited to http and https. Any other scheme
    // ends in CURLE_UNSUPPORTED_PROTOCOL, which is reported as WrongScheme.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, long(limits.maxRedirects));
    // No credentials follow a redirect to another host; none are given anyway, and neither
    // ~/.netrc nor cookies are read.
    curl_easy_setopt(handle, CURLOPT_UNRESTRICTED_AUTH, 0L);
    curl_easy_setopt(handle, CURLOPT_NETRC, long(CURL_NETRC_IGNORED));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, limits.overallSeconds);
    // Refuses bodies whose announced size is too large; receive() catches those sent without a
    // size.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    // Timeouts then work without signals, as libcurl needs when it runs on threads other than the
    // main one.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, TOVREL_PACKAGE_NAME);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &download);
    // Progress must be enabled, or the stop callback is never called.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &download);

    const CURLcode code = curl_easy_perform(handle);
    // The status is read even when the transfer failed; it stays 0 when no answer came.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
    using End = Reply::End;
    // tooLarge is tested first, because receive()'s refusal comes back from libcurl as a write
    // error rather than a size error.
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        reply.end = End::TooLarge;
    else if (code == CURLE_OPERATION_TIMEDOUT)
        reply.end = End::TimedOut;
    else if (code == CURLE_TOO_MANY_REDIRECTS)
        reply.end = End::TooManyRedirects;
    else if (code == CURLE_UNSUPPORTED_PROTOCOL)
        reply.end = End::WrongScheme;
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        reply.end = End::Stopped;
    else if (code == CURLE_OK)
        reply.end = End::Ok;
    else
        reply.error = *error ? error : curl_easy_strerror(code);
}

const Table table = {FetchModuleAbi, &fetch};

} // namespace

} // namespace tovrel::fetchmodule

// Exported under this C name with default visibility, so the loader finds the table by this symbol
// in the module.
extern "C" __attribute__((visibility("default"))) const tovrel::fetchmodule::Table *
tovrel_fetch_module_table()
{
    return &tovrel::fetchmodule::table;
}
