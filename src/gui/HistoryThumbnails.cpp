#include "gui/HistoryThumbnails.h"

#include "gui/PictureImage.h"

#include <QFileInfo>

namespace tovrel
{

namespace
{

// Rows scrolled past quickly leave requests nobody waits for; the oldest are dropped and
// asked again if their rows show again.
constexpr size_t MaxQueued = 100;

QImage makeThumbnail(const QString &path, int side)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > HistoryThumbnails::MaxFileBytes)
        return {};
    // JPEG readers decode straight to the small size; others scale after reading.
    QImage image = readPictureImage(path, QSize(side, side));
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

HistoryThumbnails::HistoryThumbnails(QObject *parent) : QObject(parent)
{
    pool_.setMaxThreadCount(1);
}

HistoryThumbnails::~HistoryThumbnails()
{
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
    }
    pool_.waitForDone();
}

QImage HistoryThumbnails::thumbnail(const QString &path)
{
    if (const QImage *image = cache_.object(path))
        return *image;
    if (path.isEmpty() || asked_.contains(path))
        return {};
    asked_.insert(path);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(path);
        if (queue_.size() > MaxQueued) {
            asked_.remove(queue_.front());
            queue_.pop_front();
        }
    }
    pool_.start([this] { makeNext(); });
    return {};
}

void HistoryThumbnails::makeNext()
{
    QString path;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty())
            return;
        path = queue_.back();
        queue_.pop_back();
    }
    const QImage image = makeThumbnail(path, Side);
    QMetaObject::invokeMethod(
        this, [this, path, image] { made(path, image); }, Qt::QueuedConnection);
}

void HistoryThumbnails::made(const QString &path, const QImage &image)
{
    asked_.remove(path);
    // A file that gives no picture is remembered as such, so it is not read at every paint.
    cache_.insert(path, new QImage(image));
    emit ready(path);
}

} // namespace tovrel
