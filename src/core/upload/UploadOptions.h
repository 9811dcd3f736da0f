#pragma once

#include "imaging/OutputFormat.h"
#include "imaging/WatermarkCorner.h"
#include "upload/HostLibrary.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tovrel
{

class Picture;

// A number a run takes from the settings: its bounds and its default. The settings' key table
// declares its rows with these, and the job holds a value to them, so each is written once.
struct NumberRange {
    int32_t min;
    int32_t max;
    int32_t defaultValue;
};
// Further tries after a transient failure.
inline constexpr NumberRange UploadRetriesRange{0, 5, 2};
// Pictures sent at once; more than 1 only with a concurrent host.
inline constexpr NumberRange ParallelUploadsRange{1, 8, 1};

// What the upload job needs of the settings for one picture, taken as a snapshot
// (thread-safe) when the job reaches the picture. Shared pointers keep the pictures and
// the host alive for that picture even when the settings change meanwhile.
struct UploadOptions {
    bool modify = false; // "Yes" checked; nothing below but `host` matters otherwise
    enum class Resize { None, Width, Percentage } resize = Resize::None;
    int32_t width = 0;      // Resize::Width: the target width
    int32_t percentage = 0; // Resize::Percentage: 1..100
    int filterIndex = -1;   // into FilterTable; -1 when the list choice maps to none
    // Non-empty: the settings cannot be applied (e.g. a predefined index outside its table);
    // with `modify` on, the row fails with this text instead of being sent unmodified.
    std::string invalidReason;
    bool watermark = false;
    WatermarkCorner corner = WatermarkCorner::None; // None places no stamp
    int32_t offsetX = 0, offsetY = 0;
    std::shared_ptr<const Picture> watermarkPicture; // null when its file failed to load
    bool border = false;
    std::shared_ptr<const Picture> borderPicture;   // null when its file failed to load
    int quality = 95;                               // 5..100
    OutputFormat outputFormat = OutputFormat::Jpeg; // of a modified or converted picture
    int webpQuality = 80;                           // 1..100
    int avifQuality = 60;                           // 1..100
    // An unmodified HEIC, AVIF or JPEG XL picture is sent in the output format.
    bool convertUnshown = true;
    int retries = 0;                   // UploadRetriesRange: further tries after a transient failure
    int parallelUploads = 1;           // ParallelUploadsRange; more than 1 only with a concurrent host
    bool removeMetadata = false;       // strip location, camera, owner and text metadata
    bool autoOrient = false;           // turn a modified picture upright first
    std::shared_ptr<HostLibrary> host; // null when no host is loaded
    std::string hostName;              // its display name
};

} // namespace tovrel
