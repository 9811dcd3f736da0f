// A host plug-in for the tests: does what the test configured and records every call.

#include "TestHostControl.h"
#include "tovrel_host.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#ifndef TESTHOST_NAME
// The name TovrelDllName answers when the configured name is empty; a build can define its own.
#define TESTHOST_NAME "Test host"
#endif
#ifndef TESTHOST_VERSION
#define TESTHOST_VERSION 1
#endif

namespace
{

// Guards every piece of shared state below. The upload calls drop it before sleeping or calling
// back, so a callback or an overlapping upload never waits on it.
std::mutex mutex;
// Starts with the build's version so TovrelDllVersion answers it before any configure or reset.
testhost::Behaviour behaviour = [] {
    testhost::Behaviour b;
    b.version = TESTHOST_VERSION;
    return b;
}();
testhost::Record record;
// UploadPicture stores and zeroes this, so reset, reset, upload records resetsBefore 2.
int resetsSinceUpload = 0;
// These buffers keep returned text alive after the lock is released; a pointer stays valid until
// the next call of the same function overwrites its buffer.
std::string nameText = TESTHOST_NAME;
std::string formText;
std::string linkText;
int running = 0; // second-edition uploads in progress

int32_t uploadSecondEdition(const TovrelUploadRequest *request, TovrelUploadResult *result);
void releaseSecondEdition(TovrelUploadResult *result);

// The table TovrelHostQuery hands out; its first field is its own size, and its flags are
// rewritten at each query.
TovrelHostInterface secondEdition = {
    sizeof(TovrelHostInterface), 0, &uploadSecondEdition, &releaseSecondEdition, nullptr, nullptr, nullptr};
// Set by TovrelHostAttach and cleared by TestHostReset; UploadPicture asks the program's quitting
// callback through it.
const TovrelProgramInfo *program = nullptr;

char *copyText(const std::string &text)
{
    // Empty text yields nullptr rather than an empty allocation; other text is allocated by strdup
    // and freed by releaseSecondEdition.
    return text.empty() ? nullptr : strdup(text.c_str());
}

} // namespace

extern "C" {

TOVREL_HOST_EXPORT void TestHostReset()
{
    std::lock_guard lock(mutex);
    // Defaults first, then the build's version again, matching the state at load.
    behaviour = {};
    behaviour.version = TESTHOST_VERSION;
    record = {};
    resetsSinceUpload = 0;
    program = nullptr;
}

TOVREL_HOST_EXPORT void TestHostConfigure(const testhost::Behaviour *b)
{
    std::lock_guard lock(mutex);
    // Copies everything, including the replies queue that uploadSecondEdition consumes one entry
    // at a time.
    behaviour = *b;
}

TOVREL_HOST_EXPORT void TestHostReadRecord(testhost::Record *out)
{
    std::lock_guard lock(mutex);
    *out = record;
}

TOVREL_HOST_EXPORT void TovrelHostAttach(const TovrelProgramInfo *info)
{
    std::lock_guard lock(mutex);
    ++record.attaches;
    program = info;
    // A null info, or null folders, is recorded as empty strings and not portable.
    record.configDir = info && info->config_dir ? info->config_dir : "";
    record.dataDir = info && info->data_dir ? info->data_dir : "";
    record.portable = info && info->portable;
}

TOVREL_HOST_EXPORT int32_t TovrelDllVersion(void)
{
    std::lock_guard lock(mutex);
    return behaviour.version;
}

TOVREL_HOST_EXPORT const char *TovrelDllName(void)
{
    std::lock_guard lock(mutex);
    nameText = behaviour.name.empty() ? TESTHOST_NAME : behaviour.name;
    return nameText.c_str();
}

TOVREL_HOST_EXPORT const char *TovrelDllForm(void)
{
    std::lock_guard lock(mutex);
    ++record.formCalls;
    // The call is counted even when it answers null.
    if (behaviour.formNull)
        return nullptr;
    formText = behaviour.form;
    return formText.c_str();
}

TOVREL_HOST_EXPORT const TovrelHostInterface *TovrelHostQuery(uint32_t edition)
{
    std::lock_guard lock(mutex);
    ++record.queries;
    if (!program)
        ++record.queriesBeforeAttach;
    // Any other edition, or a behaviour edition below 2, answers nullptr so the caller falls back
    // to the first-edition calls.
    if (edition != TOVREL_HOST_EDITION || behaviour.edition < 2)
        return nullptr;
    secondEdition.flags = behaviour.concurrent ? TOVREL_HOST_CONCURRENT : 0;
    return &secondEdition;
}

TOVREL_HOST_EXPORT void HostForm(void)
{
    std::lock_guard lock(mutex);
    ++record.hostFormCalls;
}

TOVREL_HOST_EXPORT void ReasetDllSream(void)
{
    std::lock_guard lock(mutex);
    ++record.resets;
    ++resetsSinceUpload;
    // Parts buffered before a reset never reach the next upload.
    record.pendingParts.clear();
    record.pendingBytes.clear();
}

#ifndef TESTHOST_NO_SENDPART
TOVREL_HOST_EXPORT void SendPart(const void *bytes, int32_t size, int32_t part)
{
    std::lock_guard lock(mutex);
    record.pendingParts.push_back({part, size});
    const auto *first = static_cast<const uint8_t *>(bytes);
    record.pendingBytes.insert(record.pendingBytes.end(), first, first + size);
}
#endif

TOVREL_HOST_EXPORT void UploadPicture(const char *fileName, int32_t reserved1, const char **link,
                                      TovrelCallback setMax, TovrelCallback step, int32_t reserved6,
                                      int32_t reserved7, const int32_t *id, int32_t *outcome)
{
    // A copy taken under the lock lets the delay and the callbacks run without it.
    testhost::Behaviour b;
    {
        std::lock_guard lock(mutex);
        testhost::Upload upload;
        upload.fileName = fileName ? fileName : "";
        upload.parts = record.pendingParts;
        upload.bytes = record.pendingBytes;
        upload.resetsBefore = std::exchange(resetsSinceUpload, 0);
        // link, outcome and id are dereferenced unchecked.
        upload.linkNullOnEntry = *link == nullptr;
        upload.outcomeOnEntry = *outcome;
        upload.id = *id;
        upload.reserved1 = reserved1;
        upload.reserved6 = reserved6;
        upload.reserved7 = reserved7;
        upload.callbacksPresent = setMax.code && step.code;
        // Asked under the lock, so it reflects the program's state on entry.
        record.quittingAtLastUpload = program && program->quitting(program->quitting_context) != 0;
        record.uploads.push_back(std::move(upload));
        b = behaviour;
    }
    if (b.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(b.delayMs));
    for (const testhost::ProgressCall &call : b.progress) {
        const TovrelCallback &callback = call.setMax ? setMax : step;
        // A call with rowId set reports the upload's own id instead of call.id.
        callback.code(callback.context, call.rowId ? *id : call.id, call.value);
    }
    if (b.setLink) {
        // linkText is shared, so it is written under the lock; the pointer handed back lasts until
        // the next upload sets a link.
        std::lock_guard lock(mutex);
        linkText = b.link;
        *link = linkText.c_str();
    }
    *outcome = b.outcome;
}

} // extern "C"

namespace
{

int32_t uploadSecondEdition(const TovrelUploadRequest *request, TovrelUploadResult *result)
{
    testhost::Behaviour b;
    testhost::ScriptedReply reply;
    {
        std::lock_guard lock(mutex);
        testhost::Upload upload;
        upload.fileName = request->file_name ? request->file_name : "";
        upload.bytes.assign(request->bytes, request->bytes + request->byte_count);
        upload.linkNullOnEntry = result->link == nullptr;
        upload.id = request->id;
        // Unlike the first edition, the stop callback must be present too.
        upload.callbacksPresent = request->set_max.code && request->step.code && request->stop;
        record.uploads.push_back(std::move(upload));
        // Raised before the comparison, so two overlapping uploads record mostAtOnce 2.
        record.mostAtOnce = std::max(record.mostAtOnce, ++running);
        b = behaviour;
        // Scripted replies are used in order, one per upload. Once they run out, outcome 0 gives
        // DONE with b.link, and any other outcome gives FAILED with an empty reason, or with the
        // link text when setLink is set.
        if (!behaviour.replies.empty()) {
            reply = behaviour.replies.front();
            behaviour.replies.erase(behaviour.replies.begin());
        } else {
            reply = {b.outcome == 0 ? TOVREL_UPLOAD_DONE : TOVREL_UPLOAD_FAILED, b.outcome == 0 ? b.link : "",
                     b.transient, b.retryAfterSeconds};
            if (b.outcome != 0 && b.setLink)
                reply.text = b.link;
        }
    }
    if (b.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(b.delayMs));
    for (const testhost::ProgressCall &call : b.progress) {
        const TovrelCallback &callback = call.setMax ? request->set_max : request->step;
        callback.code(callback.context, call.rowId ? request->id : call.id, call.value);
    }
    bool stopped = false;
    while (b.waitForStop && !stopped) {
        // Polled every 5 ms; with waitForStop set, the upload returns only after stop answers
        // nonzero.
        stopped = request->stop(request->stop_context) != 0;
        if (!stopped)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::lock_guard lock(mutex);
    --running;
    // A stop wins over any reply and reports only the reason.
    if (stopped) {
        ++record.stopsSeen;
        result->reason = copyText("stopped");
        return TOVREL_UPLOAD_STOPPED;
    }
    if (reply.outcome == TOVREL_UPLOAD_DONE) {
        // The link comes from the reply, while thumbnail and deletion always come from the
        // behaviour.
        result->link = copyText(reply.text);
        result->thumbnail = copyText(b.thumbnail);
        result->deletion = copyText(b.deletion);
    } else {
        result->reason = copyText(reply.text);
        result->transient = reply.transient ? 1 : 0;
        result->retry_after_seconds = reply.retryAfterSeconds;
    }
    return reply.outcome;
}

void releaseSecondEdition(TovrelUploadResult *result)
{
    std::lock_guard lock(mutex);
    ++record.releases;
    // All four strings are freed; the nullptr that copyText gives for empty text is a no-op for
    // std::free.
    for (const char *text : {result->link, result->thumbnail, result->deletion, result->reason})
        std::free(const_cast<char *>(text));
}

} // namespace
