/*
 * Shows the history as a lazily read table: rows_ holds the count, and find() loads 256-row pages
 * on demand into a most-recently-used list. setSearch() hands the text to a HistorySearch, whose
 * found() resets the model only when its number equals pending_; refresh() counts at once on this
 * thread instead. show() is the one place the model resets.
 */
#include "history/HistoryTableModel.h"

#include "picturelist/PictureListModel.h"
#include "picturelist/RowReason.h"
#include "platform/PlainText.h"

#include <QDateTime>
#include <QLocale>

#include <climits>
#include <filesystem>

namespace tovrel
{

using namespace Qt::StringLiterals;

HistoryTableModel::HistoryTableModel(const HistoryDatabase &history, QObject *parent)
    : QAbstractTableModel(parent), history_(history), background_(history, PageRows)
{
    connect(&background_, &HistorySearch::found, this,
            [this](quint64 search, qint64 rows, const std::vector<HistoryEntry> &firstPage) {
                // Drops the results of an older search, and any that arrive after refresh(), which
                // sets pending_ to 0, a number no search gets.
                if (search != pending_)
                    return;
                // asked_ is the text of the search numbered pending_, because setSearch() sets
                // both together.
                show(asked_, rows, firstPage);
                setFetching(false);
            });
    refresh();
}

void HistoryTableModel::setSearch(const QString &text)
{
    asked_ = text;
    pending_ = background_.start(text);
    setFetching(true);
}

void HistoryTableModel::refresh()
{
    // Cancelled first, so a search that is still running never replaces the rows counted here.
    background_.cancel();
    pending_ = 0;
    const std::string text = asked_.toStdString();
    show(asked_, history_.count(text), {});
    setFetching(false);
}

void HistoryTableModel::show(const QString &search, int64_t rows, std::vector<HistoryEntry> firstPage)
{
    beginResetModel();
    search_ = search;
    pages_.clear();
    // Qt counts rows in int, so a larger count shows INT_MAX rows.
    rows_ = static_cast<int>(std::min<int64_t>(rows, INT_MAX));
    // Without a first page, as after refresh(), find() reads page 0 when it is first shown.
    if (!firstPage.empty())
        pages_.emplace_front(0, std::move(firstPage));
    endResetModel();
}

void HistoryTableModel::setFetching(bool fetching)
{
    if (fetching_ == fetching)
        return;
    fetching_ = fetching;
    emit fetchingChanged(fetching);
}

const HistoryEntry *HistoryTableModel::find(int row) const
{
    if (row < 0 || row >= rows_)
        return nullptr;
    // Row 600 is page 2 (rows 512 to 767), and entry 88 within it.
    const int page = row / PageRows;
    auto it = std::find_if(pages_.begin(), pages_.end(), [page](const auto &p) { return p.first == page; });
    if (it == pages_.end()) {
        pages_.emplace_front(page,
                             history_.entries(search_.toStdString(), int64_t(page) * PageRows, PageRows));
        // Sixteen pages of 256 keep at most 4096 entries; the least recently used page, at the
        // back, is dropped.
        if (pages_.size() > KeptPages)
            pages_.pop_back();
        it = pages_.begin();
    } else if (it != pages_.begin()) {
        // splice moves the page to the front without copying it. The pointer returned lasts only
        // until a later find() drops that page or show() resets the model, so callers copy it or
        // use it at once.
        pages_.splice(pages_.begin(), pages_, it);
        it = pages_.begin();
    }
    const size_t at = static_cast<size_t>(row % PageRows);
    // Entries deleted by another program since the count leave the page short.
    return at < it->second.size() ? &it->second[at] : nullptr;
}

HistoryEntry HistoryTableModel::entry(int row) const
{
    const HistoryEntry *e = find(row);
    return e ? *e : HistoryEntry{};
}

int HistoryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int HistoryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString historySizeText(uint64_t bytes)
{
    // Nothing sent shows an empty cell rather than 0 bytes.
    if (bytes == 0)
        return {};
    // The language's decimal sign, without digit groups: "1000 bytes", "1,5 MiB".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // One decimal in IEC units: 1572864 bytes show as "1.5 MiB".
    return locale.formattedDataSize(static_cast<qint64>(bytes), 1);
}

QString historyTimeText(qint64 secondsSinceEpoch, const QLocale &locale)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
    // English keeps the sortable form it always had; other languages read their own order,
    // with the whole year and the seconds, which the short forms leave out.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return time.toString(u"yyyy-MM-dd HH:mm:ss"_s);
    QString date = locale.dateFormat(QLocale::ShortFormat);
    // A short date like "dd.MM.yy" becomes "dd.MM.yyyy"; a format that already has "yyyy" is left
    // alone, because the replacement would double it.
    if (!date.contains(u"yyyy"_s))
        date.replace(u"yy"_s, u"yyyy"_s);
    QString clock = locale.timeFormat(QLocale::ShortFormat);
    // Any 's' is taken to mean seconds are shown; otherwise "HH:mm" becomes "HH:mm:ss".
    if (!clock.contains(u's'))
        clock.replace(u"mm"_s, u"mm:ss"_s);
    return locale.toString(time, date + u' ' + clock);
}

QVariant HistoryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= ColumnCount)
        return {};
    const HistoryEntry *e = find(index.row());
    if (!e)
        return {};
    const UploadAttempt &a = e->attempt;
    if (role == FilePathRole)
        return QString::fromStdString(a.fileName);
    // Tooltips show the full path on File and the shown reason on State and Reason; other columns
    // have none.
    if (role == Qt::ToolTipRole) {
        if (index.column() == File)
            return plainToolTip(QString::fromStdString(a.fileName));
        if (index.column() == State || index.column() == Reason)
            return plainToolTip(QString::fromStdString(RowReason::shown(a.reason)));
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (static_cast<Column>(index.column())) {
    case Picture:
        return {};
    case Time:
        return historyTimeText(a.time, QLocale());
    case File:
        return QString::fromStdString(std::filesystem::path(a.fileName).filename().string());
    case Size:
        return historySizeText(a.bytesSent);
    case Host:
        return QString::fromStdString(a.host);
    case State:
        return rowStateCaption(rowStateText(a.state));
    case Link:
        return QString::fromStdString(a.link);
    case Deletion:
        return QString::fromStdString(a.deletion);
    case Reason:
        return QString::fromStdString(RowReason::shown(a.reason));
    case ColumnCount:
        break;
    }
    return {};
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // QT_TR_NOOP keeps plain strings in the static array, in the order of Column, and tr()
    // translates them on each call.
    static constexpr const char *Titles[ColumnCount] = {
        QT_TR_NOOP("Picture"), QT_TR_NOOP("Time"),  QT_TR_NOOP("File"), QT_TR_NOOP("Size"),
        QT_TR_NOOP("Host"),    QT_TR_NOOP("State"), QT_TR_NOOP("Link"), QT_TR_NOOP("Deletion address"),
        QT_TR_NOOP("Reason")};
    return section >= 0 && section < ColumnCount ? tr(Titles[section]) : QVariant();
}

} // namespace tovrel
