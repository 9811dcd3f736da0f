#pragma once

#include <cstdint>

namespace tovrel
{

// number * numerator / denominator with a 64-bit product, rounded half away from zero;
// -1 when denominator is 0 (the rule of the Windows MulDiv the sizes are specified by).
int32_t mulDiv(int32_t number, int32_t numerator, int32_t denominator);

} // namespace tovrel
