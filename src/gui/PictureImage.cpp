/*
 * Reads a picture file into a QImage for display within a box. Formats that the program's own
 * reader registers go through LoadPictureFile and are scaled after a full decode; all others go
 * through QImageReader, which decodes straight at the reduced size.
 */
#include "gui/PictureImage.h"

#include "imaging/PictureLoader.h"

#include <QFileInfo>
#include <QImageReader>

namespace tovrel
{

namespace
{

// An unknown extension makes the lookup fail, which sends the file to Qt's readers.
bool readByOwnLibrary(const QString &path)
{
    RegisteredFormat format{};
    return lookUpExtension(QFileInfo(path).suffix().toStdString(), format) &&
           format.reader == RegisteredReader::Modern;
}

QImage imageOf(const Bitmap &bitmap)
{
    // Wraps the bitmap's pixels without owning them; copy() gives the image its own data before
    // the bitmap, a temporary in the caller, is destroyed.
    const QImage view(bitmap.row(0), bitmap.width(), bitmap.height(), qsizetype(bitmap.stride()),
                      QImage::Format_BGR888);
    return view.copy();
}

} // namespace

QImage readPictureImage(const QString &path, QSize fitIn, bool enlarge)
{
    // Folders, pipes and other non-regular files return null before any reader opens them.
    if (!QFileInfo(path).isFile())
        return {};
    if (!readByOwnLibrary(path)) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize full = reader.size();
        // Without enlarge, a picture already inside fitIn keeps its size; an invalid full size
        // (the reader cannot tell it) gives a full-size read.
        if (fitIn.isValid() && full.isValid() &&
            (enlarge || full.width() > fitIn.width() || full.height() > fitIn.height()))
            reader.setScaledSize(full.scaled(fitIn, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        return reader.read();
    }
    const Result<std::unique_ptr<Picture>> loaded = LoadPictureFile(path.toStdString());
    if (!loaded || loaded.value()->empty())
        return {};
    const std::unique_ptr<Picture> &picture = loaded.value();
    const QImage image = imageOf(picture->toBitmap());
    // Here the whole picture is decoded first, then scaled smoothly.
    if (fitIn.isValid() && (enlarge || image.width() > fitIn.width() || image.height() > fitIn.height()))
        return image.scaled(fitIn, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace tovrel
