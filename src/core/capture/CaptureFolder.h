#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QImage;

namespace tovrel
{

// The name a pattern gives at `time`: YYYY, MM, DD, HH, MM (the second one, minutes) and SS
// become the date and time; the rest is kept. The result is made a safe file name.
QString expandNamePattern(const QString &pattern, const QDateTime &time);

// A name that can only be a file inside a folder: no folders, no control characters, no
// leading dot, at most MaxNameBytes bytes of UTF-8 (the extension kept); `fallback` when
// nothing is left.
QString safeFileName(const QString &name, const QString &fallback);
inline constexpr int MaxNameBytes = 120;

// The folder captured, pasted and fetched pictures are written into (made when missing).
// Every save writes a hidden temporary file in the folder first and gives it its name only
// when it is whole, and never over a file already there: "name.png" is taken, so the
// picture becomes "name-1.png", "name-2.png" ... So nothing half-written ever carries a
// picture's name, and no earlier picture is lost.
class CaptureFolder
{
public:
    explicit CaptureFolder(QString folder) : folder_(std::move(folder)) {}

    const QString &path() const { return folder_; }

    // The bytes under `name` (or the first free name after it); the full path.
    Result<QString> saveBytes(const QString &name, const QByteArray &bytes) const;
    // A copy of the file `source`, byte for byte.
    Result<QString> copyFile(const QString &name, const QString &source) const;
    // `image` as PNG at a fast compression level: pasted pictures are listed at once.
    Result<QString> savePng(const QString &name, const QImage &image) const;

    // The name tried after `number` earlier ones were taken: "name.png", "name-1.png" ...
    static QString numbered(const QString &name, int number);

private:
    template <typename Write> Result<QString> save(const QString &name, Write write) const;

    QString folder_;
};

} // namespace tovrel
