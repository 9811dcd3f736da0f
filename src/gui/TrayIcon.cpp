/*
 * Keeps the program's tray icon and its context menu in step with the main window. The menu is
 * owned here and rebuilt from scratch before each opening and whenever the last links change, so
 * its entries copy the window's actions as they are at that moment. The icon is created only in
 * setWanted, once the setting asks for it and a tray exists, and from then on it is only shown or
 * hidden. The tooltip and message calls do nothing until the icon exists.
 */
#include "gui/TrayIcon.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

#include "gui/Icons.h"
#include "gui/TMain.h"
#include "platform/BuildConfig.h"

namespace tovrel
{

namespace
{

// A link as a menu caption: "&" would be taken for a mnemonic.
QString menuCaption(QString text)
{
    // Captions longer than 60 characters keep 59 and end in an ellipsis, so 61 characters become
    // 60; doubling "&" comes afterwards, so a caption with ampersands can end up longer than 60.
    constexpr int Longest = 60;
    if (text.size() > Longest)
        text = text.left(Longest - 1) + u'\u2026';
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

TrayIcon::TrayIcon(TMain &main, std::function<bool()> available)
    : main_(main), available_(std::move(available)), menu_(std::make_unique<QMenu>())
{
    menu_->setObjectName(QStringLiteral("TrayMenu"));
    // The window's commands may be added after the tray: the menu is made as it opens.
    connect(menu_.get(), &QMenu::aboutToShow, this, &TrayIcon::rebuildMenu);
    rebuildMenu();
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::rebuildMenu()
{
    menu_->clear();
    // Each entry triggers the window's own action, so the window's handler does the work; a
    // command the window lacks by that object name is left out.
    for (const QString &name : {TakeScreenshotCommand, PasteCommand}) {
        QAction *command = main_.findChild<QAction *>(name);
        if (!command)
            continue;
        QAction *entry = menu_->addAction(command->text());
        entry->setObjectName(QStringLiteral("Tray") + name);
        // The enabled state is copied once per build; the rebuild on aboutToShow keeps it current
        // when the menu opens.
        entry->setEnabled(command->isEnabled());
        connect(entry, &QAction::triggered, command, &QAction::trigger);
    }
    QAction *upload = menu_->addAction(tr("&Upload files..."));
    upload->setObjectName(QStringLiteral("TrayUploadFilesItem"));
    connect(upload, &QAction::triggered, this, &TrayIcon::uploadFilesRequested);
    QAction *show = menu_->addAction(tr("Show &window"));
    show->setObjectName(QStringLiteral("TrayShowWindowItem"));
    connect(show, &QAction::triggered, this, &TrayIcon::showWindowRequested);
    if (!links_.isEmpty()) {
        menu_->addSection(tr("Last links"));
        for (int i = 0; i < links_.size(); ++i) {
            QAction *link = menu_->addAction(menuCaption(links_[i]));
            link->setObjectName(QStringLiteral("TrayLinkItem%1").arg(i));
            link->setToolTip(tr("Copy this link"));
            // Captures the position rather than the text, so the receiver looks up index i in the
            // list it last passed to setLastLinks.
            connect(link, &QAction::triggered, this, [this, i] { emit linkChosen(i); });
        }
    }
    menu_->addSeparator();
    QAction *quit = menu_->addAction(tr("&Quit"));
    quit->setObjectName(QStringLiteral("TrayQuitItem"));
    connect(quit, &QAction::triggered, this, &TrayIcon::quitRequested);
}

void TrayIcon::setWanted(bool wanted)
{
    wanted_ = wanted;
    // available_ is asked only while no icon exists; once made, the icon stays and a false setting
    // only hides it.
    if (wanted_ && !icon_ && available_()) {
        icon_ = new QSystemTrayIcon(programIcon(), this);
        icon_->setContextMenu(menu_.get());
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                emit showWindowRequested();
        });
        // A new icon starts with the window title as its tooltip.
        setIdle();
    }
    if (icon_)
        icon_->setVisible(wanted_);
}

bool TrayIcon::isShown() const
{
    return icon_ && wanted_;
}

void TrayIcon::setProgress(int sent, int total)
{
    if (icon_)
        icon_->setToolTip(tr("%1 of %2 sent").arg(sent).arg(total));
}

void TrayIcon::setIdle()
{
    if (icon_)
        icon_->setToolTip(QStringLiteral(TOVREL_WINDOW_TITLE));
}

QString TrayIcon::toolTip() const
{
    return icon_ ? icon_->toolTip() : QString();
}

void TrayIcon::setLastLinks(const QStringList &links)
{
    links_ = links;
    // Rebuilt now so the links appear even if the menu is already open.
    rebuildMenu();
}

void TrayIcon::showMessage(const QString &text)
{
    if (icon_)
        icon_->showMessage(QStringLiteral(TOVREL_WINDOW_TITLE), text, programIcon());
}

} // namespace tovrel
