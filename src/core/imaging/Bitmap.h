#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tovrel
{

// Largest picture accepted anywhere (2^28 pixels, about 1 GB of 32-bit pixels): a header that
// announces more is refused instead of exhausting memory.
inline constexpr int64_t MaxPicturePixels = int64_t{1} << 28;

// Memory for pixels and whole files, in huge pages when it is large (see Bitmap.cpp);
// throws std::bad_alloc.
uint8_t *allocateLarge(size_t bytes);
struct LargeBufferFree {
    void operator()(uint8_t *p) const noexcept;
};
using LargeBuffer = std::unique_ptr<uint8_t[], LargeBufferFree>;
// Asks for huge pages for large memory allocated elsewhere and not yet touched (a vector's
// reserved room), as allocateLarge does for its own; a hint, which may go unheard.
void adviseHugePages(void *memory, size_t bytes);

// A 24-bit picture: 3 bytes per pixel in the order blue, green, red, top row first, each row
// padded to a multiple of 4 bytes. The padding bytes are zero and never carry pixels.
struct Bitmap {
    Bitmap() = default;
    // White-filled: every new bitmap of the modification steps starts white.
    Bitmap(int32_t width, int32_t height);
    Bitmap(int32_t width, int32_t height, uint8_t fill);
    // Pixels left as they come, the row padding zeroed: for a decoder that writes every row.
    struct Unfilled {
    };
    Bitmap(int32_t width, int32_t height, Unfilled);

    Bitmap(const Bitmap &other);
    Bitmap &operator=(const Bitmap &other);
    Bitmap(Bitmap &&other) noexcept;
    Bitmap &operator=(Bitmap &&other) noexcept;
    ~Bitmap() = default;

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    bool empty() const { return m_width < 1 || m_height < 1; }
    ptrdiff_t stride() const { return m_stride; }
    uint8_t *row(int32_t y) { return m_data.get() + y * m_stride; }
    const uint8_t *row(int32_t y) const { return m_data.get() + y * m_stride; }
    uint8_t *data() { return m_data.get(); }
    const uint8_t *data() const { return m_data.get(); }
    size_t byteSize() const { return size_t(m_stride) * size_t(m_height); }

    void fill(uint8_t value);

    // Transparency: when the flag is set, pixels of the transparent colour are left out when
    // this bitmap is drawn. Without an explicit colour the bottom-left pixel's colour counts.
    bool transparent = false;
    bool hasTransparentColor = false;
    uint32_t transparentColor = 0; // 0xRRGGBB

    // The colour that drawing leaves out: the explicit one, else the bottom-left pixel's.
    uint32_t effectiveTransparentColor() const;

    // Bytes per row for a width, padded to 4.
    static ptrdiff_t strideFor(int32_t width) { return (ptrdiff_t(width) * 3 + 3) & ~ptrdiff_t(3); }

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    ptrdiff_t m_stride = 0;
    LargeBuffer m_data;
};

// Throws ImagingError when a picture of this size is refused (negative or above the limit).
void checkPictureSize(int64_t width, int64_t height);

// Draws a run of 8-bit red-green-blue-alpha pixels onto blue-green-red bytes: each byte
// becomes (s*a + d*(255 - a) + 255) div 256.
void drawRgbaRow(uint8_t *bgr, const uint8_t *rgba, int64_t pixels);

// Draws src onto dst with its top-left corner at (x, y), clipped to dst. A transparent
// bitmap leaves its transparent colour's pixels out; any other is copied.
void drawBitmap(Bitmap &dst, const Bitmap &src, int32_t x, int32_t y);

} // namespace tovrel
