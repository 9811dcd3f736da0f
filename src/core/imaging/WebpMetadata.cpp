/*
 * Copies a WebP file's RIFF container chunk by chunk into a new buffer, leaving out EXIF and XMP
 * chunks and anything after the container's end. It then clears the metadata flags in a VP8X
 * chunk, if there is one, and writes the new size into the RIFF header. Any size that does not fit
 * is returned as a failure with its reason, and nothing is copied back into the input.
 */
#include "imaging/WebpMetadata.h"

#include <algorithm>
#include <cstring>

namespace tovrel
{

namespace
{

// Reads the four bytes as a little-endian number, the byte order of every RIFF size field.
uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void putLe32(uint8_t *p, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        p[k] = uint8_t(v >> (8 * k));
}

// The RIFF header is "RIFF", a 4-byte size and "WEBP". A chunk header is a fourcc and a 4-byte
// payload size.
constexpr size_t HeaderBytes = 12, ChunkHeaderBytes = 8;
constexpr uint8_t ExifFlag = 0x08, XmpFlag = 0x04;

} // namespace

CleanedFile WebpWithoutMetadata(const std::vector<uint8_t> &webp)
{
    if (webp.size() < HeaderBytes || std::memcmp(webp.data(), "RIFF", 4) != 0 ||
        std::memcmp(webp.data() + 8, "WEBP", 4) != 0)
        return CleanedFile::failure("Not a WebP file");
    // The size field counts the bytes after its own first 8. A field of 1000 puts the container's
    // end at byte 1008, and later bytes are dropped. Widening to 64 bits keeps the +8 from
    // wrapping.
    const uint64_t riffEnd = uint64_t(le32(webp.data() + 4)) + 8;
    if (riffEnd > webp.size() || riffEnd < HeaderBytes)
        return CleanedFile::failure("The WebP file is cut off");
    std::vector<uint8_t> out(webp.begin(), webp.begin() + HeaderBytes);
    size_t vp8x = 0; // where the extended header's flags are in `out`, 0 for none
    for (size_t p = HeaderBytes; p < riffEnd;) {
        if (riffEnd - p < ChunkHeaderBytes)
            return CleanedFile::failure("The WebP file's chunks do not add up");
        const uint64_t payload = le32(webp.data() + p + 4);
        // Each chunk is padded to an even length. A 5-byte payload takes 8 + 5 + 1 = 14 bytes.
        const uint64_t chunkEnd = p + ChunkHeaderBytes + payload + (payload & 1);
        if (chunkEnd > riffEnd &&
            !(chunkEnd == riffEnd + 1 && (payload & 1))) // an odd last chunk may lack its pad
            return CleanedFile::failure("The WebP file's chunks do not add up");
        const uint8_t *fourcc = webp.data() + p;
        const bool metadata = std::memcmp(fourcc, "EXIF", 4) == 0 || std::memcmp(fourcc, "XMP ", 4) == 0;
        if (!metadata) {
            if (std::memcmp(fourcc, "VP8X", 4) == 0 && payload >= 1)
                vp8x = out.size() + ChunkHeaderBytes;
            out.insert(out.end(), webp.begin() + ptrdiff_t(p),
                       webp.begin() + ptrdiff_t(std::min(chunkEnd, riffEnd)));
            // An odd last chunk that lacks its pad is copied up to the container's end and given a
            // zero pad, so the output's chunks add up.
            if (chunkEnd > riffEnd)
                out.push_back(0);
        }
        p = size_t(chunkEnd);
    }
    if (vp8x)
        out[vp8x] &= uint8_t(~(ExifFlag | XmpFlag));
    // The size is recomputed from what was kept: the whole output less the first 8 bytes.
    putLe32(out.data() + 4, uint32_t(out.size() - 8));
    return out;
}

} // namespace tovrel
