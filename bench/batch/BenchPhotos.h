#pragma once

#include "imaging/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tovrel::bench
{

// `count` photo-like JPEGs of width x height in `folder`, made once and found again by
// their names on later runs: soft overlapping shapes over gradients with fine noise, so
// they compress like photographs, each different. Returns their paths.
std::vector<std::string> ensurePhotos(const std::string &folder, int count, int32_t width, int32_t height);

// A 300 x 100 stamp: a bar and a frame on a transparent colour.
Picture makeWatermark();

} // namespace tovrel::bench
