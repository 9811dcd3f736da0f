#include "app/TovrelProgram.h"

#include <QGuiApplication>
#include <QStatusBar>
#include <QTimer>

#include <chrono>
#include <thread>

#include "app/PictureListRows.h"
#include "app/UploaderDescriptionImport.h"
#include "customuploader/ConfigStore.h"
#include "gui/AfterFirstPaint.h"
#include "gui/CantLoadPictureBox.h"
#include "gui/DescriptionImportBox.h"
#include "gui/Help.h"
#include "gui/HistoryWindow.h"
#include "gui/LinkCopy.h"
#include "gui/TAboutBox.h"
#include "gui/TMain.h"
#include "gui/TPictureView.h"
#include "gui/TSettingsForm.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryTsvImport.h"
#include "picturelist/FailedRows.h"
#include "picturelist/PictureListModel.h"
#include "platform/AppPaths.h"
#include "upload/HostProgramInfo.h"
#include "upload/PictureUploadJob.h"
#include "upload/UploadQuestion.h"

namespace tovrel
{

namespace
{

// The custom uploader's store, inside the folders the program hands its plug-ins.
customuploader::StoreFolders customUploaderFolders()
{
    const ProgramFolders folders = programFolders();
    return customuploader::ConfigStore::foldersUnder(folders.hostConfigDir, folders.hostDataDir);
}

// The checked rows, in list order, as "Copy checked links" formats them.
std::vector<LinkRow> checkedLinkRows(const PictureListModel &pictures)
{
    std::vector<LinkRow> rows;
    for (int row = 0; row < pictures.count(); ++row) {
        if (!pictures.checked(row))
            continue;
        rows.push_back({pictures.caption(row), pictures.subItem(row, PictureListModel::SubItemLink),
                        pictures.record(row).Comment});
    }
    return rows;
}

// "Upload checked"'s confirmation when the settings ask for one and a picture is checked.
QString uploadQuestion(const PictureListModel &pictures, TSettings &model)
{
    if (!model.record().confirmUpload)
        return {};
    std::vector<std::string> files;
    for (int row = 0; row < pictures.count(); ++row)
        if (pictures.checked(row))
            files.push_back(pictures.record(row).FileName);
    if (files.empty())
        return {};
    return QString::fromStdString(
        UploadQuestion(files.size(), TotalFileSize(files), model.uploadOptions().hostName));
}

} // namespace

TovrelProgram::TovrelProgram(SettingsPaths paths, std::string historyFile)
{
    // 1. The main window; it must not touch the settings, which do not exist yet.
    Main_ = std::make_unique<TMain>();
    // 2. The about box.
    AboutBox_ = std::make_unique<TAboutBox>(Main_.get());
    Main_->setAboutBox(AboutBox_.get());
    // 3. The settings model: every stored setting is loaded and applied (watermark and
    //    border) before the window is first shown; the chosen host's plug-in is loaded just
    //    after the first paint, or before that by whatever needs it first (an upload, the
    //    dialog). The settings dialog is made when first opened. The first paint waits for
    //    neither.
    SettingsModel_ = std::make_unique<TSettings>(std::move(paths));
    TSettings &model = *SettingsModel_;
    model.setMessageHandler(&TSettingsForm::showMessageWithoutDialog);
    model.LoadSettings();
    model.ApplySettings(TSettings::HostLoad::Later);
    runAfterFirstPaint(Main_.get(), [&model] { model.LoadPendingHost(); });

    Main_->setTitleSource([] { return QString::fromStdString(TSettings::Title()); });
    Main_->setSettingsCommand([this] { SettingsForm().execSettings(); });

    PictureListModel &pictures = *Main_->FPictureView->pictures();
    Main_->setCopyLinksCommand([this, &pictures, &model] {
        const QString notice =
            CopyCheckedLinks(checkedLinkRows(pictures), model, QGuiApplication::clipboard());
        if (!notice.isEmpty())
            Main_->Info->showMessage(notice);
    });

    // The job reaches the rows through a mirror that never makes it wait for this thread,
    // so closing the window while a picture is being sent cannot dead-lock.
    Rows_ = std::make_unique<PictureListRows>(pictures);
    QObject::connect(Rows_.get(), &PictureListRows::statusRequested, Main_->Info,
                     [this](const QString &text) { Main_->Info->showMessage(text); });
    // One box per run, shown when the run has ended; it does not hold up the window.
    QObject::connect(Rows_.get(), &PictureListRows::unloadedPicturesReported, Main_.get(),
                     [this](const std::vector<UnloadedPicture> &pictures) {
                         auto *box = new CantLoadPictureBox(pictures, Main_.get());
                         box->setAttribute(Qt::WA_DeleteOnClose);
                         box->open();
                     });
    // A plug-in's transfer ends when the program quits, whichever edition it speaks.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(), &SetProgramQuitting);
    // The history, before the job that records into it. The custom uploader's own history
    // file, where its store keeps it, is taken in once.
    History_ = std::make_unique<HistoryDatabase>(
        historyFile.empty() ? programFolders().dataDir + HistoryDatabase::FileName : historyFile);
    QStringList notices;
    if (!History_->openNotice().empty())
        notices << QString::fromStdString(History_->openNotice());
    const std::string imported =
        importTsvHistoryOnce(*History_, customuploader::ConfigStore(customUploaderFolders()).historyPath());
    if (!imported.empty())
        notices << QString::fromStdString(imported);
    if (!notices.isEmpty())
        // Told once the window shows, not in the middle of the start.
        QTimer::singleShot(0, Main_.get(), [this, notices] { Main_->ShowWarning(notices.join(u'\n')); });
    Main_->setHistoryCommand([this] {
        HistoryWindow &window = historyWindow();
        window.show();
        window.raise();
        window.activateWindow();
    });

    Upload_ = std::make_unique<PictureUploadJob>(*Rows_, [&model] { return model.uploadOptions(); });
    Upload_->setAttemptLog(History_.get());
    // The commands follow the job: "Stop upload" while a run goes, "Retry failed" after.
    Upload_->setFinishedHandler([this] {
        TMain *main = Main_.get();
        PictureUploadJob *job = Upload_.get();
        QMetaObject::invokeMethod(
            main, [main, job] { main->setUploadRunning(job->isRunning()); }, Qt::QueuedConnection);
    });
    auto started = [this](bool started) {
        if (started)
            Main_->setUploadRunning(true);
    };
    Main_->setUploadCommand([this, started, &model] {
        model.LoadPendingHost();
        started(Upload_->start());
    });
    Main_->setRetryFailedCommand([this, started, &pictures, &model] {
        model.LoadPendingHost();
        started(Upload_->startRows(FailedRowIds(pictures)));
    });
    Main_->setStopUploadCommand([this] { Upload_->requestStop(); });
    // A run in progress ignores the command, so nothing is asked then.
    Main_->setUploadQuestion([this, &pictures, &model] {
        model.LoadPendingHost(); // the question names the host
        return Upload_->isRunning() ? QString() : uploadQuestion(pictures, model);
    });

    ConfirmDescriptionImport = [this](const QString &question) {
        return askToImportDescription(Main_.get(), question);
    };
}

TSettingsForm &TovrelProgram::SettingsForm()
{
    if (!SettingsForm_) {
        SettingsModel_->LoadPendingHost(); // the dialog shows whether the host has settings
        TSettingsForm::Hooks hooks;
        hooks.modelLoaded = true;
        SettingsForm_ = std::make_unique<TSettingsForm>(*SettingsModel_, std::move(hooks), Main_.get());
        SettingsForm_->setHelpPages(&helpPageAddress, &ShowHelpPage);
    }
    return *SettingsForm_;
}

HistoryWindow &TovrelProgram::historyWindow()
{
    if (!HistoryWindow_) {
        HistoryWindow_ = new HistoryWindow(*History_, *SettingsModel_, Main_.get());
        HistoryWindow_->AddFiles = [this](const QStringList &files) { Main_->AddPictureFiles(files); };
    }
    return *HistoryWindow_;
}

void TovrelProgram::openFiles(const QList<OpenedFile> &files)
{
    for (const OpenedFile &file : files) {
        switch (file.kind) {
        case OpenedFile::Kind::Picture:
            Main_->AddPictureFiles({file.path});
            break;
        case OpenedFile::Kind::PictureList:
            Main_->LoadPictureListFiles({file.path});
            break;
        case OpenedFile::Kind::UploaderDescription: {
            // The descriptions the program's custom uploader uses, as tovrel-cli
            // custom-uploader finds them.
            const UploaderDescriptionImport import(customUploaderFolders().config);
            const UploaderDescriptionImport::Result result = import.run(file.path, ConfirmDescriptionImport);
            if (result.outcome == UploaderDescriptionImport::Outcome::Refused)
                Main_->ShowWarning(result.message);
            else if (result.outcome == UploaderDescriptionImport::Outcome::Imported)
                Main_->Info->showMessage(result.message);
            break;
        }
        }
    }
}

TovrelProgram::~TovrelProgram()
{
    // The job reads the settings model and the rows and records into the history: it goes
    // before them. The dialog works on the model: it goes before it.
    Upload_.reset();
    // The History window reads the history: it goes with the main window's children first.
    delete HistoryWindow_;
    HistoryWindow_ = nullptr;
    History_.reset();
    Rows_.reset();
    SettingsForm_.reset();
    SettingsModel_.reset();
    AboutBox_.reset();
    Main_.reset();
}

bool TovrelProgram::stopUpload(double seconds)
{
    Upload_->requestStop();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Upload_->isRunning()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace tovrel
