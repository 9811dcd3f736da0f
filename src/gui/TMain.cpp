/*
 * Builds the main window and routes every command through it. The layout links the picture view to
 * the preview, status bar and comment editor. Each menu item then becomes an action whose trigger
 * runs a member routine inside runCommand, which turns any std::exception into an error box. Work
 * done elsewhere is attached later through the set…Command setters and runs through runAttached,
 * which leaves a status-bar note while nothing is attached. Stop upload and Retry failed are
 * re-enabled or disabled whenever the picture model changes or the running flag is set.
 */
#include "gui/TMain.h"
#include "platform/BuildConfig.h"

#include "gui/AccessibleNames.h"
#include "gui/AfterFirstPaint.h"
#include "gui/Announcement.h"
#include "gui/CommandKeys.h"
#include "gui/Help.h"
#include "gui/Icons.h"
#include "gui/PictureFileDialog.h"
#include "gui/PlainTextBoxes.h"
#include "gui/StatusTipFilter.h"
#include "gui/TPictureView.h"
#include "gui/TPreviewImage.h"
#include "picturelist/FailedRows.h"
#include "picturelist/RowReason.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tovrel
{

namespace
{

// The title shown before a loaded list's path; the settings can supply another.
QString defaultTitle()
{
    // A plain function, so title_ can hold it and setTitleSource can fall back to it.
    return QStringLiteral(TOVREL_EDITION_TITLE);
}

} // namespace

QString TMain::PictureFilter()
{
    // Each ;; separates one filter. The first one, which lists every supported extension, is the
    // one a dialog starts with. The text goes through tr, so a translation may change the
    // descriptions.
    return tr(
        "All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.webp *.avif *.heic *.heif *.jxl);;JPEG Image File "
        "(*.jpg);;"
        "JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles "
        "(*.wmf);;"
        "WebP (*.webp);;AVIF (*.avif);;HEIC/HEIF (*.heic *.heif);;JPEG XL (*.jxl);;All Files (*)");
}

QString TMain::ListFileFilter()
{
    return tr("Picture List (*.pli);;All (*)");
}

// title_ starts as the build's title, so a list loaded before setTitleSource is called still gets
// a caption.
TMain::TMain(QWidget *parent) : QMainWindow(parent), title_(defaultTitle)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral(TOVREL_WINDOW_TITLE));
    setWindowIcon(programIcon());

    // Each chooser returns an empty list or string on cancel, and the routines that use it treat
    // that as nothing to do.
    ChoosePictures = [this] {
        PictureFileDialog dialog(this, tr("Add Picture(s)"), QString(), PictureFilter(),
                                 QFileDialog::ExistingFiles);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    };
    ChooseSaveFile = [this] {
        QFileDialog dialog(this, tr("Save picture list as"));
        dialog.setNameFilter(ListFileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets .pli appended.
        dialog.setDefaultSuffix(QStringLiteral("pli"));
        // selectedFiles is checked for emptiness before first() is taken, so an accepted dialog
        // with no file still gives an empty answer.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    };
    ChooseListFiles = [this] {
        QFileDialog dialog(this, tr("Load picture list"));
        dialog.setNameFilter(ListFileFilter());
        dialog.setFileMode(QFileDialog::ExistingFiles);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    };
    ShowWarning = [this](const QString &text) {
        execPlainMessageBox(this, QMessageBox::Warning, windowTitle(), text);
    };
    AskToUpload = [this](const QString &question) {
        // Yes is the default button, so Enter agrees to the upload.
        return execPlainMessageBox(this, QMessageBox::Question, windowTitle(), question,
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
    };

    // buildCommands reads FPictureView's model and connects to it, so the layout has to exist
    // first.
    buildLayout();
    buildCommands();
    installEventFilter(new StatusTipFilter(this));
    // The announcement is the one thing started here; it needs nothing of the settings, and
    // its request (the network stack, a thread, TLS) waits until the window has painted.
    runAfterFirstPaint(this, [this] { FetchAnnouncement(AnnouncementBaseUrl()); });
}

TMain::~TMain() = default;

void TMain::buildLayout()
{
    Info = new QStatusBar(this);
    Info->setObjectName(QStringLiteral("Info"));
    Info->setSizeGripEnabled(true);
    setStatusBar(Info);

    Splitter2 = new QSplitter(Qt::Horizontal, this);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setChildrenCollapsible(false);

    FPictureView = new TPictureView(Splitter2);
    FPictureView->setObjectName(QStringLiteral("PictureView"));
    nameControl(FPictureView, tr("Picture list"));
    // One caption is added per model column, in model order, so header sections can be matched to
    // columns by their text.
    for (int c = 0; c < PictureListModel::ColumnCount; ++c)
        FPictureView->AddColumn(PictureListModel::columnCaption(c));

    Splitter1 = new QSplitter(Qt::Vertical, Splitter2);
    Splitter1->setObjectName(QStringLiteral("Panel2"));
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);

    auto *panel1 = new QFrame(Splitter1);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel1->setBackgroundRole(QPalette::Dark);
    panel1->setAutoFillBackground(true);
    panel1->setMinimumHeight(40);
    auto *panel1Layout = new QVBoxLayout(panel1);
    panel1Layout->setContentsMargins(1, 1, 1, 1);
    Image1 = new TPreviewImage(panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    nameControl(Image1, tr("Picture preview"));
    panel1Layout->addWidget(Image1);

    auto *panel3 = new QWidget(Splitter1);
    panel3->setObjectName(QStringLiteral("Panel3"));
    auto *panel3Layout = new QVBoxLayout(panel3);
    panel3Layout->setContentsMargins(0, 0, 0, 0);
    panel3Layout->setSpacing(0);
    CommentLable = new QLabel(tr("Picture comment:"), panel3);
    CommentLable->setObjectName(QStringLiteral("CommentLable"));
    CommentLable->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    CommentLable->setMargin(2);
    CommentMemo = new QPlainTextEdit(panel3);
    CommentMemo->setObjectName(QStringLiteral("CommentMemo"));
    tieLabel(CommentLable, CommentMemo);
    // Tab leaves the comment rather than typing into it, so the keyboard is never caught there.
    CommentMemo->setTabChangesFocus(true);
    panel3Layout->addWidget(CommentLable);
    panel3Layout->addWidget(CommentMemo);
    Splitter1->addWidget(panel1);
    Splitter1->addWidget(panel3);
    // Extra height goes to the preview, while the comment keeps its height.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);

    Splitter2->addWidget(FPictureView);
    Splitter2->addWidget(Splitter1);
    // Extra width goes to the list, while the preview column keeps its width.
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    setCentralWidget(Splitter2);

    FPictureView->PreviewImage = Image1;
    FPictureView->StatusBar = Info;
    FPictureView->SetCommentMemo(CommentMemo);

    // The client area starts at 792 by 424, with the menu bar's height added on top. The list gets
    // 496 of the width and the preview column 296; the preview gets 400 of the column's height
    // against 134 for the comment.
    resize(792, 424 + menuBar()->sizeHint().height());
    Splitter2->setSizes({792 - 296, 296});
    Splitter1->setSizes({400, 134});
}

QAction *TMain::addCommand(QMenu *menu, const char *itemName, const QString &caption, int image,
                           void (TMain::*routine)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromUtf8(itemName));
    // The tooltip drops the & mnemonic marks, so "Add &Picture(s)..." shows as "Add
    // Picture(s)...". Shortcuts are looked up by the object name, and an image below 0 gives no
    // icon.
    action->setToolTip(QString(caption).remove(u'&'));
    action->setShortcuts(commandKeys(action->objectName()));
    if (image >= 0)
        action->setIcon(toolBarIcon(image));
    // Icons appear only on tool buttons, not in the menus.
    action->setIconVisibleInMenu(false);
    // Every trigger goes through runCommand, so an exception thrown by a routine ends in a message
    // box.
    connect(action, &QAction::triggered, this, [this, routine] { runCommand(routine); });
    menu->addAction(action);
    return action;
}

void TMain::buildCommands()
{
    auto separator = [](QMenu *menu, const char *name) {
        menu->addSeparator()->setObjectName(QString::fromUtf8(name));
    };
    auto topMenu = [this](const char *name, const QString &caption) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromUtf8(name));
        return menu;
    };

    // The object names given here are the keys commandKeys looks shortcuts up by, so renaming an
    // item can lose its keys.
    QMenu *file = topMenu("FileItem", tr("&File"));
    QAction *add =
        addCommand(file, "AddPictureItem", tr("Add &Picture(s)..."), AddPictureImage, &TMain::AddPictures);
    separator(file, "N2");
    QAction *save = addCommand(file, "SavePictureListItem", tr("&Save picture list"), SaveListImage,
                               &TMain::SavePictureList);
    addCommand(file, "SavePictureListAsItem", tr("Save picture list &as..."), -1, &TMain::SavePictureListAs);
    separator(file, "N3");
    QAction *load = addCommand(file, "LoadPictureListItem", tr("&Load picture list..."), LoadListImage,
                               &TMain::LoadPictureList);
    separator(file, "N5");
    addCommand(file, "QuitItem", tr("&Quit"), -1, &TMain::Quit);

    QMenu *edit = topMenu("EditItem", tr("&Edit"));
    addCommand(edit, "PasteItem", tr("&Paste"), -1, &TMain::Paste);

    QMenu *picture = topMenu("PictureItem", tr("&Picture"));
    QAction *capture =
        addCommand(picture, "TakeScreenshotItem", tr("Take scree&nshot..."), -1, &TMain::TakeScreenshot);
    // The desktop's camera where its icon theme has one. Looking it up reads the theme's
    // index files and loads every picture plug-in, a tenth of the start: the first paint
    // shows the program's own picture, and the theme's takes its place just after.
    capture->setIcon(toolBarIcon(AddPictureImage));
    runAfterFirstPaint(this, [capture] {
        // capture->icon() is the program picture set just above, so a theme without a camera keeps
        // that picture.
        capture->setIcon(QIcon::fromTheme(QStringLiteral("camera-photo"), capture->icon()));
    });
    separator(picture, "N6");
    QAction *upload =
        addCommand(picture, "UploadSelectedItem", tr("&Upload checked"), UploadImage, &TMain::UploadChecked);
    // Kept as members because updateUploadCommands enables and disables them later.
    retryFailed_ =
        addCommand(picture, "RetryFailedItem", tr("&Retry failed"), RetryFailedImage, &TMain::RetryFailed);
    stopUpload_ =
        addCommand(picture, "StopUploadItem", tr("&Stop upload"), StopUploadImage, &TMain::StopUpload);
    QAction *del =
        addCommand(picture, "DeleteChechedItem", tr("&Delete checked"), DeleteImage, &TMain::DeleteChecked);
    separator(picture, "N1");
    QAction *copy = addCommand(picture, "CopyCheckedItem", tr("&Copy checked links"), CopyLinksImage,
                               &TMain::CopyCheckedLinks);

    QMenu *select = topMenu("SelectItem", tr("&Select"));
    QAction *all = addCommand(select, "SelectAllItem", tr("&Select all"), SelectAllImage, &TMain::CheckAll);
    QAction *none =
        addCommand(select, "UnselectAllItem", tr("&Unselect all"), UnselectAllImage, &TMain::UncheckAll);
    QAction *invert =
        addCommand(select, "InvertSelectionItem", tr("&Invert selection"), InvertImage, &TMain::InvertChecks);

    QMenu *tools = topMenu("ToolsItem", tr("&Tools"));
    QAction *options = addCommand(tools, "OptionsItem", tr("&Settings..."), SettingsImage, &TMain::Settings);
    addCommand(tools, "HistoryItem", tr("&History..."), -1, &TMain::History);

    QMenu *help = topMenu("HelpItem", tr("&Help"));
    QAction *helpPages =
        addCommand(help, "HelpPagesItem", tr("Help &pages"), HelpImage, &TMain::HelpPagesCommand);
    separator(help, "N4");
    addCommand(help, "AboutItem", tr("&About..."), -1, &TMain::About);

    // The Delete key removes the highlighted rows, but only while the list has the focus:
    // in the comment it deletes text.
    auto *deleteSelected = new QAction(tr("Delete selected rows"), FPictureView);
    deleteSelected->setObjectName(QStringLiteral("DeleteSelectedRows"));
    deleteSelected->setShortcuts(commandKeys(deleteSelected->objectName()));
    deleteSelected->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteSelected, &QAction::triggered, FPictureView, &TPictureView::DeleteSelected);
    FPictureView->addAction(deleteSelected);

    // Esc stops a run while the list has the focus; elsewhere it belongs to what has it.
    stopUploadInList_ = new QAction(tr("Stop upload"), FPictureView);
    stopUploadInList_->setObjectName(QStringLiteral("StopUploadInList"));
    stopUploadInList_->setShortcuts(commandKeys(stopUploadInList_->objectName()));
    stopUploadInList_->setShortcutContext(Qt::WidgetShortcut);
    // Runs through runCommand like the menu item, so both ways of stopping share the same error
    // box.
    connect(stopUploadInList_, &QAction::triggered, this, [this] { runCommand(&TMain::StopUpload); });
    FPictureView->addAction(stopUploadInList_);

    PictureListModel *model = FPictureView->pictures();
    // Every insertion, removal, data change or reset of the model recomputes whether Retry failed
    // applies.
    for (auto signal : {&PictureListModel::rowsInserted, &PictureListModel::rowsRemoved})
        connect(model, signal, this, &TMain::updateUploadCommands);
    connect(model, &PictureListModel::dataChanged, this, &TMain::updateUploadCommands);
    connect(model, &PictureListModel::modelReset, this, &TMain::updateUploadCommands);
    // Called once now, so the actions start in the right state before any signal arrives: Stop is
    // off, and Retry is on only if the model already holds a failed row.
    updateUploadCommands();

    ToolBar = addToolBar(tr("Tools"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setIconSize(QSize(24, 24));
    ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A nullptr entry adds a named separator instead of a button. Each button reuses its menu
    // item's action, so both stay enabled or disabled together.
    const std::pair<QAction *, const char *> buttons[] = {
        {load, "LoadPictureListTool"},      {save, "SavePictureListTool"},   {add, "AddPictureTool"},
        {capture, "TakeScreenshotTool"},    {nullptr, "ToolButton10"},       {upload, "UploadSelectedTool"},
        {retryFailed_, "RetryFailedTool"},  {stopUpload_, "StopUploadTool"}, {del, "DeleteChechedTool"},
        {copy, "CopyCheckedTool"},          {nullptr, "ToolButton11"},       {all, "SelectAllTool"},
        {none, "UnselectAllTool"},          {invert, "InvertSelectionTool"}, {options, "OptionsTool"},
        {helpPages, "HelpPagesToolButton"}, {nullptr, "ToolButton12"},
    };
    for (const auto &[action, name] : buttons) {
        if (!action) {
            ToolBar->addSeparator()->setObjectName(QString::fromUtf8(name));
            continue;
        }
        ToolBar->addAction(action);
        QWidget *button = ToolBar->widgetForAction(action);
        button->setObjectName(QString::fromUtf8(name));
        // Buttons are fixed at 32 by 32 around the 24-pixel icons the bar uses.
        button->setFixedSize(32, 32);
    }
}

void TMain::runCommand(void (TMain::*routine)())
{
    // Only std::exception is caught; its text passes through RowReason::shown before the box
    // displays it.
    try {
        (this->*routine)();
    } catch (const std::exception &e) {
        execPlainMessageBox(this, QMessageBox::Critical, windowTitle(),
                            QString::fromStdString(RowReason::shown(e.what())));
    }
}

void TMain::notAvailable(const QString &command)
{
    Info->showMessage(tr("\"%1\" is not available in this build.").arg(command));
}

void TMain::runAttached(const std::function<void()> &command, const QString &name)
{
    // An empty std::function means nothing was attached, so the command leaves a status-bar note
    // naming itself instead of failing.
    if (command)
        command();
    else
        notAvailable(name);
}

void TMain::setUploadCommand(std::function<void()> command)
{
    uploadCommand_ = std::move(command);
}

void TMain::setRetryFailedCommand(std::function<void()> command)
{
    retryFailedCommand_ = std::move(command);
}

void TMain::setCaptureCommand(std::function<void()> command)
{
    captureCommand_ = std::move(command);
}

void TMain::setPasteCommand(std::function<void()> command)
{
    pasteCommand_ = std::move(command);
}

void TMain::TakeScreenshot()
{
    runAttached(captureCommand_, tr("Take screenshot..."));
}

void TMain::Paste()
{
    runAttached(pasteCommand_, tr("Paste"));
}

void TMain::setStopUploadCommand(std::function<void()> command)
{
    stopUploadCommand_ = std::move(command);
}

void TMain::setUploadRunning(bool running)
{
    // The flag is stored before the recompute, because updateUploadCommands reads it.
    uploadRunning_ = running;
    updateUploadCommands();
}

void TMain::updateUploadCommands()
{
    stopUpload_->setEnabled(uploadRunning_);
    stopUploadInList_->setEnabled(uploadRunning_);
    // Example: while a run is going, Stop is on and Retry is off. Once it stops, Retry turns on
    // only if HasFailedRow finds a failed row in the view's model.
    retryFailed_->setEnabled(!uploadRunning_ && HasFailedRow(*FPictureView->pictures()));
}

void TMain::setUploadQuestion(std::function<QString()> question)
{
    uploadQuestion_ = std::move(question);
}

void TMain::setCopyLinksCommand(std::function<void()> command)
{
    copyLinksCommand_ = std::move(command);
}

void TMain::setSettingsCommand(std::function<void()> command)
{
    settingsCommand_ = std::move(command);
}

void TMain::setHistoryCommand(std::function<void()> command)
{
    historyCommand_ = std::move(command);
}

void TMain::setAboutBox(QDialog *aboutBox)
{
    aboutBox_ = aboutBox;
}

void TMain::setTitleSource(std::function<QString()> title)
{
    // A null title would fail when called at load time, so it falls back to the build's default
    // title.
    title_ = title ? std::move(title) : std::function<QString()>(defaultTitle);
}

void TMain::AddPictures()
{
    AddPictureFiles(ChoosePictures());
}

void TMain::AddPictureFiles(const QStringList &files)
{
    // Paths are made absolute against the current directory; an empty list, as from a cancelled
    // dialog, adds nothing.
    for (const QString &file : files)
        FPictureView->AddPicture(QFileInfo(file).absoluteFilePath());
}

void TMain::SavePictureList()
{
    // Saves over the remembered list only while it still exists as a file. If it was moved or
    // deleted, or nothing was loaded yet, the user picks a name.
    if (!FPictureListFile.isEmpty() && QFileInfo(FPictureListFile).isFile())
        FPictureView->SaveToFile(FPictureListFile);
    else
        SavePictureListAs();
}

void TMain::SavePictureListAs()
{
    const QString file = ChooseSaveFile();
    if (!file.isEmpty())
        FPictureView->SaveToFile(file);
}

void TMain::LoadPictureList()
{
    LoadPictureListFiles(ChooseListFiles());
}

void TMain::LoadPictureListFiles(const QStringList &files)
{
    // Files are loaded in turn. A failure warns and moves on to the next file, so the caption ends
    // up naming the last file that loaded.
    for (const QString &file : files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        if (const Result<int32_t> loaded = FPictureView->LoadFromFile(path)) {
            // FPictureListFile changes only on a successful load.
            FPictureListFile = path;
            // title_ is called at each load, so a changed title source shows up at the next load.
            setWindowTitle(title_() + QStringLiteral(" - ") + FPictureListFile);
        } else {
            // The warning puts the model's load-failed text on the first line and the reason
            // carried by the result on the second.
            ShowWarning(PictureListModel::LoadFailedText().arg(path) + u'\n' +
                        QString::fromStdString(loaded.error()));
        }
    }
}

void TMain::UploadChecked()
{
    // Checked here rather than through runAttached, because the question has to be asked between
    // the check and the run.
    if (!uploadCommand_) {
        notAvailable(tr("Upload checked"));
        return;
    }
    const QString question = uploadQuestion_ ? uploadQuestion_() : QString();
    // Without a question source, or with an empty question, the upload starts at once; answering
    // No returns without a note.
    if (!question.isEmpty() && !AskToUpload(question))
        return;
    uploadCommand_();
}

void TMain::RetryFailed()
{
    runAttached(retryFailedCommand_, tr("Retry failed"));
}

void TMain::StopUpload()
{
    runAttached(stopUploadCommand_, tr("Stop upload"));
}

void TMain::DeleteChecked()
{
    FPictureView->DeleteChecked();
}

void TMain::CopyCheckedLinks()
{
    runAttached(copyLinksCommand_, tr("Copy checked links"));
}

void TMain::CheckAll()
{
    FPictureView->CheckAll();
}

void TMain::UncheckAll()
{
    FPictureView->UncheckAll();
}

void TMain::InvertChecks()
{
    FPictureView->InvertChecks();
}

void TMain::Settings()
{
    runAttached(settingsCommand_, tr("Settings..."));
}

void TMain::History()
{
    runAttached(historyCommand_, tr("History..."));
}

void TMain::HelpPagesCommand()
{
    ShowHelpPage(HelpPage::Index);
}

void TMain::Quit()
{
    // closeEvent reads the flag during close(). Resetting it afterwards means a later ordinary
    // close asks HideOnClose again.
    quitting_ = true;
    close();
    quitting_ = false;
}

void TMain::closeEvent(QCloseEvent *event)
{
    // If HideOnClose is unset or returns false, the close goes ahead.
    if (!quitting_ && HideOnClose && HideOnClose()) {
        event->ignore();
        hide();
        emit hiddenOnClose();
        return;
    }
    QMainWindow::closeEvent(event);
    // closed is emitted only when the close event ends up accepted.
    if (event->isAccepted())
        emit closed();
}

void TMain::About()
{
    // Without an attached box, the command does nothing, not even a status note.
    if (aboutBox_)
        aboutBox_->exec();
}

void TMain::FetchAnnouncement(const QString &baseUrl)
{
    // A second call after a fetcher exists does nothing, so each window fetches the announcement
    // at most once.
    if (baseUrl.isEmpty() || announcement_)
        return;
    announcement_ = new AnnouncementFetcher(this);
    connect(announcement_, &AnnouncementFetcher::announced, this, [this](const QString &text) {
        QMessageBox *box =
            newPlainMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("Announcement"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // open() shows the box window-modal without blocking the caller, and WA_DeleteOnClose
        // frees it once it is dismissed.
        box->open();
    });
    announcement_->start(baseUrl);
}

} // namespace tovrel
