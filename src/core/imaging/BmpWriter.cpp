/*
 * Writes a Bitmap as an uncompressed 24-bit BMP: a 14-byte file header and a 40-byte info header,
 * then the rows from bottom to top, each padded to Bitmap's own stride.
 */
#include "imaging/detail/Codecs.h"

namespace tovrel::codecs
{

namespace
{

void put16(std::vector<uint8_t> &v, size_t at, uint32_t x)
{
    v[at] = uint8_t(x);
    v[at + 1] = uint8_t(x >> 8);
}

void put32(std::vector<uint8_t> &v, size_t at, uint32_t x)
{
    put16(v, at, x & 0xFFFF);
    put16(v, at + 2, x >> 16);
}

} // namespace

std::vector<uint8_t> encodeBmp(const Bitmap &bitmap)
{
    const size_t headers = 14 + 40;
    const size_t stride = size_t(Bitmap::strideFor(bitmap.width()));
    const size_t imageBytes = stride * size_t(bitmap.height());
    // The header's bytes are zeroed, the rows' written once: a 36 MB picture is not filled first.
    std::vector<uint8_t> out(headers, 0);
    // Reserved before the hint and the appends, so the rows go into this one buffer and the hinted
    // address stays the buffer's.
    out.reserve(headers + imageBytes);
    adviseHugePages(out.data() + headers, imageBytes);
    out[0] = 'B';
    out[1] = 'M';
    // The whole file's size, then at offset 10 where the pixels start.
    put32(out, 2, uint32_t(headers + imageBytes));
    put32(out, 10, uint32_t(headers));
    put32(out, 14, 40);
    put32(out, 18, uint32_t(bitmap.width()));
    put32(out, 22, uint32_t(bitmap.height())); // positive: bottom-up rows
    put16(out, 26, 1);
    put16(out, 28, 24);
    put32(out, 34, uint32_t(imageBytes));
    // 2835 pixels per metre, horizontally and vertically.
    put32(out, 38, 2835); // 72 dpi
    put32(out, 42, 2835);
    const size_t used = size_t(bitmap.width()) * 3;
    const uint8_t zeros[3] = {0, 0, 0};
    for (int32_t y = bitmap.height() - 1; y >= 0; --y) {
        const uint8_t *row = bitmap.row(y);
        out.insert(out.end(), row, row + used);
        // Padding comes from the three zeros, since stride minus used is 0 to 3.
        out.insert(out.end(), zeros, zeros + (stride - used));
    }
    return out;
}

} // namespace tovrel::codecs
