#include "capture/CaptureFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSysInfo>
#include <QTemporaryFile>

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tovrel
{

namespace
{

// More numbered names than this are not tried: something else is wrong with the folder.
constexpr int MaxNumber = 10000;
// zlib's fastest level that still compresses: a pasted screen-sized picture is listed at once.
constexpr int FastPngLevel = 1;

// libpng straight from the picture's rows, with no converted copy: the filler byte is dropped
// and the byte order turned by libpng itself as it writes.
QString writePng(QFile &file, const QImage &picture)
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage image = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return QStringLiteral("Out of memory writing the picture");
    }
    std::FILE *stream = fdopen(dup(file.handle()), "wb");
    if (!stream) {
        png_destroy_write_struct(&png, &info);
        return QStringLiteral("Cannot write the picture");
    }
    // libpng reports its errors by a long jump back here; nothing above holds C++ objects
    // that need destroying between setjmp and the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(stream);
        return QStringLiteral("Cannot write the picture");
    }
    png_init_io(png, stream);
    png_set_compression_level(png, FastPngLevel);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        // A 32-bit pixel is blue, green, red, alpha (or filler) in memory.
        png_set_bgr(png);
        if (!alpha)
            png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        if (!alpha)
            png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(stream) == 0 ? QString() : QStringLiteral("Cannot write the picture");
}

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
        // Un-premultiplied alpha, as PNG keeps it.
        const QString failure = writePng(file, image);
        return failure.isEmpty() ? failure : QStringLiteral("%1 into %2").arg(failure, folder_);
    });
}

} // namespace tovrel
