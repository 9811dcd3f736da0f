// Built as a module of its own, loaded on first use (see CodecModules.h).
#include "imaging/CodecModules.h"
#include "platform/TranslationMark.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>
#include <mutex>
#include <utility>

namespace tovrel::codecs
{

namespace
{

void allowPicturesUpToTheLimit()
{
    // Qt's own allocation limit (256 MB) is lower than ours; pictures are checked against
    // 2^28 pixels before they are read.
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(int((MaxPicturePixels * 4) >> 20) + 64); });
}

bool isSystemFormat(const QByteArray &format)
{
    return format == "bmp" || format == "gif" || format == "jpeg" || format == "jpg" || format == "ico" ||
           format == "cur";
}

uint32_t le(const uint8_t *p, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

// Qt's BMP reader makes up the rows of a cut-off file; an uncompressed BMP must hold all of
// its rows.
void checkBmpLength(const uint8_t *data, size_t size)
{
    if (size < 26 || data[0] != 'B' || data[1] != 'M')
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Not a BMP file"));
    const uint32_t offset = le(data + 10, 4), headerSize = le(data + 14, 4);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0;
    if (headerSize == 12) {
        width = le(data + 18, 2);
        height = le(data + 20, 2);
        bits = le(data + 24, 2);
    } else if (headerSize >= 40 && size >= 34) {
        width = int32_t(le(data + 18, 4));
        height = int32_t(le(data + 22, 4));
        bits = le(data + 28, 2);
        compression = le(data + 30, 4);
    } else {
        return; // other headers: left to the reader
    }
    if (compression != 0 && compression != 3)
        return; // run-length data has no fixed length
    if (width <= 0 || height == 0 || bits == 0 || bits > 64)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Invalid BMP header"));
    const int64_t rows = height < 0 ? -height : height;
    if (width * rows > MaxPicturePixels)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Picture larger than 2^28 pixels"));
    const int64_t stride = ((width * bits + 31) / 32) * 4;
    if (int64_t(offset) + stride * rows > int64_t(size))
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "BMP data ends early"));
}

// Qt's GIF reader paints whatever a cut-off file holds onto a canvas of the announced size,
// so a few bytes can ask for hundreds of megabytes; like a cut-off BMP or JPEG, a GIF whose
// first picture lacks the data to cover its own frame is refused. An LZW code has at least
// minimum-code-size + 1 bits and stands for at most 4096 pixels.
void checkGifData(const uint8_t *data, size_t size)
{
    const auto endsEarly = [] {
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "GIF data ends early"));
    };
    if (size < 13)
        endsEarly();
    size_t at = 13;
    if (data[10] & 0x80)
        at += size_t(3) << ((data[10] & 7) + 1);
    const auto skipSubBlocks = [&](uint64_t &bytes) {
        for (;;) {
            if (at >= size)
                endsEarly();
            const uint8_t n = data[at++];
            if (n == 0)
                return;
            at += n;
            bytes += n;
        }
    };
    for (;;) {
        if (at >= size)
            endsEarly();
        const uint8_t block = data[at++];
        if (block == 0x21) { // extension: label, then sub-blocks
            ++at;
            uint64_t ignored = 0;
            skipSubBlocks(ignored);
        } else if (block == 0x2C) {
            if (size - at < 10)
                endsEarly();
            const uint64_t width = le(data + at + 4, 2), height = le(data + at + 6, 2);
            const uint8_t flags = data[at + 8];
            at += 9;
            if (flags & 0x80)
                at += size_t(3) << ((flags & 7) + 1);
            if (at >= size)
                endsEarly();
            const unsigned minCodeSize = data[at++];
            uint64_t bytes = 0;
            skipSubBlocks(bytes);
            if (minCodeSize < 1 || minCodeSize > 11)
                return; // the reader says what is wrong
            if (width * height > (bytes * 8 / (minCodeSize + 1) + 1) * 4096)
                endsEarly();
            return;
        } else {
            return; // the trailer or a stray byte before any picture: the reader decides
        }
    }
}

// Reads the data with Qt's reader of format, or of the format the content shows (nullptr).
// Sets jpeg instead for JPEG data recognised by content: Qt's reader fills a cut-off file
// with grey, the strict reader refuses it.
QImage readImage(const uint8_t *data, size_t size, const char *format, bool &jpeg)
{
    allowPicturesUpToTheLimit();
    jpeg = false;
    if (size == 0)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Empty file"));
    if (size > size_t(INT32_MAX))
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "File too large"));
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    reader.setDevice(&buffer);
    if (format) {
        reader.setFormat(format);
        reader.setDecideFormatFromContent(false);
        reader.setAutoDetectImageFormat(false);
        if (std::strcmp(format, "bmp") == 0)
            checkBmpLength(data, size);
    } else {
        reader.setDecideFormatFromContent(true);
        if (!isSystemFormat(reader.format()))
            throw ImagingError(
                QT_TRANSLATE_NOOP("tovrel::RowReason", "Not a picture the system decoder reads"));
        if (reader.format() == "bmp")
            checkBmpLength(data, size);
        if (reader.format() == "gif")
            checkGifData(data, size);
        if (reader.format() == "jpeg" || reader.format() == "jpg") {
            jpeg = true;
            return {};
        }
    }
    const QSize announced = reader.size();
    if (announced.isValid() && int64_t(announced.width()) * announced.height() > MaxPicturePixels)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Picture larger than 2^28 pixels"));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw ImagingError(reader.errorString().toStdString());
    if (image.width() < 1 || image.height() < 1)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Picture without pixels"));
    return image;
}

bool decode(const uint8_t *data, size_t size, const char *format, RgbaImage &out, bool &hasAlpha,
            std::string &error)
{
    return guarded(error, [&] {
        if (!format)
            throw ImagingError("No format named");
        bool jpeg = false;
        QImage image = readImage(data, size, format, jpeg);
        hasAlpha = image.hasAlphaChannel();
        // Converted in place where Qt can (32-bit sources), so a big picture is not held twice.
        image = std::move(image).convertToFormat(QImage::Format_RGBA8888);
        out.width = image.width();
        out.height = image.height();
        out.pixels.resize(size_t(image.width()) * size_t(image.height()) * 4);
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(out.pixels.data() + size_t(y) * size_t(image.width()) * 4, image.constScanLine(y),
                        size_t(image.width()) * 4);
    });
}

QtRead decodeOntoWhite(const uint8_t *data, size_t size, Bitmap &out, std::string &error)
{
    bool jpeg = false;
    const bool read = guarded(error, [&] {
        QImage image = readImage(data, size, nullptr, jpeg);
        if (jpeg)
            return;
        const bool hasAlpha = image.hasAlphaChannel();
        image = std::move(image).convertToFormat(QImage::Format_RGBA8888);
        Bitmap b(image.width(), image.height());
        for (int32_t y = 0; y < b.height(); ++y)
            drawRgbaRow(b.row(y), image.constScanLine(y), b.width());
        b.transparent = hasAlpha;
        out = std::move(b);
    });
    return !read ? QtRead::Refused : jpeg ? QtRead::Jpeg : QtRead::Decoded;
}

const QtCodecTable table = {CodecModuleAbi, decode, decodeOntoWhite};

} // namespace

} // namespace tovrel::codecs

extern "C" __attribute__((visibility("default"))) const tovrel::codecs::QtCodecTable *tovrel_qt_codec_table()
{
    return &tovrel::codecs::table;
}
