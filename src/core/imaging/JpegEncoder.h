#pragma once

#include "imaging/Picture.h"

#include <cstdint>
#include <vector>

namespace tovrel
{

// The picture as a JFIF stream at quality 5..100 (clamped): libjpeg's defaults, the quality
// with baseline tables, sequential. A JPEG picture's own data is returned unchanged; an empty
// picture gives no bytes. Throws ImagingError when the encoder fails.
std::vector<uint8_t> PictureToJPEG(const Picture &picture, int quality);

} // namespace tovrel
