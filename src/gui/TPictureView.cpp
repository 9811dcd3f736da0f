/*
 * Shows the picture list as a flat, sortable-free tree view over a PictureListModel that the view
 * creates and owns as a child. Two delegates paint the file-name column's row image and the
 * progress column's bar, and drawRow adds grid lines between the cells. Focus changes drive the
 * current row: the memo's text is stored for the row being left, the model's current id moves, and
 * ShowPicture loads the new row's comment, preview and status line. Column widths mix the widths
 * the user dragged (chosenWidths_) with widths measured from content, and the file-name column
 * takes what is left. Drags inside the list move the selected rows, and drops from outside go to
 * DropIncoming or add local files.
 */
#include "gui/TPictureView.h"

#include "gui/Icons.h"
#include "gui/MemoText.h"
#include "gui/PictureImage.h"
#include "gui/PlainTextBoxes.h"
#include "gui/TPreviewImage.h"
#include "upload/RetryPolicy.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tovrel
{

namespace
{

// Format of the data for drags that start in this list. The data itself is empty: dropEvent
// recognises an internal drag by its source, and ViewDragDrop reads the rows to move from the
// current selection.
const QString kRowsMime = QStringLiteral("application/x-tovrel-picture-rows");

// The row's progress bar: single border, black bar on white, the percentage centred and
// drawn inverted (white over the bar, black over the background).
class ProgressDelegate : public QStyledItemDelegate
{
public:
    // The view is kept so paint can ask it for the cell's rectangle, which is 2 pixels in from the
    // section bounds rather than the option's full rectangle.
    ProgressDelegate(TPictureView *view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(p, option, index); // selection background around the bar
        // The bar's place comes from the header's section sizes rather than option.rect. A row
        // that is not visible gives an empty rectangle, which the size test below skips.
        const QRect r = view_->GetCellRect(index.row(), index.column());
        if (r.width() < 3 || r.height() < 3)
            return;
        const int percent = index.data(PictureListModel::PercentRole).toInt();
        const QRect inner = r.adjusted(1, 1, -1, -1);
        // The bar's width is clamped to 0..100 percent, but the text shows the raw value. With an
        // inner width of 100 and a percent of 37 the bar is 37 pixels wide. A percent of 150 fills
        // the bar and reads "150%", and a negative one leaves it empty.
        const QRect bar(inner.topLeft(),
                        QSize(inner.width() * std::clamp(percent, 0, 100) / 100, inner.height()));
        const QString text = QString::number(percent) + u'%';

        p->save();
        p->setPen(Qt::black);
        p->setBrush(Qt::white);
        // With a 1-pixel pen, the rectangle is shrunk by one on the right and bottom so its
        // outline stays inside r.
        p->drawRect(r.adjusted(0, 0, -1, -1));
        p->fillRect(bar, Qt::black);
        // The text is drawn twice. It is first drawn in black clipped to the inside of the border,
        // then in white clipped to the filled bar, so each glyph changes colour exactly where the
        // bar ends.
        p->setClipRect(inner);
        p->setPen(Qt::black);
        p->drawText(inner, Qt::AlignCenter, text);
        p->setClipRect(bar);
        p->setPen(Qt::white);
        p->drawText(inner, Qt::AlignCenter, text);
        p->restore();
    }

private:
    TPictureView *view_;
};

// Column 0: the row image, a pencil page for the current row and blank for the others.
class RowImageDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Built once, on the first paint, and shared by every row and every view.
        static const QIcon blank = rowIcon(false);
        static const QIcon pencil = rowIcon(true);
        // Only the row the model reports as current gets the pencil.
        option->icon = index.data(PictureListModel::CurrentRole).toBool() ? pencil : blank;
        option->decorationSize = QSize(16, 16);
        // Set even for the blank icon, so every row lays out the same 16-pixel decoration area and
        // the file names line up.
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
};

} // namespace

// The model is parented to the view, so it lives exactly as long as the view.
TPictureView::TPictureView(QWidget *parent) : TListViewEx(parent), pictures_(new PictureListModel(this))
{
    setModel(pictures_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // All rows have one height, which lets the view skip measuring each row.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // Drag and drop are enabled both ways. Internal moves and outside drops are told apart in
    // dropEvent, not by these settings.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setTextElideMode(Qt::ElideMiddle);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setMinimumSectionSize(20);
    header()->setTextElideMode(Qt::ElideRight);
    // The delegates are parented to the view, which deletes them with itself.
    setItemDelegateForColumn(PictureListModel::ColFileName, new RowImageDelegate(this));
    setItemDelegateForColumn(PictureListModel::ColProgress, new ProgressDelegate(this));

    // Hook of TListViewEx, called when the user finishes dragging a column divider.
    OnEndColumnResize = [this](TListViewEx *sender, int columnIndex, int columnWidth) {
        ViewEndColumnResize(sender, columnIndex, columnWidth);
    };
    // The focused row is the current row: this signal is what moves the preview and the comment
    // memo.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { focusedRowChanged(current); });
    // New rows are selected at once, and the last of them gets focus once the adding is over.
    connect(pictures_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { rowsAppended(first, last); });
    // One slot per model column. A 0 means the list sizes that column itself. The vector must be
    // sized before any resize or callback indexes it.
    chosenWidths_.assign(static_cast<size_t>(pictures_->columnCount()), 0);
    // A double click on a divider hands the column back to the list's own sizing.
    connect(header(), &QHeaderView::sectionHandleDoubleClicked, this, [this](int section) {
        const int column = columnIndexOfSection(section);
        // Sections that map to no known column are ignored, but the columns are still resized.
        if (column >= 0 && static_cast<size_t>(column) < chosenWidths_.size())
            chosenWidths_[static_cast<size_t>(column)] = 0;
        autoSizeColumns();
        ArrangeGauges();
    });
    // A second handler on the same signal: besides selecting new rows, their texts may need wider
    // columns.
    connect(pictures_, &QAbstractItemModel::rowsInserted, this, &TPictureView::autoSizeColumnsSoon);
    connect(pictures_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                // Only the link column's width depends on the rows' own texts (see contentWidth),
                // so other data changes, such as progress ticks, do not trigger a resize.
                if (topLeft.column() <= PictureListModel::ColLink &&
                    bottomRight.column() >= PictureListModel::ColLink)
                    autoSizeColumnsSoon();
            });
}

void TPictureView::SetCommentMemo(QPlainTextEdit *memo)
{
    // The old memo's connections to this view are dropped, so a replaced memo no longer writes
    // comments. memo_ is a QPointer, so a deleted memo reads as null.
    if (memo_)
        disconnect(memo_, nullptr, this, nullptr);
    memo_ = memo;
    if (memo_)
        connect(memo_, &QPlainTextEdit::textChanged, this, &TPictureView::CommentMemoChange);
}

void TPictureView::AddPicture(const QString &fileName)
{
    // The new row reaches the view through rowsInserted, which selects it and later focuses it.
    pictures_->AddPicture(fileName.toStdString());
}

void TPictureView::DeleteChecked()
{
    pictures_->DeleteChecked();
    // The rows left may have moved up, so their bars are repainted.
    ArrangeGauges();
}

void TPictureView::DeleteSelected()
{
    // The rows are gathered in the selection model's order and handed to the model in one call.
    std::vector<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    pictures_->deleteRows(std::move(rows));
    ArrangeGauges();
}

void TPictureView::SaveToFile(const QString &fileName) const
{
    pictures_->SaveToFile(fileName.toStdString());
}

Result<int32_t> TPictureView::LoadFromFile(const QString &fileName)
{
    return pictures_->LoadFromFile(fileName.toStdString());
}

QRect TPictureView::GetCellRect(int row, int column) const
{
    // Column 0's visual rectangle gives the row's top and bottom. An invalid result means the row
    // is not visible or does not exist.
    const QRect rowRect = visualRect(pictures_->index(row, 0));
    if (!rowRect.isValid())
        return {};
    // Left edges are summed from the header's section sizes, starting at the negative scroll
    // offset, so the result follows horizontal scrolling. With offset 0 and sections of 200 and
    // 80, column 1 spans x 200..279, and the 2-pixel inset makes it 202..277.
    int left = -header()->offset();
    for (int c = 0; c < column; ++c)
        left += header()->sectionSize(c);
    QRect r(QPoint(left, rowRect.top()), QPoint(left + header()->sectionSize(column) - 1, rowRect.bottom()));
    return r.adjusted(2, 2, -2, -2);
}

// Grid lines between the cells, as in a report list.
void TPictureView::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    // The row is painted first, so the lines lie on top of its cells.
    TListViewEx::drawRow(painter, option, index);
    painter->save();
    // A grey slightly darker than the palette's Midlight, so the lines stay faint in any theme.
    painter->setPen(palette().color(QPalette::Midlight).darker(110));
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    int x = -header()->offset();
    for (int c = 0; c < header()->count(); ++c) {
        // A line is drawn at the last pixel of each section. With sections of 200 and 80 and no
        // scroll, the lines are at x 199 and 279.
        x += header()->sectionSize(c);
        painter->drawLine(x - 1, r.top(), x - 1, r.bottom());
    }
    painter->restore();
}

void TPictureView::ArrangeGauges()
{
    // The bars are painted with their rows, so laying them out is a repaint of the column.
    viewport()->update();
}

int TPictureView::CurrentItem() const
{
    // Maps the model's current id to its row. The header documents -1 when there is none.
    return pictures_->rowOfId(pictures_->currentId());
}

void TPictureView::status(const QString &text)
{
    // Without a status bar the message is dropped.
    if (StatusBar)
        StatusBar->showMessage(text);
}

void TPictureView::ShowPicture(int row)
{
    // Rows outside the list are ignored, so a stale row number does nothing.
    if (row < 0 || row >= pictures_->count())
        return;
    const TPictureViewData &record = pictures_->record(row);
    if (memo_) {
        // The record already holds this text; storing it back through the change handler
        // could only alter its line breaks.
        const QSignalBlocker block(memo_);
        // The stored comment is converted by memoText into the form the memo shows.
        memo_->setPlainText(memoText(record.Comment));
    }
    const QString path = QString::fromStdString(record.FileName);
    const QFileInfo info(path);
    // Only an existing regular file is read. An empty path, a missing file or a folder all report
    // the row's caption as missing and hide the preview.
    if (!path.isEmpty() && info.exists() && info.isFile()) {
        if (PreviewImage)
            PreviewImage->setVisible(true);
        const QImage image = readPictureImage(path);
        // A null image means the file could not be decoded. The status line says so and the
        // preview is hidden, so the last picture does not stay on show.
        if (!image.isNull()) {
            if (PreviewImage)
                PreviewImage->setPicture(image);
            status(PictureListModel::PreviewText().arg(path));
        } else {
            status(PictureListModel::PreviewFailedText().arg(path));
            if (PreviewImage)
                PreviewImage->setVisible(false);
        }
    } else {
        status(PictureListModel::FileMissingText().arg(QString::fromStdString(pictures_->caption(row))));
        if (PreviewImage)
            PreviewImage->setVisible(false);
    }
}

void TPictureView::ShowDetails(int row)
{
    // Out-of-range rows are ignored, as in ShowPicture.
    if (row < 0 || row >= pictures_->count())
        return;
    const auto qs = [](const std::string &s) { return QString::fromStdString(s); };
    // The state's caption comes first. A non-empty reason is appended after a colon, for example
    // "Failed: timeout", and the link follows on its own line when the row has one.
    QString story = rowStateCaption(pictures_->subItem(row, PictureListModel::SubItemState));
    if (!pictures_->stateReason(row).empty())
        story = tr("%1: %2").arg(story, qs(pictures_->stateReason(row)));
    if (const std::string &link = pictures_->subItem(row, PictureListModel::SubItemLink); !link.empty())
        story += u'\n' + tr("Link: %1").arg(qs(link));
    // The row's caption is the title and its file name the main text.
    QMessageBox *box = newPlainMessageBox(QMessageBox::Information, qs(pictures_->caption(row)),
                                          qs(pictures_->record(row).FileName), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("RowDetails"));
    setPlainInformativeText(*box, story);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // open() shows the box window-modal and returns at once. WA_DeleteOnClose frees it when it is
    // closed, so no pointer to it is kept.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TPictureView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos()); // in the viewport's coordinates
    // A click on empty space below the rows opens no menu.
    if (!index.isValid())
        return;
    QMenu menu(this);
    const int row = index.row();
    // The row is captured by value when the menu opens, so the details are those of the row that
    // was clicked.
    connect(menu.addAction(tr("Details...")), &QAction::triggered, this, [this, row] { ShowDetails(row); });
    menu.exec(event->globalPos());
}

void TPictureView::StoreComment(int row)
{
    // The comment is stored under the row's record id rather than its position, and storedText
    // turns the memo's text into the stored form.
    if (memo_ && row >= 0 && row < pictures_->count())
        pictures_->setComment(pictures_->record(row).Id, storedText(memo_->toPlainText()));
}

void TPictureView::CommentMemoChange()
{
    // With no current record (id below 0), edits in the memo are not stored anywhere.
    if (memo_ && pictures_->currentId() >= 0)
        pictures_->setComment(pictures_->currentId(), storedText(memo_->toPlainText()));
}

void TPictureView::focusedRowChanged(const QModelIndex &current)
{
    // An invalid index, as when the current index is cleared, leaves the model's current row
    // unchanged.
    if (!current.isValid())
        return;
    const int row = current.row();
    const int32_t id = current.data(PictureListModel::IdRole).toInt();
    // A change that keeps the same record, as when rows move around it, neither stores nor reloads
    // anything.
    if (pictures_->currentId() == id)
        return;
    if (pictures_->currentId() >= 0)
        StoreComment(CurrentItem());
    pictures_->setCurrentId(id);
    ShowPicture(row);
}

// Added rows are selected at once; the last one becomes focused (and so current) once the
// adding is over, so a long list load shows one preview, not one per row.
void TPictureView::rowsAppended(int first, int last)
{
    // Rows first..last are selected as whole rows, added to any existing selection.
    selectionModel()->select(QItemSelection(pictures_->index(first, 0), pictures_->index(last, 0)),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // A negative pending id means no focus call is queued yet. Later insertions only update the
    // id, so three AddPicture calls in one event queue a single call, and that call focuses the
    // third row.
    const bool scheduled = pendingFocusId_ >= 0;
    pendingFocusId_ = pictures_->record(last).Id;
    if (!scheduled)
        QMetaObject::invokeMethod(this, &TPictureView::focusLastAdded, Qt::QueuedConnection);
}

void TPictureView::focusLastAdded()
{
    // The row is looked up again by id, because rows may have moved or been deleted since they
    // were added. A row of -1 means the record is gone.
    const int row = pictures_->rowOfId(pendingFocusId_);
    // The id is reset first, so the next insertion queues a fresh call.
    pendingFocusId_ = -1;
    if (row < 0)
        return;
    const QModelIndex index = pictures_->index(row, 0);
    // Making the row current fires currentRowChanged, and focusedRowChanged then shows its preview
    // and comment.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    scrollTo(index);
}

// What a column needs to show its caption and its cells whole: the texts it can hold (sizes,
// states) or, for the link, the rows' own; the bar needs room for its percentage.
int TPictureView::contentWidth(int column) const
{
    const QFontMetrics metrics(font());
    // Room around the text: twice the style's focus-frame margin plus 12 pixels.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 12;
    // The header's hint is the floor, so a column's caption is never cut.
    int width = header()->sectionSizeHint(column);
    switch (column) {
    case PictureListModel::ColFileSize:
        width = std::max(width, metrics.horizontalAdvance(QStringLiteral("1023.9 KB")) + padding);
        break;
    case PictureListModel::ColProgress:
        // Three times the width of "100%", so the bar has visible length on both sides of its
        // widest label.
        width = std::max(width, metrics.horizontalAdvance(QStringLiteral("100%")) * 3 + padding);
        break;
    case PictureListModel::ColState:
        // The widest state texts are measured: the uploading text and a retry text with sample
        // counts.
        for (const std::string &text : {rowStateText(RowState::Uploading), RetryingText(5, 5)})
            width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(text)) + padding);
        break;
    case PictureListModel::ColLink:
        // A long address must not squeeze the file names: the rest of it is a tooltip away.
        width = std::max(width, std::min(sizeHintForColumn(column), viewport()->width() / 3));
        break;
    default:
        break;
    }
    return width;
}

void TPictureView::autoSizeColumns()
{
    // The pending flag is cleared first, so a queued run that finds it false is skipped: a direct
    // call stands in for the queued one.
    columnsPending_ = false;
    const int columns = pictures_->columnCount();
    // Starts from the viewport's width; every other column's width is taken from it.
    int rest = viewport()->width();
    for (int c = 0; c < columns; ++c) {
        if (c == PictureListModel::ColFileName)
            continue;
        const int chosen = chosenWidths_[static_cast<size_t>(c)];
        // A width the user dragged wins over the measured one.
        const int width = chosen > 0 ? chosen : contentWidth(c);
        header()->resizeSection(c, width);
        rest -= width;
    }
    const int chosenName = chosenWidths_[PictureListModel::ColFileName];
    // The file-name column gets the remainder, but never less than its caption's hint. With a
    // viewport of 800 and the other columns at 500, it gets 300. With the others at 790 it gets
    // its hint, say 60, and the columns then run past the viewport.
    header()->resizeSection(PictureListModel::ColFileName,
                            chosenName > 0
                                ? chosenName
                                : std::max(rest, header()->sectionSizeHint(PictureListModel::ColFileName)));
}

void TPictureView::autoSizeColumnsSoon()
{
    // Only one run is queued at a time, however many signals arrive.
    if (columnsPending_)
        return;
    columnsPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct autoSizeColumns call may have run meanwhile and cleared the flag, so this
            // run is skipped.
            if (!columnsPending_)
                return;
            autoSizeColumns();
            ArrangeGauges();
        },
        Qt::QueuedConnection);
}

void TPictureView::setChosenColumnWidths(std::vector<int> widths)
{
    // The list is fitted to the column count: extra widths are dropped and missing ones become 0,
    // meaning automatic.
    widths.resize(chosenWidths_.size(), 0);
    for (int &width : widths)
        width = std::clamp(width, 0, 10000);
    chosenWidths_ = std::move(widths);
    autoSizeColumns();
    ArrangeGauges();
}

void TPictureView::resizeEvent(QResizeEvent *event)
{
    // The base class runs first, so the viewport already has its new width when autoSizeColumns
    // reads it.
    TListViewEx::resizeEvent(event);
    autoSizeColumns();
    ViewResize();
}

void TPictureView::ViewResize()
{
    ArrangeGauges();
}

void TPictureView::ViewEndColumnResize(TListViewEx *, int columnIndex, int columnWidth)
{
    // The width the user chose is kept; the file names take up what it leaves.
    if (columnIndex >= 0 && static_cast<size_t>(columnIndex) < chosenWidths_.size() && columnWidth > 0) {
        // The dragged width becomes the column's fixed width until a double click on its divider
        // clears it.
        chosenWidths_[static_cast<size_t>(columnIndex)] = columnWidth;
        autoSizeColumns();
        ArrangeGauges();
    } else if (columnIndex <= PictureListModel::ColProgress) {
        ArrangeGauges();
    }
}

void TPictureView::startDrag(Qt::DropActions)
{
    // Nothing is selected, so there is nothing to move and no drag starts.
    if (selectionModel()->selectedRows().isEmpty())
        return;
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    // The data is empty on purpose: the receiving dropEvent reads the rows from the selection.
    mime->setData(kRowsMime, {});
    drag->setMimeData(mime);
    // The drop does the move itself; the result of exec() removes nothing here.
    drag->exec(Qt::MoveAction);
}

void TPictureView::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag is accepted on entry and while moving; dropEvent decides whether the drop is
    // taken.
    event->acceptProposedAction();
}

void TPictureView::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void TPictureView::dropEvent(QDropEvent *event)
{
    // The drop arrives through the viewport, so this position is in the viewport's coordinates, as
    // indexAt in ViewDragDrop needs.
    const QPoint pos = event->position().toPoint();
    // A drag that started in this list is a reordering of the selected rows.
    if (event->source() == this) {
        ViewDragDrop(event->source(), pos);
        event->acceptProposedAction();
        return;
    }
    // Picture files dragged from the file manager are added as "Add Picture(s)..." does.
    if (DropIncoming ? DropIncoming(*event->mimeData()) : ViewDropFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool TPictureView::ViewDropFiles(const QMimeData *mime)
{
    bool added = false;
    for (const QUrl &url : mime->urls()) {
        // Remote addresses and folders are skipped. Any other local path is passed to AddPicture.
        if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isDir()) {
            AddPicture(url.toLocalFile());
            added = true;
        }
    }
    // False when nothing was added, which makes dropEvent ignore the drop.
    return added;
}

void TPictureView::ViewDragDrop(QObject *source, const QPoint &pos)
{
    if (source != this)
        return;
    const QModelIndex target = indexAt(pos);
    std::vector<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // A drop below the last row has no target index, and -1 moves the rows to the end.
    pictures_->moveRowsBefore(rows, target.isValid() ? target.row() : -1);
    // The selected rows now sit at new positions, so the selection is dropped instead of pointing
    // at other rows.
    selectionModel()->clearSelection();
    // When the model has no current record after the move, the view's current index is cleared as
    // well, so the two agree.
    if (pictures_->currentId() < 0)
        selectionModel()->clearCurrentIndex();
    ArrangeGauges();
}

} // namespace tovrel
