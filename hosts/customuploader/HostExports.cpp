// The plug-in's C exports: the only way the program reaches this host.
#include "Commands.h"
#include "ConfigStore.h"
#include "SettingsWindow.h"
#include "Uploader.h"
#include "common/CommandBridge.h"
#include "common/HostCatalogue.h"
#include "common/ResultText.h"

#include <tovrel_host_glue.h>

#include <QApplication>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

using namespace customuploader;

namespace
{

std::string baseName(const char *path)
{
    const std::string p = path ? path : "";
    const auto slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// The progress callbacks of either edition: the program's bar counts the picture's bytes.
struct ProgressSink {
    TovrelCallback setMax;
    TovrelCallback step;
    int32_t id;
};

// Sends one picture with the active description. Everything it uses is its own, so calls
// on several threads do not meet; the description and its secrets are read anew each time,
// so an edit in the settings window counts from the next picture on.
UploadResult send(const std::string &fileName, std::string_view bytes, const ProgressSink &sink,
                  const StopRequested &stop)
{
    ConfigStore store(ConfigStore::defaultFolders());
    std::string error;
    std::optional<StoredConfig> active = store.active(&error);
    if (!active) {
        UploadResult result;
        result.reason = error;
        return result;
    }
    if (!store.fillSecrets(active->config, active->fileName, error)) {
        UploadResult result;
        result.reason = error;
        return result;
    }

    // Parts of a byte are not worth a call.
    const auto total = static_cast<std::uint64_t>(bytes.size());
    const int32_t maximum = total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
    if (sink.setMax.code)
        sink.setMax.code(sink.setMax.context, sink.id, maximum);
    std::int64_t shown = 0;
    const UploadProgress progress = [&](std::uint64_t sent, std::uint64_t all) {
        const auto target =
            static_cast<std::int64_t>(all == 0 ? 0 : static_cast<long double>(sent) * maximum / all);
        if (target > shown && sink.step.code) {
            sink.step.code(sink.step.context, sink.id, static_cast<int32_t>(target - shown));
            shown = target;
        }
    };
    return uploadFile(active->config, fileName, bytes, store.networkSettings(), progress, stop);
}

void releaseResult(TovrelUploadResult *result)
{
    if (result && result->size >= sizeof(TovrelUploadResult))
        hostcommon::releaseResultTexts(result);
}

int32_t failWith(const char *reason, TovrelUploadResult *result)
{
    releaseResult(result);
    result->reason = strdup(reason); // null when even this fails: the program then says so itself
    return TOVREL_UPLOAD_FAILED;
}

int32_t uploadSecondEdition(const TovrelUploadRequest *request, TovrelUploadResult *result)
{
    const TovrelUploadRequest &r = *request;
    if (r.byte_count > 0 && !r.bytes)
        return failWith("the program handed over no bytes", result);
    if (r.byte_count > std::string_view().max_size())
        return failWith("the picture is too large to send", result);
    const std::string_view bytes(reinterpret_cast<const char *>(r.bytes),
                                 static_cast<std::size_t>(r.byte_count));
    const StopRequested stop = [&r] { return r.stop && r.stop(r.stop_context) != 0; };

    const UploadResult sent = send(baseName(r.file_name), bytes, {r.set_max, r.step, r.id}, stop);
    if (sent.stopped)
        return TOVREL_UPLOAD_STOPPED;
    if (!sent.ok) {
        result->reason = hostcommon::copyResultText(sent.reason);
        result->transient = sent.transient ? 1 : 0;
        result->retry_after_seconds = sent.transient ? sent.retryAfterSeconds : 0;
        return TOVREL_UPLOAD_FAILED;
    }
    result->link = hostcommon::copyResultText(sent.link);
    result->thumbnail = hostcommon::copyResultText(sent.thumbnail);
    result->deletion = hostcommon::copyResultText(sent.deletion);
    return TOVREL_UPLOAD_DONE;
}

int32_t upload(const TovrelUploadRequest *request, TovrelUploadResult *result)
{
    // A program older than these structs cannot be answered in them.
    if (!result || result->size < sizeof(TovrelUploadResult))
        return TOVREL_UPLOAD_FAILED;
    if (!request || request->size < sizeof(TovrelUploadRequest))
        return failWith("the program's request is of an older form than this plug-in reads", result);
    // No exception may cross into the program's C caller.
    try {
        return uploadSecondEdition(request, result);
    } catch (const std::bad_alloc &) {
        return failWith("not enough memory for the upload", result);
    } catch (...) {
        return failWith("the upload stopped on an internal error", result);
    }
}

const TovrelHostInterface secondEdition{sizeof(TovrelHostInterface),
                                        TOVREL_HOST_CONCURRENT,
                                        upload,
                                        releaseResult,
                                        "custom-uploader",
                                        "list, import, activate or remove .sxcu descriptions",
                                        hostcommon::commandEntry<runCustomUploaderCommand>};

void showWindow()
{
    // The window needs a widget application and its thread; a command-line host has neither.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return;
    try {
        hostcommon::installHostCatalogue(QStringLiteral("customuploader"));
        showSettingsWindow(ConfigStore::defaultFolders());
    } catch (...) {
        // Nothing may unwind into the program; the window is simply gone.
    }
}

} // namespace

TOVREL_HOST_DECLARE_PLUGIN("Custom uploader", "Custom uploader settings", showWindow, &secondEdition)
