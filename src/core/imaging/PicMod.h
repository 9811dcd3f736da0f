#pragma once

#include "imaging/Bitmap.h"
#include "imaging/Picture.h"
#include "imaging/WatermarkCorner.h"

#include <cstdint>

namespace tovrel
{

// The modification steps of an upload. Each leaves a 24-bit bitmap as the picture's graphic,
// and throws ImagingError leaving the picture as it was.

// Resamples the picture to newWidth, the height kept in proportion (mulDiv), with a filter
// of FilterTable.
void ResizePicture(Picture &picture, int32_t newWidth, int filterIndex);

// Stamps the watermark aligned with a corner of the picture; offsets move it right and down
// whatever the corner. WatermarkCorner::None, or a value naming no corner, stamps nothing
// (the picture still becomes a bitmap).
void AddWatermark(Picture &picture, const Picture &watermark, WatermarkCorner corner, int32_t offsetX,
                  int32_t offsetY);

// The rows from the top of a picture `height` rows high that AddWatermark with these settings
// leaves as they are: every row when it stamps nothing.
int32_t RowsAboveWatermark(int32_t height, const Picture &watermark, WatermarkCorner corner, int32_t offsetY);

// Frames the picture with pieces of the border picture; it grows by the border's size.
void AddBorder(Picture &picture, const Picture &border);

// Replaces picture by itself framed with border's quarters. A border under 2 x 2 pixels is
// refused: its pieces would be empty and the edges could not be tiled.
void FrameBitmap(Bitmap &picture, const Bitmap &border);

void MirrorHorizontal(Bitmap &bitmap); // left to right, in place
void MirrorVertical(Bitmap &bitmap);   // top to bottom, in place

// (width div 2) x (height div 2) pieces of a bitmap, drawn by its transparency onto white.
Bitmap TopLeftQuarter(const Bitmap &source);
Bitmap TopRightQuarter(const Bitmap &source);
Bitmap BottomLeftQuarter(const Bitmap &source);

} // namespace tovrel
