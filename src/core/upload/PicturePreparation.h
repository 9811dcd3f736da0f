#pragma once

#include "platform/Result.h"
#include "upload/UploadOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tovrel
{

// A picture ready to be sent: the name the host is given and the bytes, and what the row
// should say about them (empty when all went as the settings ask).
struct PreparedPicture {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string note = {};
};

// A prepared picture, or why no reader could load the file (each reader's refusal).
using Prepared = Result<PreparedPicture>;

// Loads `fileName`, applies the modifications `options` switch on (resize, watermark,
// border, in that order) and encodes the result in the output format (JPEG at the options'
// quality by default), under the name with that format's extension, when anything modified
// it or only the last-resort decoder could read it; else the picture's own bytes under its
// own name. An unmodified HEIC, AVIF or JPEG XL picture is converted the same way when
// `convertUnshown` is set, and `note` says so; so is a re-encoded animation's first frame.
// With `autoOrient`, a JPEG that is modified is first turned upright by its EXIF orientation.
// With `removeMetadata`, the own bytes of a JPEG, TIFF or WebP lose their private metadata;
// when that cannot be done for certain the picture is not sent (an exception says why). Own
// bytes sent with their metadata (EPS; HEIC, AVIF and JPEG XL sent as they are) have a
// `note` that says so.
// A failure when no reader reads the file. Throws std::exception with a reason for
// settings that cannot be applied and for picture or encoder errors.
Prepared PreparePicture(const std::string &fileName, const UploadOptions &options);

// How PreparePictureAs encodes the prepared picture.
enum class PreparedFormat {
    Upload, // exactly what PreparePicture gives
    Jpeg,   // JPEG at the options' quality under ".jpg"; an unmodified JPEG keeps its bytes
    Png,    // lossless under ".png"; an unmodified PNG is written anew in its own format
    Bmp,    // lossless 24-bit under ".bmp"
    WebP,   // WebP at the options' WebP quality under ".webp"; an unmodified WebP keeps its bytes
    Avif,   // AVIF at the options' AVIF quality under ".avif"; an unmodified AVIF keeps its bytes
};

// PreparePicture with the encoding chosen, for writing the prepared picture to a file.
// Same loading, modifications, failures and exceptions.
Prepared PreparePictureAs(const std::string &fileName, const UploadOptions &options, PreparedFormat format);

using PicturePreparer = std::function<Prepared(const std::string &, const UploadOptions &)>;

// The width a percentage resize gives: width * percentage / 100 rounded half away from
// zero in 64 bits, at least 1 so that a tiny picture still has a column.
int32_t PercentageWidth(int32_t pictureWidth, int32_t percentage);

// `fileName` with its extension replaced by ".jpg" (added when it has none).
std::string JpegFileName(const std::string &fileName);

} // namespace tovrel
