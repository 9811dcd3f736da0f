/*
 * Runs each search on its own QThread: start() queues a lambda on the worker that lazily makes a
 * HistoryReader there, counts the entries, reads the first page and emits found(). The atomic
 * latest_ numbers the searches, and a superseded search stops at its next check.
 */
#include "history/HistorySearch.h"

namespace tovrel
{

HistorySearch::HistorySearch(const HistoryDatabase &history, int pageRows, QObject *parent)
    : QObject(parent), history_(history), pageRows_(pageRows), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("history search"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

HistorySearch::~HistorySearch()
{
    cancel();
    // The connection belongs to the search thread and is closed there.
    QMetaObject::invokeMethod(
        worker_, [this] { reader_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

quint64 HistorySearch::start(const QString &text)
{
    // Pre-incrementing makes the first number 1, so 0 never names a search.
    const quint64 search = ++latest_;
    QMetaObject::invokeMethod(worker_, [this, search, text = text.toStdString()] {
        if (!current(search))
            return;
        if (!reader_)
            reader_ = std::make_unique<HistoryReader>(history_);
        const qint64 rows = reader_->count(text);
        if (!current(search))
            return;
        std::vector<HistoryEntry> page = reader_->entries(text, 0, pageRows_);
        if (current(search))
            emit found(search, rows, page);
    });
    return search;
}

void HistorySearch::cancel()
{
    ++latest_;
}

} // namespace tovrel
