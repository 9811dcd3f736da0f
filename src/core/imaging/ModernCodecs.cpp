/*
 * Wraps the per-format modern codec table so that its failures, which it reports as a false return
 * plus an error string, reach the caller as a thrown ImagingError. Decoding runs under
 * ModernLimits. Encoding is refused before the table is called when the format has no encoder or
 * the bitmap has no pixels.
 */
#include "imaging/CodecModules.h"
#include "imaging/detail/Codecs.h"
#include "platform/TranslationMark.h"

namespace tovrel::codecs
{

ModernDecoded decodeModern(ModernFormat format, const uint8_t *data, size_t size)
{
    ModernDecoded out;
    std::string error;
    if (!modernCodec(format).decode(data, size, ModernLimits, out, error))
        throw ImagingError(error);
    return out;
}

std::vector<uint8_t> encodeModern(ModernFormat format, const Bitmap &bitmap, int quality)
{
    const ModernCodecTable &codec = modernCodec(format);
    if (!codec.encode)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "This format is read, never written"));
    if (bitmap.width() < 1 || bitmap.height() < 1)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "An empty picture cannot be encoded"));
    std::vector<uint8_t> out;
    std::string error;
    ModernEncodeSettings settings;
    settings.quality = quality;
    if (!codec.encode(bitmap, settings, out, error))
        throw ImagingError(error);
    return out;
}

} // namespace tovrel::codecs
