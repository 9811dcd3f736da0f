#pragma once

#include <cstdint>

namespace tovrel::jpeg
{

// A marker with no length and no segment after it: TEM and the restart markers.
inline bool standaloneMarker(uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

} // namespace tovrel::jpeg
