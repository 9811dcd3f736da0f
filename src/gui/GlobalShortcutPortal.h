#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace tovrel
{

// One global shortcut offered to the desktop through the XDG desktop portal's
// GlobalShortcuts interface, where the desktop has it: the user chooses its keys in the
// desktop's own dialog, and the portal says when they were pressed. Where no portal offers
// it nothing happens and nothing fails.
class GlobalShortcutPortal : public QObject
{
    Q_OBJECT
public:
    GlobalShortcutPortal(QDBusConnection bus, QString id, QString description, QObject *parent = nullptr);

    // Opens a session with the portal and binds the shortcut in it; answers come later.
    void bind();
    // The portal has bound the shortcut (its session is open).
    bool isBound() const { return bound_; }

signals:
    void activated();

private slots:
    void sessionCreated(uint response, const QVariantMap &results);
    void shortcutsBound(uint response, const QVariantMap &results);
    void shortcutActivated(const QDBusObjectPath &session, const QString &id, qulonglong timestamp,
                           const QVariantMap &options);

private:
    // The request object the portal will answer on for `token` (its documented path), so
    // the answer is listened for before the call is made.
    QString requestPath(const QString &token) const;
    void call(const QString &method, const QList<QVariant> &arguments, const QString &token,
              const char *answer);

    QDBusConnection bus_;
    QString id_;
    QString description_;
    QString session_;
    bool bound_ = false;
};

} // namespace tovrel
