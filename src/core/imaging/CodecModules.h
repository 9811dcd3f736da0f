#pragma once

// ImageMagick, Qt Gui and the libraries of WebP, AVIF, HEIF and JPEG XL are loaded only when a
// picture needs them: linked into every command they cost milliseconds of library loading before
// any work, and most pictures (JPEG, PNG, plain BMP, made smaller) need none of them. Each lives
// in a module beside the executable that hands out one table of functions. The functions never
// throw across the module boundary: they return false and say why in `error`.

#include "imaging/Bitmap.h"
#include "imaging/Picture.h"
#include "platform/Result.h"
#include "platform/TranslationMark.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tovrel::codecs
{

// The folders a module is taken from: the program's module folder; and for programs of the
// build tree that run from elsewhere in it (tests, benchmarks), the tree's bin folder. An
// installed program never looks at a path of the machine it was built on.
std::vector<std::filesystem::path> moduleFolders();

// Loads the module `fileName` from moduleFolders() and returns what its `entryName` answers,
// when `ofThisBuild` takes it for a table of this build. The library stays loaded for the life
// of the process. A failure names the module and why (not found, not loadable, another build).
Result<const void *> loadModuleTable(const char *fileName, const char *entryName,
                                     bool (*ofThisBuild)(const void *table));

// Raised when a module's tables change shape, so a module of another build is refused.
inline constexpr int CodecModuleAbi = 2;

// ImageMagick's resource limits, set when the pack codec starts whatever its policy file
// says (a policy may lower them, never raise them): no frame larger than our pictures may
// be, the pixels of one such picture in memory (16 bits a channel), never a pixel cache on
// disk or in a mapped file, and a bounded number of frames or layers.
struct PackResourceLimits {
    uint64_t width, height, area, memory, map, disk, listLength;
};
inline constexpr PackResourceLimits PackLimits = {uint64_t(MaxPicturePixels),
                                                  uint64_t(MaxPicturePixels),
                                                  uint64_t(MaxPicturePixels),
                                                  uint64_t(MaxPicturePixels) * 8,
                                                  0,
                                                  0,
                                                  1024};

struct PackCodecTable {
    int abi;
    bool (*decode)(PackFormat format, const uint8_t *data, size_t size, Bitmap &out, std::string &error);
    bool (*encodeTarga)(const Bitmap &bitmap, std::vector<uint8_t> &out, std::string &error);
};

enum class QtRead { Decoded, Refused, Jpeg };

struct QtCodecTable {
    int abi;
    // Qt's reader of `format` ("bmp", "ico").
    bool (*decode)(const uint8_t *data, size_t size, const char *format, RgbaImage &out, bool &hasAlpha,
                   std::string &error);
    // The system decoder stand-in: the reader the content shows (BMP, GIF, icon), drawn
    // straight onto a white bitmap. JPEG data is left to the strict reader (QtRead::Jpeg).
    QtRead (*decodeOntoWhite)(const uint8_t *data, size_t size, Bitmap &out, std::string &error);
};

// The readers of WebP, AVIF, HEIC/HEIF and JPEG XL, one module per library, and the
// writers of the two a host takes (WebP, AVIF). Each reader checks the picture's size and
// frame count against these limits before it holds any pixels.
struct ModernReadLimits {
    uint64_t pixels = uint64_t(MaxPicturePixels); // width x height of the picture or canvas
    uint32_t frames = 1024;                       // frames of an animation, images of a container
};
inline constexpr ModernReadLimits ModernLimits{};

// Why a picture of this size is refused before its pixels are decoded; null when it may be.
inline const char *modernSizeRefusal(uint64_t width, uint64_t height, const ModernReadLimits &limits)
{
    if (width == 0 || height == 0)
        return QT_TRANSLATE_NOOP("tovrel::RowReason", "The picture has no pixels");
    if (width > uint64_t(INT32_MAX / 4) || height > uint64_t(INT32_MAX / 4) || width * height > limits.pixels)
        return QT_TRANSLATE_NOOP("tovrel::RowReason", "The picture has too many pixels");
    return nullptr;
}

// What a reader gives: the first (or primary) picture, upright as the format says, and whether
// the file holds an animation of which only that frame was read. A picture with alpha comes as
// 8-bit RGBA; one without comes in `bitmap`, written there by the library itself where it can,
// since drawn onto white it is that bitmap: a 4000 x 3000 picture is then not held twice.
struct ModernDecoded {
    RgbaImage rgba; // when hasAlpha
    Bitmap bitmap;  // otherwise
    bool hasAlpha = false;
    bool animated = false;

    int32_t width() const { return hasAlpha ? rgba.width : bitmap.width(); }
    int32_t height() const { return hasAlpha ? rgba.height : bitmap.height(); }
};

// Opaque RGBA or RGB pixels (`channels` 4 or 3) as blue-green-red: their channels reordered.
inline void reorderPixels(const uint8_t *s, int channels, uint8_t *d, size_t pixels)
{
    for (size_t x = 0; x < pixels; ++x, s += channels, d += 3) {
        d[0] = s[2];
        d[1] = s[1];
        d[2] = s[0];
    }
}

// The same for whole rows of `rowBytes` into a bitmap of their size.
inline void reorderIntoBitmap(const uint8_t *pixels, size_t rowBytes, int channels, Bitmap &out)
{
    for (int32_t y = 0; y < out.height(); ++y)
        reorderPixels(pixels + size_t(y) * rowBytes, channels, out.row(y), size_t(out.width()));
}

// An encoder's settings: quality 1..100 as the user sets it, mapped by the module onto its
// library's scale, and the library's effort where it has one.
struct ModernEncodeSettings {
    int quality = 80;
    int effort = -1; // -1: the module's own choice
};

struct ModernCodecTable {
    int abi;
    bool (*decode)(const uint8_t *data, size_t size, const ModernReadLimits &limits, ModernDecoded &out,
                   std::string &error);
    // Null for a module that only reads.
    bool (*encode)(const Bitmap &bitmap, const ModernEncodeSettings &settings, std::vector<uint8_t> &out,
                   std::string &error);
};

// Runs a module function's work; an exception becomes false and its text, since none may
// leave the module.
template <typename Call> bool guarded(std::string &error, Call call)
{
    try {
        call();
        return true;
    } catch (const std::exception &e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    return false;
}

// The modules' entry points, and the tables of the loaded modules: loaded on first use,
// kept for the life of the process; ImagingError when a module cannot be loaded.
extern "C" const PackCodecTable *tovrel_pack_codec_table();
extern "C" const QtCodecTable *tovrel_qt_codec_table();
extern "C" const ModernCodecTable *tovrel_webp_codec_table();
extern "C" const ModernCodecTable *tovrel_avif_codec_table();
extern "C" const ModernCodecTable *tovrel_heif_codec_table();
extern "C" const ModernCodecTable *tovrel_jxl_codec_table();
const PackCodecTable &packCodec();
const QtCodecTable &qtCodec();
const ModernCodecTable &modernCodec(ModernFormat format);

} // namespace tovrel::codecs
