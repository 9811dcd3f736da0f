/*
 * Binds one global shortcut through the desktop portal using three asynchronous steps. bind sends
 * CreateSession. Its Response signal reaches sessionCreated, which listens for Activated and sends
 * BindShortcuts. That response sets bound_. From then on, activations carrying this session and id
 * emit activated.
 */
#include "gui/GlobalShortcutPortal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QRandomGenerator>

namespace tovrel
{

namespace
{

// These name the portal service, its object and interface, and the per-request object that
// delivers each answer.
const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// A shortcut as BindShortcuts takes it: (sa{sv}), its id and its properties.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// Marshals a shortcut as the (sa{sv}) structure that BindShortcuts expects: the id string followed
// by its property map.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// A handle token is "tovrel" followed by a random 32-bit number, so each request gets its own
// request path.
QString newToken()
{
    return QStringLiteral("tovrel%1").arg(QRandomGenerator::global()->generate());
}

} // namespace
} // namespace tovrel

// The metatype lets a list of shortcuts travel inside a QVariant as a D-Bus argument.
Q_DECLARE_METATYPE(tovrel::PortalShortcut)

namespace tovrel
{

GlobalShortcutPortal::GlobalShortcutPortal(QDBusConnection bus, QString id, QString description,
                                           QObject *parent)
    : QObject(parent), bus_(std::move(bus)), id_(std::move(id)), description_(std::move(description))
{
    // The types are registered before any call, because BindShortcuts sends a list of them.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

QString GlobalShortcutPortal::requestPath(const QString &token) const
{
    // The unique bus name, minus its leading ':' and with dots turned into underscores, forms part
    // of the path. For example, ":1.42" with token T gives ".../request/1_42/T".
    QString sender = bus_.baseService().mid(1);
    sender.replace(u'.', u'_');
    return Path + QStringLiteral("/request/") + sender + u'/' + token;
}

void GlobalShortcutPortal::call(const QString &method, const QList<QVariant> &arguments, const QString &token,
                                const char *answer)
{
    // The Response signal is subscribed before the call is sent, so an answer that arrives quickly
    // cannot be missed.
    bus_.connect(Service, requestPath(token), RequestInterface, QStringLiteral("Response"), this, answer);
    QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    message.setArguments(arguments);
    // The answer comes as the request's Response signal; an error (no portal, no such
    // interface) just leaves the shortcut unbound.
    bus_.asyncCall(message);
}

void GlobalShortcutPortal::bind()
{
    if (!bus_.isConnected())
        return;
    const QString token = newToken();
    // handle_token determines the request path that answers arrive on; session_handle_token names
    // the session the portal creates.
    call(QStringLiteral("CreateSession"),
         {QVariantMap{{QStringLiteral("handle_token"), token},
                      {QStringLiteral("session_handle_token"), newToken()}}},
         token, SLOT(sessionCreated(uint, QVariantMap)));
}

void GlobalShortcutPortal::sessionCreated(uint response, const QVariantMap &results)
{
    // Any response other than 0 means the request was cancelled or failed, and the shortcut stays
    // unbound.
    if (response != 0)
        return;
    session_ = results.value(QStringLiteral("session_handle")).toString();
    if (session_.isEmpty())
        return;
    bus_.connect(Service, Path, Interface, QStringLiteral("Activated"), this,
                 SLOT(shortcutActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    const QList<PortalShortcut> shortcuts = {{id_, {{QStringLiteral("description"), description_}}}};
    const QString token = newToken();
    // The arguments are the session path, the shortcut list, an empty parent-window string and the
    // options map carrying this request's token.
    call(QStringLiteral("BindShortcuts"),
         {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), QString(),
          QVariantMap{{QStringLiteral("handle_token"), token}}},
         token, SLOT(shortcutsBound(uint, QVariantMap)));
}

void GlobalShortcutPortal::shortcutsBound(uint response, const QVariantMap &)
{
    // A later failed answer also clears bound_.
    bound_ = response == 0;
}

void GlobalShortcutPortal::shortcutActivated(const QDBusObjectPath &session, const QString &id, qulonglong,
                                             const QVariantMap &)
{
    // Activations from other sessions or for other ids are ignored, and so is any activation that
    // arrives before binding succeeded.
    if (bound_ && session.path() == session_ && id == id_)
        emit activated();
}

} // namespace tovrel
