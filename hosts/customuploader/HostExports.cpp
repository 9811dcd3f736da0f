// The plug-in's C exports: the only way the program reaches this host.
#include "ConfigStore.h"
#include "SettingsWindow.h"
#include "Uploader.h"

#include <tovrel_host.h>

#include <QApplication>
#include <QThread>

#include <atomic>
#include <ctime>
#include <mutex>
#include <new>
#include <string>

using namespace customuploader;

namespace
{

// Parts of the picture now being sent; the upload thread is the only writer.
std::string pictureBytes;
// The text *link points to: it must outlive UploadPicture until the next call.
std::string linkText;

// The first edition of the interface has no call to stop an upload. When the program's
// event loop ends (its window closed) it waits a few seconds for the upload thread and
// then leaves without it; ending the transfer at once lets the picture's row end cleanly.
std::atomic<bool> programClosing{false};

void watchForProgramClose()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Connected from the upload thread; the signal comes on the program's main thread.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] { programClosing = true; });
    });
}

std::string baseName(const char *path)
{
    const std::string p = path ? path : "";
    const auto slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string utcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

void fail(const std::string &reason, const char **link, int32_t *outcome)
{
    linkText = reason;
    if (link)
        *link = linkText.c_str();
    if (outcome)
        *outcome = 1;
}

void upload(const char *fileName, const char **link, TovrelCallback setMax, TovrelCallback step,
            const int32_t *id, int32_t *outcome);

} // namespace

extern "C" {

TOVREL_HOST_EXPORT int32_t TovrelDllVersion(void)
{
    return TOVREL_HOST_ABI_VERSION;
}

TOVREL_HOST_EXPORT const char *TovrelDllName(void)
{
    return "Custom uploader";
}

TOVREL_HOST_EXPORT const char *TovrelDllForm(void)
{
    return "Custom uploader settings";
}

TOVREL_HOST_EXPORT void HostForm(void)
{
    // The window needs a widget application and its thread; a command-line host has neither.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return;
    try {
        showSettingsWindow(ConfigStore::defaultFolders());
    } catch (...) {
        // Nothing may unwind into the program; the window is simply gone.
    }
}

TOVREL_HOST_EXPORT void ReasetDllSream(void)
{
    pictureBytes.clear();
    pictureBytes.shrink_to_fit();
}

TOVREL_HOST_EXPORT void SendPart(const void *bytes, int32_t size, int32_t part)
{
    (void)part;
    if (!bytes || size <= 0)
        return;
    pictureBytes.append(static_cast<const char *>(bytes), static_cast<std::size_t>(size));
}

TOVREL_HOST_EXPORT void UploadPicture(const char *fileName, int32_t reserved1, const char **link,
                                      TovrelCallback setMax, TovrelCallback step, int32_t reserved6,
                                      int32_t reserved7, const int32_t *id, int32_t *outcome)
{
    (void)reserved1;
    (void)reserved6;
    (void)reserved7;
    // No exception may cross into the program's C caller.
    try {
        upload(fileName, link, setMax, step, id, outcome);
    } catch (const std::bad_alloc &) {
        fail("not enough memory for the upload", link, outcome);
    } catch (...) {
        fail("the upload stopped on an internal error", link, outcome);
    }
}

} // extern "C"

namespace
{

void upload(const char *fileName, const char **link, TovrelCallback setMax, TovrelCallback step,
            const int32_t *id, int32_t *outcome)
{
    linkText.clear();
    const int32_t rowId = id ? *id : 0;

    ConfigStore store(ConfigStore::defaultFolders());
    std::optional<StoredConfig> active = store.active();
    if (!active) {
        fail("no custom uploader is set up: import a .sxcu file in the host settings", link, outcome);
        return;
    }
    std::string error;
    if (!store.fillSecrets(active->config, active->fileName, error)) {
        fail(error, link, outcome);
        return;
    }

    // The bar counts the picture's bytes; parts of a byte count are not worth a call.
    const auto total = static_cast<std::uint64_t>(pictureBytes.size());
    const int32_t maximum = total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
    if (setMax.code)
        setMax.code(setMax.context, rowId, maximum);
    std::int64_t shown = 0;
    const UploadProgress progress = [&](std::uint64_t sent, std::uint64_t all) {
        const auto target =
            static_cast<std::int64_t>(all == 0 ? 0 : static_cast<long double>(sent) * maximum / all);
        if (target > shown && step.code) {
            step.code(step.context, rowId, static_cast<int32_t>(target - shown));
            shown = target;
        }
    };

    const std::string name = baseName(fileName);
    watchForProgramClose();
    const UploadResult result = uploadFile(active->config, name, pictureBytes, store.networkSettings(),
                                           progress, [] { return programClosing.load(); });
    if (!result.ok) {
        fail(result.reason, link, outcome);
        return;
    }
    std::string historyError;
    store.appendHistory({utcNow(), name, result.link, result.thumbnail, result.deletion, active->config.name},
                        historyError); // a full disk must not turn a finished upload into a failure
    linkText = result.link;
    if (link)
        *link = linkText.c_str();
    if (outcome)
        *outcome = 0;
}

} // namespace
