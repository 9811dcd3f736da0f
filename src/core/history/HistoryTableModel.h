#pragma once

#include "history/HistoryDatabase.h"
#include "history/HistorySearch.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <list>

namespace tovrel
{

// The history as a table, newest first, filtered by a search text. It reads lazily: the
// number of entries first, then a page of rows when the view first shows one of them, and
// keeps a few pages; so it opens as fast with 100,000 entries as with ten. A new search is
// counted and read in the background: the rows of the search before stay until its rows
// arrive, which replace them in one model reset.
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
    // Filters the rows; an empty text shows every entry. Returns at once; fetching() is true
    // until the rows arrive.
    void setSearch(const QString &text);
    // The search whose rows are shown.
    const QString &search() const { return search_; }
    bool fetching() const { return fetching_; }
    // Reads the history again (after entries were added or deleted), with the search last
    // asked for, at once.
    void refresh();

    // The entry on a row; a default entry outside the rows.
    HistoryEntry entry(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void fetchingChanged(bool fetching);

private:
    const HistoryEntry *find(int row) const;
    void show(const QString &search, int64_t rows, std::vector<HistoryEntry> firstPage);
    void setFetching(bool fetching);

    const HistoryDatabase &history_;
    HistorySearch background_;
    QString search_;
    QString asked_;
    quint64 pending_ = 0;
    bool fetching_ = false;
    int rows_ = 0;
    // Pages by number, the most recently used first.
    mutable std::list<std::pair<int, std::vector<HistoryEntry>>> pages_;
};

// A size in bytes as the history shows it ("1.2 MiB").
QString historySizeText(uint64_t bytes);
// The Time column's text for `locale`: "2024-03-05 14:07:09" in English, the locale's own
// date and time order otherwise ("05.03.2024 14:07:09" in German).
QString historyTimeText(qint64 secondsSinceEpoch, const QLocale &locale);

} // namespace tovrel
