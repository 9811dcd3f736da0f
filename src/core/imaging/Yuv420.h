#pragma once

#include "imaging/Bitmap.h"

#include <cstdint>

namespace tovrel
{

// The bitmap as 8-bit YUV 4:2:0, full range, BT.601 coefficients: luma per pixel, each chroma
// sample the mean of its 2x2 block (of what the picture has of it at an odd edge). Every step
// is the single-precision arithmetic of libavif's own conversion for these settings, in its
// order, so the planes are those it makes, byte for byte; done a row at a time, which the
// compiler vectorises, instead of a pixel at a time (a third of the time). planes are Y, U
// and V with their bytes per row.
void BitmapToYuv420(const Bitmap &bitmap, uint8_t *const planes[3], const uint32_t rowBytes[3]);

} // namespace tovrel
