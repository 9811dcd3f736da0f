// MetadataRemover on any bytes as a JPEG or a TIFF: it cleans the file or refuses it with a
// reason; a cleaned file is cleaned already (a second pass changes nothing), a cleaned TIFF
// keeps its size (everything stays where it was), a cleaned JPEG is a JPEG no larger than
// what came in but for the one small orientation segment, and the orientation read is 1..8.
//
// Input: the first byte's low bit picks JPEG (0) or TIFF (1), the rest is the file.

#include "FuzzSupport.h"
#include "imaging/MetadataRemover.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<uint8_t> file(data + 1, data + size);
    const bool tiff = data[0] & 1;
    const tovrel::CleanedFile cleaned =
        tiff ? tovrel::MetadataRemover::cleanTiff(file) : tovrel::MetadataRemover::cleanJpeg(file);
    const int orientation = tovrel::MetadataRemover::jpegOrientation(file);
    FUZZ_CHECK(orientation >= 1 && orientation <= 8);
    if (!cleaned.ok()) {
        FUZZ_CHECK(!cleaned.error().empty());
        return 0;
    }
    const std::vector<uint8_t> &out = cleaned.value();
    if (tiff) {
        FUZZ_CHECK(out.size() == file.size());
    } else {
        constexpr size_t orientationSegment = 36;
        FUZZ_CHECK(out.size() >= 2 && out[0] == 0xFF && out[1] == 0xD8);
        FUZZ_CHECK(out.size() <= file.size() + orientationSegment);
        FUZZ_CHECK(tovrel::MetadataRemover::jpegOrientation(out) == orientation);
    }
    const tovrel::CleanedFile again =
        tiff ? tovrel::MetadataRemover::cleanTiff(out) : tovrel::MetadataRemover::cleanJpeg(out);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.value() == out);
    return 0;
}
