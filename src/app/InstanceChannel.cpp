#include "app/InstanceChannel.h"

#include "platform/BuildConfig.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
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

// The message: this line, one absolute path a line, then an empty line. The window
// answers Accepted once it has taken the files.
const QByteArray Greeting = QByteArrayLiteral(TOVREL_PACKAGE_NAME " open 1\n");
const QByteArray Accepted = QByteArrayLiteral("ok\n");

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

// The paths of a complete message; nothing when it is not one.
std::optional<QStringList> parseMessage(const QByteArray &message)
{
    if (!message.startsWith(Greeting) || !message.endsWith("\n\n"))
        return std::nullopt;
    const QByteArray body = message.mid(Greeting.size(), message.size() - Greeting.size() - 1);
    QStringList paths;
    for (const QByteArray &line : body.split('\n')) {
        if (line.isEmpty())
            continue;
        const QString path = QString::fromUtf8(line);
        if (!QDir::isAbsolutePath(path) || hasControlCharacter(path) ||
            paths.size() == InstanceChannel::MaxFiles)
            return std::nullopt;
        paths << path;
    }
    return paths;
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

bool InstanceChannel::handOver(const QStringList &paths, int timeoutMs) const
{
    if (runtimeFolder_.isEmpty())
        return false;
    QByteArray message = Greeting;
    for (const QString &path : paths) {
        // A name the message cannot carry: this program opens the files itself.
        if (!QDir::isAbsolutePath(path) || hasControlCharacter(path))
            return false;
        message += path.toUtf8() + '\n';
    }
    message += '\n';
    if (message.size() > MaxMessageBytes || paths.size() > MaxFiles)
        return false;

    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    while (answer.size() < Accepted.size() && socket.waitForReadyRead(timeoutMs))
        answer += socket.read(Accepted.size() - answer.size());
    return answer == Accepted;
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
    const std::optional<QStringList> paths = parseMessage(message);
    if (paths) {
        caller->write(Accepted);
        caller->flush();
    }
    caller->disconnectFromServer();
    // Opening the files may show boxes with event loops of their own: not from inside the
    // socket's signal.
    if (paths)
        QMetaObject::invokeMethod(
            this, [this, files = *paths] { emit filesReceived(files); }, Qt::QueuedConnection);
}

} // namespace tovrel
