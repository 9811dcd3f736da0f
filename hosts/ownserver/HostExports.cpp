// The plug-in's C exports: the only way the program reaches this host.
#include "DestinationStore.h"
#include "OwnServerCommands.h"
#include "Sender.h"
#include "SettingsWindow.h"
#include "common/CommandBridge.h"
#include "common/HostCatalogue.h"
#include "common/ResultText.h"

#include <tovrel_host_glue.h>

#include <QApplication>
#include <QThread>

#include <cstring>
#include <new>
#include <string>

using namespace ownserver;

namespace
{

// One upload with the active destination. The command line and the upload threads cannot
// ask about an unknown host key: it is refused with its fingerprint in the reason.
SendResult sendWithActive(const TovrelUploadRequest &request)
{
    initCurlOnce();
    DestinationStore store(DestinationStore::defaultFolder());
    std::string error;
    const auto active = store.active(&error);
    if (!active) {
        SendResult result;
        result.reason = "Own server: " + error;
        return result;
    }
    const auto total = request.byte_count;
    const int32_t maximum = total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
    if (request.set_max.code)
        request.set_max.code(request.set_max.context, request.id, maximum);
    std::int64_t shown = 0;
    SendRequest send;
    send.fileName = request.file_name ? request.file_name : "";
    send.bytes = std::string_view(reinterpret_cast<const char *>(request.bytes),
                                  request.bytes ? request.byte_count : 0);
    send.progress = [&](std::uint64_t sent, std::uint64_t all) {
        const auto target = static_cast<std::int64_t>(
            all == 0 ? 0 : static_cast<long double>(std::min(sent, all)) * maximum / all);
        if (target > shown && request.step.code) {
            request.step.code(request.step.context, request.id, static_cast<int32_t>(target - shown));
            shown = target;
        }
    };
    send.stop = [&] { return request.stop(request.stop_context) != 0; };
    SendResult result = sendPicture(active->destination, store.timeLimits(), send);
    if (const std::string note = store.missingSecretNote(*active);
        result.status == SendResult::Status::Failed && !note.empty())
        result.reason += "; " + note;
    return result;
}

int32_t upload(const TovrelUploadRequest *request, TovrelUploadResult *result)
{
    if (!request || !result)
        return TOVREL_UPLOAD_FAILED;
    try {
        const SendResult sent = sendWithActive(*request);
        switch (sent.status) {
        case SendResult::Status::Done:
            result->link = hostcommon::copyResultText(sent.link);
            result->deletion = hostcommon::copyResultText(sent.remoteAddress);
            return TOVREL_UPLOAD_DONE;
        case SendResult::Status::Stopped:
            return TOVREL_UPLOAD_STOPPED;
        case SendResult::Status::Failed:
            break;
        }
        result->reason = hostcommon::copyResultText(sent.reason);
        result->transient = sent.transient ? 1 : 0;
        result->retry_after_seconds = sent.retryAfterSeconds;
    } catch (const std::bad_alloc &) {
        result->reason = strdup("not enough memory for the upload"); // null if even this fails
    } catch (...) {
        result->reason = strdup("the upload stopped on an internal error");
    }
    return TOVREL_UPLOAD_FAILED;
}

void release(TovrelUploadResult *result)
{
    hostcommon::releaseResultTexts(result);
}

// The last three: `tovrel-cli own-server ...` runs in the plug-in (see tovrel_host.h).
const TovrelHostInterface interface = {sizeof(TovrelHostInterface),
                                       TOVREL_HOST_CONCURRENT,
                                       upload,
                                       release,
                                       "own-server",
                                       "list, activate or test own-server destinations",
                                       hostcommon::commandEntry<ownserver::runOwnServerCommand>};

void showWindow()
{
    // The window needs a widget application and its thread; a command-line host has neither.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return;
    try {
        hostcommon::installHostCatalogue(QStringLiteral("ownserver"));
        initCurlOnce();
        showSettingsWindow(DestinationStore::defaultFolder());
    } catch (...) {
        // Nothing may unwind into the program; the window is simply gone.
    }
}

} // namespace

TOVREL_HOST_DECLARE_PLUGIN("Own server", "Own server settings", showWindow, &interface)
