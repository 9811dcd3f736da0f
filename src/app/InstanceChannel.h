#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QProcessEnvironment;

namespace tovrel
{

// One window per user, display and settings folder: a program started while such a window
// is open hands its files to that window through a local socket and leaves, so opening files
// one after another fills one list. A program on another display (another X server or
// Wayland session), or one that keeps its settings elsewhere (a portable copy beside an
// installed one), has a socket of its own and opens its own window. The socket lives in the
// user's private runtime folder and accepts only the user.
class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    // What a window reads from one caller before it gives up on it.
    static constexpr qint64 MaxMessageBytes = 1 << 20;
    static constexpr int MaxFiles = 4096;
    static constexpr int ReadTimeoutMs = 5000;
    static constexpr int MaxCallers = 8;

    // `runtimeFolder`: where the socket is made; it must be the user's own (userRuntimeFolder).
    // `scope`: which windows are one (scopeOf); it names the socket.
    InstanceChannel(QString runtimeFolder, QString scope, QObject *parent = nullptr);
    ~InstanceChannel() override;

    // $XDG_RUNTIME_DIR when it is a folder only the user can enter, else a folder named
    // for the user under /tmp, made with mode 0700 and checked to be the user's own and no
    // link. Empty when neither is safe: the program then runs without the channel.
    static QString userRuntimeFolder();

    // What the windows that share a channel have in common, as a short name: the display
    // the program shows on (WAYLAND_DISPLAY, else DISPLAY without its screen number, else
    // the login session XDG_SESSION_ID where there is no display) and the settings folder.
    static QString scopeOf(const QProcessEnvironment &environment, const QString &settingsFolder);

    QString socketPath() const;
    // How long the window waits for a caller's whole message (ReadTimeoutMs by default).
    void setCallerTimeout(int ms) { callerTimeoutMs_ = ms; }

    // The caller's side: hands the absolute paths to a running window. True when the
    // window took them; false when none listens (or it did not answer in time).
    bool handOver(const QStringList &paths, int timeoutMs = 3000) const;

    // The window's side: listens for callers; false when the socket cannot be made (another
    // window has it). Replaces a socket left behind by a window that ended abruptly.
    bool listen();

signals:
    // Absolute paths, in the caller's order.
    void filesReceived(const QStringList &paths);

private:
    void acceptCallers();
    void readCaller(QLocalSocket *caller);

    QString runtimeFolder_;
    QString scope_;
    QLocalServer *server_ = nullptr;
    int callers_ = 0;
    int callerTimeoutMs_ = ReadTimeoutMs;
};

} // namespace tovrel
