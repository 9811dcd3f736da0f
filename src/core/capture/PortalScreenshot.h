#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

namespace tovrel
{

// How a capture through the desktop ended.
struct CaptureOutcome {
    enum class Kind {
        Picture,   // `file` holds it
        Cancelled, // the user closed the desktop's chooser
        Failed,    // `reason` says why
        NoPortal,  // nobody answers for the desktop: the program takes the screen itself
    };
    Kind kind = Kind::Failed;
    QString file;
    QString reason;
};

// Asks the desktop for a screenshot through the XDG desktop portal's Screenshot interface,
// interactively, so the desktop shows its own region, window and screen chooser. The
// portal answers a call with a request object and sends the outcome later as that object's
// Response signal; the signal is subscribed to before the call, on the path the portal
// will use, so an answer that comes at once is not missed. One capture per object.
class PortalScreenshot : public QObject
{
    Q_OBJECT
public:
    // Long enough for a person to choose a region; a desktop that says nothing by then
    // will not.
    static constexpr int DefaultTimeLimitMs = 5 * 60 * 1000;

    explicit PortalScreenshot(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    void setTimeLimit(int ms) { timeLimitMs_ = ms; }
    // `parentWindow`: the portal's window identifier ("x11:HEX"), empty for none.
    void start(const QString &parentWindow = {});

signals:
    void finished(const tovrel::CaptureOutcome &outcome);

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    void finish(CaptureOutcome outcome);
    void closeRequest();

    QDBusConnection bus_;
    QString requestPath_;
    QTimer timer_;
    int timeLimitMs_ = DefaultTimeLimitMs;
    bool done_ = false;
};

} // namespace tovrel

Q_DECLARE_METATYPE(tovrel::CaptureOutcome)
