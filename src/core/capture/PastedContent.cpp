#include "capture/PastedContent.h"

#include "imaging/Bitmap.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>

namespace tovrel
{

namespace
{

const QString NothingToPaste =
    QStringLiteral("There is no picture, picture file or picture address to paste.");

const char *const PictureTypes[] = {"image/png", "image/jpeg", "image/webp", "image/bmp", "image/gif"};

// The lines of a list, without the comments text/uri-list allows.
QStringList listLines(const QByteArray &bytes)
{
    QStringList lines;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines << line;
    }
    return lines;
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

// Adds file: entries as paths and web entries as addresses; anything else is left.
void takeEntries(const QStringList &lines, PastedContent &content)
{
    for (const QString &line : lines) {
        if (content.files.size() + content.addresses.size() >= PastedContent::MaxEntries)
            return;
        const QUrl url(line, QUrl::StrictMode);
        if (url.isLocalFile()) {
            const QString path = url.toLocalFile();
            if (!path.isEmpty() && !QFileInfo(path).isDir())
                content.files << QFileInfo(path).absoluteFilePath();
        } else if (isWebAddress(url)) {
            content.addresses << url;
        }
    }
}

// A picture's data in one of the types above, within the limits; null when it is none.
QImage decodeBounded(const QByteArray &bytes, const char *type)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArray(type).mid(6));
    const QSize size = reader.size();
    // Refused before the pixels are allocated.
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxPicturePixels)
        return {};
    return reader.read();
}

bool takePicture(const QMimeData &data, PastedContent &content)
{
    bool offered = false;
    for (const char *type : PictureTypes) {
        const QString name = QString::fromLatin1(type);
        if (!data.hasFormat(name))
            continue;
        offered = true;
        const QByteArray bytes = data.data(name);
        if (bytes.isEmpty() || bytes.size() > PastedContent::MaxPictureBytes)
            continue;
        const QImage image = decodeBounded(bytes, type);
        if (image.isNull())
            continue;
        if (name == u"image/png")
            content.pngBytes = bytes; // already what is written: kept as it came
        else
            content.image = image;
        return true;
    }
    // Qt's own type, from a program in this process or one that offers only it.
    if (data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull() && qint64(image.width()) * image.height() <= MaxPicturePixels) {
            content.image = image;
            return true;
        }
    }
    if (offered)
        content.refusal = QStringLiteral("The pasted picture cannot be read, or it is too large.");
    return false;
}

} // namespace

PastedContent PastedContent::read(const QMimeData &data)
{
    PastedContent content;
    auto list = [&data](const char *type) {
        const QByteArray bytes = data.data(QString::fromLatin1(type));
        return bytes.size() > MaxListBytes ? QByteArray() : bytes;
    };
    // File lists: the standard one, KDE's and GNOME's (whose first line says copy or cut).
    for (const char *type : {"text/uri-list", "application/x-kde4-urilist"}) {
        if (data.hasFormat(QString::fromLatin1(type))) {
            takeEntries(listLines(list(type)), content);
            break;
        }
    }
    if (content.files.isEmpty() && data.hasFormat(QStringLiteral("x-special/gnome-copied-files"))) {
        QStringList lines = listLines(list("x-special/gnome-copied-files"));
        if (!lines.isEmpty() && (lines.first() == u"copy" || lines.first() == u"cut"))
            lines.removeFirst();
        takeEntries(lines, content);
    }
    if (content.files.isEmpty() && takePicture(data, content)) {
        content.addresses.clear();
        return content;
    }
    // Plain text: one address a line; text that is no address is not pasted.
    if (content.isEmpty() && data.hasText() && data.text().size() <= MaxListBytes) {
        const QStringList lines = listLines(data.text().toUtf8());
        PastedContent addresses;
        takeEntries(lines, addresses);
        content.addresses = addresses.addresses;
    }
    if (content.isEmpty() && content.refusal.isEmpty())
        content.refusal = NothingToPaste;
    return content;
}

} // namespace tovrel
