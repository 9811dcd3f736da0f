#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace tovrel
{

class HistoryDatabase;
class HistorySelection;
class HistoryTableModel;
class HistoryThumbnails;
class TSettings;

// "History...": every upload attempt, newest first, with a search field, the file's
// thumbnail, and commands on the selected entries: copy their links in a link format, open
// the link or the deletion address, add the files to the picture list again, delete the
// entries; and export what the search shows as CSV. What each command takes from the
// selection is decided by HistorySelection.
class HistoryWindow : public QDialog
{
    Q_OBJECT
public:
    HistoryWindow(HistoryDatabase &history, const TSettings &settings, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Reads the history and the link formats again; done each time the window is opened.
    void refresh();

    void CopyLinks();
    void OpenLinks();
    void OpenDeletionAddresses();
    void AddToList();
    void DeleteSelected();
    void ExportCsv();

    HistoryTableModel *model() const { return model_; }

    // What the commands reach outside the window; the program and tests set them.
    std::function<void(const QStringList &files)> AddFiles;
    std::function<bool(const QString &question)> ConfirmDelete;
    std::function<QString()> ChooseCsvFile; // empty: cancelled
    std::function<void(const QUrl &address)> OpenAddress;
    std::function<void(const QString &text)> ShowWarning;

    QLineEdit *Search = nullptr;
    QTableView *Table = nullptr;
    QComboBox *LinkFormat = nullptr;
    QPushButton *CopyLinksButton = nullptr;
    QPushButton *OpenLinkButton = nullptr;
    QPushButton *OpenDeletionButton = nullptr;
    QPushButton *AddToListButton = nullptr;
    QPushButton *DeleteButton = nullptr;
    QPushButton *ExportButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QLabel *Status = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void buildKeys();
    HistorySelection selection() const;
    void openAddresses(int which);
    void showCount();
    void updateButtons();

    HistoryDatabase &history_;
    const TSettings &settings_;
    HistoryTableModel *model_ = nullptr;
    HistoryThumbnails *thumbnails_ = nullptr;
    QTimer *searchDelay_ = nullptr;
};

} // namespace tovrel
