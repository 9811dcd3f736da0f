#pragma once

#include <QList>

class QMimeData;
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramArguments.h"
#include "settings/TSettings.h"

namespace tovrel
{

class DesktopPresence;
class HistoryDatabase;
class PictureIntake;
class UploadAtOnceQueue;
class HistoryWindow;
class PictureListRows;
class PictureUploadJob;
class TAboutBox;
class TMain;
class TSettingsForm;
struct LinkRow;
struct RunSummary;

// The whole program, composed in its start order: the main window (which builds the
// picture list and starts the announcement once painted), the about box, the settings
// model, which loads and applies every stored setting (the settings dialog is made when
// first opened). The program owns the model and hands it to the dialog and to the upload
// job, which reads it on its own thread. The upload history is opened before the job, which records every
// attempt in it. The commands whose work lives in other subsystems ("Upload checked", "Retry failed", "Stop
// upload", "Copy checked links", "Settings...", "History...") are wired here.
class TovrelProgram
{
public:
    // `historyFile` empty: "history.sqlite" in the user's data folder.
    explicit TovrelProgram(SettingsPaths paths = {}, std::string historyFile = {});
    // Stops a running upload (see PictureUploadJob::requestStop), then takes the forms down.
    ~TovrelProgram();

    TMain &Main() { return *Main_; }
    TAboutBox &AboutBox() { return *AboutBox_; }
    TSettings &SettingsModel() { return *SettingsModel_; }
    // The settings dialog, made when first asked for.
    TSettingsForm &SettingsForm();
    PictureUploadJob &Upload() { return *Upload_; }
    HistoryDatabase &History() { return *History_; }
    // The History window, made when first opened.
    HistoryWindow &historyWindow();

    // Opens files given on the command line or handed over by a later start, in their
    // order: pictures are added as "Add Picture(s)..." adds them, lists are loaded as
    // "Load picture list..." loads them, custom uploader descriptions are offered for import.
    void openFiles(const QList<OpenedFile> &files);
    // Asks whether to import a description (the question as argument); tests replace it.
    std::function<bool(const QString &question)> ConfirmDescriptionImport;

    // Sends the rows `rowIds` as "Upload checked" sends them (stored host and settings),
    // without touching any check mark; after the run going now, if one is. `done` is told on
    // this thread whether every one of them was sent.
    void uploadAtOnce(std::vector<int32_t> rowIds, std::function<void(bool allSent)> done);
    // A request from the command line or a later start: files opened as openFiles does, a
    // screenshot taken, the clipboard pasted; with actions.upload all of the request's
    // pictures are sent at once and `done` is told the outcome (without, it is not called).
    void handleRequest(const QList<OpenedFile> &files, StartActions actions,
                       std::function<void(bool allSent)> done);
    // "Take screenshot..." and "Paste": the new rows are checked and the last one highlighted;
    // `added` gets their ids (empty when nothing came or it was cancelled).
    void capture(std::function<void(std::vector<int32_t>)> added = {});
    // A start's screenshot: taken before the main window first shows (it has nothing to step
    // aside for, and the desktop is asked at once), which then shows with the picture listed.
    void captureBeforeShowing();
    void paste(std::function<void(std::vector<int32_t>)> added = {});
    PictureIntake &Intake() { return *Intake_; }

    // Stops a running upload and waits at most `seconds` for it; false when a host that
    // cannot be stopped is still inside its upload call then.
    bool stopUpload(double seconds);

    // Sends these rows now, checked or not, as a one-step run: when it ends, its links are
    // copied as the setting for such runs says. False while another run goes.
    bool startOneStepRun(std::vector<int32_t> ids);
    // Called on the user-interface thread when a run has ended, once its links were copied
    // and the desktop was told.
    std::function<void(const RunSummary &run)> RunEnded;

    // The tray, the notifications, the global shortcut and the clipboard.
    DesktopPresence &Desktop() { return *Desktop_; }

private:
    enum class RunKind { Checked, OneStep };
    // The run in progress: its kind, the rows it has reached so far, and what it is to send.
    struct Run {
        RunKind kind = RunKind::Checked;
        bool active = false;
        bool stopped = false;
        std::vector<int32_t> rows;
        int total = 0;
    };
    bool startRun(RunKind kind, int total, const std::function<bool()> &start);
    void rowsChanged(int first, int last);
    void runEnded();
    // Hands the ended run to the desktop, which copies its links as the settings say.
    void summarizeRun();
    void showRow(int32_t id);
    void uploadChosenFiles();
    // Tells what opening the history came to, and takes in the custom uploader's history.
    void historyOpened();

    std::unique_ptr<TMain> Main_;
    std::unique_ptr<TAboutBox> AboutBox_;
    std::unique_ptr<TSettings> SettingsModel_;
    std::unique_ptr<TSettingsForm> SettingsForm_;
    std::unique_ptr<PictureListRows> Rows_;
    std::unique_ptr<HistoryDatabase> History_;
    std::unique_ptr<PictureUploadJob> Upload_;
    HistoryWindow *HistoryWindow_ = nullptr; // a child of the main window
    std::unique_ptr<UploadAtOnceQueue> AtOnce_;
    std::unique_ptr<PictureIntake> Intake_;
    std::unique_ptr<DesktopPresence> Desktop_;
    Run run_;

    void startQueuedUpload();
    // Lists the files the intake brought, tells its failures, and sends them at once when
    // the settings say so and no request decides that itself.
    std::vector<int32_t> listIncoming(const QStringList &files, const QStringList &failures);
    void pasteData(const QMimeData &data, std::function<void(std::vector<int32_t>)> added);
    // Lists a capture's files and tells its failures; sends them at once when the settings
    // say so and `added` (the request's own handling) is not given.
    void takeCaptured(const QStringList &files, const QStringList &failures,
                      const std::function<void(std::vector<int32_t>)> &added);
};

} // namespace tovrel
