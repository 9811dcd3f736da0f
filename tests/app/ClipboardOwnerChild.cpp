// A program that copies its first argument and ends, leaving the clipboard to the keeper as
// the real program does: prints the keeper's process id (0: none). The second argument is
// the keeper's time limit in seconds. With a window (Wayland needs one with input focus
// before a client may set the selection) when the third argument is "window".
#include <QClipboard>
#include <QGuiApplication>
#include <QRasterWindow>
#include <QTest>

#include <chrono>
#include <cstdio>

#include "app/ClipboardHandOver.h"

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    QRasterWindow window;
    if (args.value(3) == u"window") {
        window.resize(100, 100);
        window.show();
        if (!QTest::qWaitForWindowActive(&window, 5000))
            return 3;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(args[1]);
    if (!QTest::qWaitFor([clipboard] { return clipboard->ownsClipboard(); }, 5000))
        return 4;
    const qint64 pid = tovrel::keepClipboardAfterExit(std::chrono::seconds(args[2].toInt()),
                                                      QStringLiteral(TOVREL_KEEPER_PATH));
    std::printf("%lld\n", static_cast<long long>(pid));
    return 0;
}
