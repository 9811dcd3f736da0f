#pragma once

#include <functional>

#include "gui/TListViewEx.h"
#include "picturelist/PictureListModel.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <vector>

class QMimeData;
class QStatusBar;

namespace tovrel
{

class TPreviewImage;

// The picture list: one row per picture with a check box, the row's progress bar painted
// in its "Upload progress" cell, and the current row (the focused one) whose picture and
// comment the window shows.
class TPictureView : public TListViewEx
{
    Q_OBJECT
public:
    explicit TPictureView(QWidget *parent = nullptr);

    PictureListModel *pictures() const { return pictures_; }

    TPreviewImage *PreviewImage = nullptr;
    QStatusBar *StatusBar = nullptr;
    void SetCommentMemo(QPlainTextEdit *memo);
    QPlainTextEdit *CommentMemo() const { return memo_; }

    void AddPicture(const QString &fileName);
    void DeleteChecked();
    // Deletes the highlighted rows (the list's selection, not the check boxes).
    void DeleteSelected();
    void CheckAll() { pictures_->CheckAll(); }
    void UncheckAll() { pictures_->UncheckAll(); }
    void InvertChecks() { pictures_->InvertChecks(); }
    void SaveToFile(const QString &fileName) const;
    // The number of rows added, or why the file was refused.
    Result<int32_t> LoadFromFile(const QString &fileName);

    // The cell's rectangle in viewport coordinates, 2 pixels in from every side.
    QRect GetCellRect(int row, int column) const;
    void ArrangeGauges();

    void ShowPicture(int row);
    void StoreComment(int row);
    // The row's whole story in a box (object name "RowDetails"): its file, its state with
    // the reason, however long, and its link. The row's context menu offers it as "Details...".
    void ShowDetails(int row);
    // The current row's position, or -1.
    int CurrentItem() const;

    // Moves the selected rows before the row under `pos` (viewport coordinates), or to the
    // end; nothing unless `source` is this view.
    void ViewDragDrop(QObject *source, const QPoint &pos);

    // Adds the local files (not folders) among the dropped addresses, as "Add Picture(s)..."
    // does; false when there were none.
    bool ViewDropFiles(const QMimeData *mime);
    // What a drop from outside the list brings (pictures' data, files, addresses); when set
    // it takes every such drop instead of ViewDropFiles. True when it took something.
    std::function<bool(const QMimeData &)> DropIncoming;

    // Sizes the columns to the client width: every column but "File name" as wide as the
    // user dragged it, else as its contents (the link's at most a third of the width), and
    // "File name" takes what is left, never less than its caption needs.
    void autoSizeColumns();
    // The widths the user chose by dragging, by column; 0 where the list sizes the column.
    // Kept with the window's layout; a double click on a divider gives the column back.
    std::vector<int> chosenColumnWidths() const { return chosenWidths_; }
    void setChosenColumnWidths(std::vector<int> widths);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void ViewResize();
    void ViewEndColumnResize(TListViewEx *sender, int columnIndex, int columnWidth);
    void CommentMemoChange();
    void focusedRowChanged(const QModelIndex &current);
    void rowsAppended(int first, int last);
    void focusLastAdded();
    void status(const QString &text);

    PictureListModel *pictures_;
    QPointer<QPlainTextEdit> memo_;
    int pendingFocusId_ = -1;
    std::vector<int> chosenWidths_;
    bool columnsPending_ = false;

    int contentWidth(int column) const;
    // Sizes the columns once the current events are handled (new rows, a new link).
    void autoSizeColumnsSoon();
};

} // namespace tovrel
