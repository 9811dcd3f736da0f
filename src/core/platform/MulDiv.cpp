/*
 * Scales a 32-bit number by a ratio through a 64-bit product; the sign is set aside and put back
 * after rounding the magnitude, so halves round away from zero.
 */
#include "platform/MulDiv.h"

#include <cstdlib>
#include <limits>

namespace tovrel
{

int32_t mulDiv(int32_t number, int32_t numerator, int32_t denominator)
{
    if (denominator == 0)
        return -1;
    const int64_t product = int64_t{number} * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const uint64_t p = static_cast<uint64_t>(product < 0 ? -product : product);
    const uint64_t d = static_cast<uint64_t>(std::llabs(denominator));
    // Adding half the divisor before dividing rounds the magnitude: 7 * 1 / 2 gives (7 + 1) / 2 =
    // 4, and -7 * 1 / 2 gives -4.
    const uint64_t q = (p + d / 2) / d;
    // A negative result may reach 2^31, the magnitude of INT32_MIN; any larger quotient returns
    // -1.
    const uint64_t limit = uint64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
    if (q > limit)
        return -1;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(q) : static_cast<int64_t>(q));
}

} // namespace tovrel
