#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "app/ProgramArguments.h"
#include "settings/TSettings.h"

namespace tovrel
{

class HistoryDatabase;
class HistoryWindow;
class PictureListRows;
class PictureUploadJob;
class TAboutBox;
class TMain;
class TSettingsForm;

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

    // Stops a running upload and waits at most `seconds` for it; false when a host that
    // cannot be stopped is still inside its upload call then.
    bool stopUpload(double seconds);

private:
    std::unique_ptr<TMain> Main_;
    std::unique_ptr<TAboutBox> AboutBox_;
    std::unique_ptr<TSettings> SettingsModel_;
    std::unique_ptr<TSettingsForm> SettingsForm_;
    std::unique_ptr<PictureListRows> Rows_;
    std::unique_ptr<HistoryDatabase> History_;
    std::unique_ptr<PictureUploadJob> Upload_;
    HistoryWindow *HistoryWindow_ = nullptr; // a child of the main window
};

} // namespace tovrel
