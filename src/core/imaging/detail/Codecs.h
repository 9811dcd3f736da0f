#pragma once

// The decoders and encoders behind Picture and the loader. Each throws ImagingError with a
// short reason when the data is not a picture it can read.

#include "imaging/Bitmap.h"
#include "imaging/Encoders.h"
#include "imaging/Picture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tovrel::codecs
{

// JPEG through libjpeg-turbo. Grey and CMYK pictures decode to colour; truncated data fails.
Bitmap decodeJpeg(const uint8_t *data, size_t size);
// The same into `out`, for a reader that follows the decoder: rowsDone(n) says that out has
// its size and rows 0..n-1 are final (0 first, the height last when the whole picture
// decoded). It runs on the decoding thread and must not throw.
using JpegRowsDone = std::function<void(int32_t rows)>;
void decodeJpegInto(const uint8_t *data, size_t size, Bitmap &out, const JpegRowsDone &rowsDone);
// Default parameters, the quality with baseline tables, RGB input, sequential scans.
std::vector<uint8_t> encodeJpeg(const Bitmap &bitmap, int quality);

bool hasPngSignature(const uint8_t *data, size_t size);
PngImage decodePng(const uint8_t *data, size_t size);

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

} // namespace tovrel::codecs
