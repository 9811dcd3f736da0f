// The desktop portal's screenshot, answered by the tests' own stand-in on a private bus:
// a picture, a cancel, an error, no answer, and no portal at all.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "capture/PortalScreenshot.h"
#include "support/PrivateBus.h"

namespace
{

using namespace tovrel;
using Kind = CaptureOutcome::Kind;

// Runs the stand-in in `mode` on the bus until the object ends.
class FakePortal
{
public:
    // Points the child process at the private bus through DBUS_SESSION_BUS_ADDRESS and forwards
    // its error channel into the test output. The portal counts as ready only when its first
    // printed line begins with "ready" within 10 seconds, so capture() never starts before the
    // script reports it is set up.
    FakePortal(const PrivateBus &bus, const QString &mode, const QString &file = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Debian's Python, which has the D-Bus and GLib modules.
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(TOVREL_CAPTURE_TEST_DIR "/fake_portal.py"), mode, file});
        ready_ = process_.waitForReadyRead(10000) && process_.readLine().startsWith("ready");
    }
    // Killing the script at the end of each loop iteration means each case's script is gone before
    // the next case starts its own.
    ~FakePortal()
    {
        process_.kill();
        process_.waitForFinished();
    }
    bool ready() const { return ready_; }

private:
    QProcess process_;
    bool ready_ = false;
};

// Runs one capture and returns the first outcome emitted. The spy waits five seconds beyond the
// portal's own limit, so a portal timeout still arrives as an outcome. Exactly one finished signal
// is expected.
CaptureOutcome capture(const PrivateBus &bus, int timeLimitMs = 5000)
{
    PortalScreenshot portal(bus.connection());
    portal.setTimeLimit(timeLimitMs);
    QSignalSpy finished(&portal, &PortalScreenshot::finished);
    portal.start();
    // When nothing at all is emitted, a Failed outcome with its own reason is returned, so the
    // caller's expectations fail with a readable message.
    if (!finished.wait(timeLimitMs + 5000))
        return {Kind::Failed, {}, QStringLiteral("the test saw no outcome")};
    EXPECT_EQ(finished.size(), 1);
    return finished.at(0).at(0).value<CaptureOutcome>();
}

TEST(PortalScreenshot, EveryAnswerOfTheDesktop)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(QImage(2, 2, QImage::Format_RGB32).save(picture));
    const struct {
        const char *mode;
        Kind kind;
        const char *reason;
    } cases[] = {
        {"file", Kind::Picture, ""},
        {"cancel", Kind::Cancelled, ""},
        {"error", Kind::Failed, "could not take"},
        {"silent", Kind::Failed, "did not answer"},
    };
    for (const auto &c : cases) {
        FakePortal portal(bus, QString::fromLatin1(c.mode), picture);
        ASSERT_TRUE(portal.ready()) << c.mode;
        // A 1000 ms limit keeps the "silent" case short: its "did not answer" outcome comes after
        // about one second.
        const CaptureOutcome outcome = capture(bus, 1000);
        EXPECT_EQ(outcome.kind, c.kind) << c.mode << ": " << outcome.reason.toStdString();
        EXPECT_TRUE(outcome.reason.contains(QString::fromLatin1(c.reason))) << outcome.reason.toStdString();
        // Only a picture outcome carries a file, and it must be the very path the script was
        // given.
        if (c.kind == Kind::Picture) {
            EXPECT_EQ(outcome.file, picture);
        }
    }
}

TEST(PortalScreenshot, NoPortalOnTheBus)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.ok());
    // With nothing answering on the private bus the outcome is NoPortal. A connection that never
    // connected must also give NoPortal, and within two seconds.
    EXPECT_EQ(capture(bus).kind, Kind::NoPortal);
    PortalScreenshot unconnected(QDBusConnection(QStringLiteral("never connected")));
    QSignalSpy finished(&unconnected, &PortalScreenshot::finished);
    unconnected.start();
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_EQ(finished.at(0).at(0).value<CaptureOutcome>().kind, Kind::NoPortal);
}

} // namespace
