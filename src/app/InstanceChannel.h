#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "app/ProgramArguments.h"

class QLocalServer;
class QLocalSocket;
class QProcessEnvironment;

namespace tovrel
{

// A request a later start handed over: absolute paths in the caller's order, what else is
// asked, and how to tell an upload request's caller its outcome (once; it does nothing for
// other requests, or once the caller has gone).
struct InstanceRequest {
    QStringList paths;
    StartActions actions;
    std::function<void(bool allSent)> reply;
};

// One window per user, display and settings folder: a program started while such a window
// is open hands its request (files, a capture, a paste, sending at once) to that window
// through a local socket and leaves, so opening files one after another fills one list. A
// request to send at once waits for the window's word on that same socket, so only its
// caller hears whether its pictures were sent. A program on another display (another X server or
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
    // Callers waiting for the outcome of their upload, and how long one is waited for.
    static constexpr int MaxWaitingCallers = 64;
    static constexpr int UploadWaitMs = 4 * 60 * 60 * 1000;

    // What a hand-over came to.
    enum class HandOver {
        NoWindow,   // nobody took it: this program does the work itself
        Taken,      // the window has it
        AllSent,    // an upload request: every picture of it was sent
        NotAllSent, // an upload request: a picture failed, or the window went away
    };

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

    // The caller's side: hands the absolute paths and the actions to a running window.
    // NoWindow when none listens (or it did not answer in time); for an upload request, waits
    // up to `uploadWaitMs` for the window's outcome.
    HandOver handOver(const QStringList &paths, StartActions actions = {}, int timeoutMs = 3000,
                      int uploadWaitMs = UploadWaitMs) const;

    // The window's side: listens for callers; false when the socket cannot be made (another
    // window has it). Replaces a socket left behind by a window that ended abruptly.
    bool listen();

signals:
    void requestReceived(const tovrel::InstanceRequest &request);

private:
    void acceptCallers();
    void readCaller(QLocalSocket *caller);

    QString runtimeFolder_;
    QString scope_;
    QLocalServer *server_ = nullptr;
    int callers_ = 0;
    int waitingCallers_ = 0;
    int callerTimeoutMs_ = ReadTimeoutMs;
};

} // namespace tovrel

Q_DECLARE_METATYPE(tovrel::InstanceRequest)
