#include "imaging/PictureLoader.h"

#include "imaging/Resample.h"
#include "imaging/detail/Codecs.h"
#include "imaging/detail/RowWindow.h"
#include "platform/MulDiv.h"
#include "platform/Text.h"
#include "platform/TranslationMark.h"
#include "platform/ValuedReasons.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>

namespace tovrel
{

namespace
{

using Registry = std::map<std::string, RegisteredFormat>;

// Filled in registration order, so an extension registered twice keeps the later reader.
Registry makeRegistry()
{
    Registry r;
    auto add = [&r](std::initializer_list<const char *> extensions, RegisteredReader reader,
                    PackFormat pack = PackFormat::Tiff) {
        for (const char *e : extensions)
            r[e] = {reader, pack, ModernFormat::WebP};
    };
    auto addModern = [&r](std::initializer_list<const char *> extensions, ModernFormat format) {
        for (const char *e : extensions)
            r[e] = {RegisteredReader::Modern, PackFormat::Tiff, format};
    };
    add({"bmp", "dib", "rle"}, RegisteredReader::Bitmap);
    add({"ico"}, RegisteredReader::Icon);
    add({"wmf", "emf"}, RegisteredReader::Metafile);
    add({"jpg", "jpeg", "jpe", "jfif"}, RegisteredReader::Jpeg);
    add({"png"}, RegisteredReader::Pack, PackFormat::Png);
    add({"tif", "tiff", "fax"}, RegisteredReader::Pack, PackFormat::Tiff);
    add({"eps"}, RegisteredReader::Pack, PackFormat::Eps);
    add({"tga", "win", "vst", "vda", "icb"}, RegisteredReader::Pack, PackFormat::Targa);
    add({"pcx", "pcc", "scr"}, RegisteredReader::Pack, PackFormat::Pcx);
    add({"rla", "rpf"}, RegisteredReader::Pack, PackFormat::AliasWavefront);
    add({"sgi", "rgb", "rgba", "bw"}, RegisteredReader::Pack, PackFormat::Sgi);
    add({"psd", "pdd"}, RegisteredReader::Pack, PackFormat::Photoshop);
    add({"ppm", "pgm", "pbm"}, RegisteredReader::Pack, PackFormat::PortablePixmap);
    add({"cel", "pic"}, RegisteredReader::Autodesk);
    add({"pcd"}, RegisteredReader::Pack, PackFormat::PhotoCd);
    add({"cut"}, RegisteredReader::Pack, PackFormat::DrHalo);
    add({"psp"}, RegisteredReader::PaintshopPro);
    addModern({"webp"}, ModernFormat::WebP);
    addModern({"avif", "avifs"}, ModernFormat::Avif);
    addModern({"heic", "heif", "heics", "heifs", "hif"}, ModernFormat::Heif);
    addModern({"jxl"}, ModernFormat::JpegXl);
    return r;
}

const Registry &registry()
{
    static const Registry r = makeRegistry(); // thread-safe initialisation; read-only after
    return r;
}

// Picture files above this are refused before they are read into memory.
constexpr uint64_t MaxFileBytes = uint64_t(1) << 30;

// A file's bytes as read: not zero-filled first, which for a large uncompressed picture cost
// as much as reading it. Copied into a vector only where a picture keeps them.
struct FileBytes {
    LargeBuffer buffer;
    size_t length = 0;
    const uint8_t *data() const { return buffer.get(); }
    size_t size() const { return length; }
    uint8_t operator[](size_t i) const { return buffer[i]; }
    std::vector<uint8_t> copy() const { return std::vector<uint8_t>(data(), data() + length); }
};

// The readers' refusals and names are marked for the catalogue as a row's reasons (context
// tovrel::RowReason): a failed row is stored with them in English and shown translated.
constexpr const char *CannotOpen = QT_TRANSLATE_NOOP("tovrel::RowReason", "Cannot open the file");

// Why a file is not read as a picture, by what stat says of it; null when it may be read.
const char *refusalOf(const struct stat &st)
{
    if (!S_ISREG(st.st_mode))
        return QT_TRANSLATE_NOOP("tovrel::RowReason", "Not a file");
    if (uint64_t(st.st_size) > MaxFileBytes)
        return QT_TRANSLATE_NOOP("tovrel::RowReason", "File too large");
    return nullptr;
}

FileBytes readWholeFile(const std::string &fileName)
{
    struct stat st {
    };
    if (::stat(fileName.c_str(), &st) != 0)
        throw ImagingError(std::string(CannotOpen) + ": " + std::strerror(errno));
    if (const char *refusal = refusalOf(st))
        throw ImagingError(refusal);
    FileBytes bytes;
    bytes.buffer.reset(allocateLarge(size_t(st.st_size)));
    std::FILE *f = std::fopen(fileName.c_str(), "rb");
    if (!f)
        throw ImagingError(std::string(CannotOpen) + ": " + std::strerror(errno));
    const size_t got = st.st_size == 0 ? 0 : std::fread(bytes.buffer.get(), 1, size_t(st.st_size), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Cannot read the file"));
    bytes.length = got; // the file may have shrunk meanwhile
    return bytes;
}

std::string extensionOf(const std::string &fileName)
{
    const std::string name = std::filesystem::path(fileName).filename().string();
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// Whether the file's extension is registered for this reader.
bool namedFor(const std::string &fileName, RegisteredReader reader)
{
    RegisteredFormat format{};
    const std::string extension = extensionOf(fileName);
    return !extension.empty() && lookUpExtension(extension, format) && format.reader == reader;
}

// The common plain BMP (40-byte header, 24 bits, uncompressed, all rows present) already holds
// this program's row layout: its rows are copied as they are instead of passing through Qt's
// reader and two conversions. Any other BMP goes to Qt.
struct PlainBmp {
    uint32_t offset;
    int32_t width, height; // height < 0: rows top first
    int32_t rows;
    size_t stride;
    int32_t rowOfFileRow(int32_t r) const { return height < 0 ? r : rows - 1 - r; }
};

constexpr size_t PlainBmpHeader = 54;

// The rows of a JPEG made smaller that are held at once while it is decoded: room for the
// decoder to go on while the resampler makes its tables and then catches up.
constexpr int32_t WindowRows = 16 * StreamedRowsAtOnce;

std::optional<PlainBmp> plainBmp24(const uint8_t *h, size_t size, uint64_t fileSize)
{
    if (size < PlainBmpHeader || h[0] != 'B' || h[1] != 'M')
        return std::nullopt;
    const uint32_t offset = readLittleEndian(h + 10, 4);
    const int64_t width = int32_t(readLittleEndian(h + 18, 4)), height = int32_t(readLittleEndian(h + 22, 4));
    if (readLittleEndian(h + 14, 4) != 40 || readLittleEndian(h + 26, 2) != 1 ||
        readLittleEndian(h + 28, 2) != 24 || readLittleEndian(h + 30, 4) != 0 || offset < PlainBmpHeader ||
        width <= 0 || height == 0)
        return std::nullopt;
    const int64_t rows = height < 0 ? -height : height;
    if (width * rows > MaxPicturePixels)
        return std::nullopt;
    const int64_t stride = Bitmap::strideFor(int32_t(width));
    if (uint64_t(offset) + uint64_t(stride * rows) > fileSize)
        return std::nullopt;
    return PlainBmp{offset, int32_t(width), int32_t(height), int32_t(rows), size_t(stride)};
}

bool readPlainBmp24(const FileBytes &bytes, Bitmap &out)
{
    const std::optional<PlainBmp> bmp = plainBmp24(bytes.data(), bytes.size(), bytes.size());
    if (!bmp)
        return false;
    Bitmap b(bmp->width, bmp->rows, Bitmap::Unfilled{});
    for (int32_t r = 0; r < bmp->rows; ++r)
        std::memcpy(b.row(bmp->rowOfFileRow(r)), bytes.data() + bmp->offset + size_t(r) * bmp->stride,
                    size_t(bmp->width) * 3);
    out = std::move(b);
    return true;
}

Picture readAsBmp(const FileBytes &bytes)
{
    if (Bitmap plain; readPlainBmp24(bytes, plain))
        return Picture(std::move(plain));
    const codecs::QtDecoded d = codecs::decodeWithQt(bytes.data(), bytes.size(), "bmp");
    Bitmap b(d.rgba.width, d.rgba.height, 0);
    const uint8_t *s = d.rgba.pixels.data();
    for (int32_t y = 0; y < b.height(); ++y) {
        uint8_t *row = b.row(y);
        for (int32_t x = 0; x < b.width(); ++x, s += 4, row += 3) {
            row[0] = s[2];
            row[1] = s[1];
            row[2] = s[0];
        }
    }
    return Picture(std::move(b));
}

Picture readByExtension(const std::string &fileName, const FileBytes &bytes)
{
    const std::string extension = extensionOf(fileName);
    RegisteredFormat format{};
    if (extension.empty() || !lookUpExtension(extension, format))
        throw ImagingError(ValuedReason::filledIn(ValuedReason::UnknownExtension, {extension}));
    switch (format.reader) {
    case RegisteredReader::Bitmap:
        return readAsBmp(bytes);
    case RegisteredReader::Icon: {
        codecs::QtDecoded d = codecs::decodeWithQt(bytes.data(), bytes.size(), "ico");
        return Picture::fromIcon(bytes.copy(), std::move(d.rgba));
    }
    case RegisteredReader::Metafile:
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "No metafile reader"));
    case RegisteredReader::Jpeg:
        return Picture::fromJpeg(bytes.copy());
    case RegisteredReader::Autodesk:
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "No Autodesk picture reader"));
    case RegisteredReader::PaintshopPro:
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "No Paintshop Pro reader"));
    case RegisteredReader::Modern: {
        codecs::ModernDecoded d = codecs::decodeModern(format.modernFormat, bytes.data(), bytes.size());
        if (d.hasAlpha)
            return Picture::fromModern(format.modernFormat, bytes.copy(), std::move(d.rgba), d.animated);
        return Picture::fromModern(format.modernFormat, bytes.copy(), std::move(d.bitmap), d.animated);
    }
    case RegisteredReader::Pack:
        break;
    }
    if (format.packFormat == PackFormat::Eps)
        return Picture::fromPack(PackFormat::Eps, codecs::decodeEpsPreview(bytes.data(), bytes.size()),
                                 bytes.copy());
    return Picture::fromPack(format.packFormat,
                             codecs::decodePack(format.packFormat, bytes.data(), bytes.size()), bytes.copy());
}

// Stand-in for the system decoder: the picture drawn onto a white bitmap, which is marked
// transparent when the picture has transparent parts.
Picture readWithSystemDecoder(const FileBytes &bytes)
{
    return Picture(codecs::decodeWithQtOntoWhite(bytes.data(), bytes.size()));
}

void note(std::string *reason, const char *attempt, const char *what)
{
    if (!reason)
        return;
    if (!reason->empty())
        *reason += "; ";
    *reason += attempt;
    *reason += ": ";
    *reason += what;
}

template <typename Attempt>
std::unique_ptr<Picture> tryAttempt(const char *name, std::string *reason, Attempt attempt)
{
    try {
        return std::make_unique<Picture>(attempt());
    } catch (const std::exception &e) {
        note(reason, name, e.what());
    } catch (...) {
        note(reason, name, QT_TRANSLATE_NOOP("tovrel::RowReason", "unknown error"));
    }
    return nullptr;
}

// A plain BMP named as a BMP is read from the file straight into the bitmap, without holding
// the file's bytes as well. Any other file, or one that changes while read, gives nullptr and
// is loaded the usual way.
std::unique_ptr<Picture> loadPlainBmp(const std::string &fileName, std::string *reason)
{
    if (!namedFor(fileName, RegisteredReader::Bitmap))
        return nullptr;
    struct stat st {
    };
    if (::stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > MaxFileBytes)
        return nullptr;
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> f(std::fopen(fileName.c_str(), "rb"), std::fclose);
    if (!f)
        return nullptr;
    uint8_t header[PlainBmpHeader];
    if (std::fread(header, 1, sizeof header, f.get()) != sizeof header)
        return nullptr;
    const std::optional<PlainBmp> bmp = plainBmp24(header, sizeof header, uint64_t(st.st_size));
    if (!bmp || std::fseek(f.get(), long(bmp->offset), SEEK_SET) != 0)
        return nullptr;
    Bitmap b(bmp->width, bmp->rows, Bitmap::Unfilled{});
    const size_t used = size_t(bmp->width) * 3;
    for (int32_t r = 0; r < bmp->rows; ++r) {
        uint8_t *row = b.row(bmp->rowOfFileRow(r));
        if (std::fread(row, 1, bmp->stride, f.get()) != bmp->stride)
            return nullptr;
        std::memset(row + used, 0, bmp->stride - used); // the file's padding need not be zero
    }
    // The usual way would have tried PNG first and noted why it failed.
    if (auto p = tryAttempt("PNG", reason,
                            [&] { return Picture::fromPng(codecs::decodePng(header, sizeof header)); }))
        return p;
    return std::make_unique<Picture>(std::move(b));
}

} // namespace

bool lookUpExtension(const std::string &extension, RegisteredFormat &format)
{
    const auto it = registry().find(asciiLower(extension));
    if (it == registry().end())
        return false;
    format = it->second;
    return true;
}

namespace
{

// Each reader in turn; `reason` collects why each one failed.
std::unique_ptr<Picture> readWithFirstReader(const std::string &fileName, bool &modified, std::string *reason)
{
    modified = false;
    if (reason)
        reason->clear();
    if (auto p = loadPlainBmp(fileName, reason))
        return p;
    if (reason)
        reason->clear();
    FileBytes bytes;
    try {
        bytes = readWholeFile(fileName);
    } catch (const std::exception &e) {
        // A file that cannot be read fails every attempt, the system decoder's included.
        note(reason, QT_TRANSLATE_NOOP("tovrel::RowReason", "file"), e.what());
        return nullptr;
    }
    if (auto p = tryAttempt("PNG", reason, [&] {
            return Picture::fromPng(
                codecs::decodePng(bytes.data(), bytes.size(), codecs::PngPixels::BitmapWhenPlainRgb));
        }))
        return p;
    if (auto p = tryAttempt(QT_TRANSLATE_NOOP("tovrel::RowReason", "by extension"), reason,
                            [&] { return readByExtension(fileName, bytes); }))
        return p;
    if (auto p = tryAttempt("BMP", reason, [&] { return readAsBmp(bytes); }))
        return p;
    modified = true;
    return tryAttempt(QT_TRANSLATE_NOOP("tovrel::RowReason", "system decoder"), reason,
                      [&] { return readWithSystemDecoder(bytes); });
}

} // namespace

Result<LoadedPicture> LoadPicture(const std::string &fileName)
{
    LoadedPicture loaded;
    std::string reason;
    loaded.picture = readWithFirstReader(fileName, loaded.modified, &reason);
    if (!loaded.picture)
        return Result<LoadedPicture>::failure(reason.empty() ? fileName + ": not read" : reason);
    return loaded;
}

std::unique_ptr<Picture> LoadJpegResized(const std::string &fileName,
                                         const std::function<int32_t(int32_t width)> &newWidth,
                                         int filterIndex, const RowsMade &rowsMade)
{
    if (!namedFor(fileName, RegisteredReader::Jpeg))
        return nullptr;
    // The decoder reads the file as it goes; the usual steps would read it whole.
    struct stat st {
    };
    if (::stat(fileName.c_str(), &st) != 0 || refusalOf(st))
        return nullptr;
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(fileName.c_str(), "rb"),
                                                                std::fclose);
    if (!file)
        return nullptr;
    // LoadPicture tries the PNG reader before the extension's.
    uint8_t signature[8];
    const size_t signatureBytes = std::fread(signature, 1, sizeof signature, file.get());
    if (codecs::hasPngSignature(signature, signatureBytes) || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return nullptr;

    // The decoder writes the rows into a window on a thread of its own and the resampler
    // follows it.
    RowWindow window;
    bool decoded = false;
    std::thread decoder;
    try {
        decoder = std::thread([&] {
            try {
                codecs::decodeJpegRows(file.get(), window);
                decoded = true;
            } catch (const std::exception &) {
            }
            window.finish(decoded);
        });
    } catch (const std::system_error &) {
        return nullptr; // no thread to spare: the usual steps
    }

    std::unique_ptr<Picture> picture;
    try {
        if (window.waitForSize()) {
            const int32_t width = newWidth(window.width());
            const int32_t height = mulDiv(width, window.height(), window.width());
            // A picture made smaller is held a few rows at a time, anything else whole.
            const int32_t held = height >= 1 && height < window.height() ? WindowRows : 0;
            if (width >= 1 && height >= 1 && window.hold(held))
                picture = std::make_unique<Picture>(
                    ResampleWithFilter(window, width, height, filterIndex, rowsMade));
        }
    } catch (...) {
        // Abandoned, or refused by the resampler: the usual steps report it.
    }
    window.abandon(); // a decoder still waiting for room stops
    decoder.join();
    return decoded ? std::move(picture) : nullptr;
}

Result<std::unique_ptr<Picture>> LoadPictureFile(const std::string &fileName)
{
    Result<LoadedPicture> loaded = LoadPicture(fileName);
    if (!loaded)
        return Result<std::unique_ptr<Picture>>::failure(loaded.error());
    return std::move(loaded->picture);
}

} // namespace tovrel
