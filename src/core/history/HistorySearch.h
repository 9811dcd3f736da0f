#pragma once

#include "history/HistoryDatabase.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace tovrel
{

// Counts the entries a search finds and reads its first page on a thread of its own, with a
// reading connection of its own, so that searching a large history never holds up the
// window. A newer search supersedes the older ones: one still waiting is skipped and one
// already running is never reported.
class HistorySearch : public QObject
{
    Q_OBJECT
public:
    HistorySearch(const HistoryDatabase &history, int pageRows, QObject *parent = nullptr);
    ~HistorySearch() override;

    // Starts a search (empty: every entry); found() reports it under the number returned.
    quint64 start(const QString &text);
    // Supersedes every search started so far.
    void cancel();

signals:
    // On the thread that made the object, by a queued signal.
    void found(quint64 search, qint64 rows, const std::vector<HistoryEntry> &firstPage);

private:
    bool current(quint64 search) const { return search == latest_.load(); }

    const HistoryDatabase &history_;
    const int pageRows_;
    std::atomic<quint64> latest_{0};
    QThread thread_;
    QObject *worker_;                       // lives on thread_
    std::unique_ptr<HistoryReader> reader_; // used on thread_ only
};

} // namespace tovrel
