#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

#include "picturelist/RunSummary.h"

class QUrl;

namespace tovrel
{

// What the desktop is told when a run ends: a title, a plain body and the actions offered
// (the freedesktop pairs of key and caption).
struct RunNotification {
    QString summary;
    QString body; // plain text; markup characters are escaped when it is sent
    QStringList actions;
    QString firstLink;
    int32_t failedRowId = -1; // the row "Show" brings up; -1 when none failed
};

// Shows run notifications through the desktop's notification server
// (org.freedesktop.Notifications over D-Bus), each replacing the program's previous one,
// and answers their actions. Where no server runs nothing is shown and nothing fails: the
// call is sent without waiting and its error is dropped.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    static inline const QString OpenAction = QStringLiteral("open");
    static inline const QString CopyAgainAction = QStringLiteral("copy");
    static inline const QString ShowAction = QStringLiteral("show");

    explicit DesktopNotifier(QDBusConnection bus, QObject *parent = nullptr);

    // The notification for a run as the summary tells it; `linksCopied`: its links are on
    // the clipboard now.
    static RunNotification compose(const RunSummary &run, bool linksCopied);

    void show(const RunNotification &notification);
    // The server's id of the last notification shown; 0 before one was.
    uint32_t lastId() const { return lastId_; }

signals:
    void copyAgainRequested();
    void showRowRequested(int32_t rowId);

private slots:
    void actionInvoked(uint id, const QString &action);

private:
    QDBusConnection bus_;
    uint32_t lastId_ = 0;
    RunNotification last_;
};

// Opens a link with the desktop's browser when it is an http or https address; anything
// else a host may have answered is not opened. False when it was not.
bool openWebLink(const QString &link);

} // namespace tovrel
