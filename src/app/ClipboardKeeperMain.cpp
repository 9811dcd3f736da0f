// tovrel-clipboard-keeper: offers the text on its standard input as the clipboard until
// another program takes the clipboard or the given number of seconds has passed. Left behind
// by the program so links it copied stay pasteable after it ends.
//   tovrel-clipboard-keeper --x11|--wayland --seconds N
// On X11 it owns the clipboard itself; on Wayland a client must have had input focus to
// set the selection, so wl-copy (which knows how to get it) holds the text for it.
#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace
{

// Links of a long list fit many times over; a larger input is no list of links.
constexpr qsizetype MaxText = 4 * 1024 * 1024;
constexpr long MaxSeconds = 24 * 60 * 60;

QByteArray readInput()
{
    QByteArray text;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        if (text.size() + qsizetype(n) > MaxText)
            return {};
        text.append(buffer, qsizetype(n));
    }
    return text;
}

int keepOnWayland(int argc, char **argv, const QByteArray &text, long seconds)
{
    QCoreApplication app(argc, argv);
    QProcess copy;
    copy.setProgram(QStringLiteral("wl-copy"));
    // In the foreground wl-copy ends as soon as another program takes the selection.
    copy.setArguments({QStringLiteral("--foreground"), QStringLiteral("--type"),
                       QStringLiteral("text/plain;charset=utf-8")});
    copy.setStandardOutputFile(QProcess::nullDevice());
    copy.setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(&copy, &QProcess::finished, &app, &QCoreApplication::quit);
    QObject::connect(&copy, &QProcess::errorOccurred, &app, [&app](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            app.exit(1);
    });
    copy.start();
    if (!copy.waitForStarted(5000))
        return 1;
    copy.write(text);
    copy.closeWriteChannel();
    QTimer::singleShot(std::chrono::seconds(seconds), &app, [&copy] { copy.terminate(); });
    const int status = app.exec();
    if (copy.state() != QProcess::NotRunning && !copy.waitForFinished(2000))
        copy.kill();
    return status;
}

int keepOnX11(int argc, char **argv, const QByteArray &text, long seconds)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromUtf8(text));
    QObject::connect(clipboard, &QClipboard::changed, &app, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    QTimer::singleShot(std::chrono::seconds(seconds), &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    std::string_view display;
    long seconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--x11" || arg == "--wayland")
            display = arg;
        else if (arg == "--seconds" && i + 1 < argc)
            seconds = std::strtol(argv[++i], nullptr, 10);
        else
            return 2;
    }
    if (display.empty() || seconds < 1 || seconds > MaxSeconds)
        return 2;
    const QByteArray text = readInput();
    if (text.isEmpty())
        return 1;
    return display == "--wayland" ? keepOnWayland(argc, argv, text, seconds)
                                  : keepOnX11(argc, argv, text, seconds);
}
