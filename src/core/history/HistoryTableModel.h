#pragma once

#include "history/HistoryDatabase.h"

#include <QAbstractTableModel>

#include <list>

namespace tovrel
{

// The history as a table, newest first, filtered by a search text. It reads lazily: the
// number of entries first, then a page of rows when the view first shows one of them, and
// keeps a few pages; so it opens as fast with 100,000 entries as with ten.
class HistoryTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Picture, Time, File, Size, Host, State, Link, Deletion, Reason, ColumnCount };
    // The entry's full file path, on every column; the Picture column shows nothing else.
    static constexpr int FilePathRole = Qt::UserRole + 1;
    static constexpr int PageRows = 256;
    static constexpr int KeptPages = 16;

    explicit HistoryTableModel(const HistoryDatabase &history, QObject *parent = nullptr);

    // Filters the rows; an empty text shows every entry.
    void setSearch(const QString &text);
    const QString &search() const { return search_; }
    // Reads the history again (after entries were added or deleted).
    void refresh();

    // The entry on a row; a default entry outside the rows.
    HistoryEntry entry(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const HistoryEntry *find(int row) const;

    const HistoryDatabase &history_;
    QString search_;
    int rows_ = 0;
    // Pages by number, the most recently used first.
    mutable std::list<std::pair<int, std::vector<HistoryEntry>>> pages_;
};

// A size in bytes as the history shows it ("1.2 MiB").
QString historySizeText(uint64_t bytes);

} // namespace tovrel
