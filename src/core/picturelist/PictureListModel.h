#pragma once

#include "picturelist/RowState.h"
#include "picturelist/TPictureViewData.h"
#include "platform/Result.h"

#include <QAbstractTableModel>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tovrel
{

// The rows of the picture list: one record per row, a caption (the file name without its
// folder) and four sub-item cells, a check box each.
//
// Columns: 0 "File name" (caption), 1 "File size" (sub-item 0), 2 "Upload progress"
// (sub-item 1, always empty: the bar is painted over it), 3 "State" (sub-item 2),
// 4 "Link" (sub-item 3).
//
// The model lives on the user-interface thread and every member must be called there.
// Background work addresses rows by id (ids stay valid while rows move, and a deleted row's
// id is never given again) and reaches the model through queued calls, e.g.
//   QMetaObject::invokeMethod(model, [=] { model->setCell(id, SubItemState, rowStateText(RowState::Done));
//   });
// The id-based members do nothing and return false (or nothing) for an id no row has.
class PictureListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColFileName, ColFileSize, ColProgress, ColState, ColLink, ColumnCount };
    enum SubItem { SubItemFileSize, SubItemProgress, SubItemState, SubItemLink, SubItemCount };
    enum Role {
        PercentRole = Qt::UserRole + 1, // int: the bar's percentage
        IdRole,                         // int: the row's id
        FileNameRole,                   // QString: the record's full path
        CommentRole,                    // QString: the record's comment
        CurrentRole,                    // bool: the row is the current row
    };

    // Texts with one %1 argument (the view shows them in the status bar or a warning box).
    static QString PreviewText();       // the record's full path
    static QString PreviewFailedText(); // the record's full path
    static QString FileMissingText();   // the row's caption
    static QString LoadFailedText();    // the list file's path

    explicit PictureListModel(QObject *parent = nullptr);
    ~PictureListModel() override;

    // Rows -------------------------------------------------------------------------------
    // AddItem(fileName, "Ready", "", ""). Returns the new row's id.
    int32_t AddPicture(const std::string &fileName);
    // Appends a row: a new record with Id := NextId++, unchecked, empty File size. Returns its id.
    int32_t AddItem(const std::string &fileName, const std::string &state, const std::string &link,
                    const std::string &comment);
    // The record of the row with this id, or nullptr. Valid until the rows change.
    const TPictureViewData *FindById(int32_t id) const;
    // Deletes the checked rows; the current row becomes none when it is among them.
    void DeleteChecked();
    // Deletes the rows at these positions (any order; out-of-range ones are ignored), with
    // the same rule for the current row.
    void deleteRows(std::vector<int> rows);
    void CheckAll();
    void UncheckAll();
    void InvertChecks();

    // Moves the given rows (positions, any order) so they stand, in their list order, just
    // before the row at `targetRow`, or at the end when it is -1 or past the end. When the
    // target is itself one of the moved rows, they go before the first row after it that
    // is not moved (or to the end). The current row becomes none when it moves.
    void moveRowsBefore(std::vector<int> rows, int targetRow);

    // Writes the rows to an INI list file in one atomic write. Throws tovrel::WriteError
    // ("Unable to write to <path>"); the old file then stays as it was.
    void SaveToFile(const std::string &fileName) const;
    // Appends the rows of a list file and gives their number; a file that is refused adds
    // nothing and gives the reason (too large or no regular file, naming the path; another
    // version; no pictures or more than MaxPictureCount).
    Result<int32_t> LoadFromFile(const std::string &fileName);
    // A count beyond this is no list this program wrote; refusing it keeps a damaged or
    // hostile file from making millions of empty rows.
    static constexpr int32_t MaxPictureCount = 100000;

    // Reading by position ----------------------------------------------------------------
    int count() const { return int(rows_.size()); }
    const TPictureViewData &record(int row) const { return rows_.at(size_t(row)).data; }
    const std::string &caption(int row) const { return rows_.at(size_t(row)).caption; }
    const std::string &subItem(int row, int subItem) const;
    // Why the row is in its state; empty when nothing was said.
    const std::string &stateReason(int row) const { return rows_.at(size_t(row)).stateReason; }
    bool checked(int row) const { return rows_.at(size_t(row)).checked; }
    void setChecked(int row, bool checked);
    // Position of the row with this id, or -1. Constant time: the upload job's progress
    // reaches rows by id many times a second, whatever the list's length.
    int rowOfId(int32_t id) const;
    int32_t NextId() const { return nextId_; }

    // The current row (the one whose picture and comment the window shows); -1 for none.
    int32_t currentId() const { return currentId_; }
    void setCurrentId(int32_t id);
    // The record's Comment := text (the comment memo's edits).
    bool setComment(int32_t id, const std::string &text);

    // By id, for the upload job and link copying ------------------------------------------
    std::vector<int32_t> rowIds() const; // in list order
    bool isChecked(int32_t id) const;
    std::optional<std::string> fileName(int32_t id) const;
    std::optional<std::string> cell(int32_t id, int subItem) const;
    std::optional<std::string> state(int32_t id) const { return cell(id, SubItemState); }
    std::optional<std::string> link(int32_t id) const { return cell(id, SubItemLink); }
    bool setCell(int32_t id, int subItem, const std::string &text);
    // Why the row is in its state (e.g. a host's failure reason); the State cell's tooltip.
    bool setStateReason(int32_t id, const std::string &text);
    bool resetProgress(int32_t id);
    // false also when v is below the bar's minimum; the bar then stays as it was.
    bool setProgressMax(int32_t id, int32_t v);
    bool addProgress(int32_t id, int32_t v);

    // QAbstractItemModel ------------------------------------------------------------------
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;

    static QString columnCaption(int column);

signals:
    // The current row changed (also to none).
    void currentChanged(int32_t id);

private:
    struct Row {
        TPictureViewData data;
        std::string caption;
        std::array<std::string, SubItemCount> subItems;
        std::string stateReason;
        bool checked = false;
    };

    Row makeRow(const std::string &fileName, const std::string &state, const std::string &link,
                const std::string &comment);
    // Appends makeRow(0) .. makeRow(n - 1).
    void appendRows(int n, const std::function<Row(int i)> &makeRow);
    void rowChanged(int row, int firstColumn, int lastColumn, const QList<int> &roles = {});
    Row *rowById(int32_t id);
    const Row *rowById(int32_t id) const;
    // Brings rowOfId_ up to date for the rows at positions first..last.
    void reindex(int first, int last);

    std::vector<Row> rows_;
    std::unordered_map<int32_t, int> rowOfId_;
    int32_t nextId_ = 0;
    int32_t currentId_ = -1;
};

// A row state's text as shown: "Ready", "Uploading", "Done" and "Failed" in the program's
// language; any other text (a list file may hold one) as it is. The list file and the history
// keep the English text.
QString rowStateCaption(const std::string &state);

} // namespace tovrel
