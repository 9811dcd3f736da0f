#include "app/ClipboardHandOver.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "platform/AppPaths.h"

namespace tovrel
{

namespace
{

// Whether an X11 clipboard manager (the owner of the CLIPBOARD_MANAGER selection) runs: Qt
// then hands the clipboard to it as the program ends.
bool x11ClipboardManagerRuns()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static const char name[] = "CLIPBOARD_MANAGER";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr);
    if (!atom)
        return false;
    bool runs = false;
    if (atom->atom != XCB_NONE) {
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        runs = owner && owner->owner != XCB_NONE;
        std::free(owner);
    }
    std::free(atom);
    return runs;
}

// The keeper's display option for this session, empty where it has none to offer.
QString keeperDisplay()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb")
        return QStringLiteral("--x11");
    if (platform.startsWith(u"wayland"))
        return QStringLiteral("--wayland");
    return {};
}

// Starts the keeper with the text; its process id, 0 when it could not be started.
qint64 startKeeper(const QString &text, const QString &display, std::chrono::seconds limit,
                   const QString &keeperProgram)
{
    // The text goes to the keeper as its standard input, from a file only this user reads;
    // the keeper has it open once it runs, so the file goes at once.
    QTemporaryFile file;
    if (!file.open() || file.write(text.toUtf8()) < 0 || !file.flush())
        return 0;
    QProcess keeper;
    keeper.setProgram(keeperProgram);
    keeper.setArguments({display, QStringLiteral("--seconds"), QString::number(limit.count())});
    keeper.setStandardInputFile(file.fileName());
    keeper.setStandardOutputFile(QProcess::nullDevice());
    keeper.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    return keeper.startDetached(&pid) ? pid : 0;
}

// Waits until a paste gives `text`, asking as any other Wayland program would. Events are
// not run meanwhile: the wait is short and bounded, and nothing may start in the middle of
// a run's end.
void waitUntilPasted(const QByteArray &text)
{
    QElapsedTimer waited;
    waited.start();
    constexpr qint64 Limit = 2000;
    while (waited.elapsed() < Limit) {
        QProcess paste;
        paste.start(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline"), QStringLiteral("--type"),
                                                 QStringLiteral("text/plain;charset=utf-8")});
        if (!paste.waitForStarted(1000))
            return;
        if (!paste.waitForFinished(int(std::max<qint64>(1, Limit - waited.elapsed())))) {
            paste.kill();
            paste.waitForFinished(100);
            return;
        }
        if (paste.exitStatus() == QProcess::NormalExit && paste.exitCode() == 0 &&
            paste.readAllStandardOutput() == text)
            return;
        QThread::msleep(30);
    }
}

} // namespace

QString clipboardKeeperProgram()
{
    return QString::fromStdString(programFolders().moduleDir) + QStringLiteral("tovrel-clipboard-keeper");
}

qint64 keepClipboardAfterExit(std::chrono::seconds limit, const QString &keeperProgram)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->ownsClipboard())
        return 0;
    const QString text = clipboard->text();
    if (text.isEmpty())
        return 0;
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb" && x11ClipboardManagerRuns())
        return 0;
    const QString display = keeperDisplay();
    if (display.isEmpty())
        return 0;
    const qint64 pid = startKeeper(text, display, limit, keeperProgram);
    if (pid == 0)
        return 0;

    // Until the keeper has taken the clipboard, a paste would still ask this program.
    QEventLoop wait;
    QObject::connect(clipboard, &QClipboard::changed, &wait, [&wait, clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            wait.quit();
    });
    QTimer::singleShot(1000, &wait, &QEventLoop::quit);
    if (clipboard->ownsClipboard())
        wait.exec();
    return pid;
}

ClipboardHandOver::ClipboardHandOver(QString keeperProgram, std::function<std::chrono::seconds()> limit)
    : keeperProgram_(std::move(keeperProgram)), limit_(std::move(limit))
{
}

void ClipboardHandOver::setText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!QGuiApplication::platformName().startsWith(u"wayland") || QGuiApplication::focusWindow() ||
        text.isEmpty()) {
        handedOver_.clear();
        clipboard->setText(text);
        return;
    }
    // Qt's own attempt would be refused without the focus; the keeper becomes the owner.
    if (startKeeper(text, QStringLiteral("--wayland"), limit_(), keeperProgram_) == 0) {
        handedOver_.clear();
        clipboard->setText(text);
        return;
    }
    handedOver_ = text;
    waitUntilPasted(text.toUtf8());
}

qint64 ClipboardHandOver::keepAfterExit()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Qt, not told of a selection it never had, may still think the last text it was asked
    // to set is its own.
    if (!handedOver_.isEmpty() && clipboard && clipboard->text() == handedOver_)
        return 0;
    return keepClipboardAfterExit(limit_(), keeperProgram_);
}

} // namespace tovrel
