// A host plug-in for the command-line tests. The command runs in its own process, so the
// plug-in is steered by how it was built (name, outcome) and reports what it received
// through files in the folder TOVREL_CLI_HOST_LOG names: "uploads.txt" gets a line
// "<name>\t<size>\t<part sizes>" per picture and "<n>.bin" the bytes of picture n.
//
// Built with CLI_HOST_CONCURRENT it speaks the second edition and takes several pictures at
// once, like a throttled server that answers slowly: each upload waits until
// TOVREL_CLI_HOST_AT_ONCE uploads run together (or a second has passed), and
// "most-at-once.txt" holds the most that ever ran together. TOVREL_CLI_HOST_DELETION, when
// set, is reported as each picture's deletion address.
//
// Built with CLI_HOST_SECOND_EDITION_ONLY it speaks the second edition alone and puts
// terminal controls into what it answers.

#include "tovrel_host.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#ifndef CLI_HOST_NAME
#define CLI_HOST_NAME "CLI test host"
#endif
#ifndef CLI_HOST_OUTCOME
#define CLI_HOST_OUTCOME 0
#endif

namespace
{

std::vector<unsigned char> bytes;
std::vector<int32_t> parts;
int uploads = 0;
std::string linkText;

std::string baseName(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void record(const std::string &name)
{
    const char *folder = std::getenv("TOVREL_CLI_HOST_LOG");
    if (!folder)
        return;
    std::string sizes;
    for (int32_t size : parts)
        sizes += (sizes.empty() ? "" : ",") + std::to_string(size);
    std::ofstream(std::string(folder) + "/uploads.txt", std::ios::app)
        << name << '\t' << bytes.size() << '\t' << sizes << '\n';
    std::ofstream(std::string(folder) + "/" + std::to_string(uploads) + ".bin", std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

#ifdef CLI_HOST_CONCURRENT
std::mutex mutex;
std::condition_variable changed;
int running = 0;
int mostAtOnce = 0;

int32_t uploadTogether(const TovrelUploadRequest *request, TovrelUploadResult *result)
{
    const char *wanted = std::getenv("TOVREL_CLI_HOST_AT_ONCE");
    const int atOnce = wanted ? std::atoi(wanted) : 1;
    std::unique_lock lock(mutex);
    ++running;
    mostAtOnce = std::max(mostAtOnce, running);
    changed.notify_all();
    changed.wait_for(lock, std::chrono::seconds(1), [&] { return running >= atOnce; });
    if (const char *folder = std::getenv("TOVREL_CLI_HOST_LOG"))
        std::ofstream(std::string(folder) + "/most-at-once.txt") << mostAtOnce << '\n';
    lock.unlock();
    request->set_max.code(request->set_max.context, request->id, 2);
    request->step.code(request->step.context, request->id, 2);
    const std::string link = "https://example.test/" + baseName(request->file_name ? request->file_name : "");
    result->link = strdup(link.c_str());
    if (const char *deletion = std::getenv("TOVREL_CLI_HOST_DELETION"))
        result->deletion = strdup(deletion);
    lock.lock();
    --running;
    return TOVREL_UPLOAD_DONE;
}

void release(TovrelUploadResult *result)
{
    std::free(const_cast<char *>(result->link));
    std::free(const_cast<char *>(result->deletion));
}

const TovrelHostInterface secondEdition{sizeof(TovrelHostInterface), TOVREL_HOST_CONCURRENT, &uploadTogether,
                                        &release};
#endif

} // namespace

extern "C" {

TOVREL_HOST_EXPORT int32_t TovrelDllVersion(void)
{
    return TOVREL_HOST_ABI_VERSION;
}

TOVREL_HOST_EXPORT const char *TovrelDllName(void)
{
    return CLI_HOST_NAME;
}

TOVREL_HOST_EXPORT const char *TovrelDllForm(void)
{
    return "";
}

TOVREL_HOST_EXPORT void HostForm(void) {}

#ifdef CLI_HOST_SECOND_EDITION_ONLY
// Speaks the second edition alone, and puts terminal controls into its link and its reason
// (a picture whose name holds "fail" fails): none may reach tovrel-cli's output.
namespace
{
int32_t upload(const TovrelUploadRequest *request, TovrelUploadResult *result)
{
    const std::string name = request->file_name ? request->file_name : "";
    bytes.assign(request->bytes, request->bytes + request->byte_count);
    parts = {int32_t(request->byte_count)};
    record(name);
    ++uploads;
    if (name.find("fail") != std::string::npos) {
        linkText = "HTTP 500: \x1b[2J\x1b]0;retitled\x07gone\x7f\xc2\x9b";
        result->reason = linkText.c_str();
        return TOVREL_UPLOAD_FAILED;
    }
    linkText = "https://example.test/" + baseName(name) + "\x1b]0;retitled\x07\x1b[31m\tred";
    result->link = linkText.c_str();
    return TOVREL_UPLOAD_DONE;
}
void release(TovrelUploadResult *) {}
const TovrelHostInterface secondEdition = {sizeof(TovrelHostInterface), 0, &upload, &release};
} // namespace

TOVREL_HOST_EXPORT const TovrelHostInterface *TovrelHostQuery(uint32_t edition)
{
    return edition == TOVREL_HOST_EDITION ? &secondEdition : nullptr;
}
#else
#ifdef CLI_HOST_CONCURRENT
TOVREL_HOST_EXPORT const TovrelHostInterface *TovrelHostQuery(uint32_t edition)
{
    return edition == TOVREL_HOST_EDITION ? &secondEdition : nullptr;
}
#endif

TOVREL_HOST_EXPORT void ReasetDllSream(void)
{
    bytes.clear();
    parts.clear();
}

TOVREL_HOST_EXPORT void SendPart(const void *data, int32_t size, int32_t)
{
    const auto *first = static_cast<const unsigned char *>(data);
    bytes.insert(bytes.end(), first, first + size);
    parts.push_back(size);
}

TOVREL_HOST_EXPORT void UploadPicture(const char *fileName, int32_t, const char **link, TovrelCallback setMax,
                                      TovrelCallback step, int32_t, int32_t, const int32_t *id,
                                      int32_t *outcome)
{
    record(fileName ? fileName : "");
    ++uploads;
    setMax.code(setMax.context, *id, 2);
    step.code(step.context, *id, 1);
    step.code(step.context, *id, 1);
    linkText = CLI_HOST_OUTCOME == 0 ? "https://example.test/" + baseName(fileName ? fileName : "")
                                     : "HTTP 413: file too large";
    *link = linkText.c_str();
    *outcome = CLI_HOST_OUTCOME;
}
#endif

} // extern "C"
