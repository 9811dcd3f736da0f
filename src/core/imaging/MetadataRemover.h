#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovrel
{

// A picture file with its private metadata removed, or why that could not be done safely
// (the caller then still has the file's own bytes).
using CleanedFile = Result<std::vector<uint8_t>>;

// Removes location, camera, owner and free-text metadata from a picture file without touching
// its pixels. Kept: the colour profile, and the orientation tag so the picture still shows
// upright. The work is bounded by the file given (already within the loaders' size limit):
// only the part before the compressed pixels is handed to the metadata library.
class MetadataRemover
{
public:
    // JPEG: EXIF (all but the orientation), XMP, IPTC, comments, the multi-picture index and
    // whatever follows the end of the picture (phones append further pictures there, each with
    // its own EXIF). The compressed scans are copied byte for byte.
    static CleanedFile cleanJpeg(const std::vector<uint8_t> &jpeg);

    // TIFF: the EXIF and GPS directories, XMP, IPTC and the owner, camera and text tags of the
    // first directory; the tags that describe the pixels stay.
    static CleanedFile cleanTiff(const std::vector<uint8_t> &tiff);

    // A JPEG's EXIF orientation, 1..8; 1 when it has none or it cannot be read. The start of
    // the file is enough when it holds the EXIF segment.
    static int jpegOrientation(const std::vector<uint8_t> &jpeg);
    // The same from the start of a file, or nothing when the start ends before the EXIF
    // segment or the first scan is reached: a longer start may tell.
    static std::optional<int> jpegOrientationFromStart(const std::vector<uint8_t> &start);
};

} // namespace tovrel
