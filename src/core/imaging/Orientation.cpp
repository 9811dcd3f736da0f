#include "imaging/Orientation.h"

#include <cstring>

namespace tovrel
{

Bitmap UprightBitmap(const Bitmap &stored, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return stored;
    const int32_t w = stored.width(), h = stored.height();
    const bool swapped = orientation >= 5;
    Bitmap upright(swapped ? h : w, swapped ? w : h, Bitmap::Unfilled{});
    // Without an explicit colour the bottom-left pixel's counts, and the turn moves it.
    upright.transparent = stored.transparent;
    upright.hasTransparentColor = stored.hasTransparentColor || stored.transparent;
    upright.transparentColor =
        stored.transparent ? stored.effectiveTransparentColor() : stored.transparentColor;
    // Each orientation walks the stored pixels from one corner with a fixed step per output
    // column and per output row; chosen once, the loop only adds.
    const ptrdiff_t pixel = 3, line = stored.stride();
    const ptrdiff_t right = (w - 1) * pixel, bottom = (h - 1) * line;
    struct Walk {
        ptrdiff_t start, column, row;
    };
    const Walk walks[] = {
        {right, -pixel, line},           // 2
        {right + bottom, -pixel, -line}, // 3
        {bottom, pixel, -line},          // 4
        {0, line, pixel},                // 5
        {bottom, -line, pixel},          // 6
        {right + bottom, -line, -pixel}, // 7
        {right, line, -pixel},           // 8
    };
    const Walk &walk = walks[orientation - 2];
    const uint8_t *first = stored.row(0) + walk.start;
    for (int32_t y = 0; y < upright.height(); ++y) {
        uint8_t *out = upright.row(y);
        const uint8_t *in = first + y * walk.row;
        for (int32_t x = 0; x < upright.width(); ++x, out += 3, in += walk.column)
            std::memcpy(out, in, 3);
    }
    return upright;
}

} // namespace tovrel
