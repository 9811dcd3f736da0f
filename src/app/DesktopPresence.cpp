/*
 * Builds the tray icon, the run-end notifier, the global shortcut and the clipboard hand-over
 * around the main window, and wires their signals to the program's commands or to copyLinks. The
 * program reports each run through runStarted, runProgress and runEnded. runEnded stores the sent
 * rows in lastLinks_, which the tray's link menu and the notifier's copy-again action read later.
 * Every connection uses the window as its context object, which outlives this, so the destructor
 * drops the senders before the lambdas capturing this could run.
 */
#include "app/DesktopPresence.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QStatusBar>
#include <QSystemTrayIcon>

#include "gui/DesktopNotifier.h"
#include "gui/GlobalShortcutPortal.h"
#include "gui/LinkCopy.h"
#include "gui/TMain.h"
#include "gui/TrayIcon.h"
#include "picturelist/RunSummary.h"
#include "settings/TSettings.h"

namespace tovrel
{

namespace
{

// The tray menu shows as many of the last run's links.
constexpr size_t TrayLinks = 10;

} // namespace

// The keep time is read from the settings at each hand-over, so a changed setting applies at once;
// minutes convert exactly, 5 minutes giving 300 seconds.
DesktopPresence::DesktopPresence(TMain &window, const TSettings &settings, Commands commands)
    : window_(window), settings_(settings), commands_(std::move(commands)),
      clipboard_(clipboardKeeperProgram(),
                 [&settings] { return std::chrono::minutes(settings.record().clipboardKeepMinutes); })
{
    setNotifier(std::make_unique<DesktopNotifier>(QDBusConnection::sessionBus()));
    // Whether a tray exists is asked through this predicate rather than fixed here.
    Tray_ = std::make_unique<TrayIcon>(window_, [] { return QSystemTrayIcon::isSystemTrayAvailable(); });
    QObject::connect(Tray_.get(), &TrayIcon::uploadFilesRequested, &window_,
                     [this] { commands_.uploadFiles(); });
    QObject::connect(Tray_.get(), &TrayIcon::showWindowRequested, &window_,
                     [this] { commands_.showRow(-1); });
    QObject::connect(Tray_.get(), &TrayIcon::linkChosen, &window_, [this](int index) {
        // An index outside the stored links, such as one from a menu built before lastLinks_
        // shrank, is ignored; a valid one copies just that row.
        if (index >= 0 && size_t(index) < lastLinks_.size())
            copyLinks({lastLinks_[size_t(index)]});
    });
    QObject::connect(Tray_.get(), &TrayIcon::quitRequested, &window_, [this] { window_.Quit(); });
    // Closing the window hides it instead of ending the program only while the tray icon is
    // actually shown.
    window_.HideOnClose = [this] { return Tray_ && Tray_->isShown(); };
    QObject::connect(&window_, &TMain::hiddenOnClose, &window_, [this] {
        // The tray hint shows on the first hide only, once per DesktopPresence.
        if (!toldAboutTray_)
            Tray_->showMessage(QCoreApplication::translate(
                "TovrelProgram", "Still running in the tray. Choose Quit in its menu to end the program."));
        toldAboutTray_ = true;
    });
    applyTraySetting();
}

// The tray's menu reaches into the main window, which outlives this.
DesktopPresence::~DesktopPresence()
{
    // Cleared first so a window close after this is gone no longer asks the destroyed tray.
    window_.HideOnClose = nullptr;
    Tray_.reset();
    Notifier_.reset();
    Shortcut_.reset();
}

// A replaced notifier is destroyed with its connections, so only the new one reaches copyLinks and
// showRow.
void DesktopPresence::setNotifier(std::unique_ptr<DesktopNotifier> notifier)
{
    Notifier_ = std::move(notifier);
    QObject::connect(Notifier_.get(), &DesktopNotifier::copyAgainRequested, &window_,
                     [this] { copyLinks(lastLinks_); });
    QObject::connect(Notifier_.get(), &DesktopNotifier::showRowRequested, &window_,
                     [this](int32_t id) { commands_.showRow(id); });
}

void DesktopPresence::applyTraySetting()
{
    Tray_->setWanted(settings_.record().showInTray);
    // With the tray hidden, closing the last window ends the program; with it shown, only Quit
    // does.
    QGuiApplication::setQuitOnLastWindowClosed(!Tray_->isShown());
}

void DesktopPresence::setCaptureAndUploadCommand(std::function<void()> command)
{
    captureAndUpload_ = std::move(command);
    // The portal is created and bound once; later calls only replace the command it runs.
    if (Shortcut_)
        return;
    Shortcut_ = std::make_unique<GlobalShortcutPortal>(
        QDBusConnection::sessionBus(), QStringLiteral("capture-upload"),
        QCoreApplication::translate("tovrel::TovrelProgram", "Take screenshot and upload"));
    QObject::connect(Shortcut_.get(), &GlobalShortcutPortal::activated, &window_, [this] {
        if (captureAndUpload_)
            captureAndUpload_();
    });
    Shortcut_->bind();
}

bool DesktopPresence::copyLinks(const std::vector<LinkRow> &rows)
{
    const QString notice =
        CopyCheckedLinks(rows, settings_, [this](const QString &text) { clipboard_.setText(text); });
    if (!notice.isEmpty())
        window_.Info->showMessage(notice);
    return notice.isEmpty();
}

void DesktopPresence::runStarted(int total)
{
    Tray_->setProgress(0, total);
}

void DesktopPresence::runProgress(int sent, int total)
{
    Tray_->setProgress(sent, total);
}

void DesktopPresence::runEnded(const RunSummary &run, bool copy)
{
    lastLinks_.clear();
    for (const RunSummary::Row &row : run.sent)
        lastLinks_.push_back({row.caption, row.link, row.comment});
    // Short-circuits, so nothing is copied when copying was not asked for or no row was sent.
    const bool copied = copy && !lastLinks_.empty() && copyLinks(lastLinks_);
    QStringList links;
    // The tray gets at most the first TrayLinks links, in run order.
    for (size_t i = 0; i < lastLinks_.size() && i < TrayLinks; ++i)
        links << QString::fromStdString(lastLinks_[i].link);
    Tray_->setIdle();
    Tray_->setLastLinks(links);
    // A run with no rows sends no notification; copied lets the message say whether the links are
    // on the clipboard.
    if (settings_.record().notifyWhenRunEnds && run.total() > 0)
        Notifier_->show(DesktopNotifier::compose(run, copied));
}

} // namespace tovrel
