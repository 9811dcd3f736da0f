#include "imaging/MetadataRemover.h"

#include "imaging/CodecModules.h"
#include "imaging/ImagingError.h"
#include "imaging/detail/JpegMarkers.h"

#include <cstring>

namespace tovrel
{

namespace
{

CleanedFile cleaned(bool (*clean)(const std::vector<uint8_t> &, std::vector<uint8_t> &, std::string &),
                    const std::vector<uint8_t> &file)
{
    std::vector<uint8_t> out;
    std::string error;
    if (!clean(file, out, error))
        return CleanedFile::failure(error);
    return out;
}

// The orientation tag (0x0112) of the first directory of an EXIF block (a TIFF header and
// its directories), 1..8; 1 when it is missing, malformed or out of range. Every read is
// checked against the block's end.
int orientationInExif(const uint8_t *tiff, size_t size)
{
    if (size < 8)
        return 1;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return 1;
    const auto read = [&](size_t at, int bytes) {
        uint32_t value = 0;
        for (int k = 0; k < bytes; ++k)
            value |= uint32_t(tiff[at + size_t(k)]) << (8 * (little ? k : bytes - 1 - k));
        return value;
    };
    if (read(2, 2) != 42)
        return 1;
    const size_t directory = read(4, 4);
    if (directory > size - 2)
        return 1;
    const size_t entries = read(directory, 2);
    for (size_t k = 0; k < entries; ++k) {
        const size_t entry = directory + 2 + 12 * k;
        if (entry > size - 12)
            return 1;
        if (read(entry, 2) != 0x0112)
            continue;
        const uint32_t type = read(entry + 2, 2), count = read(entry + 4, 4);
        if (count != 1)
            return 1;
        // The value sits in the entry itself: BYTE, SHORT or LONG, signed or not.
        uint32_t value = 0;
        if (type == 1 || type == 6)
            value = read(entry + 8, 1);
        else if (type == 3 || type == 8)
            value = read(entry + 8, 2);
        else if (type == 4 || type == 9)
            value = read(entry + 8, 4);
        return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

} // namespace

CleanedFile MetadataRemover::cleanJpeg(const std::vector<uint8_t> &jpeg)
{
    try {
        return cleaned(codecs::metadataCodec().cleanJpeg, jpeg);
    } catch (const ImagingError &e) {
        return CleanedFile::failure(e.what());
    }
}

CleanedFile MetadataRemover::cleanTiff(const std::vector<uint8_t> &tiff)
{
    try {
        return cleaned(codecs::metadataCodec().cleanTiff, tiff);
    } catch (const ImagingError &e) {
        return CleanedFile::failure(e.what());
    }
}

int MetadataRemover::jpegOrientation(const std::vector<uint8_t> &jpeg)
{
    return jpegOrientationFromStart(jpeg).value_or(1);
}

std::optional<int> MetadataRemover::jpegOrientationFromStart(const std::vector<uint8_t> &start)
{
    // Read here rather than by the metadata library, which is loaded only to clean a file:
    // the segments before the first scan, and in them the first EXIF segment.
    if (start.size() < 4)
        return std::nullopt;
    if (start[0] != 0xFF || start[1] != 0xD8)
        return 1;
    static const uint8_t exifId[] = {'E', 'x', 'i', 'f', 0, 0};
    size_t p = 2;
    while (p + 4 <= start.size()) {
        if (start[p] != 0xFF || start[p + 1] == 0xDA || start[p + 1] == 0xD9 ||
            jpeg::standaloneMarker(start[p + 1]))
            return 1;
        const size_t length = size_t(start[p + 2]) << 8 | start[p + 3];
        if (length < 2)
            return 1;
        if (p + 2 + length > start.size())
            return std::nullopt;
        if (start[p + 1] == 0xE1 && length >= 2 + sizeof exifId &&
            std::memcmp(&start[p + 4], exifId, sizeof exifId) == 0)
            return orientationInExif(&start[p + 4 + sizeof exifId], length - 2 - sizeof exifId);
        p += 2 + length;
    }
    return std::nullopt;
}

} // namespace tovrel
