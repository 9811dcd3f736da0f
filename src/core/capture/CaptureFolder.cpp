#include "capture/CaptureFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tovrel
{

namespace
{

// More numbered names than this are not tried: something else is wrong with the folder.
constexpr int MaxNumber = 10000;
// Qt maps a PNG "quality" q to zlib level (100 - q) * 9 / 91: 80 is level 1, zlib's fastest
// that still compresses.
constexpr int FastPngQuality = 80;

// Renames without replacing: fails with EEXIST when `to` is there.
bool renameNoReplace(const QString &from, const QString &to, int &error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    error = errno;
    if (error != EINVAL && error != ENOSYS)
        return false;
    // A file system without the flag: a hard link is made only where no name is, too.
    if (link(source.constData(), target.constData()) == 0) {
        unlink(source.constData());
        return true;
    }
    error = errno;
    return false;
}

} // namespace

QString safeFileName(const QString &name, const QString &fallback)
{
    QString safe;
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            safe += u'_';
        else
            safe += c;
    }
    safe = safe.trimmed();
    while (safe.startsWith(u'.'))
        safe.remove(0, 1);
    // Bounded in bytes, the unit the file system counts, keeping the extension.
    const int dot = safe.lastIndexOf(u'.');
    const QString extension = dot > 0 && safe.size() - dot <= 10 ? safe.mid(dot) : QString();
    QString stem = extension.isEmpty() ? safe : safe.left(dot);
    while (!stem.isEmpty() && (stem + extension).toUtf8().size() > MaxNameBytes)
        stem.chop(stem.back().isLowSurrogate() && stem.size() > 1 ? 2 : 1);
    safe = stem.trimmed() + extension;
    if (stem.trimmed().isEmpty())
        return fallback;
    return safe;
}

QString expandNamePattern(const QString &pattern, const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString name;
    bool hoursSeen = false;
    for (int i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        if (rest.startsWith(u"YYYY")) {
            name += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            i += 4;
        } else if (rest.startsWith(u"MM")) {
            // The month before the hours, the minutes after them.
            name += two(hoursSeen ? clock.minute() : date.month());
            i += 2;
        } else if (rest.startsWith(u"DD")) {
            name += two(date.day());
            i += 2;
        } else if (rest.startsWith(u"HH")) {
            name += two(clock.hour());
            hoursSeen = true;
            i += 2;
        } else if (rest.startsWith(u"SS")) {
            name += two(clock.second());
            i += 2;
        } else {
            name += pattern.at(i);
            ++i;
        }
    }
    return safeFileName(name, QStringLiteral("picture.png"));
}

QString CaptureFolder::numbered(const QString &name, int number)
{
    if (number == 0)
        return name;
    const int dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return name + QStringLiteral("-%1").arg(number);
    return name.left(dot) + QStringLiteral("-%1").arg(number) + name.mid(dot);
}

template <typename Write> Result<QString> CaptureFolder::save(const QString &name, Write write) const
{
    const QString cantWrite = QStringLiteral("Cannot write into the folder %1").arg(folder_);
    if (!QDir().mkpath(folder_))
        return Result<QString>::failure(
            QStringLiteral("Cannot make the folder %1").arg(folder_).toStdString());
    QTemporaryFile temporary(QDir(folder_).filePath(QStringLiteral(".incoming-XXXXXX")));
    if (!temporary.open())
        return Result<QString>::failure(cantWrite.toStdString());
    if (const QString failure = write(temporary); !failure.isEmpty())
        return Result<QString>::failure(failure.toStdString());
    if (!temporary.flush() || fsync(temporary.handle()) != 0)
        return Result<QString>::failure(cantWrite.toStdString());
    temporary.close();
    for (int number = 0; number <= MaxNumber; ++number) {
        const QString target = QDir(folder_).filePath(numbered(name, number));
        int error = 0;
        if (renameNoReplace(temporary.fileName(), target, error)) {
            temporary.setAutoRemove(false);
            // The temporary file's mode (0600) would keep the picture from other programs the
            // user shares pictures with; a new file's usual mode instead.
            QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            return target;
        }
        if (error != EEXIST)
            return Result<QString>::failure(cantWrite.toStdString());
    }
    return Result<QString>::failure(QStringLiteral("Every name like %1 is taken").arg(name).toStdString());
}

Result<QString> CaptureFolder::saveBytes(const QString &name, const QByteArray &bytes) const
{
    return save(name, [this, &bytes](QFile &file) {
        return file.write(bytes) == bytes.size()
                   ? QString()
                   : QStringLiteral("Cannot write into the folder %1").arg(folder_);
    });
}

Result<QString> CaptureFolder::copyFile(const QString &name, const QString &source) const
{
    return save(name, [this, &source](QFile &file) {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return QStringLiteral("Cannot read %1").arg(source);
        QByteArray block;
        while (!(block = in.read(1 << 20)).isEmpty()) {
            if (file.write(block) != block.size())
                return QStringLiteral("Cannot write into the folder %1").arg(folder_);
        }
        return in.error() == QFile::NoError ? QString() : QStringLiteral("Cannot read %1").arg(source);
    });
}

Result<QString> CaptureFolder::savePng(const QString &name, const QImage &image) const
{
    return save(name, [this, &image](QFile &file) {
        QImageWriter writer(&file, "png");
        writer.setQuality(FastPngQuality);
        return writer.write(image) ? QString()
                                   : QStringLiteral("Cannot write the picture into %1: %2")
                                         .arg(folder_, writer.errorString());
    });
}

} // namespace tovrel
