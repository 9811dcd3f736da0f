/*
 * Implements the 24-bit Bitmap's storage and the helpers that draw onto it. Pixel memory comes
 * from allocateLarge, and LargeBufferFree releases it with free. Each sized constructor passes
 * through the Unfilled one, which checks the size with checkPictureSize, allocates, and zeroes
 * every row's padding. Copies allocate fresh memory; moves take the buffer and leave the source at
 * zero size with no buffer. drawBitmap copies or key-skips pixels onto another bitmap's rows,
 * clipped to it, and drawRgbaRow blends RGBA runs onto blue-green-red bytes.
 */
#include "imaging/Bitmap.h"

#include "imaging/ImagingError.h"
#include "platform/ValuedReasons.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <sys/mman.h>

namespace tovrel
{

namespace
{

// Large buffers are asked for in huge pages where the system offers them: page faults are
// costly (on virtual machines a 4 KiB fault can cost microseconds), and a 4000 x 3000 picture
// then takes a few dozen instead of nine thousand. From 1 MiB on, at worst one huge page
// more than asked for.
constexpr size_t HugePage = size_t(2) << 20;
constexpr size_t HugePagesFrom = size_t(1) << 20;

} // namespace

uint8_t *allocateLarge(size_t bytes)
{
    void *p = nullptr;
    if (bytes >= HugePagesFrom) {
        // Rounded up to whole huge pages, since aligned_alloc takes a size that is a multiple of
        // its alignment: 36,000,000 bytes become 18 pages, 37,748,736 bytes.
        const size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
        p = std::aligned_alloc(HugePage, rounded);
        if (p)
            ::madvise(p, rounded, MADV_HUGEPAGE); // a hint: failure only costs the speed-up
    } else {
        // malloc(0) may return null, which the check below would take for failure, so an empty
        // request asks for one byte.
        p = std::malloc(bytes ? bytes : 1);
    }
    if (!p)
        throw std::bad_alloc();
    return static_cast<uint8_t *>(p);
}

void adviseHugePages(void *memory, size_t bytes)
{
    if (bytes < HugePagesFrom)
        return;
    // Only whole huge pages inside the memory: the pages around it may belong to others.
    const uintptr_t start = reinterpret_cast<uintptr_t>(memory);
    // The start is rounded up and the end down to huge-page boundaries: 5 MiB starting at 0x100000
    // gives 0x200000 to 0x600000, two whole pages; memory holding no whole page gets no hint.
    const uintptr_t first = (start + HugePage - 1) / HugePage * HugePage;
    const uintptr_t end = (start + bytes) / HugePage * HugePage;
    if (end > first)
        ::madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
}

void LargeBufferFree::operator()(uint8_t *p) const noexcept
{
    // Memory from both aligned_alloc and malloc goes back through free.
    std::free(p);
}

void checkPictureSize(int64_t width, int64_t height)
{
    if (width < 0 || height < 0)
        throw ImagingError("Invalid picture size");
    // The pixel limit applies to the product; each side is also held to a quarter of INT32_MAX, so
    // a row at four bytes a pixel stays within int32.
    if (width * height > MaxPicturePixels || width > INT32_MAX / 4 || height > INT32_MAX / 4)
        throw ImagingError(ValuedReason::filledIn(ValuedReason::PictureTooLarge,
                                                  {std::to_string(width) + " x " + std::to_string(height)}));
}

// 0xFF in every byte is white.
Bitmap::Bitmap(int32_t width, int32_t height) : Bitmap(width, height, 0xFF) {}

Bitmap::Bitmap(int32_t width, int32_t height, uint8_t fill) : Bitmap(width, height, Unfilled{})
{
    // With zero width or height nothing was allocated and m_data stays null, so fill is not run on
    // it.
    if (byteSize() > 0)
        this->fill(fill);
}

Bitmap::Bitmap(int32_t width, int32_t height, Unfilled)
{
    checkPictureSize(width, height);
    m_width = width;
    m_height = height;
    m_stride = strideFor(width);
    if (byteSize() > 0) {
        m_data.reset(allocateLarge(byteSize()));
        const size_t used = size_t(width) * 3;
        // Padding exists only when width*3 is not a multiple of 4: width 4 uses all 12 bytes of
        // its stride, width 5 uses 15 of 16 and gets one zero byte per row.
        if (size_t(m_stride) > used)
            for (int32_t y = 0; y < height; ++y)
                std::memset(row(y) + used, 0, size_t(m_stride) - used);
    }
}

Bitmap::Bitmap(const Bitmap &other)
    : transparent(other.transparent), hasTransparentColor(other.hasTransparentColor),
      transparentColor(other.transparentColor), m_width(other.m_width), m_height(other.m_height),
      m_stride(other.m_stride)
{
    // An empty source holds no buffer, and its copy then holds none either.
    if (other.m_data) {
        m_data.reset(allocateLarge(byteSize()));
        std::memcpy(m_data.get(), other.m_data.get(), byteSize());
    }
}

Bitmap &Bitmap::operator=(const Bitmap &other)
{
    if (this != &other) {
        // Copy first, then move: if allocation throws, this bitmap is left as it was.
        Bitmap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Bitmap::Bitmap(Bitmap &&other) noexcept
    : transparent(other.transparent), hasTransparentColor(other.hasTransparentColor),
      transparentColor(other.transparentColor), m_width(other.m_width), m_height(other.m_height),
      m_stride(other.m_stride), m_data(std::move(other.m_data))
{
    // The source keeps sizes that match its now null buffer, so its byteSize is zero.
    other.m_width = other.m_height = 0;
    other.m_stride = 0;
}

Bitmap &Bitmap::operator=(Bitmap &&other) noexcept
{
    transparent = other.transparent;
    hasTransparentColor = other.hasTransparentColor;
    transparentColor = other.transparentColor;
    m_width = other.m_width;
    m_height = other.m_height;
    m_stride = other.m_stride;
    // This bitmap's old buffer is freed by the unique_ptr assignment.
    m_data = std::move(other.m_data);
    other.m_width = other.m_height = 0;
    other.m_stride = 0;
    return *this;
}

void Bitmap::fill(uint8_t value)
{
    for (int32_t y = 0; y < m_height; ++y) {
        uint8_t *r = row(y);
        std::memset(r, value, size_t(m_width) * 3);
        // The padding is rewritten to zero as well, keeping the rule that it never carries pixels.
        std::memset(r + size_t(m_width) * 3, 0, size_t(m_stride) - size_t(m_width) * 3);
    }
}

uint32_t Bitmap::effectiveTransparentColor() const
{
    // An empty bitmap has no bottom-left pixel, so it returns the stored colour, 0 unless set.
    if (hasTransparentColor || empty())
        return transparentColor;
    const uint8_t *p = row(m_height - 1);
    // The stored bytes blue, green, red become 0xRRGGBB.
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

void drawRgbaRow(uint8_t *d, const uint8_t *s, int64_t pixels)
{
    for (const uint8_t *end = s + pixels * 4; s != end; s += 4, d += 3) {
        // Alpha 0 leaves the target untouched; alpha 255 gives s exactly, as (255*255 + 255) >> 8
        // is 255; s 200, a 128 on d 0 gives 25855 >> 8, which is 100.
        const unsigned a = s[3];
        if (a == 0)
            continue;
        // Blue, green, red in the target from red, green, blue in the source.
        d[0] = uint8_t((s[2] * a + d[0] * (255 - a) + 255) >> 8);
        d[1] = uint8_t((s[1] * a + d[1] * (255 - a) + 255) >> 8);
        d[2] = uint8_t((s[0] * a + d[2] * (255 - a) + 255) >> 8);
    }
}

void drawBitmap(Bitmap &dst, const Bitmap &src, int32_t x, int32_t y)
{
    // Clipping is done in int64 so x plus the source width cannot overflow int32.
    const int64_t x0 = std::max<int64_t>(0, x), y0 = std::max<int64_t>(0, y);
    const int64_t x1 = std::min<int64_t>(dst.width(), int64_t(x) + src.width());
    const int64_t y1 = std::min<int64_t>(dst.height(), int64_t(y) + src.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const size_t n = size_t(x1 - x0);
    const bool skip = src.transparent;
    const uint32_t key = skip ? src.effectiveTransparentColor() : 0;
    const uint8_t kb = uint8_t(key), kg = uint8_t(key >> 8), kr = uint8_t(key >> 16);
    for (int64_t ty = y0; ty < y1; ++ty) {
        // The source row starts as far in as the clip cut off: x of -10 gives x0 0 and source
        // column 10.
        const uint8_t *s = src.row(int32_t(ty - y)) + (x0 - x) * 3;
        uint8_t *d = dst.row(int32_t(ty)) + x0 * 3;
        if (!skip) {
            std::memcpy(d, s, n * 3);
            continue;
        }
        for (size_t i = 0; i < n; ++i, s += 3, d += 3) {
            // The key is compared in the stored byte order blue, green, red.
            if (s[0] == kb && s[1] == kg && s[2] == kr)
                continue;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
}

} // namespace tovrel
