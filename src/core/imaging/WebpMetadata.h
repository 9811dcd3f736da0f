#pragma once

#include "imaging/MetadataRemover.h"

#include <cstdint>
#include <vector>

namespace tovrel
{

// A WebP file without its EXIF and XMP chunks, and with the flags that announced them
// cleared; every other chunk (the pixels, the colour profile, an animation's frames) is
// copied byte for byte, and whatever follows the RIFF container is left out. A file whose
// chunks do not add up is refused with the reason.
CleanedFile WebpWithoutMetadata(const std::vector<uint8_t> &webp);

} // namespace tovrel
