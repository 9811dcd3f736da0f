#pragma once

// The lossless file encoders a caller may choose besides JPEG (JpegEncoder.h).

#include "imaging/Bitmap.h"
#include "imaging/Picture.h"

#include <cstdint>
#include <vector>

namespace tovrel::codecs
{

std::vector<uint8_t> encodePng(const PngImage &png);

// A Windows BMP file, 24 bits per pixel, bottom-up rows.
std::vector<uint8_t> encodeBmp(const Bitmap &bitmap);

} // namespace tovrel::codecs
