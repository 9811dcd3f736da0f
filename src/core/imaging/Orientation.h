#pragma once

#include "imaging/Bitmap.h"

namespace tovrel
{

// The bitmap as it is meant to be seen, for an EXIF orientation: 1 as stored, 2 mirrored left
// to right, 3 turned half round, 4 mirrored top to bottom, 5 mirrored along the diagonal
// from the top left, 6 turned a quarter clockwise, 7 mirrored along the other diagonal,
// 8 turned a quarter anticlockwise. Any other value leaves it as stored. Pixels are moved,
// never blended, so the turn loses nothing.
Bitmap UprightBitmap(const Bitmap &stored, int orientation);

} // namespace tovrel
