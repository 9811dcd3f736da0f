#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/ClipboardHandOver.h"
#include "linkformat/LinkFormatter.h"

namespace tovrel
{

class DesktopNotifier;
class GlobalShortcutPortal;
class TMain;
class TSettings;
class TrayIcon;
struct RunSummary;

// What the program shows of itself outside its window: the tray icon and its menu, the
// notification when a run ends, the global shortcut, and the links it puts on the clipboard
// (kept pasteable after the program ends). It follows the runs the program tells it about.
class DesktopPresence
{
public:
    // The program's own commands the tray and the notifications reach.
    struct Commands {
        std::function<void()> uploadFiles;        // the tray's "Upload files..."
        std::function<void(int32_t row)> showRow; // -1: just the window
    };
    DesktopPresence(TMain &window, const TSettings &settings, Commands commands);
    ~DesktopPresence();

    // What the desktop is told when a run ends; a test hands one on a bus of its own.
    DesktopNotifier &Notifier() { return *Notifier_; }
    void setNotifier(std::unique_ptr<DesktopNotifier> notifier);
    TrayIcon &Tray() { return *Tray_; }
    ClipboardHandOver &Clipboard() { return clipboard_; }

    // Shows or hides the tray icon as "Show in the tray" says; while it shows, closing the
    // window hides it and the program ends with "Quit".
    void applyTraySetting();
    // "Take screenshot and upload" as the window runs it; setting it offers the command as a
    // global shortcut where the desktop's portal has them.
    void setCaptureAndUploadCommand(std::function<void()> command);

    // Copies the links as "Copy checked links" does; false (with a note in the status bar)
    // when no link format is selected.
    bool copyLinks(const std::vector<LinkRow> &rows);

    void runStarted(int total);
    void runProgress(int sent, int total);
    // A run has ended: its links are copied when `copyLinks` says so, the tray shows them and
    // the desktop is told as the settings say.
    void runEnded(const RunSummary &run, bool copyLinks);

private:
    TMain &window_;
    const TSettings &settings_;
    Commands commands_;
    ClipboardHandOver clipboard_;
    std::unique_ptr<DesktopNotifier> Notifier_;
    std::unique_ptr<TrayIcon> Tray_;
    std::unique_ptr<GlobalShortcutPortal> Shortcut_;
    std::function<void()> captureAndUpload_;
    std::vector<LinkRow> lastLinks_; // the last run's sent rows
    bool toldAboutTray_ = false;
};

} // namespace tovrel
