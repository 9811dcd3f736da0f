#pragma once

// The decoders and encoders behind Picture and the loader. Each throws ImagingError with a
// short reason when the data is not a picture it can read.

#include "imaging/Bitmap.h"
#include "imaging/CodecModules.h"
#include "imaging/Encoders.h"
#include "imaging/Picture.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tovrel::codecs
{

// JPEG through libjpeg-turbo. Grey and CMYK pictures decode to colour; truncated data fails.
Bitmap decodeJpeg(const uint8_t *data, size_t size);
// The same row by row, for a reader that follows the decoder or holds only some rows.
// The sink's calls run on the decoding thread, in order, and must not throw.
class JpegRowSink
{
public:
    virtual ~JpegRowSink() = default;
    // The picture's size, before any row: null to go on, else why the picture is refused.
    virtual const char *begin(int32_t width, int32_t height) = 0;
    // Where row y goes (y = 0, 1, ...), 3 bytes per pixel; the rows before are final. Null
    // stops the decode.
    virtual uint8_t *row(int32_t y) = 0;
};
// Throws ImagingError with the sink's refusal, "JPEG decoding stopped", or the reason the
// data does not decode.
void decodeJpegRows(const uint8_t *data, size_t size, JpegRowSink &sink);
// The same read from a file as the decoder goes, from its current position.
void decodeJpegRows(std::FILE *file, JpegRowSink &sink);
// Default parameters, the quality with baseline tables, RGB input, sequential scans.
std::vector<uint8_t> encodeJpeg(const Bitmap &bitmap, int quality);

bool hasPngSignature(const uint8_t *data, size_t size);
// What the PNG reader keeps besides the header: always the file's rows and RGBA, or, for a
// picture whose pixels are wanted as a bitmap, an 8-bit RGB one without transparency read
// straight into PngImage::bitmap (most photos and screenshots: two picture-sized buffers
// fewer), any other as always.
enum class PngPixels { RowsAndRgba, BitmapWhenPlainRgb };
PngImage decodePng(const uint8_t *data, size_t size, PngPixels pixels = PngPixels::RowsAndRgba);

// Qt's readers of "bmp" and "ico" data.
struct QtDecoded {
    RgbaImage rgba;
    bool hasAlpha = false;
};
QtDecoded decodeWithQt(const uint8_t *data, size_t size, const char *format);
// The system decoder stand-in, which recognises BMP, GIF, JPEG and icon data by content
// and nothing else, drawn straight onto a white bitmap without an RGBA copy in between;
// transparent is set when the picture has an alpha channel.
Bitmap decodeWithQtOntoWhite(const uint8_t *data, size_t size);

// The multi-format pack, with the coder of the format named; never by content. It and Qt's
// readers live in modules loaded on first use (CodecModules.h).
Bitmap decodePack(PackFormat format, const uint8_t *data, size_t size);
std::vector<uint8_t> encodeTarga(const Bitmap &bitmap);
// The TIFF preview inside a DOS EPS binary header.
Bitmap decodeEpsPreview(const uint8_t *data, size_t size);

// WebP, AVIF, HEIF and JPEG XL through their modules, within the loader's limits (the
// writers are in Encoders.h).
ModernDecoded decodeModern(ModernFormat format, const uint8_t *data, size_t size);

} // namespace tovrel::codecs
