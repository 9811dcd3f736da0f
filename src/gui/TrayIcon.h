#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace tovrel
{

class TMain;

// The program's icon in the desktop's tray, while the setting "Show in the tray" is on and
// the desktop has a tray. Its menu: Take screenshot, Paste (the main window's commands of
// those names, left out while the window has none), Upload files..., Show window, the last
// run's links (a click copies one) and Quit. While a run goes its tooltip counts what was
// sent.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    // The main window's actions the menu offers by their object names.
    static inline const QString TakeScreenshotCommand = QStringLiteral("TakeScreenshotItem");
    static inline const QString PasteCommand = QStringLiteral("PasteItem");

    // `available`: whether the desktop has a tray (QSystemTrayIcon::isSystemTrayAvailable).
    TrayIcon(TMain &main, std::function<bool()> available);
    ~TrayIcon() override;
    // Replaces the question whether a tray exists (tests); applies at the next setWanted.
    void setAvailable(std::function<bool()> available) { available_ = std::move(available); }

    // Shows or hides the icon as the setting says; it shows only where a tray exists.
    void setWanted(bool wanted);
    // The icon is shown: closing the window then hides it.
    bool isShown() const;

    void setProgress(int sent, int total);
    void setIdle();
    void setLastLinks(const QStringList &links);
    void showMessage(const QString &text);

    QMenu *menu() const { return menu_.get(); }
    QString toolTip() const;

signals:
    void uploadFilesRequested();
    void showWindowRequested();
    void linkChosen(int index);
    void quitRequested();

private:
    void rebuildMenu();

    TMain &main_;
    std::function<bool()> available_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon *icon_ = nullptr;
    QStringList links_;
    bool wanted_ = false;
};

} // namespace tovrel
