#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QMimeData;

namespace tovrel
{

// What a paste or a drop brings, read from its data without trusting it: local files, a
// picture's data, or web addresses of pictures. A file list wins over a picture's data and
// a picture's data over addresses (a browser offers several shapes of one picture; its data
// needs no fetch).
struct PastedContent {
    QStringList files;     // absolute local paths, in the given order
    QList<QUrl> addresses; // http and https only
    // A picture's data: PNG bytes as they came (they are written as they are), or a decoded
    // picture (written as PNG).
    QByteArray pngBytes;
    QImage image;
    // Why nothing could be taken, when nothing could.
    QString refusal;

    bool isEmpty() const
    {
        return files.isEmpty() && addresses.isEmpty() && pngBytes.isEmpty() && image.isNull();
    }

    // Bounds on what is read: a text list longer than this is not read, nor more entries, nor
    // picture data past the loader's limits.
    static constexpr qsizetype MaxListBytes = 1 << 20;
    static constexpr int MaxEntries = 4096;
    static constexpr qsizetype MaxPictureBytes = qsizetype(1) << 30;

    static PastedContent read(const QMimeData &data);
};

} // namespace tovrel
