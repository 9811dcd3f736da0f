// Capture and paste on a real display: the clipboard shapes other programs put there, read
// through the platform (X11 under Xvfb, Wayland under weston), and on X11 without a portal the
// program's own capture of a known picture on screen. Run by on-display.sh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <vector>

#include "app/PictureIntake.h"
#include "capture/PastedContent.h"
#include "gui/ScreenGrab.h"

namespace
{

using namespace tovrel;

bool onX11()
{
    return QGuiApplication::platformName() == u"xcb";
}

void waitUntil(const std::function<bool()> &condition, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Offers `bytes` as `type` on the clipboard from another program, as a browser or a file
// manager would.
bool offer(const QString &type, const QByteArray &bytes)
{
    QProcess tool;
    if (onX11())
        tool.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                             QStringLiteral("-t"), type, QStringLiteral("-i")});
    else
        tool.start(QStringLiteral("wl-copy"), {QStringLiteral("--type"), type});
    if (!tool.waitForStarted(5000))
        return false;
    tool.write(bytes);
    tool.closeWriteChannel();
    // Both tools leave a process behind that serves the clipboard until another takes it.
    return tool.waitForFinished(5000) && tool.exitCode() == 0;
}

// A window that has the focus, which a Wayland client needs to see the clipboard.
class FocusedWindow
{
public:
    FocusedWindow()
    {
        widget_.resize(200, 150);
        widget_.show();
        widget_.activateWindow();
        waitUntil([this] { return widget_.isActiveWindow(); }, 3000);
    }

private:
    QWidget widget_;
};

TEST(Display, ClipboardShapesFromOtherPrograms)
{
    FocusedWindow window;
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(qRgb(10, 120, 240));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "png");
    }
    QByteArray huge = png;
    huge.replace(16, 8, QByteArray("\x00\x01\x00\x00\x00\x01\x00\x00", 8));
    const struct {
        const char *type;
        QByteArray bytes;
        int files;
        int addresses;
        bool picture;
    } cases[] = {
        {"image/png", png, 0, 0, true},
        {"text/uri-list", "file:///tmp/a.png\r\nfile:///tmp/b%20c.jpg\r\nhttps://example.org/d.png\r\n", 2, 1,
         false},
        {"x-special/gnome-copied-files", "copy\nfile:///tmp/g.png", 1, 0, false},
        {"text/plain", "https://example.org/e.png\nhttp://example.org/f.gif", 0, 2, false},
        {"text/plain", "no address here", 0, 0, false},
        {"image/png", huge, 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.bytes.left(30).toStdString());
        const QString type = QString::fromLatin1(c.type);
        ASSERT_TRUE(offer(type, c.bytes));
        QClipboard *clipboard = QGuiApplication::clipboard();
        waitUntil([&] {
            const QMimeData *data = clipboard->mimeData();
            return data && data->hasFormat(type) && data->data(type) == c.bytes;
        });
        const QMimeData *data = clipboard->mimeData();
        ASSERT_TRUE(data);
        const PastedContent content = PastedContent::read(*data);
        EXPECT_EQ(content.files.size(), c.files);
        EXPECT_EQ(content.addresses.size(), c.addresses);
        EXPECT_EQ(!content.pngBytes.isEmpty(), c.picture);
        EXPECT_EQ(content.isEmpty(), !c.files && !c.addresses && !c.picture) << content.refusal.toStdString();
    }
}

// Without a portal, on X11 the program takes the screen itself; the picture on screen is what
// is written. Under Wayland no program may read the screen, and it says so.
TEST(Display, CaptureWithoutAPortal)
{
    QTemporaryDir dir;
    QWidget shown;
    shown.setWindowFlags(Qt::FramelessWindowHint);
    shown.setGeometry(0, 0, 640, 480);
    shown.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(200, 30, 60));
    shown.setPalette(palette);
    shown.show();
    waitUntil([&] { return shown.isVisible(); });
    QTest::qWait(300);

    PictureIntake intake;
    intake.Options = [&dir] {
        CaptureOptions options = CaptureOptions::defaults();
        options.folder = dir.path();
        options.hideWindow = false;
        return options;
    };
    intake.GrabScreen = [] { return std::optional<QImage>(grabWholeScreen()); };
    std::optional<std::pair<QStringList, QStringList>> outcome;
    intake.capture([&](const QStringList &files, const QStringList &failures) {
        outcome = {files, failures};
    });
    waitUntil([&] { return outcome.has_value(); }, 10000);
    ASSERT_TRUE(outcome);
    if (!onX11()) {
        EXPECT_TRUE(outcome->first.isEmpty());
        ASSERT_EQ(outcome->second.size(), 1);
        EXPECT_TRUE(outcome->second[0].contains(QStringLiteral("read the screen")));
        return;
    }
    ASSERT_EQ(outcome->first.size(), 1) << outcome->second.join(u'\n').toStdString();
    const QImage saved(outcome->first[0]);
    ASSERT_EQ(saved.size(), QSize(640, 480));
    for (const QPoint p : {QPoint(10, 10), QPoint(320, 240), QPoint(630, 470)})
        EXPECT_EQ(saved.pixelColor(p), QColor(200, 30, 60)) << p.x() << "," << p.y();
    EXPECT_TRUE(QFileInfo(outcome->first[0]).fileName().startsWith(QStringLiteral("Screenshot ")));
}

// A capture asked for with no window on screen (`tovrel --capture --upload`) waits for no
// window to leave and shows none when it is done.
TEST(Display, NoWindowOnScreenIsWaitedForOrShownAfterwards)
{
    QTemporaryDir dir;
    PictureIntake intake;
    intake.Options = [&dir] {
        CaptureOptions options = CaptureOptions::defaults();
        options.folder = dir.path();
        options.hideWindow = true;
        return options;
    };
    std::vector<bool> asked;
    intake.HideWindow = [&asked](bool hidden) {
        asked.push_back(hidden);
        return false;
    };
    intake.GrabScreen = [] { return std::optional<QImage>(); }; // the user cancels
    bool done = false;
    intake.capture([&](const QStringList &, const QStringList &) { done = true; });
    waitUntil([&] { return done; }, 10000);
    ASSERT_TRUE(done);
    EXPECT_EQ(asked, std::vector<bool>{true});
}

} // namespace

int main(int argc, char **argv)
{
    // The platform is the display's: on-display.sh sets it.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
