// The links stay pasteable after the program has ended: under Xvfb (read with xclip) and
// under a Wayland compositor (weston on Xvfb, read with wl-paste). Each display is started
// by the test and ended with it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <functional>

namespace
{

using namespace std::chrono_literals;

// A command's standard output, or nullopt when it failed or did not end within 5 seconds.
std::optional<QString> output(const QString &program, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A process that still runs (a zombie waiting for its parent counts as ended).
bool runs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

bool eventually(const std::function<bool()> &check, std::chrono::milliseconds limit = 5s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!check()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QThread::msleep(50);
    }
    return true;
}

class ClipboardHandOver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            GTEST_SKIP() << "Xvfb or xclip is missing";
        xvfb_.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp")});
        ASSERT_TRUE(xvfb_.waitForStarted());
        QByteArray number;
        while (!number.contains('\n') && xvfb_.waitForReadyRead(10000))
            number += xvfb_.readAllStandardOutput();
        ASSERT_FALSE(number.trimmed().isEmpty());
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(number.trimmed()));
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        // Under the sanitizers the display's client libraries keep allocations to the end of
        // these short programs; a leak report there would only hide what is tested.
        const QString asan = env_.value(QStringLiteral("ASAN_OPTIONS"));
        env_.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty()
                                                        ? QStringLiteral("detect_leaks=0")
                                                        : asan + QStringLiteral(":detect_leaks=0"));
    }
    void TearDown() override
    {
        for (QProcess *p : {&weston_, &xvfb_}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
            }
        }
    }

    // Runs the copying program; the keeper's process id (0: none started).
    qint64 copyAndEnd(const QString &text, int seconds, bool window = false)
    {
        const auto printed =
            output(QStringLiteral(TOVREL_OWNER_CHILD),
                   {text, QString::number(seconds), window ? QStringLiteral("window") : QString()}, env_);
        EXPECT_TRUE(printed.has_value());
        return printed ? printed->trimmed().toLongLong() : 0;
    }
    std::optional<QString> x11Clipboard()
    {
        return output(QStringLiteral("xclip"),
                      {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")},
                      env_);
    }

    QTemporaryDir runtime_;
    QProcess xvfb_;
    QProcess weston_;
    QProcessEnvironment env_;
};

const QString Links = QStringLiteral("https://host.test/a.jpg\nhttps://host.test/b.png");

TEST_F(ClipboardHandOver, OnX11TheKeeperOffersTheLinksUntilAnotherProgramTakesTheClipboard)
{
    const qint64 keeper = copyAndEnd(Links, 600);
    ASSERT_GT(keeper, 0);
    EXPECT_EQ(x11Clipboard(), Links);
    EXPECT_TRUE(runs(keeper));

    // Another program copies: the keeper is done.
    QProcess other;
    other.setProcessEnvironment(env_);
    other.start(QStringLiteral("xclip"),
                {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    other.write("other text");
    other.closeWriteChannel();
    other.waitForFinished(5000);
    EXPECT_TRUE(eventually([&] { return !runs(keeper); }));
    EXPECT_EQ(x11Clipboard(), QStringLiteral("other text"));
}

TEST_F(ClipboardHandOver, OnX11TheKeeperEndsAtItsTimeLimit)
{
    const qint64 keeper = copyAndEnd(Links, 1);
    ASSERT_GT(keeper, 0);
    EXPECT_EQ(x11Clipboard(), Links);
    EXPECT_TRUE(eventually([&] { return !runs(keeper); }));
    EXPECT_NE(x11Clipboard(), Links);
}

TEST_F(ClipboardHandOver, OnWaylandTheLinksOutliveTheProgram)
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("wl-paste")).isEmpty())
        GTEST_SKIP() << "weston or wl-clipboard is missing";
    // weston's headless output has no seat, hence no clipboard: its X11 output on Xvfb has one.
    weston_.setProcessEnvironment(env_);
    weston_.start(QStringLiteral("weston"),
                  {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--shell=kiosk-shell.so"),
                   QStringLiteral("--socket=tovrel-test"), QStringLiteral("--idle-time=0"),
                   QStringLiteral("--no-config")});
    ASSERT_TRUE(weston_.waitForStarted());
    ASSERT_TRUE(
        eventually([&] { return QFile::exists(runtime_.filePath(QStringLiteral("tovrel-test"))); }, 10s));
    QProcessEnvironment wayland = env_;
    wayland.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("tovrel-test"));
    wayland.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    wayland.remove(QStringLiteral("DISPLAY"));
    env_ = wayland;

    const qint64 keeper = copyAndEnd(Links, 600, true);
    ASSERT_GT(keeper, 0);
    EXPECT_EQ(output(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline")}, env_), Links);
    EXPECT_TRUE(runs(keeper));
}

} // namespace
