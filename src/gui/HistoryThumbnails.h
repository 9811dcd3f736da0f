#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <mutex>

namespace tovrel
{

// Small pictures of the history's files, made on a thread of their own when a row first
// shows, and kept for the rows shown again. Asking never waits: a picture not made yet is
// a null image now and a `ready` signal later.
class HistoryThumbnails : public QObject
{
    Q_OBJECT
public:
    static constexpr int Side = 40;
    // Files larger than this are not read for a thumbnail.
    static constexpr qint64 MaxFileBytes = 64ll * 1024 * 1024;

    explicit HistoryThumbnails(QObject *parent = nullptr);
    ~HistoryThumbnails() override;

    // The thumbnail when made; a null image while it is being made, or when the file is gone
    // or no picture.
    QImage thumbnail(const QString &path);

signals:
    void ready(const QString &path);

private:
    void makeNext();
    void made(const QString &path, const QImage &image);

    QCache<QString, QImage> cache_{500};
    QSet<QString> asked_; // being made; the user-interface thread's only
    std::mutex mutex_;
    std::deque<QString> queue_; // newest last: the rows shown most recently are made first
    QThreadPool pool_;
};

} // namespace tovrel
