#include "platform/MulDiv.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

struct MulDivCase {
    int32_t number, numerator, denominator, expected;
};

class MulDiv : public ::testing::TestWithParam<MulDivCase>
{
};

TEST_P(MulDiv, RoundsHalvesAwayFromZero)
{
    const MulDivCase &c = GetParam();
    EXPECT_EQ(tovrel::mulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MulDiv,
    ::testing::Values(
        // Percentage widths and proportional heights as the resize computes them.
        MulDivCase{1000, 50, 100, 500}, MulDivCase{1000, 1, 3, 333}, MulDivCase{1000, 2, 3, 667},
        MulDivCase{1000, 768, 1024, 750}, MulDivCase{1001, 50, 100, 501}, // 500.5 -> 501
        MulDivCase{999, 50, 100, 500},                                    // 499.5 -> 500
        MulDivCase{-1001, 50, 100, -501}, MulDivCase{1001, -50, 100, -501}, MulDivCase{1001, 50, -100, -501},
        MulDivCase{-1001, -50, -100, -501}, MulDivCase{-1001, -50, 100, 501}, MulDivCase{1000, 1, 2001, 0},
        MulDivCase{0, 5, 7, 0},
        // The 64-bit product does not overflow where a 32-bit one would.
        MulDivCase{100000, 100000, 1000, 10000000}, MulDivCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        MulDivCase{INT_MIN, 1, 1, INT_MIN}, MulDivCase{INT_MIN, -1, 1, -1},
        // Division by zero and a result beyond 32 bits give -1.
        MulDivCase{1000, 5, 0, -1}, MulDivCase{0, 0, 0, -1}, MulDivCase{INT_MAX, 2, 1, -1}));

} // namespace
