/*
 * Tests GlobalShortcutPortal against a fake GlobalShortcuts portal served on a private D-Bus.
 * servePortal puts FakeShortcutPortal under the portal's well-known name on a connection of its
 * own, and the object under test talks to it from a second connection. Each CreateSession or
 * BindShortcuts call gets a reply carrying a request path, then a Response signal on that path.
 * The fake's session field is set by CreateSession and read by press, so press only reaches a
 * bound shortcut after a session was made.
 */
#include "gui/GlobalShortcutPortal.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

#include "../support/PrivateBus.h"

namespace tovrel
{
namespace
{

using namespace Qt::StringLiterals;

// Every portal call is addressed to this path, and it is also the prefix of each request and
// session handle the fake builds.
const QString PortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString Shortcuts = u"org.freedesktop.portal.GlobalShortcuts"_s;

// The desktop portal's GlobalShortcuts as a desktop that offers it answers: each call gets a
// request object, and the answer comes as that request's Response signal.
class FakeShortcutPortal : public QDBusVirtualObject
{
public:
    // The fake keeps its own connection so that replies and signals go out from the portal's bus
    // name.
    explicit FakeShortcutPortal(QDBusConnection bus) : bus_(std::move(bus)) {}

    // Handle made by the last CreateSession; press sends Activated for this session.
    QString session;
    QList<QPair<QString, QString>> bound; // id, description
    // Code sent in BindShortcuts' Response signal. 0 is success in the portal's Request
    // convention, and a non-zero code refuses the binding.
    uint bindResponse = 0;

    // Callers invoke the methods directly, so no introspection data is offered.
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        // Returning false for other interfaces leaves the bus to answer with an unknown-method
        // error.
        if (message.interface() != Shortcuts)
            return false;
        const QList<QVariant> args = message.arguments();
        // Both handled methods take their options map as the last argument, and its handle_token
        // names the request object.
        QVariantMap options = qdbus_cast<QVariantMap>(args.last());
        // The sender's unique name loses its leading colon and has dots replaced, so ":1.42"
        // becomes "1_42" and the request is ".../request/1_42/<token>".
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        const QString request =
            PortalPath + u"/request/"_s + sender + u'/' + options.value(u"handle_token"_s).toString();
        QVariantMap results;
        uint response = 0;
        if (message.member() == u"CreateSession") {
            // The session handle is built the same way as the request path, from
            // session_handle_token.
            session = PortalPath + u"/session/"_s + sender + u'/' +
                      options.value(u"session_handle_token"_s).toString();
            results.insert(u"session_handle"_s, session);
        } else if (message.member() == u"BindShortcuts") {
            // The shortcuts come as an array of (id, properties) structures inside a
            // QDBusArgument, so they are read field by field.
            const QDBusArgument list = args.value(1).value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                QString id;
                QVariantMap properties;
                list.beginStructure();
                list >> id >> properties;
                list.endStructure();
                bound.append({id, properties.value(u"description"_s).toString()});
            }
            list.endArray();
            // CreateSession always answers 0; only BindShortcuts can be refused through
            // bindResponse.
            response = bindResponse;
        } else {
            return false;
        }
        // The method reply with the request path is sent before the Response signal on that path,
        // so the caller learns the path before the answer arrives.
        bus_.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage answer =
            QDBusMessage::createSignal(request, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        // Response carries a uint code and a string-to-variant map; for CreateSession the map
        // holds session_handle.
        answer << response << results;
        bus_.send(answer);
        return true;
    }
    void press(const QString &id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(PortalPath, Shortcuts, u"Activated"_s);
        // Activated carries the session handle, the shortcut id, a timestamp and an empty options
        // map.
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        bus_.send(signal);
    }

private:
    QDBusConnection bus_;
};

class GlobalShortcutPortalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // PrivateBus has no address when no daemon could be started, and then nothing here can
        // run.
        if (bus_.address().isEmpty())
            GTEST_SKIP() << "dbus-daemon could not be started";
    }
    std::unique_ptr<FakeShortcutPortal> servePortal()
    {
        // The portal gets its own named connection so that it and the program under test are
        // distinct peers on the bus.
        QDBusConnection connection = bus_.connect(u"portal"_s);
        auto portal = std::make_unique<FakeShortcutPortal>(connection);
        // EXPECT is used rather than ASSERT because ASSERT cannot return from a function that
        // returns a value.
        EXPECT_TRUE(connection.registerVirtualObject(PortalPath, portal.get()));
        EXPECT_TRUE(connection.registerService(u"org.freedesktop.portal.Desktop"_s));
        return portal;
    }
    PrivateBus bus_;
};

TEST_F(GlobalShortcutPortalTest, BindsTheShortcutAndReportsItsOwnPresses)
{
    auto portal = servePortal();
    GlobalShortcutPortal shortcut(bus_.connect(u"program"_s), u"capture-upload"_s,
                                  u"Take screenshot and upload"_s);
    QSignalSpy activated(&shortcut, &GlobalShortcutPortal::activated);
    shortcut.bind();
    // Binding takes two asynchronous round trips, CreateSession then BindShortcuts, so the test
    // waits up to 5 s for isBound.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shortcut.isBound(); }, 5000));
    ASSERT_EQ(portal->bound.size(), 1);
    EXPECT_EQ(portal->bound[0], qMakePair(u"capture-upload"_s, u"Take screenshot and upload"_s));

    // A press of an id this object never bound is sent first and must not emit activated.
    portal->press(u"another-program's"_s);
    portal->press(u"capture-upload"_s);
    ASSERT_TRUE(activated.wait(5000));
    // The short extra wait lets a second, wrong emission arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(GlobalShortcutPortalTest, ARefusedBindingOrNoPortalLeavesItUnbound)
{
    auto portal = servePortal();
    portal->bindResponse = 1; // the user cancelled the desktop's dialog
    GlobalShortcutPortal refused(bus_.connect(u"refused"_s), u"capture-upload"_s, u"x"_s);
    refused.bind();
    // The test waits until the fake has received the binding, then waits a while longer so that
    // the refusing Response is handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal->bound.isEmpty(); }, 5000));
    QTest::qWait(100);
    EXPECT_FALSE(refused.isBound());

    // A second private bus where no portal name is registered: binding there has no peer to
    // answer.
    PrivateBus empty;
    GlobalShortcutPortal alone(empty.connect(u"alone"_s), u"capture-upload"_s, u"x"_s);
    alone.bind();
    // The fake gives no event to wait for here, so a fixed wait precedes the check.
    QTest::qWait(200);
    EXPECT_FALSE(alone.isBound());
}

} // namespace
} // namespace tovrel
