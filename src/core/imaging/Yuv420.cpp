/*
 * Converts a 24-bit BGR bitmap to full-range BT.601 YUV 4:2:0 planes, working on two source rows
 * at a time. Each pixel of the pair gets its luma written at once, and its two chroma differences
 * are kept as floats in two row-pair buffers. Each 2x2 block is then averaged into one U and one V
 * byte. Blocks cut short by an odd width or height are averaged over the samples they have.
 */
#include "imaging/Yuv420.h"

#include <algorithm>
#include <vector>

namespace tovrel
{

namespace
{

// With these coefficients Kg is 0.587, BlueDifference is 1.772 and RedDifference is 1.402, so both
// chroma differences range over -0.5..0.5.
constexpr float Kr = 0.299f;
constexpr float Kb = 0.114f;
constexpr float Kg = 1.0f - Kr - Kb;
constexpr float BlueDifference = 2 * (1 - Kb);
constexpr float RedDifference = 2 * (1 - Kr);

// Rounded half up and clamped: truncation equals flooring wherever the result is not clamped
// to 0 anyway.
inline uint8_t unorm(float scaled)
{
    return uint8_t(std::clamp(int(scaled + 0.5f), 0, 255));
}

} // namespace

void BitmapToYuv420(const Bitmap &bitmap, uint8_t *const planes[3], const uint32_t rowBytes[3])
{
    const int32_t width = bitmap.width(), height = bitmap.height();
    // The chroma of each pixel of a pair of rows, before the blocks are averaged.
    std::vector<float> blue(2 * size_t(width)), red(2 * size_t(width));
    for (int32_t y = 0; y < height; y += 2) {
        // This is 1 only for the last row of an odd height.
        const int32_t rows = std::min(2, height - y);
        for (int32_t r = 0; r < rows; ++r) {
            const uint8_t *bgr = bitmap.row(y + r);
            uint8_t *luma = planes[0] + size_t(y + r) * rowBytes[0];
            float *cb = blue.data() + size_t(r) * size_t(width);
            float *cr = red.data() + size_t(r) * size_t(width);
            for (int32_t x = 0; x < width; ++x) {
                // The bytes are stored blue, green, red and are scaled to 0..1.
                const float b = float(bgr[3 * x]) / 255.0f;
                const float g = float(bgr[3 * x + 1]) / 255.0f;
                const float rd = float(bgr[3 * x + 2]) / 255.0f;
                const float l = Kr * rd + Kg * g + Kb * b;
                luma[x] = unorm(l * 255.0f);
                // For pure blue, l is 0.114 and cb is (1 - 0.114) / 1.772 = 0.5. That becomes 0.5
                // * 255 + 128 = 255.5, which unorm rounds to 256 and clamps to 255.
                cb[x] = (b - l) / BlueDifference;
                cr[x] = (rd - l) / RedDifference;
            }
        }
        uint8_t *u = planes[1] + size_t(y / 2) * rowBytes[1];
        uint8_t *v = planes[2] + size_t(y / 2) * rowBytes[2];
        // cb1 and cr1 point at the second row's values and are read only when the pair has two
        // rows.
        const float *cb0 = blue.data(), *cb1 = cb0 + width, *cr0 = red.data(), *cr1 = cr0 + width;
        int32_t x = 0;
        // This fast path covers whole 2x2 blocks only. When rows is 1 it is skipped, so every
        // block of an odd last row goes through the general loop below.
        if (rows == 2)
            for (; x + 1 < width; x += 2) {
                // Summed left to right, top row first.
                u[x / 2] = unorm((cb0[x] + cb0[x + 1] + cb1[x] + cb1[x + 1]) / 4.0f * 255.0f + 128.0f);
                v[x / 2] = unorm((cr0[x] + cr0[x + 1] + cr1[x] + cr1[x + 1]) / 4.0f * 255.0f + 128.0f);
            }
        // This handles what is left. With two rows, that is the last column of an odd width. With
        // one row, it is the whole row. For a width of 5 the blocks there have 2, 2 and 1 columns.
        for (; x < width; x += 2) {
            const int32_t columns = std::min(2, width - x);
            float sumB = 0.0f, sumR = 0.0f;
            for (int32_t r = 0; r < rows; ++r)
                for (int32_t c = 0; c < columns; ++c) {
                    // The additions run in the same order as in the fast path: top row first, left
                    // to right.
                    sumB += blue[size_t(r) * size_t(width) + size_t(x + c)];
                    sumR += red[size_t(r) * size_t(width) + size_t(x + c)];
                }
            // The count is 4, 2 or 1. Dividing by it makes an edge block the mean of only the
            // pixels it has.
            const float samples = float(rows * columns);
            u[x / 2] = unorm(sumB / samples * 255.0f + 128.0f);
            v[x / 2] = unorm(sumR / samples * 255.0f + 128.0f);
        }
    }
}

} // namespace tovrel
