#include "app/TovrelProgram.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStatusBar>

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/DesktopPresence.h"
#include "app/PictureIntake.h"
#include "app/PictureListRows.h"
#include "app/UploaderDescriptionImport.h"
#include "customuploader/ConfigStore.h"
#include "gui/AfterFirstPaint.h"
#include "gui/CantLoadPictureBox.h"
#include "gui/DescriptionImportBox.h"
#include "gui/Help.h"
#include "gui/HistoryWindow.h"
#include "gui/ScreenGrab.h"
#include "gui/TAboutBox.h"
#include "gui/TMain.h"
#include "gui/TPictureView.h"
#include "gui/TSettingsForm.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryTsvImport.h"
#include "linkformat/LinkFormatter.h"
#include "picturelist/FailedRows.h"
#include "picturelist/PictureListModel.h"
#include "picturelist/RunSummary.h"
#include "platform/AppPaths.h"
#include "upload/HostProgramInfo.h"
#include "upload/PictureUploadJob.h"
#include "upload/UploadAtOnceQueue.h"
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
    Main_->setSettingsCommand([this] {
        SettingsForm().execSettings();
        Desktop_->applyTraySetting();
    });

    PictureListModel &pictures = *Main_->FPictureView->pictures();
    Main_->setCopyLinksCommand([this, &pictures] { Desktop_->copyLinks(checkedLinkRows(pictures)); });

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
    // The history, before the job that records into it. It opens (and checks its file once a
    // day) on a thread of its own while the window is made and painted; what it has to say,
    // and the custom uploader's own history file taken in once, come when it is open, on
    // this thread's event loop, not in the middle of the start.
    History_ = std::make_unique<HistoryDatabase>(
        historyFile.empty() ? programFolders().dataDir + HistoryDatabase::FileName : historyFile, [this] {
            QMetaObject::invokeMethod(
                Main_.get(), [this] { historyOpened(); }, Qt::QueuedConnection);
        });
    Main_->setHistoryCommand([this] {
        HistoryWindow &window = historyWindow();
        window.show();
        window.raise();
        window.activateWindow();
    });

    Upload_ = std::make_unique<PictureUploadJob>(*Rows_, [&model] { return model.uploadOptions(); });
    Upload_->setAttemptLog(History_.get());
    // The commands follow the job: "Stop upload" while a run goes, "Retry failed" after.
    AtOnce_ = std::make_unique<UploadAtOnceQueue>();
    // Queued after the rows' last updates, so the run's end reads them as they ended.
    Upload_->setFinishedHandler([this] {
        QMetaObject::invokeMethod(
            Main_.get(), [this] { runEnded(); }, Qt::QueuedConnection);
    });
    QObject::connect(&pictures, &QAbstractItemModel::dataChanged, Main_.get(),
                     [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                         if (topLeft.column() <= PictureListModel::ColState &&
                             bottomRight.column() >= PictureListModel::ColState)
                             rowsChanged(topLeft.row(), bottomRight.row());
                     });
    Main_->setUploadCommand([this, &pictures] {
        int checked = 0;
        for (int row = 0; row < pictures.count(); ++row)
            checked += pictures.checked(row) ? 1 : 0;
        startRun(RunKind::Checked, checked, [this] { return Upload_->start(); });
    });
    Main_->setRetryFailedCommand([this, &pictures] {
        std::vector<int32_t> failed = FailedRowIds(pictures);
        const int total = int(failed.size());
        startRun(RunKind::Checked, total, [this, &failed] { return Upload_->startRows(std::move(failed)); });
    });
    Main_->setStopUploadCommand([this] {
        if (Upload_->isRunning())
            run_.stopped = true;
        Upload_->requestStop();
    });
    // A run in progress ignores the command, so nothing is asked then.
    Main_->setUploadQuestion([this, &pictures, &model] {
        model.LoadPendingHost(); // the question names the host
        return Upload_->isRunning() ? QString() : uploadQuestion(pictures, model);
    });

    Intake_ = std::make_unique<PictureIntake>();
    Intake_->Options = [&model] { return CaptureOptions::load(model.store()); };
    Intake_->GrabScreen = []() -> std::optional<QImage> {
        const QImage screen = grabWholeScreen();
        if (screen.isNull())
            return screen;
        return chooseScreenRegion(screen);
    };
    Intake_->ParentWindow = [this] {
        // Wayland's identifier needs a handle exported through a protocol Qt 6.4 does not
        // offer; the desktop then shows its chooser on its own.
        if (QGuiApplication::platformName() != u"xcb" || !Main_->isVisible())
            return QString();
        return QStringLiteral("x11:%1").arg(Main_->winId(), 0, 16);
    };
    Intake_->HideWindow = [this](bool hidden) {
        if (!Main_->isVisible() && hidden)
            return false;
        Main_->setVisible(!hidden);
        return true;
    };
    Main_->setCaptureCommand([this] { capture(); });
    Main_->setPasteCommand([this] { paste(); });
    Main_->FPictureView->DropIncoming = [this](const QMimeData &data) {
        pasteData(data, {});
        return true;
    };

    ConfirmDescriptionImport = [this](const QString &question) {
        return askToImportDescription(Main_.get(), question);
    };

    // The desktop: the tray icon, notifications when a run ends, the clipboard.
    Desktop_ = std::make_unique<DesktopPresence>(
        *Main_, model,
        DesktopPresence::Commands{[this] { uploadChosenFiles(); }, [this](int32_t id) { showRow(id); }});
    // With the window hidden a dialog may be the last window that closes: the program ends
    // when the main window closes for good, not then.
    QObject::connect(Main_.get(), &TMain::closed, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
}

void TovrelProgram::historyOpened()
{
    QStringList notices;
    if (!History_->openNotice().empty())
        notices << QString::fromStdString(History_->openNotice());
    const std::string imported =
        importTsvHistoryOnce(*History_, customuploader::ConfigStore(customUploaderFolders()).historyPath());
    if (!imported.empty())
        notices << QString::fromStdString(imported);
    if (!notices.isEmpty())
        Main_->ShowWarning(notices.join(u'\n'));
}

bool TovrelProgram::startOneStepRun(std::vector<int32_t> ids)
{
    const int total = int(ids.size());
    return startRun(RunKind::OneStep, total, [this, &ids] { return Upload_->startRows(std::move(ids)); });
}

bool TovrelProgram::startRun(RunKind kind, int total, const std::function<bool()> &start)
{
    if (Upload_->isRunning())
        return false;
    run_ = {kind, true, false, {}, total};
    // The chosen host's plug-in is loaded after the window's first paint; a run that comes
    // sooner loads it now.
    SettingsModel_->LoadPendingHost();
    if (!start()) {
        run_.active = false;
        return false;
    }
    Main_->setUploadRunning(true);
    Desktop_->runStarted(total);
    return true;
}

void TovrelProgram::rowsChanged(int first, int last)
{
    if (!run_.active)
        return;
    const PictureListModel &pictures = *Main_->FPictureView->pictures();
    // Every row the job reaches has its State written: those are the run's rows.
    for (int row = first; row <= last && row < pictures.count(); ++row) {
        const int32_t id = pictures.record(row).Id;
        if (std::find(run_.rows.begin(), run_.rows.end(), id) == run_.rows.end())
            run_.rows.push_back(id);
    }
    const std::string done = rowStateText(RowState::Done);
    int sent = 0;
    for (int32_t id : run_.rows)
        sent += pictures.state(id) == done ? 1 : 0;
    Desktop_->runProgress(sent, std::max(run_.total, int(run_.rows.size())));
}

void TovrelProgram::runEnded()
{
    Main_->setUploadRunning(Upload_->isRunning());
    if (Upload_->isRunning())
        return;
    if (run_.active)
        summarizeRun();
    // The one-step requests are answered once their links are on the clipboard: a caller
    // that ends then leaves them pasteable.
    const PictureListModel &rows = *Main_->FPictureView->pictures();
    AtOnce_->runEnded([&rows](int32_t id) { return rows.state(id) == rowStateText(RowState::Done); });
    startQueuedUpload();
}

void TovrelProgram::summarizeRun()
{
    run_.active = false;
    const RunSummary summary = RunSummary::of(*Main_->FPictureView->pictures(), run_.rows, run_.stopped);
    const SettingsRecord settings = SettingsModel_->record();
    Desktop_->runEnded(summary, run_.kind == RunKind::OneStep ? settings.copyLinksAfterOneStepRun
                                                              : settings.copyLinksAfterCheckedRun);
    if (RunEnded)
        RunEnded(summary);
}

void TovrelProgram::showRow(int32_t id)
{
    TMain &window = *Main_;
    window.show();
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
    if (id >= 0)
        window.FPictureView->pictures()->setCurrentId(id);
}

void TovrelProgram::uploadChosenFiles()
{
    const QStringList files = Main_->ChoosePictures();
    if (files.isEmpty())
        return;
    PictureListModel &pictures = *Main_->FPictureView->pictures();
    const int before = pictures.count();
    Main_->AddPictureFiles(files);
    const std::vector<int32_t> all = pictures.rowIds();
    uploadAtOnce(
        std::vector<int32_t>(all.begin() + std::min<std::ptrdiff_t>(before, std::ssize(all)), all.end()), {});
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

std::vector<int32_t> TovrelProgram::listIncoming(const QStringList &files, const QStringList &failures)
{
    PictureListModel &pictures = *Main_->FPictureView->pictures();
    std::vector<int32_t> ids;
    for (const QString &file : files) {
        const int32_t id = pictures.AddPicture(file.toStdString());
        pictures.setChecked(pictures.rowOfId(id), true);
        ids.push_back(id);
    }
    if (!ids.empty())
        pictures.setCurrentId(ids.back());
    // A failure has no row: it is said once, naming what failed and why.
    if (!failures.isEmpty()) {
        if (Main_->isVisible())
            Main_->ShowWarning(failures.join(u'\n'));
        else
            std::fputs((failures.join(u'\n') + u'\n').toLocal8Bit().constData(), stderr);
    }
    return ids;
}

void TovrelProgram::capture(std::function<void(std::vector<int32_t>)> added)
{
    Intake_->capture([this, added](const QStringList &files, const QStringList &failures) {
        takeCaptured(files, failures, added);
    });
}

void TovrelProgram::captureBeforeShowing()
{
    Intake_->capture([this](const QStringList &files, const QStringList &failures) {
        Main_->show();
        takeCaptured(files, failures, {});
    });
}

void TovrelProgram::takeCaptured(const QStringList &files, const QStringList &failures,
                                 const std::function<void(std::vector<int32_t>)> &added)
{
    const std::vector<int32_t> ids = listIncoming(files, failures);
    if (added)
        added(ids);
    else if (!ids.empty() && CaptureOptions::load(SettingsModel_->store()).uploadAtOnce)
        uploadAtOnce(ids, {});
}

void TovrelProgram::paste(std::function<void(std::vector<int32_t>)> added)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data) {
        listIncoming({}, {QCoreApplication::translate("tovrel::TovrelProgram", "The clipboard is empty.")});
        if (added)
            added({});
        return;
    }
    pasteData(*data, std::move(added));
}

void TovrelProgram::pasteData(const QMimeData &data, std::function<void(std::vector<int32_t>)> added)
{
    Intake_->paste(data, [this, added](const QStringList &files, const QStringList &failures) {
        const std::vector<int32_t> ids = listIncoming(files, failures);
        if (added)
            added(ids);
        else if (!ids.empty() && CaptureOptions::load(SettingsModel_->store()).uploadAtOnce)
            uploadAtOnce(ids, {});
    });
}

void TovrelProgram::uploadAtOnce(std::vector<int32_t> rowIds, std::function<void(bool allSent)> done)
{
    AtOnce_->add(std::move(rowIds), std::move(done));
    startQueuedUpload();
}

void TovrelProgram::startQueuedUpload()
{
    if (Upload_->isRunning() || !AtOnce_->waiting())
        return;
    std::vector<int32_t> rows = AtOnce_->takeNextRun();
    if (rows.empty())
        return;
    if (!startOneStepRun(std::move(rows)))
        AtOnce_->runNotStarted();
}

void TovrelProgram::handleRequest(const QList<OpenedFile> &files, StartActions actions,
                                  std::function<void(bool allSent)> done)
{
    if (!actions.upload) {
        openFiles(files);
        if (actions.capture)
            capture();
        if (actions.paste)
            paste();
        return;
    }
    // The request's own rows: its files, then what the capture and the paste bring.
    PictureListModel &pictures = *Main_->FPictureView->pictures();
    auto ids = std::make_shared<std::vector<int32_t>>();
    for (const OpenedFile &file : files) {
        ids->push_back(pictures.AddPicture(file.path.toStdString()));
        pictures.setChecked(pictures.rowOfId(ids->back()), true);
    }
    auto pending = std::make_shared<int>(int(actions.capture) + int(actions.paste));
    // A capture or paste that brought nothing fails the request: its caller asked for a picture.
    auto missing = std::make_shared<bool>(false);
    auto finishPart = [this, ids, pending, missing, done](const std::vector<int32_t> &more, bool expected) {
        ids->insert(ids->end(), more.begin(), more.end());
        if (expected && more.empty())
            *missing = true;
        if (--*pending > 0)
            return;
        if (*missing) {
            uploadAtOnce(*ids, [done](bool) { done(false); });
            return;
        }
        uploadAtOnce(*ids, done);
    };
    ++*pending;
    if (actions.capture)
        capture([finishPart](std::vector<int32_t> more) { finishPart(more, true); });
    if (actions.paste)
        paste([finishPart](std::vector<int32_t> more) { finishPart(more, true); });
    finishPart({}, false);
}

TovrelProgram::~TovrelProgram()
{
    Intake_.reset();
    // The job reads the settings model and the rows and records into the history: it goes
    // before them. The dialog works on the model: it goes before it.
    Upload_.reset();
    // The tray's menu reaches into the main window.
    Desktop_.reset();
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
