#include "app/ClipboardHandOver.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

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
    QString display;
    if (platform == u"xcb") {
        if (x11ClipboardManagerRuns())
            return 0;
        display = QStringLiteral("--x11");
    } else if (platform.startsWith(u"wayland")) {
        display = QStringLiteral("--wayland");
    } else {
        return 0;
    }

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
    if (!keeper.startDetached(&pid))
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

} // namespace tovrel
