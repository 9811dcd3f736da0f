/*
 * Tests the desktop notification sent when an upload run ends. DesktopNotifier::compose turns a
 * RunSummary, plus whether the links were copied, into a summary, a body, key and label pairs of
 * actions and the id of a failed row. show escapes markup, sends the result over D-Bus to a fake
 * server on a private bus, and keeps the returned id so the next notification replaces it. Actions
 * invoked on that id open the link through QDesktopServices, or ask for the links to be copied
 * again or the failed row to be shown. openWebLink is checked to pass on only http and https
 * addresses.
 */
#include "gui/DesktopNotifier.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVariantMap>

#include "../support/FakeNotificationServer.h"
#include "../support/PrivateBus.h"
#include "platform/BuildConfig.h"

namespace tovrel
{
namespace
{

using namespace Qt::StringLiterals;

// Receives what "Open" hands the desktop services.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Registered with setUrlHandler by its slot name, so it must be a slot; the moc include at the
    // end provides that.
    void open(const QUrl &url) { opened.append(url); }
};

// The path is "/p/" plus the caption. The last field holds the error text in failed rows and is
// left empty here.
RunSummary::Row sentRow(int32_t id, const std::string &caption, const std::string &link)
{
    return {id, "/p/" + caption, caption, link, {}, {}};
}

// The first link holds "&" so the tests can see how markup characters travel.
RunSummary doneRun()
{
    RunSummary run;
    run.sent = {sentRow(1, "a.jpg", "https://host.test/a?x=1&y=2"),
                sentRow(2, "b.png", "https://host.test/b")};
    return run;
}

TEST(RunNotification, TellsWhatTheRunDid)
{
    // Adds failed row 7 to the two sent rows.
    RunSummary failed = doneRun();
    failed.failed = {{7, "/p/<c>.gif", "<c>.gif", {}, {}, "HTTP 413: file too large"}};
    RunSummary stopped;
    stopped.sent = {sentRow(1, "a.jpg", "https://host.test/a")};
    stopped.unsent = 2;
    stopped.stopped = true;
    struct Case {
        const char *name;
        RunSummary run;
        bool copied;
        QString summary, body;
        QStringList actionKeys;
        int32_t failedRow;
    };
    // Summaries use singular forms for one picture. The body is the first link, or "caption:
    // error" for a failure. Sent links bring "open" and "copy" whether or not they were copied,
    // while "show" comes only with a failure and its row id; -1 means there is none. A stopped
    // summary leaves the unsent count out.
    const std::vector<Case> cases = {
        {"done",
         doneRun(),
         true,
         u"2 pictures uploaded, links copied"_s,
         u"https://host.test/a?x=1&y=2"_s,
         {u"open"_s, u"copy"_s},
         -1},
        {"done, not copied",
         doneRun(),
         false,
         u"2 pictures uploaded"_s,
         u"https://host.test/a?x=1&y=2"_s,
         {u"open"_s, u"copy"_s},
         -1},
        {"failed",
         failed,
         true,
         u"1 picture failed, 2 uploaded"_s,
         u"<c>.gif: HTTP 413: file too large"_s,
         {u"open"_s, u"copy"_s, u"show"_s},
         7},
        {"stopped",
         stopped,
         false,
         u"Upload stopped: 1 picture uploaded"_s,
         u"https://host.test/a"_s,
         {u"open"_s, u"copy"_s},
         -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RunNotification n = DesktopNotifier::compose(c.run, c.copied);
        EXPECT_EQ(n.summary, c.summary);
        EXPECT_EQ(n.body, c.body);
        QStringList keys;
        // The action list alternates key and label, so the keys sit at the even indexes.
        for (int i = 0; i < n.actions.size(); i += 2)
            keys << n.actions[i];
        EXPECT_EQ(keys, c.actionKeys);
        EXPECT_EQ(n.failedRowId, c.failedRow);
    }
}

class DesktopNotifierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (bus_.address().isEmpty())
            GTEST_SKIP() << "dbus-daemon could not be started";
        // The fake server and the notifier use separate connections, so each notification crosses
        // the private bus as a call.
        server_ = bus_.connect(QStringLiteral("notification-server"));
        ASSERT_TRUE(test::serveNotifications(server_, fake_));
        notifier_ = std::make_unique<DesktopNotifier>(bus_.connect(QStringLiteral("program")));
    }
    // URL handlers are global to the process, and removing the https one keeps a recorder from
    // outliving its test.
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    void showAndWait(const RunSummary &run, bool copied)
    {
        const qsizetype before = fake_.calls.size();
        notifier_->show(DesktopNotifier::compose(run, copied));
        // Waits for both ends: the fake has recorded the call, and the notifier holds the id from
        // the reply.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake_.calls.size() > before && notifier_->lastId() != 0; }));
        QTest::qWait(20);
    }
    void invoke(uint id, const QString &action) { test::invokeAction(server_, id, action); }

    PrivateBus bus_;
    // Starts as an unconnected connection until SetUp assigns the real one.
    QDBusConnection server_{QString()};
    tovrel::test::FakeNotificationServer fake_;
    std::unique_ptr<DesktopNotifier> notifier_;
};

TEST_F(DesktopNotifierTest, ShowsDoneFailedAndStoppedRunsEachReplacingTheLast)
{
    showAndWait(doneRun(), true);
    RunSummary failed;
    failed.failed = {{3, "/p/x.png", "x.png", {}, {}, "<b>refused</b>"}};
    showAndWait(failed, false);
    RunSummary stopped;
    stopped.stopped = true;
    stopped.unsent = 1;
    showAndWait(stopped, false);

    ASSERT_EQ(fake_.calls.size(), 3);
    const auto &done = fake_.calls[0];
    EXPECT_EQ(done.appName, QStringLiteral(TOVREL_WINDOW_TITLE));
    EXPECT_EQ(done.icon, u"org.kestrin.Tovrel"_s);
    // The first notification replaces nothing. Each later one passes the id the server gave the
    // one before it, here 41 and then 42.
    EXPECT_EQ(done.replacesId, 0u);
    EXPECT_EQ(done.summary, u"2 pictures uploaded, links copied"_s);
    // Markup characters arrive escaped, so a server that reads markup shows them as written.
    EXPECT_EQ(done.body, u"https://host.test/a?x=1&amp;y=2"_s);
    EXPECT_EQ(done.actions, (QStringList{u"open"_s, u"Open"_s, u"copy"_s, u"Copy again"_s}));
    EXPECT_EQ(fake_.calls[1].replacesId, 41u);
    EXPECT_EQ(fake_.calls[1].body, u"x.png: &lt;b&gt;refused&lt;/b&gt;"_s);
    // A run with a failure and no sent links offers only Show.
    EXPECT_EQ(fake_.calls[1].actions, (QStringList{u"show"_s, u"Show"_s}));
    EXPECT_EQ(fake_.calls[2].replacesId, 42u);
    // With nothing sent, the stopped summary still counts zero pictures.
    EXPECT_EQ(fake_.calls[2].summary, u"Upload stopped: 0 pictures uploaded"_s);
}

TEST_F(DesktopNotifierTest, ActionsOfItsOwnNotificationAreAnswered)
{
    UrlRecorder browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QSignalSpy copyAgain(notifier_.get(), &DesktopNotifier::copyAgainRequested);
    showAndWait(doneRun(), true);

    // This id is not the notifier's own, so it is ignored and the spy counts one copy request.
    invoke(notifier_->lastId() + 5, DesktopNotifier::CopyAgainAction); // another program's notification
    invoke(notifier_->lastId(), DesktopNotifier::CopyAgainAction);
    invoke(notifier_->lastId(), DesktopNotifier::OpenAction);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(copyAgain.size(), 1);
    // The link opened is the plain one, not its escaped body text.
    EXPECT_EQ(browser.opened.value(0), QUrl(u"https://host.test/a?x=1&y=2"_s));

    RunSummary failed;
    failed.failed = {{9, "/p/x.png", "x.png", {}, {}, "no"}};
    showAndWait(failed, false);
    // The spy is made after the failed run is shown, so it sees only the Show answer, which
    // carries row 9.
    QSignalSpy show(notifier_.get(), &DesktopNotifier::showRowRequested);
    invoke(notifier_->lastId(), DesktopNotifier::ShowAction);
    ASSERT_TRUE(show.wait(5000));
    EXPECT_EQ(show.value(0).value(0).toInt(), 9);
}

TEST(DesktopNotifier, WithoutAServerNothingFails)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon could not be started";
    DesktopNotifier notifier(bus.connect(QStringLiteral("lonely")));
    // There is no notification service on this bus, so show must fail quietly, and after 200 ms no
    // id has arrived.
    notifier.show(DesktopNotifier::compose(doneRun(), true));
    QTest::qWait(200);
    EXPECT_EQ(notifier.lastId(), 0u);
}

TEST(OpenWebLink, OpensOnlyWebAddresses)
{
    UrlRecorder browser;
    // Every scheme here gets the recorder, so any address passed on would be counted, and only the
    // http one is.
    for (const char *scheme : {"http", "https", "file", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser, "open");
    EXPECT_TRUE(openWebLink(u"http://host.test/a"_s));
    EXPECT_FALSE(openWebLink(u"file:///etc/passwd"_s));
    EXPECT_FALSE(openWebLink(u"ftp://host.test/a"_s));
    EXPECT_FALSE(openWebLink(u"javascript:alert(1)"_s));
    EXPECT_FALSE(openWebLink(QString()));
    EXPECT_EQ(browser.opened.size(), 1);
    for (const char *scheme : {"http", "https", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

} // namespace
} // namespace tovrel

#include "DesktopNotifierTest.moc"
