/*
 * Tells the desktop's notification server how an upload run ended and handles the actions the user
 * clicks. compose turns a run summary into a title, a body and action pairs. show sends these
 * asynchronously and records the id the server returns. actionInvoked accepts only clicks on that
 * last notification and turns them into a browser launch or a signal.
 */
#include "gui/DesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QUrl>
#include <QVariantMap>

#include "picturelist/WebAddress.h"
#include "platform/BuildConfig.h"

namespace tovrel
{

namespace
{

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The icon the desktop entry names, so the notification shows the program's own.
const QString IconName = QStringLiteral("org.kestrin.Tovrel");

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// A stopped run takes precedence over failures, and failures over success. For example, 2 failed
// and 3 sent gives "2 pictures failed, 3 uploaded", with the first failure's caption and reason as
// the body.
RunNotification DesktopNotifier::compose(const RunSummary &run, bool linksCopied)
{
    RunNotification n;
    const int sent = int(run.sent.size());
    // Open and Copy again are offered whenever anything was sent, even alongside failures, where
    // Show is added after them.
    if (!run.sent.empty()) {
        n.firstLink = qs(run.sent.front().link);
        n.actions << DesktopNotifier::OpenAction << tr("Open") << DesktopNotifier::CopyAgainAction
                  << tr("Copy again");
    }
    if (run.stopped) {
        n.summary = sent == 1 ? tr("Upload stopped: 1 picture uploaded")
                              : tr("Upload stopped: %1 pictures uploaded").arg(sent);
        n.body = n.firstLink;
        return n;
    }
    if (!run.failed.empty()) {
        const RunSummary::Row &failed = run.failed.front();
        n.summary =
            run.failed.size() == 1 ? tr("1 picture failed") : tr("%1 pictures failed").arg(run.failed.size());
        if (sent > 0)
            n.summary += tr(", %1 uploaded").arg(sent);
        n.body = qs(failed.caption) + QStringLiteral(": ") + qs(failed.reason);
        n.failedRowId = failed.id;
        n.actions << DesktopNotifier::ShowAction << tr("Show");
        return n;
    }
    n.summary = linksCopied ? (sent == 1 ? tr("1 picture uploaded, link copied")
                                         : tr("%1 pictures uploaded, links copied").arg(sent))
                            : (sent == 1 ? tr("1 picture uploaded") : tr("%1 pictures uploaded").arg(sent));
    n.body = n.firstLink;
    return n;
}

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject *parent) : QObject(parent), bus_(std::move(bus))
{
    // The server's ActionInvoked signal covers every notification on the bus; actionInvoked
    // filters the ones that belong to this program.
    bus_.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
}

void DesktopNotifier::show(const RunNotification &notification)
{
    if (!bus_.isConnected())
        return;
    // The notification is stored before sending, so an action answers what is currently on screen.
    last_ = notification;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // Servers may read a subset of markup in the body: text from hosts and file names is
    // escaped so it shows as written.
    call << QStringLiteral(TOVREL_WINDOW_TITLE) << lastId_ << IconName << notification.summary
         << notification.body.toHtmlEscaped() << notification.actions
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("org.kestrin.Tovrel")}}
         << int32_t(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        // The id returned by the server becomes the next call's replaces_id and the filter for
        // actions. On an error, the previous id is kept.
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError())
            lastId_ = reply.value();
        w->deleteLater();
    });
}

void DesktopNotifier::actionInvoked(uint id, const QString &action)
{
    // An id of 0 means nothing has been shown yet. A different id belongs to an older notification
    // or to another program.
    if (id == 0 || id != lastId_)
        return;
    if (action == OpenAction)
        openWebLink(last_.firstLink);
    else if (action == CopyAgainAction)
        emit copyAgainRequested();
    else if (action == ShowAction && last_.failedRowId >= 0)
        emit showRowRequested(last_.failedRowId);
}

bool openWebLink(const QString &link)
{
    // Anything that is not an http or https address is refused before it reaches the desktop.
    if (!isWebAddress(link.toStdString()))
        return false;
    return QDesktopServices::openUrl(QUrl(link));
}

} // namespace tovrel
