/*
 * Finds, loads and caches the codec modules and routes reading and writing through their tables.
 * loadModuleTable tries each folder of moduleFolders in order, loads the library and calls its
 * entry function. It keeps a table only when the caller's test accepts it, and keeps that library
 * loaded in a list that is never freed. tableOnce runs this once for each table type and slot, and
 * it remembers a failure. The wrappers below turn a module's false and error text into
 * ImagingError; PNG and a JPEG that the Qt module passes back are decoded here without a module.
 */
#include "imaging/CodecModules.h"

#include "imaging/detail/Codecs.h"
#include "platform/AppPaths.h"
#include "platform/DynamicLibrary.h"
#include "platform/Result.h"
#include "platform/Text.h"
#include "platform/TranslationMark.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

namespace tovrel::codecs
{

std::vector<std::filesystem::path> moduleFolders()
{
    std::vector<std::filesystem::path> dirs{programFolders().moduleDir};
    const std::string tree = TOVREL_BUILD_TREE "/";
    // rfind at position 0 is a prefix test: only an executable inside the build tree also looks in
    // the build's module folder.
    if (executableDir().rfind(tree, 0) == 0)
        dirs.emplace_back(TOVREL_CODEC_MODULE_DIR);
    return dirs;
}

Result<const void *> loadModuleTable(const char *fileName, const char *entryName,
                                     bool (*ofThisBuild)(const void *table))
{
    // Kept loaded for the life of the process: pictures may hold a codec's pixels. Held
    // here, so they stay reachable.
    static std::mutex keptMutex;
    // Allocated and never deleted, so no destructor at exit destroys the libraries it holds.
    static auto *kept = new std::vector<DynamicLibrary *>;
    std::error_code ec;
    std::string error;
    for (const std::filesystem::path &dir : moduleFolders()) {
        // A missing file is no error of its own: if every folder lacks it, error stays empty and
        // the "not found" text is returned.
        if (dir.empty() || !std::filesystem::exists(dir / fileName, ec))
            continue;
        auto library = std::make_unique<DynamicLibrary>((dir / fileName).string());
        if (!library->isLoaded()) {
            error = library->errorText();
            continue;
        }
        using Entry = const void *(*)();
        const auto entry = library->function<Entry>(entryName);
        // A library without the entry function is reported like one of another build.
        const void *table = entry ? entry() : nullptr;
        if (table && ofThisBuild(table)) {
            const std::lock_guard lock(keptMutex);
            // Ownership passes to the kept list; a library that is refused is destroyed at the end
            // of its iteration.
            kept->push_back(library.release());
            return table;
        }
        // Only the last failure is kept, and a later folder that succeeds still returns its table.
        error = std::string(fileName) + " is of another build";
    }
    return Result<const void *>::failure(
        error.empty() ? std::string(fileName) + " not found beside the program" : error);
}

namespace
{

// One instance per module: `Slot` tells apart the modules that hand out the same table type.
template <typename Table, int Slot = 0> const Table &tableOnce(const char *fileName, const char *entryName)
{
    // A failed load is not retried: every later picture of that kind fails the same way.
    static std::once_flag once;
    static const Table *table = nullptr;
    // Function statics: each template instance, that is each table type and slot, has its own set.
    static std::string error;
    std::call_once(once, [&] {
        const auto loaded = loadModuleTable(fileName, entryName, [](const void *answer) {
            // The ABI number is the test of being of this build.
            return static_cast<const Table *>(answer)->abi == CodecModuleAbi;
        });
        if (loaded)
            table = static_cast<const Table *>(loaded.value());
        else
            error = loaded.error();
    });
    // After a failed load, this throws the same stored text on every later call.
    if (!table)
        throw ImagingError(error);
    return *table;
}

} // namespace

const PackCodecTable &packCodec()
{
    return tableOnce<PackCodecTable>("libtovrel_pack_codec.so", "tovrel_pack_codec_table");
}

const QtCodecTable &qtCodec()
{
    return tableOnce<QtCodecTable>("libtovrel_qt_codec.so", "tovrel_qt_codec_table");
}

const ModernCodecTable &modernCodec(ModernFormat format)
{
    switch (format) {
    case ModernFormat::WebP:
        // Distinct slots give each module its own statics; with one slot the three would share a
        // single loaded table.
        return tableOnce<ModernCodecTable, 0>("libtovrel_webp_codec.so", "tovrel_webp_codec_table");
    case ModernFormat::Avif:
        return tableOnce<ModernCodecTable, 1>("libtovrel_avif_codec.so", "tovrel_avif_codec_table");
    case ModernFormat::Heif:
        return tableOnce<ModernCodecTable, 2>("libtovrel_heif_codec.so", "tovrel_heif_codec_table");
    case ModernFormat::JpegXl:
        // JPEG XL falls through to the final return, which also serves any value outside the enum.
        break;
    }
    return tableOnce<ModernCodecTable, 3>("libtovrel_jxl_codec.so", "tovrel_jxl_codec_table");
}

Bitmap decodePack(PackFormat format, const uint8_t *data, size_t size)
{
    if (format == PackFormat::Png) {
        // The strict PNG reader already refused anything that reaches the pack under this
        // extension; a lenient second reader would accept cut-off or corrupt files.
        PngImage png = decodePng(data, size, PngPixels::BitmapWhenPlainRgb);
        // A plain RGB PNG comes decoded straight into the bitmap; otherwise its RGBA is drawn onto
        // a white bitmap.
        if (!png.bitmap.empty())
            return std::move(png.bitmap);
        Bitmap b(png.width, png.height);
        drawRgba(b, png.rgba, 0, 0);
        return b;
    }
    Bitmap out;
    std::string error;
    if (!packCodec().decode(format, data, size, out, error))
        throw ImagingError(error);
    return out;
}

std::vector<uint8_t> encodeTarga(const Bitmap &bitmap)
{
    std::vector<uint8_t> out;
    std::string error;
    if (!packCodec().encodeTarga(bitmap, out, error))
        throw ImagingError(error);
    return out;
}

Bitmap decodeEpsPreview(const uint8_t *data, size_t size)
{
    // At least 30 bytes are needed, the binary header's fixed four-byte start and its two fields
    // read below.
    if (size < 30 || data[0] != 0xC5 || data[1] != 0xD0 || data[2] != 0xD3 || data[3] != 0xC6)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "EPS file without a binary header"));
    // Bytes 20 and 24 hold the TIFF preview's offset and length, little-endian.
    const uint32_t offset = readLittleEndian(data + 20, 4), length = readLittleEndian(data + 24, 4);
    if (length == 0)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "EPS file without a TIFF preview"));
    // Compared as length against size minus offset so the sum cannot overflow: size 100, offset
    // 90, length 20 is refused.
    if (offset > size || length > size - offset)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "EPS preview lies outside the file"));
    return decodePack(PackFormat::Tiff, data + offset, length);
}

QtDecoded decodeWithQt(const uint8_t *data, size_t size, const char *format)
{
    QtDecoded out;
    std::string error;
    if (!qtCodec().decode(data, size, format, out.rgba, out.hasAlpha, error))
        throw ImagingError(error);
    return out;
}

Bitmap decodeWithQtOntoWhite(const uint8_t *data, size_t size)
{
    Bitmap out;
    std::string error;
    switch (qtCodec().decodeOntoWhite(data, size, out, error)) {
    case QtRead::Decoded:
        return out;
    case QtRead::Refused:
        throw ImagingError(error);
    case QtRead::Jpeg:
        break;
    }
    return decodeJpeg(data, size); // opaque: drawn on white it stays itself
}

} // namespace tovrel::codecs
