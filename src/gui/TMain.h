#pragma once

#include <QMainWindow>
#include <QStringList>

#include <functional>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QToolBar;

namespace tovrel
{

class AnnouncementFetcher;
class TPictureView;
class TPreviewImage;

// The main window: the picture list, the preview and comment of the current picture, and
// every command in the menu bar and the tool bar. A menu item and its tool button share
// one action, so both run the same routine.
class TMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // Dialog filters (description and patterns as Qt filter strings).
    static QString PictureFilter();
    static QString ListFileFilter();

    // Composition: commands whose work lives elsewhere. Until set they leave a note in the
    // status bar.
    void setUploadCommand(std::function<void()> command);
    void setRetryFailedCommand(std::function<void()> command);
    void setStopUploadCommand(std::function<void()> command);
    // Whether an upload run is going: "Stop upload" acts only then, "Retry failed" only
    // when none is and a row has failed.
    void setUploadRunning(bool running);
    // What "Upload checked" asks before it starts; an empty text asks nothing.
    void setUploadQuestion(std::function<QString()> question);
    void setCopyLinksCommand(std::function<void()> command);
    void setSettingsCommand(std::function<void()> command);
    void setHistoryCommand(std::function<void()> command);
    void setCaptureCommand(std::function<void()> command);
    void setPasteCommand(std::function<void()> command);
    // The box "About..." shows modally.
    void setAboutBox(QDialog *aboutBox);
    // The title the caption takes after a list is loaded.
    void setTitleSource(std::function<QString()> title);

    // What the file dialogs and the warning box do; tests replace them. An empty answer
    // means the dialog was cancelled.
    std::function<QStringList()> ChoosePictures;
    std::function<QString()> ChooseSaveFile;
    std::function<QStringList()> ChooseListFiles;
    std::function<void(const QString &text)> ShowWarning;
    // Asks the upload question with Yes and No; true for Yes.
    std::function<bool(const QString &question)> AskToUpload;
    // Asked when the window is closed other than by "Quit": true hides it instead (the
    // program goes on in the tray).
    std::function<bool()> HideOnClose;

    // The commands' routines. Those that save throw tovrel::WriteError when the file
    // cannot be written; the actions report it in a message box.
    void AddPictures();
    void AddPictureFiles(const QStringList &files);
    void SavePictureList();
    void SavePictureListAs();
    void LoadPictureList();
    void LoadPictureListFiles(const QStringList &files);
    void UploadChecked();
    void RetryFailed();
    void StopUpload();
    void DeleteChecked();
    void CopyCheckedLinks();
    void CheckAll();
    void UncheckAll();
    void InvertChecks();
    void Settings();
    void History();
    void TakeScreenshot();
    void Paste();
    void HelpPagesCommand();
    void About();
    void Quit();

    // Fetches the announcement below baseUrl (nothing for an empty one) and shows a
    // non-empty text in a box captioned with the window's caption of that moment.
    void FetchAnnouncement(const QString &baseUrl);

    // The list file last loaded successfully; empty until one is.
    QString FPictureListFile;
    TPictureView *FPictureView = nullptr;

    QToolBar *ToolBar = nullptr;
    QStatusBar *Info = nullptr;
    QSplitter *Splitter2 = nullptr;
    QSplitter *Splitter1 = nullptr;
    TPreviewImage *Image1 = nullptr;
    QLabel *CommentLable = nullptr;
    QPlainTextEdit *CommentMemo = nullptr;

signals:
    // The window was closed and hid instead (see HideOnClose).
    void hiddenOnClose();
    // The window has closed for good: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addCommand(QMenu *menu, const char *itemName, const QString &caption, int image,
                        void (TMain::*routine)());
    void runCommand(void (TMain::*routine)());
    void buildLayout();
    void buildCommands();
    void notAvailable(const QString &command);
    // The command the program attached, or word that this build has none.
    void runAttached(const std::function<void()> &command, const QString &name);
    void updateUploadCommands();

    std::function<void()> uploadCommand_;
    std::function<void()> retryFailedCommand_;
    std::function<void()> stopUploadCommand_;
    QAction *retryFailed_ = nullptr;
    QAction *stopUpload_ = nullptr;
    QAction *stopUploadInList_ = nullptr;
    bool uploadRunning_ = false;
    std::function<QString()> uploadQuestion_;
    std::function<void()> copyLinksCommand_;
    std::function<void()> settingsCommand_;
    std::function<void()> historyCommand_;
    std::function<void()> captureCommand_;
    std::function<void()> pasteCommand_;
    std::function<QString()> title_;
    QDialog *aboutBox_ = nullptr;
    AnnouncementFetcher *announcement_ = nullptr;
    bool quitting_ = false; // "Quit" closes for good, whatever HideOnClose says
};

} // namespace tovrel
