/*
 * Implements a Qt table model over a vector of rows, each holding a picture record, a caption,
 * sub-item cells, a state reason and a check flag. The view addresses rows by position, while
 * other callers use each row's id. rowOfId_ maps ids to positions, and every insert, removal or
 * move reindexes the rows whose positions shifted, between the matching begin/end notifications.
 * The current row is kept as an id and reported through currentChanged; deleting or moving rows
 * can clear it. data() shows the caption in column 0 and sub-item column-1 elsewhere, with the
 * state text translated for display.
 */
#include "picturelist/PictureListModel.h"

#include "picturelist/RowReason.h"
#include "platform/PlainText.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace tovrel
{

namespace
{

// QString::fromStdString reads the bytes as UTF-8.
QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

// The text after the last path delimiter; both kinds, since lists move between systems.
std::string fileNamePart(const std::string &path)
{
    // For "C:\pics/a.png" this gives "a.png"; a path with no delimiter comes back whole, and one
    // ending in a delimiter gives an empty name.
    const auto pos = path.find_last_of("/\\");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

} // namespace

// Only an exact match of one of the four English texts is translated here; anything else goes
// through RowReason::shown, which translates known reasons and leaves other text unchanged.
QString rowStateCaption(const std::string &state)
{
    // The states' texts, for the catalogue: the row keeps them in English.
    static constexpr const char *Shown[] = {
        QT_TRANSLATE_NOOP("tovrel::RowState", "Ready"), QT_TRANSLATE_NOOP("tovrel::RowState", "Uploading"),
        QT_TRANSLATE_NOOP("tovrel::RowState", "Done"), QT_TRANSLATE_NOOP("tovrel::RowState", "Failed")};
    // QT_TRANSLATE_NOOP yields the source text itself, so the comparison is against the
    // untranslated English words.
    for (const char *text : Shown) {
        if (state == text)
            return QCoreApplication::translate("tovrel::RowState", text);
    }
    return qs(RowReason::shown(state));
}

QString PictureListModel::PreviewText()
{
    return tr("Showing %1");
}

QString PictureListModel::PreviewFailedText()
{
    return tr("Cannot show %1: not a picture this program can read");
}

QString PictureListModel::FileMissingText()
{
    return tr("The picture file %1 does not exist");
}

QString PictureListModel::LoadFailedText()
{
    return tr("The picture list %1 cannot be loaded.");
}

PictureListModel::PictureListModel(QObject *parent) : QAbstractTableModel(parent) {}

PictureListModel::~PictureListModel() = default;

QString PictureListModel::columnCaption(int column)
{
    switch (column) {
    case ColFileName:
        return tr("File name");
    case ColFileSize:
        return tr("File size");
    case ColProgress:
        return tr("Upload progress");
    case ColState:
        return tr("State");
    case ColLink:
        return tr("Link");
    default:
        return {};
    }
}

PictureListModel::Row PictureListModel::makeRow(const std::string &fileName, const std::string &state,
                                                const std::string &link, const std::string &comment)
{
    Row row;
    row.data.FileName = fileName;
    row.data.Comment = comment;
    // Post-increment: the first row made gets id 0, the next 1. nextId_ only grows, so deletions
    // leave gaps in the ids.
    row.data.Id = nextId_++;
    // Only the name part becomes the caption; the full path stays in the record for the tooltip
    // and FileNameRole.
    row.caption = fileNamePart(fileName);
    row.subItems[SubItemState] = state;
    row.subItems[SubItemLink] = link;
    return row;
}

void PictureListModel::appendRows(int n, const std::function<Row(int i)> &makeRow)
{
    if (n < 1)
        return;
    // The new rows start at the old count, so existing rows keep their positions and their
    // rowOfId_ entries.
    const int first = count();
    // Made in place: a list of 100,000 rows is not held twice while it is added. The room
    // still grows by doubling, or adding rows one by one would copy them all each time.
    if (rows_.size() + size_t(n) > rows_.capacity())
        rows_.reserve(std::max(rows_.size() + size_t(n), 2 * rows_.capacity()));
    // Views must be told before the rows exist, so the insert notification wraps the push_back
    // loop.
    beginInsertRows({}, first, first + n - 1);
    for (int i = 0; i < n; ++i)
        rows_.push_back(makeRow(i));
    reindex(first, count() - 1);
    endInsertRows();
}

int32_t PictureListModel::AddPicture(const std::string &fileName)
{
    return AddItem(fileName, rowStateText(RowState::Ready), {}, {});
}

int32_t PictureListModel::AddItem(const std::string &fileName, const std::string &state,
                                  const std::string &link, const std::string &comment)
{
    appendRows(1, [&](int) { return makeRow(fileName, state, link, comment); });
    // The row just appended is the last one, so its id is the new row's id.
    return rows_.back().data.Id;
}

const TPictureViewData *PictureListModel::FindById(int32_t id) const
{
    const Row *row = rowById(id);
    // The pointer is into rows_, so any insertion that reallocates, or any erase, invalidates it.
    return row ? &row->data : nullptr;
}

void PictureListModel::DeleteChecked()
{
    std::vector<int> checkedRows;
    for (int row = 0; row < count(); ++row)
        if (rows_[size_t(row)].checked)
            checkedRows.push_back(row);
    deleteRows(std::move(checkedRows));
}

// Positions are cleaned first: out-of-range ones dropped, then sorted and deduplicated. Example:
// {5, 2, 3, 9, 3} with 10 rows becomes {2, 3, 5, 9}, removed as 9, then 5, then 2..3. Working from
// the highest position keeps the lower positions still in the list valid.
void PictureListModel::deleteRows(std::vector<int> rows)
{
    std::erase_if(rows, [this](int row) { return row < 0 || row >= count(); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the last row to the first, removing runs of neighbouring rows in one step each.
    while (!rows.empty()) {
        const int end = rows.back();
        int begin = end;
        rows.pop_back();
        while (!rows.empty() && rows.back() == begin - 1) {
            begin = rows.back();
            rows.pop_back();
        }
        beginRemoveRows({}, begin, end);
        for (int r = begin; r <= end; ++r)
            rowOfId_.erase(rows_[size_t(r)].data.Id);
        rows_.erase(rows_.begin() + begin, rows_.begin() + end + 1);
        // Every row after the removed run moved down, so reindexing runs to the end; when the run
        // was the tail the range is empty.
        reindex(begin, count() - 1);
        endRemoveRows();
        // Checked after the removal: a view may have moved the current row to a neighbour
        // while the rows were going.
        if (currentId_ >= 0 && rowOfId(currentId_) < 0)
            setCurrentId(-1);
    }
}

void PictureListModel::setChecked(int row, bool checked)
{
    // at() throws std::out_of_range for a bad position.
    Row &r = rows_.at(size_t(row));
    // An unchanged flag sends no notification, so CheckAll and the others only signal rows that
    // really change.
    if (r.checked == checked)
        return;
    r.checked = checked;
    rowChanged(row, ColFileName, ColFileName, {Qt::CheckStateRole});
}

void PictureListModel::CheckAll()
{
    const int n = count();
    for (int i = 0; i < n; ++i)
        setChecked(i, true);
}

void PictureListModel::UncheckAll()
{
    const int n = count();
    for (int i = 0; i < n; ++i)
        setChecked(i, false);
}

void PictureListModel::InvertChecks()
{
    const int n = count();
    for (int i = 0; i < n; ++i)
        setChecked(i, !checked(i));
}

void PictureListModel::moveRowsBefore(std::vector<int> rows, int targetRow)
{
    // Example for the target rule: moving {2, 3} before 3 turns the target into 4; if 4 is also
    // moved, it becomes 5, or -1 at the end.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < 0 || r >= count(); }),
               rows.end());
    if (rows.empty())
        return;
    if (targetRow < 0 || targetRow >= count())
        targetRow = -1;
    // A target that moves itself is no fixed place: take the first row after it that stays.
    while (targetRow >= 0 && std::binary_search(rows.begin(), rows.end(), targetRow))
        targetRow = targetRow + 1 < count() ? targetRow + 1 : -1;

    // Positions change after each single move, so the target and moved rows are kept by id and
    // looked up again each time.
    const int32_t targetId = targetRow >= 0 ? rows_[size_t(targetRow)].data.Id : -1;
    std::vector<int32_t> ids;
    for (int r : rows)
        ids.push_back(rows_[size_t(r)].data.Id);

    bool currentMoved = false;
    // The rows go in ascending original order, each placed just before the target, so they end up
    // in their old relative order.
    for (int32_t id : ids) {
        currentMoved = currentMoved || id == currentId_;
        const int from = rowOfId(id);
        const int dest = targetId >= 0 ? rowOfId(targetId) : count();
        // beginMoveRows refuses a destination equal to the row or just after it, since such a move
        // changes nothing.
        if (from == dest || from + 1 == dest)
            continue; // already in place
        beginMoveRows({}, from, from, {}, dest);
        Row moved = std::move(rows_[size_t(from)]);
        rows_.erase(rows_.begin() + from);
        // Erasing the row first shifts later positions down by one. Example: from 1 to dest 4
        // inserts at 3, which is just before the target's new position.
        const int to = dest > from ? dest - 1 : dest;
        rows_.insert(rows_.begin() + to, std::move(moved));
        // Only rows between the old and new place changed position.
        reindex(std::min(from, to), std::max(from, to));
        endMoveRows();
    }
    if (currentMoved)
        setCurrentId(-1);
}

const std::string &PictureListModel::subItem(int row, int subItem) const
{
    // Both lookups use at(), so a bad row or sub-item throws rather than reading past the end.
    return rows_.at(size_t(row)).subItems.at(size_t(subItem));
}

int PictureListModel::rowOfId(int32_t id) const
{
    const auto it = rowOfId_.find(id);
    return it == rowOfId_.end() ? -1 : it->second;
}

void PictureListModel::reindex(int first, int last)
{
    for (int r = first; r <= last; ++r)
        rowOfId_[rows_[size_t(r)].data.Id] = r;
}

PictureListModel::Row *PictureListModel::rowById(int32_t id)
{
    const int r = rowOfId(id);
    return r < 0 ? nullptr : &rows_[size_t(r)];
}

const PictureListModel::Row *PictureListModel::rowById(int32_t id) const
{
    const int r = rowOfId(id);
    return r < 0 ? nullptr : &rows_[size_t(r)];
}

void PictureListModel::rowChanged(int row, int firstColumn, int lastColumn, const QList<int> &roles)
{
    emit dataChanged(index(row, firstColumn), index(row, lastColumn), roles);
}

void PictureListModel::setCurrentId(int32_t id)
{
    // An unknown id is taken as none, so currentId_ always names an existing row or is -1.
    if (id >= 0 && rowOfId(id) < 0)
        id = -1;
    if (id == currentId_)
        return;
    // The old row is looked up before currentId_ changes. After a deletion it is already gone, so
    // only the new row is signalled.
    const int oldRow = rowOfId(currentId_);
    currentId_ = id;
    if (oldRow >= 0)
        rowChanged(oldRow, ColFileName, ColFileName, {Qt::DecorationRole, CurrentRole});
    if (const int newRow = rowOfId(id); newRow >= 0)
        rowChanged(newRow, ColFileName, ColFileName, {Qt::DecorationRole, CurrentRole});
    emit currentChanged(currentId_);
}

bool PictureListModel::setComment(int32_t id, const std::string &text)
{
    Row *row = rowById(id);
    if (!row)
        return false;
    row->data.Comment = text;
    return true;
}

std::vector<int32_t> PictureListModel::rowIds() const
{
    std::vector<int32_t> ids;
    ids.reserve(rows_.size());
    for (const Row &r : rows_)
        ids.push_back(r.data.Id);
    return ids;
}

bool PictureListModel::isChecked(int32_t id) const
{
    const Row *row = rowById(id);
    return row && row->checked;
}

std::optional<std::string> PictureListModel::fileName(int32_t id) const
{
    const Row *row = rowById(id);
    return row ? std::optional(row->data.FileName) : std::nullopt;
}

std::optional<std::string> PictureListModel::cell(int32_t id, int subItem) const
{
    const Row *row = rowById(id);
    // Unlike subItem(), a bad id or sub-item gives nullopt instead of throwing.
    if (!row || subItem < 0 || subItem >= SubItemCount)
        return std::nullopt;
    return row->subItems[size_t(subItem)];
}

bool PictureListModel::setCell(int32_t id, int subItem, const std::string &text)
{
    const int r = rowOfId(id);
    if (r < 0 || subItem < 0 || subItem >= SubItemCount)
        return false;
    rows_[size_t(r)].subItems[size_t(subItem)] = text;
    // Column 0 is the caption, so sub-item k is shown in column k + 1; SubItemState 2 is ColState
    // 3.
    rowChanged(r, subItem + 1, subItem + 1, {Qt::DisplayRole});
    return true;
}

bool PictureListModel::setStateReason(int32_t id, const std::string &text)
{
    const int r = rowOfId(id);
    if (r < 0)
        return false;
    rows_[size_t(r)].stateReason = text;
    rowChanged(r, ColState, ColState, {Qt::ToolTipRole});
    return true;
}

bool PictureListModel::resetProgress(int32_t id)
{
    const int r = rowOfId(id);
    if (r < 0)
        return false;
    rows_[size_t(r)].data.setProgress(0);
    rowChanged(r, ColProgress, ColProgress, {PercentRole});
    return true;
}

bool PictureListModel::setProgressMax(int32_t id, int32_t v)
{
    const int r = rowOfId(id);
    if (r < 0)
        return false;
    // When the record refuses the maximum, no notification is sent.
    if (!rows_[size_t(r)].data.setMaxValue(v))
        return false;
    rowChanged(r, ColProgress, ColProgress, {PercentRole});
    return true;
}

bool PictureListModel::addProgress(int32_t id, int32_t v)
{
    const int r = rowOfId(id);
    if (r < 0)
        return false;
    rows_[size_t(r)].data.addProgress(v);
    rowChanged(r, ColProgress, ColProgress, {PercentRole});
    return true;
}

int PictureListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: an item's index as parent has no children.
    return parent.isValid() ? 0 : count();
}

int PictureListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PictureListModel::data(const QModelIndex &index, int role) const
{
    // A row beyond the end gives an empty QVariant rather than an out-of-range read.
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row &row = rows_[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Only DisplayRole translates the state; EditRole returns the stored English text.
        if (column == ColState && role == Qt::DisplayRole)
            return rowStateCaption(row.subItems.at(SubItemState));
        // Columns 1 to 4 map to sub-items 0 to 3; the progress column's text is its sub-item as
        // stored.
        return column == ColFileName ? qs(row.caption) : qs(row.subItems.at(size_t(column - 1)));
    case Qt::ToolTipRole:
        if (column == ColFileName)
            return plainToolTip(qs(row.data.FileName));
        if (column == ColState && !row.stateReason.empty())
            return plainToolTip(qs(row.stateReason));
        if (column == ColLink && !row.subItems[SubItemLink].empty())
            return plainToolTip(qs(row.subItems[SubItemLink]));
        return {};
    case Qt::CheckStateRole:
        if (column == ColFileName)
            return row.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case PercentRole:
        return row.data.percent();
    case IdRole:
        return row.data.Id;
    case FileNameRole:
        return qs(row.data.FileName);
    case CommentRole:
        return qs(row.data.Comment);
    case CurrentRole:
        return row.data.Id == currentId_;
    default:
        return {};
    }
}

bool PictureListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != ColFileName || role != Qt::CheckStateRole)
        return false;
    // Any state other than Checked, including PartiallyChecked, clears the check.
    setChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

QVariant PictureListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Unknown sections get the empty caption from columnCaption.
    return columnCaption(section);
}

Qt::ItemFlags PictureListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
                      Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
    if (index.column() == ColFileName)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

Qt::DropActions PictureListModel::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

} // namespace tovrel
