#pragma once

// The body shared by the WebP, AVIF, HEIF and JPEG XL reader targets: the module's reader on
// any bytes, within limits small enough to keep each run quick. It reads a picture of the
// size it says, with a full set of pixels, or refuses with a reason.

#include "FuzzSupport.h"
#include "imaging/CodecModules.h"

#include <cstring>
#include <string>

namespace fuzzsupport
{

// Pictures up to this many pixels are decoded; larger ones are refused before decoding.
constexpr uint64_t kModernFuzzPixels = uint64_t(2048) * 2048;

inline const tovrel::codecs::ModernReadLimits &modernFuzzLimits()
{
    static const tovrel::codecs::ModernReadLimits limits{kModernFuzzPixels, 64};
    return limits;
}

// Decodes; true when the bytes were read as a picture, checked for consistency.
inline bool readModern(tovrel::ModernFormat format, const uint8_t *data, size_t size,
                       tovrel::codecs::ModernDecoded &out)
{
    std::string error;
    const bool read = tovrel::codecs::modernCodec(format).decode(data, size, modernFuzzLimits(), out, error);
    if (!read) {
        FUZZ_CHECK(!error.empty());
        return false;
    }
    FUZZ_CHECK(out.width() > 0 && out.height() > 0);
    FUZZ_CHECK(uint64_t(out.width()) * uint64_t(out.height()) <= kModernFuzzPixels);
    if (out.hasAlpha)
        FUZZ_CHECK(out.rgba.pixels.size() == size_t(out.rgba.width) * size_t(out.rgba.height) * 4);
    else
        FUZZ_CHECK(out.rgba.pixels.empty() && out.bitmap.data());
    return true;
}

// Whether two reads gave the same pixels.
inline bool samePixels(const tovrel::codecs::ModernDecoded &a, const tovrel::codecs::ModernDecoded &b)
{
    if (a.hasAlpha != b.hasAlpha || a.width() != b.width() || a.height() != b.height())
        return false;
    if (a.hasAlpha)
        return a.rgba.pixels == b.rgba.pixels;
    return std::memcmp(a.bitmap.data(), b.bitmap.data(), a.bitmap.byteSize()) == 0;
}

} // namespace fuzzsupport
