#pragma once

// The file encoders a caller may choose besides JPEG (JpegEncoder.h): lossless PNG and BMP,
// and WebP and AVIF through their modules.

#include "imaging/Bitmap.h"
#include "imaging/Picture.h"

#include <cstdint>
#include <vector>

namespace tovrel::codecs
{

std::vector<uint8_t> encodePng(const PngImage &png);
// An 8-bit RGB PNG of the bitmap, read in place.
std::vector<uint8_t> encodeRgbPng(const Bitmap &bitmap);

// A Windows BMP file, 24 bits per pixel, bottom-up rows.
std::vector<uint8_t> encodeBmp(const Bitmap &bitmap);

// WebP or AVIF at quality 1..100, mapped onto the library's own scale (libwebp's quality;
// AVIF's quantizer 63..0), at an effort that keeps a photo of a few megapixels well under a
// second. Throws ImagingError for another format, an empty bitmap or an encoder failure.
std::vector<uint8_t> encodeModern(ModernFormat format, const Bitmap &bitmap, int quality);

} // namespace tovrel::codecs
