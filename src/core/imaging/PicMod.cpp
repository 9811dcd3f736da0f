/*
 * Edits a picture's pixels in three ways: it resizes to a width while keeping the aspect ratio,
 * stamps a watermark into a corner, and frames the picture with a border picture cut into quarters
 * that are tiled and mirrored. AddWatermark and AddBorder take the picture's bitmap out, edit it
 * and set it back. On an exception they put it back only for a picture of bitmap kind, then
 * rethrow. The quarter and mirror functions are the pieces FrameBitmap builds its edges and
 * corners from. RowsAboveWatermark reuses the watermark placement to tell how many rows stay clear
 * above the stamp.
 */
#include "imaging/PicMod.h"

#include "imaging/ImagingError.h"
#include "imaging/Resample.h"
#include "platform/MulDiv.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace tovrel
{

namespace
{

// Positions are worked out in 64 bits, so a far offset ends at the int32 limit instead of wrapping
// round.
int32_t clampToInt32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Where AddWatermark puts the stamp's top-left corner on a picture of the given size;
// nothing for a value that names no corner.
std::optional<std::pair<int32_t, int32_t>> stampPlace(int32_t width, int32_t height, const Picture &watermark,
                                                      WatermarkCorner corner, int32_t offsetX,
                                                      int32_t offsetY)
{
    using enum WatermarkCorner;
    const bool atRight = corner == RightTop || corner == RightBottom;
    const bool atBottom = corner == LeftBottom || corner == RightBottom;
    if (!atRight && !atBottom && corner != LeftTop)
        return std::nullopt;
    // Example: an 800 x 600 picture with a 100 x 50 stamp at RightBottom and offsets -10, -10
    // gives x = 800 - 100 - 10 = 690 and y = 600 - 50 - 10 = 540.
    const int64_t x = (atRight ? int64_t(width) - watermark.width() : 0) + offsetX;
    const int64_t y = (atBottom ? int64_t(height) - watermark.height() : 0) + offsetY;
    return std::pair{clampToInt32(x), clampToInt32(y)};
}

// The piece is half the source's size, rounded down, and the source is drawn shifted by (x, y).
// For a 6 x 4 border the pieces are 3 x 2, and a shift of (-3, 0) brings source columns 3..5 to
// the piece's left edge.
Bitmap quarter(const Bitmap &source, int32_t x, int32_t y)
{
    Bitmap piece(source.width() / 2, source.height() / 2);
    drawBitmap(piece, source, x, y);
    return piece;
}

} // namespace

void ResizePicture(Picture &picture, int32_t newWidth, int filterIndex)
{
    // A decoded picture is read in place; only the kinds drawn on demand need a bitmap made.
    Bitmap drawn;
    const Bitmap *decoded = picture.decodedBitmap();
    if (!decoded) {
        drawn = picture.toBitmap();
        decoded = &drawn;
    }
    const Bitmap &source = *decoded;
    if (source.empty())
        throw ImagingError("Source bitmap too small");
    // Keeps the aspect ratio: a 4000 x 3000 source resized to width 800 gets height 800 * 3000 /
    // 4000 = 600. A very wide source made narrow can give less than one row, which is refused
    // below.
    const int32_t newHeight = mulDiv(newWidth, source.height(), source.width());
    if (newWidth < 1 || newHeight < 1)
        throw ImagingError("Cannot resize to " + std::to_string(newWidth) + " x " +
                           std::to_string(newHeight) + " pixels");
    Bitmap destination(newWidth, newHeight, Bitmap::Unfilled{}); // only its size is read
    ResampleWithFilter(source, destination, filterIndex);
    picture.setBitmap(std::move(destination));
}

void AddWatermark(Picture &picture, const Picture &watermark, WatermarkCorner corner, int32_t offsetX,
                  int32_t offsetY)
{
    // Stamped in place when the picture's bitmap is its own; a stamp that cannot be drawn
    // leaves the pixels as they were.
    Bitmap stamped = picture.takeBitmap();
    try {
        if (const auto place =
                stampPlace(stamped.width(), stamped.height(), watermark, corner, offsetX, offsetY))
            watermark.drawOnto(stamped, place->first, place->second);
    } catch (...) {
        // The picture's state is only restored for bitmap pictures; the exception is then passed
        // on so the caller still sees the failure.
        if (picture.kind() == GraphicKind::Bitmap)
            picture.setBitmap(std::move(stamped));
        throw;
    }
    picture.setBitmap(std::move(stamped));
}

int32_t RowsAboveWatermark(int32_t height, const Picture &watermark, WatermarkCorner corner, int32_t offsetY)
{
    // Only the vertical place matters, so width and offsetX are zero. Example: height 600, a
    // 50-row stamp at a bottom corner with offsetY -10 gives 540. An unknown corner leaves every
    // row clear.
    const auto place = stampPlace(0, height, watermark, corner, 0, offsetY);
    return place ? std::clamp(place->second, 0, height) : height;
}

void AddBorder(Picture &picture, const Picture &border)
{
    // Converted before the picture's bitmap is taken, so a failing conversion leaves the picture
    // untouched.
    const Bitmap frame = border.toBitmap();
    Bitmap framed = picture.takeBitmap();
    try {
        FrameBitmap(framed, frame);
    } catch (...) {
        if (picture.kind() == GraphicKind::Bitmap)
            picture.setBitmap(std::move(framed));
        throw;
    }
    picture.setBitmap(std::move(framed));
}

void FrameBitmap(Bitmap &picture, const Bitmap &border)
{
    // Each quarter must be at least one pixel each way.
    if (border.width() < 2 || border.height() < 2)
        throw ImagingError("Border picture too small: it must be at least 2 x 2 pixels");
    // Example: a 20 x 20 border around a 100 x 60 picture gives a 120 x 80 result with hw = hh =
    // 10.
    const int32_t hw = border.width() / 2, hh = border.height() / 2;
    const int32_t pw = picture.width(), ph = picture.height();
    Bitmap result(int32_t(std::min<int64_t>(INT32_MAX, int64_t(pw) + border.width())),
                  int32_t(std::min<int64_t>(INT32_MAX, int64_t(ph) + border.height())));

    const Bitmap topEdge = TopRightQuarter(border);
    Bitmap rightEdge = BottomLeftQuarter(border);
    MirrorHorizontal(rightEdge);
    Bitmap bottomEdge = TopRightQuarter(border);
    MirrorVertical(bottomEdge);
    const Bitmap leftEdge = BottomLeftQuarter(border);
    const Bitmap topLeft = TopLeftQuarter(border);
    Bitmap topRight = topLeft;
    MirrorHorizontal(topRight);
    Bitmap bottomRight = topRight;
    MirrorVertical(bottomRight);
    Bitmap bottomLeft = topLeft;
    MirrorVertical(bottomLeft);

    // The loops count in 64 bits so the steps near pw + hw cannot overflow. The last tile lands
    // where a corner goes, e.g. x = 110 in the example above. The corners are drawn afterwards and
    // cover it.
    for (int64_t x = hw; x <= int64_t(pw) + hw; x += hw)
        drawBitmap(result, topEdge, int32_t(x), 0);
    for (int64_t y = hh; y <= int64_t(ph) + hh; y += hh)
        drawBitmap(result, rightEdge, pw + hw, int32_t(y));
    for (int64_t x = hw; x <= int64_t(pw) + hw; x += hw)
        drawBitmap(result, bottomEdge, int32_t(x), ph + hh);
    for (int64_t y = hh; y <= int64_t(ph) + hh; y += hh)
        drawBitmap(result, leftEdge, 0, int32_t(y));
    drawBitmap(result, topLeft, 0, 0);
    drawBitmap(result, picture, hw, hh);
    drawBitmap(result, topRight, pw + hw, 0);
    drawBitmap(result, bottomRight, pw + hw, ph + hh);
    drawBitmap(result, bottomLeft, 0, ph + hh);
    picture = std::move(result);
}

void MirrorHorizontal(Bitmap &bitmap)
{
    const int32_t w = bitmap.width();
    for (int32_t y = 0; y < bitmap.height(); ++y) {
        uint8_t *row = bitmap.row(y);
        // Swaps 3-byte pixels from both ends towards the middle; for an odd width the middle pixel
        // stays.
        for (int32_t i = 0, j = w - 1; i < j; ++i, --j)
            std::swap_ranges(row + i * 3, row + i * 3 + 3, row + j * 3);
    }
}

void MirrorVertical(Bitmap &bitmap)
{
    // Only width * 3 bytes of each row are swapped, not the whole stride.
    const size_t bytes = size_t(bitmap.width()) * 3;
    for (int32_t top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bitmap.row(top), bitmap.row(top) + bytes, bitmap.row(bottom));
}

Bitmap TopLeftQuarter(const Bitmap &source)
{
    return quarter(source, 0, 0);
}

Bitmap TopRightQuarter(const Bitmap &source)
{
    // Drawing the source shifted left by half its width brings its right half to the piece's left
    // edge.
    return quarter(source, -(source.width() / 2), 0);
}

Bitmap BottomLeftQuarter(const Bitmap &source)
{
    return quarter(source, 0, -(source.height() / 2));
}

} // namespace tovrel
