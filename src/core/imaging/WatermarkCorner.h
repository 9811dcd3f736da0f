#pragma once

#include <cstdint>

namespace tovrel
{

// The corner of the picture that a watermark is aligned with. The values are stored as they
// are (they are also the corner list's positions), so they never change; None (-1) is no
// choice and stamps nothing.
enum class WatermarkCorner : int32_t {
    None = -1,
    LeftTop = 0,
    RightTop = 1,
    LeftBottom = 2,
    RightBottom = 3
};

} // namespace tovrel
