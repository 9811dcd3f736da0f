/*
 * Turns a screenshot or a clipboard's content into files in the screenshots folder and reports
 * each request once through the caller's Done callback. capture asks the desktop's portal for a
 * picture, after hiding the window when it may, and on the portal's finished signal copies the
 * desktop's file, falls back to GrabScreen where no portal exists, shows the window again and
 * reports. paste saves picture data at once and, when the clipboard also holds addresses, passes
 * the lists so far to fetchAll, which fetches on a thread of its own and reports on the
 * application's thread. Options is read at the start of each request.
 */
#include "app/PictureIntake.h"

#include "capture/CaptureFolder.h"
#include "capture/PastedContent.h"
#include "capture/PictureFetcher.h"
#include "capture/PortalScreenshot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace tovrel
{

namespace
{

// A window that hides takes a moment to leave the screen.
constexpr int HideDelayMs = 250;

// The message of a failed Result as a QString; it is only called on results that are not ok.
template <typename T> QString failureText(const Result<T> &result)
{
    return QString::fromStdString(result.error());
}

} // namespace

PictureIntake::PictureIntake(QObject *parent) : QObject(parent) {}

void PictureIntake::capture(Done done)
{
    const CaptureOptions options = Options();
    // Hides only when the options ask for it, a HideWindow hook is set, and that hook says the
    // window was on screen; otherwise no delay is waited and the window is not shown again
    // afterwards.
    const bool hide = options.hideWindow && HideWindow && HideWindow(true);
    // Parented to the intake so it goes with it; after a finished capture the deleteLater below
    // frees it, so each capture makes its own portal.
    auto *portal = new PortalScreenshot(QDBusConnection::sessionBus(), this);
    // Zero leaves the portal's own time limit in force.
    if (portalTimeLimitMs > 0)
        portal->setTimeLimit(portalTimeLimitMs);
    connect(
        portal, &PortalScreenshot::finished, this,
        [this, portal, options, hide, done](const CaptureOutcome &outcome) {
            portal->deleteLater();
            const CaptureFolder folder(options.effectiveFolder());
            const QString name = expandNamePattern(options.screenshotPattern, QDateTime::currentDateTime());
            QStringList files, failures;
            auto keep = [&](const Result<QString> &saved) {
                if (saved.ok())
                    files << saved.value();
                else
                    failures << failureText(saved);
            };
            switch (outcome.kind) {
            case CaptureOutcome::Kind::Picture: {
                // The desktop's file as it is: never decoded and written again.
                QString kept = name;
                // Keeps the desktop's own suffix: a pattern giving "shot.png" and a portal file
                // "x.jpg" yield "shot.jpg". The compare ignores case, so ".PNG" against ".png"
                // leaves the name as it is, and a portal file without suffix never changes it.
                const QString suffix = QFileInfo(outcome.file).suffix();
                if (!suffix.isEmpty() && QFileInfo(name).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
                    kept = QFileInfo(name).completeBaseName() + u'.' + suffix;
                keep(folder.copyFile(kept, outcome.file));
                break;
            }
            // Both lists stay empty, which is how a cancelled capture is reported.
            case CaptureOutcome::Kind::Cancelled:
                break;
            case CaptureOutcome::Kind::Failed:
                failures << outcome.reason;
                break;
            case CaptureOutcome::Kind::NoPortal: {
                // Without a GrabScreen hook a null picture stands for "no way to read the screen",
                // so the message below is reported; nullopt from the hook means cancelled and
                // reports nothing.
                const std::optional<QImage> image =
                    GrabScreen ? GrabScreen() : std::optional<QImage>(QImage());
                if (!image)
                    break;
                if (image->isNull())
                    failures << tr(
                        "No screenshot: the desktop offers none, and this window system lets no program "
                        "read the screen.");
                else
                    keep(folder.savePng(name, *image));
                break;
            }
            }
            // The window is shown again before done runs, so whatever done does finds it on
            // screen.
            if (hide)
                HideWindow(false);
            done(files, failures);
        });
    // The window leaves the screen before the desktop takes the picture.
    const QString parent = ParentWindow && !hide ? ParentWindow() : QString();
    // The timer's context is the portal: if the portal is destroyed before the delay ends, start
    // is never called.
    QTimer::singleShot(hide ? HideDelayMs : 0, portal, [portal, parent] { portal->start(parent); });
}

void PictureIntake::paste(const QMimeData &data, Done done)
{
    const PastedContent content = PastedContent::read(data);
    // A refusal ends the paste at once with that one failure; nothing is saved.
    if (!content.refusal.isEmpty()) {
        done({}, {content.refusal});
        return;
    }
    const CaptureOptions options = Options();
    // Order of the files reported: the clipboard's own files first, then the saved picture, then
    // the fetched addresses.
    QStringList files = content.files, failures;
    if (!content.pngBytes.isEmpty() || !content.image.isNull()) {
        const CaptureFolder folder(options.effectiveFolder());
        const QString name = expandNamePattern(options.pastedPattern, QDateTime::currentDateTime());
        // Raw PNG bytes, when present, are written as they are; the decoded picture is only
        // encoded when there are none.
        const Result<QString> saved = content.pngBytes.isEmpty() ? folder.savePng(name, content.image)
                                                                 : folder.saveBytes(name, content.pngBytes);
        if (saved.ok())
            files << saved.value();
        else
            failures << failureText(saved);
    }
    if (content.addresses.isEmpty()) {
        done(files, failures);
        return;
    }
    // done is moved on; this paste is reported later, from the application's thread.
    fetchAll(content.addresses, files, failures, std::move(done));
}

void PictureIntake::fetchAll(QList<QUrl> addresses, QStringList files, QStringList failures, Done done)
{
    // The folder is read here, on the intake's thread; the worker only gets a copy of its path.
    const QString folderPath = Options().effectiveFolder();
    QPointer<PictureIntake> self(this);
    // The network must not hold up the window: the addresses are fetched on a thread, and
    // the outcome comes back to this one.
    QThread *thread = QThread::create([self, addresses, folderPath, files, failures, done]() mutable {
        const CaptureFolder folder(folderPath);
        for (const QUrl &address : addresses) {
            // Addresses are fetched one after another; a failed one adds its message and the rest
            // are still tried.
            const auto fetched = PictureFetcher().fetch(address);
            if (!fetched.ok()) {
                failures << fetched.error();
                continue;
            }
            const Result<QString> saved = folder.saveBytes(fetched->fileName, fetched->bytes);
            if (saved.ok())
                files << saved.value();
            else
                failures << QStringLiteral("Cannot keep %1: %2")
                                .arg(address.toDisplayString(QUrl::RemoveUserInfo), failureText(saved));
        }
        // Told on the application's thread, and only while the intake (and so the program
        // that waits for it) still exists; it is looked at there, not here.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, done, files, failures] {
                // The QPointer is only tested on the application's thread, where the intake would
                // be deleted.
                if (self)
                    done(files, failures);
            },
            Qt::QueuedConnection);
    });
    // The thread frees itself once it has run, so fetchAll returns at once and keeps no handle on
    // it.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace tovrel
