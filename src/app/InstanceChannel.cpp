#include "app/InstanceChannel.h"

#include "platform/BuildConfig.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <optional>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrel
{

namespace
{

// The message: this line, then one line for each action asked ("capture", "paste",
// "upload") and one "file PATH" line for each absolute path, then an empty line. The window
// answers Accepted once it has taken the request, and for an upload later AllSent or
// NotAllSent.
const QByteArray Greeting = QByteArrayLiteral(TOVREL_PACKAGE_NAME " open 2\n");
const QByteArray Accepted = QByteArrayLiteral("ok\n");
const QByteArray AllSent = QByteArrayLiteral("sent\n");
const QByteArray NotAllSent = QByteArrayLiteral("failed\n");
const QByteArray FilePrefix = QByteArrayLiteral("file ");

bool isPrivateFolder(const QByteArray &path)
{
    struct stat info {
    };
    return lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

QString userName()
{
    if (const passwd *user = getpwuid(getuid()); user && user->pw_name && *user->pw_name)
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(getuid());
}

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Only the user's own processes may hand files to the window; the folder's mode says so
// already, the peer's credentials make sure.
bool callerIsUser(const QLocalSocket &caller)
{
#ifdef SO_PEERCRED
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(caller.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
#else
    Q_UNUSED(caller);
    return true;
#endif
}

// The request of a complete message; nothing when it is not one.
std::optional<InstanceRequest> parseMessage(const QByteArray &message)
{
    if (!message.startsWith(Greeting) || !message.endsWith("\n\n"))
        return std::nullopt;
    const QByteArray body = message.mid(Greeting.size(), message.size() - Greeting.size() - 1);
    InstanceRequest request;
    for (const QByteArray &line : body.split('\n')) {
        if (line.isEmpty())
            continue;
        if (line == "capture") {
            request.actions.capture = true;
            continue;
        }
        if (line == "paste") {
            request.actions.paste = true;
            continue;
        }
        if (line == "upload") {
            request.actions.upload = true;
            continue;
        }
        if (!line.startsWith(FilePrefix))
            return std::nullopt;
        const QString path = QString::fromUtf8(line.mid(FilePrefix.size()));
        if (!QDir::isAbsolutePath(path) || hasControlCharacter(path) ||
            request.paths.size() == InstanceChannel::MaxFiles)
            return std::nullopt;
        request.paths << path;
    }
    return request;
}

} // namespace

InstanceChannel::InstanceChannel(QString runtimeFolder, QString scope, QObject *parent)
    : QObject(parent), runtimeFolder_(std::move(runtimeFolder)), scope_(std::move(scope))
{
}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::userRuntimeFolder()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && isPrivateFolder(xdg))
        return QString::fromLocal8Bit(xdg);
    const QString fallback = QStringLiteral("/tmp/" TOVREL_PACKAGE_NAME "-%1").arg(userName());
    const QByteArray path = QFile::encodeName(fallback);
    // mkdir fails on anything already there; the check that follows decides whether that
    // is our folder or somebody else's.
    mkdir(path.constData(), 0700);
    return isPrivateFolder(path) ? fallback : QString();
}

QString InstanceChannel::scopeOf(const QProcessEnvironment &environment, const QString &settingsFolder)
{
    QString display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (!display.isEmpty()) {
        display.prepend(QStringLiteral("wayland "));
    } else if (QString x = environment.value(QStringLiteral("DISPLAY")); !x.isEmpty()) {
        // ":0" and ":0.1" are two screens of one X server, which one window can reach.
        static const QRegularExpression screen(QStringLiteral("\\.\\d+$"));
        display = QStringLiteral("x11 ") + x.remove(screen);
    } else if (const QString session = environment.value(QStringLiteral("XDG_SESSION_ID"));
               !session.isEmpty()) {
        display = QStringLiteral("session ") + session;
    }
    // Two spellings of one folder are one folder.
    const QFileInfo folder(settingsFolder);
    const QString settings =
        folder.canonicalFilePath().isEmpty() ? folder.absoluteFilePath() : folder.canonicalFilePath();
    const QByteArray key = (display + u'\n' + settings).toUtf8();
    // Short, so the socket's path stays within what a local socket's address holds.
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
}

QString InstanceChannel::socketPath() const
{
    return runtimeFolder_.isEmpty()
               ? QString()
               : QDir(runtimeFolder_).filePath(QStringLiteral(TOVREL_PACKAGE_NAME "-%1.socket").arg(scope_));
}

InstanceChannel::HandOver InstanceChannel::handOver(const QStringList &paths, StartActions actions,
                                                    int timeoutMs, int uploadWaitMs) const
{
    if (runtimeFolder_.isEmpty())
        return HandOver::NoWindow;
    QByteArray message = Greeting;
    if (actions.capture)
        message += "capture\n";
    if (actions.paste)
        message += "paste\n";
    if (actions.upload)
        message += "upload\n";
    for (const QString &path : paths) {
        // A name the message cannot carry: this program opens the files itself.
        if (!QDir::isAbsolutePath(path) || hasControlCharacter(path))
            return HandOver::NoWindow;
        message += FilePrefix + path.toUtf8() + '\n';
    }
    message += '\n';
    if (message.size() > MaxMessageBytes || paths.size() > MaxFiles)
        return HandOver::NoWindow;

    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return HandOver::NoWindow;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return HandOver::NoWindow;
    auto readLine = [&socket](int waitMs, qsizetype longest) {
        QByteArray line;
        QElapsedTimer clock;
        clock.start();
        while (!line.endsWith('\n') && line.size() < longest) {
            const qint64 left = waitMs - clock.elapsed();
            if (!socket.bytesAvailable() && (left <= 0 || !socket.waitForReadyRead(int(left))))
                break;
            line += socket.read(1);
        }
        return line;
    };
    if (readLine(timeoutMs, Accepted.size()) != Accepted)
        return HandOver::NoWindow;
    if (!actions.upload)
        return HandOver::Taken;
    return readLine(uploadWaitMs, NotAllSent.size()) == AllSent ? HandOver::AllSent : HandOver::NotAllSent;
}

bool InstanceChannel::listen()
{
    if (runtimeFolder_.isEmpty())
        return false;
    // Asked first because listening with access options replaces whatever socket is there,
    // a live window's too. One nobody answers on was left by a window that ended abruptly.
    QLocalSocket probe;
    probe.connectToServer(socketPath());
    if (probe.waitForConnected(1000))
        return false;
    QLocalServer::removeServer(socketPath());
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::acceptCallers);
    return server_->listen(socketPath());
}

void InstanceChannel::acceptCallers()
{
    while (QLocalSocket *caller = server_->nextPendingConnection()) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        if (callers_ >= MaxCallers || !callerIsUser(*caller)) {
            caller->abort();
            caller->deleteLater();
            continue;
        }
        ++callers_;
        connect(caller, &QObject::destroyed, this, [this] { --callers_; });
        auto *deadline = new QTimer(caller);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, caller, [caller] {
            caller->abort();
            caller->deleteLater();
        });
        deadline->start(callerTimeoutMs_);
        caller->setReadBufferSize(MaxMessageBytes);
        connect(caller, &QLocalSocket::readyRead, this, [this, caller] { readCaller(caller); });
        readCaller(caller);
    }
}

void InstanceChannel::readCaller(QLocalSocket *caller)
{
    QByteArray message = caller->property("message").toByteArray();
    message += caller->read(MaxMessageBytes + 1 - message.size());
    if (message.size() > MaxMessageBytes) {
        caller->abort();
        caller->deleteLater();
        return;
    }
    caller->setProperty("message", message);
    if (!message.endsWith("\n\n"))
        return;
    const std::optional<InstanceRequest> request = parseMessage(message);
    const bool waits = request && request->actions.upload && waitingCallers_ < MaxWaitingCallers;
    if (request && (!request->actions.upload || waits)) {
        caller->write(Accepted);
        caller->flush();
    }
    if (!waits) {
        caller->disconnectFromServer();
        if (!request || request->actions.upload)
            return;
    } else {
        // The caller now waits for the outcome, not for its message: a longer bound, and
        // nothing more is read from it.
        ++waitingCallers_;
        connect(caller, &QObject::destroyed, this, [this] { --waitingCallers_; });
        disconnect(caller, &QLocalSocket::readyRead, this, nullptr);
        if (auto *deadline = caller->findChild<QTimer *>())
            deadline->start(UploadWaitMs);
    }
    InstanceRequest handed = *request;
    QPointer<QLocalSocket> to(caller);
    handed.reply = [to](bool allSent) {
        if (!to || to->state() != QLocalSocket::ConnectedState)
            return;
        to->write(allSent ? AllSent : NotAllSent);
        to->flush();
        to->disconnectFromServer();
    };
    if (!waits)
        handed.reply = [](bool) {};
    // Opening the files may show boxes with event loops of their own: not from inside the
    // socket's signal.
    QMetaObject::invokeMethod(
        this, [this, handed] { emit requestReceived(handed); }, Qt::QueuedConnection);
}

} // namespace tovrel
