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
    for (int32_t y = 0; y < upright.height(); ++y) {
        uint8_t *out = upright.row(y);
        for (int32_t x = 0; x < upright.width(); ++x, out += 3) {
            int32_t sx = x, sy = y;
            switch (orientation) {
            case 2:
                sx = w - 1 - x;
                break;
            case 3:
                sx = w - 1 - x;
                sy = h - 1 - y;
                break;
            case 4:
                sy = h - 1 - y;
                break;
            case 5:
                sx = y;
                sy = x;
                break;
            case 6:
                sx = y;
                sy = h - 1 - x;
                break;
            case 7:
                sx = w - 1 - y;
                sy = h - 1 - x;
                break;
            case 8:
                sx = w - 1 - y;
                sy = x;
                break;
            }
            std::memcpy(out, stored.row(sy) + size_t(sx) * 3, 3);
        }
    }
    return upright;
}

} // namespace tovrel
