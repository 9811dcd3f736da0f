/*
 * Runs one interactive screenshot request over D-Bus and reports its end once through the finished
 * signal. start() subscribes to the Response signal on the request path it predicts, then sends
 * the Screenshot call without waiting. The call's reply either carries an error or names the real
 * request path, which is followed if it differs. A Response, a call error, a missing bus or the
 * single-shot timer each end in finish(), which acts only the first time.
 */
#include "capture/PortalScreenshot.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>
#include <QUrl>

namespace tovrel
{

namespace
{

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The errors that mean no portal, or one without screenshots: the program's own capture
// stands in then.
bool meansNoPortal(const QDBusError &error)
{
    // A missing service, object, interface or method, or no bus at all, means nobody provides
    // screenshots, so it gives NoPortal rather than Failed.
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
        return true;
    default:
        return error.name() == u"org.freedesktop.DBus.Error.NameHasNoOwner";
    }
}

} // namespace

PortalScreenshot::PortalScreenshot(QDBusConnection bus, QObject *parent)
    : QObject(parent), bus_(std::move(bus))
{
    // Registered so the outcome can be passed through queued connections to receivers of
    // finished().
    qRegisterMetaType<tovrel::CaptureOutcome>();
    timer_.setSingleShot(true);
    // On timeout the portal's request is closed before finishing. The reason gives the limit in
    // seconds, so the default 300000 ms reads as 300.
    connect(&timer_, &QTimer::timeout, this, [this] {
        closeRequest();
        finish({CaptureOutcome::Kind::Failed,
                {},
                tr("The desktop did not answer the screenshot request within %1 seconds.")
                    .arg(timeLimitMs_ / 1000.0)});
    });
}

void PortalScreenshot::start(const QString &parentWindow)
{
    if (!bus_.isConnected()) {
        // Told after start() returns, as every other outcome is.
        QMetaObject::invokeMethod(
            this,
            [this] {
                finish({CaptureOutcome::Kind::NoPortal, {}, tr("No session bus.")});
            },
            Qt::QueuedConnection);
        return;
    }
    const QString token = QStringLiteral("tovrel%1").arg(QRandomGenerator::global()->generate());
    // The request's path is the caller's unique name without its colon, dots made underscores.
    const QString sender = bus_.baseService().mid(1).replace(u'.', u'_');
    requestPath_ = PortalPath + QStringLiteral("/request/") + sender + u'/' + token;
    bus_.connect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                 SLOT(onResponse(uint, QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, ScreenshotInterface,
                                                       QStringLiteral("Screenshot"));
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("interactive"), true},
                              {QStringLiteral("modal"), true}};
    call << parentWindow << options;
    // The call's own D-Bus timeout is the same limit the timer uses.
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, timeLimitMs_), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            const QDBusError error = reply.error();
            finish({meansNoPortal(error) ? CaptureOutcome::Kind::NoPortal : CaptureOutcome::Kind::Failed,
                    {},
                    tr("The desktop refused the screenshot: %1").arg(error.message())});
            return;
        }
        // An older portal may pick another path; follow it.
        const QString path = reply.value().path();
        // Once finished, no new path is followed: finish() has already dropped the subscription,
        // and a fresh connect would outlive it.
        if (path != requestPath_ && !done_) {
            bus_.disconnect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                            SLOT(onResponse(uint, QVariantMap)));
            requestPath_ = path;
            bus_.connect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(uint, QVariantMap)));
        }
    });
    timer_.start(timeLimitMs_);
}

void PortalScreenshot::onResponse(uint response, const QVariantMap &results)
{
    // Code 0 is success and 1 is the user cancelling; any other code fails.
    if (response == 1) {
        finish({CaptureOutcome::Kind::Cancelled, {}, {}});
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    // A success counts only when the uri is a local file; a missing or non-file uri fails.
    if (response != 0 || !uri.isLocalFile()) {
        finish({CaptureOutcome::Kind::Failed, {}, tr("The desktop could not take the screenshot.")});
        return;
    }
    finish({CaptureOutcome::Kind::Picture, uri.toLocalFile(), {}});
}

void PortalScreenshot::closeRequest()
{
    // There is nothing to close when start() never built a request path, as with no session bus.
    if (requestPath_.isEmpty())
        return;
    bus_.asyncCall(QDBusMessage::createMethodCall(PortalService, requestPath_, RequestInterface,
                                                  QStringLiteral("Close")));
}

void PortalScreenshot::finish(CaptureOutcome outcome)
{
    // Later outcomes, such as a Response arriving after the timer fired, are dropped, so finished
    // is emitted once.
    if (done_)
        return;
    done_ = true;
    timer_.stop();
    if (!requestPath_.isEmpty())
        bus_.disconnect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                        SLOT(onResponse(uint, QVariantMap)));
    emit finished(outcome);
}

} // namespace tovrel
