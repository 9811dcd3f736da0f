#include "imaging/Resample.h"
#include "ImagingTestUtil.h"
#include "imaging/ImagingError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace tovrel;
using testutil::noise;

namespace
{

Bitmap rowOf(const std::vector<uint8_t> &grey, int32_t height = 1)
{
    Bitmap b(int32_t(grey.size()), height);
    for (int32_t y = 0; y < height; ++y)
        for (size_t x = 0; x < grey.size(); ++x)
            std::memset(b.row(y) + x * 3, grey[x], 3);
    return b;
}

std::vector<uint8_t> greyRow(const Bitmap &b, int32_t y = 0)
{
    std::vector<uint8_t> out;
    for (int32_t x = 0; x < b.width(); ++x) {
        const uint8_t *p = b.row(y) + x * 3;
        EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << "channels differ at " << x;
        out.push_back(p[0]);
    }
    return out;
}

Bitmap resampled(Bitmap src, int32_t w, int32_t h, int filter)
{
    Bitmap dst(w, h);
    ResampleWithFilter(src, dst, filter);
    return dst;
}

// A literal per-pixel walk of the rules: lists rebuilt for every pixel, the vertical pass
// walking down each column, sums kept as float(exact sum). It guards the fast passes.
namespace reference
{

using Ext = long double;

struct Item {
    int32_t index;
    float weight;
};

std::vector<Item> list(int32_t i, float s, int32_t n, const FilterEntry &fe)
{
    std::vector<Item> items;
    float w = fe.support, fs = 1.0f;
    if (s < 1.0f) {
        w = float(Ext(fe.support) / Ext(s));
        fs = float(1.0L / Ext(s));
    }
    const float c = float(Ext(i) / Ext(s));
    for (int64_t j = int64_t(std::floor(Ext(c) - Ext(w))); j <= int64_t(std::ceil(Ext(c) + Ext(w))); ++j) {
        const float weight = s < 1.0f ? float(Ext(fe.kernel(float((Ext(c) - Ext(j)) / Ext(fs)))) / Ext(fs))
                                      : fe.kernel(float(Ext(c) - Ext(j)));
        if (weight == 0.0f)
            continue;
        int64_t k = j < 0 ? -j : j >= n ? 2 * int64_t(n) - 1 - j : j;
        k = std::clamp<int64_t>(k, 0, n - 1);
        items.push_back({int32_t(k), weight});
    }
    return items;
}

uint8_t clampByte(float v)
{
    return v > 255.0f ? 255 : v < 0.0f ? 0 : uint8_t(std::nearbyint(v));
}

float scale(int32_t d, int32_t s)
{
    return (s == 1 || d == 1) ? float(Ext(d) / Ext(s)) : float(Ext(d - 1) / Ext(s - 1));
}

// naive: multiply and add in float, the double rounding the rules forbid.
float add(float sum, uint8_t byte, float weight, bool naive)
{
    if (naive) {
        const float product = float(byte) * weight;
        return sum + product;
    }
    return float(Ext(sum) + Ext(byte) * Ext(weight));
}

Bitmap resample(const Bitmap &src, int32_t dw, int32_t dh, const FilterEntry &fe, bool naive = false)
{
    Bitmap mid(dw, src.height()), dst(dw, dh);
    const float xs = scale(dw, src.width()), ys = scale(dh, src.height());
    for (int32_t k = 0; k < src.height(); ++k)
        for (int32_t i = 0; i < dw; ++i)
            for (int b = 0; b < 3; ++b) {
                float sum = 0.0f;
                for (const Item &it : list(i, xs, src.width(), fe))
                    sum = add(sum, src.row(k)[it.index * 3 + b], it.weight, naive);
                mid.row(k)[i * 3 + b] = clampByte(sum);
            }
    for (int32_t k = 0; k < dw; ++k)
        for (int32_t i = 0; i < dh; ++i)
            for (int b = 0; b < 3; ++b) {
                float sum = 0.0f;
                for (const Item &it : list(i, ys, src.height(), fe))
                    sum = add(sum, mid.row(it.index)[k * 3 + b], it.weight, naive);
                dst.row(i)[k * 3 + b] = clampByte(sum);
            }
    return dst;
}

} // namespace reference

} // namespace

// Every result test runs on each path of the passes: scalar on one thread, scalar split
// between threads, and each vector path the processor has, split between threads.
struct Path {
    ResampleVector vector;
    int threads;
    const char *name;
};

class ResamplePaths : public ::testing::TestWithParam<Path>
{
protected:
    void SetUp() override
    {
        setResampleVectorLimit(GetParam().vector);
        setResampleThreads(GetParam().threads);
        if (resampleVector() != GetParam().vector)
            GTEST_SKIP() << "no such vector path on this processor";
    }
    void TearDown() override
    {
        setResampleVectorLimit(ResampleVector::Avx512);
        setResampleThreads(0);
    }
};

INSTANTIATE_TEST_SUITE_P(, ResamplePaths,
                         ::testing::Values(Path{ResampleVector::None, 1, "Scalar"},
                                           Path{ResampleVector::None, 2, "ScalarThreads"},
                                           Path{ResampleVector::Avx2, 2, "Avx2Threads"},
                                           Path{ResampleVector::Avx512, 3, "Avx512ThreeThreads"}),
                         [](const ::testing::TestParamInfo<Path> &info) {
                             return std::string(info.param.name);
                         });

TEST(Resample, RefusesEmptySourceAndLeavesDestination)
{
    for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}}) {
        Bitmap src(w, h);
        Bitmap dst(3, 3, 7);
        try {
            ResampleWithFilter(src, dst, 1);
            FAIL() << "no error for " << w << "x" << h;
        } catch (const ImagingError &e) {
            EXPECT_STREQ(e.what(), "Source bitmap too small");
        }
        EXPECT_EQ(dst.row(2)[8], 7);
    }
}

TEST(Resample, RefusesEmptyDestinationAndBadFilter)
{
    Bitmap src = noise(4, 4, 1);
    for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}}) {
        Bitmap dst(w, h);
        EXPECT_THROW(ResampleWithFilter(src, dst, 1), ImagingError);
    }
    Bitmap dst(2, 2);
    EXPECT_THROW(ResampleWithFilter(src, dst, 7), ImagingError);
    EXPECT_THROW(ResampleWithFilter(src, dst, -1), ImagingError);
}

TEST(Resample, FilterTableOrderAndSupports)
{
    const char *names[] = {"Box", "Triangle", "Hermite", "Bell", "B-Spline", "Lanczos3", "Mitchell"};
    const float supports[] = {0.5f, 1.0f, 1.0f, 1.5f, 2.0f, 3.0f, 2.0f};
    for (int i = 0; i < FilterCount; ++i) {
        EXPECT_STREQ(FilterTable[i].name, names[i]);
        EXPECT_EQ(FilterTable[i].support, supports[i]);
    }
}

struct KernelCase {
    Kernel kernel;
    float x;
    float expected;
};

TEST(Resample, KernelValues)
{
    const KernelCase cases[] = {
        {BoxKernel, -0.5f, 0.0f},
        {BoxKernel, 0.5f, 1.0f},
        {BoxKernel, 0.0f, 1.0f},
        {TriangleKernel, -0.25f, 0.75f},
        {TriangleKernel, 1.0f, 0.0f},
        {HermiteKernel, 0.5f, 0.5f},
        {BellKernel, 1.0f, 0.125f},
        {BellKernel, 0.0f, 0.75f},
        {BellKernel, 1.5f, 0.0f},
        {BSplineKernel, 0.0f, float(2.0L / 3.0L)},
        {BSplineKernel, -1.0f, float(1.0L / 6.0L)},
        {BSplineKernel, 2.0f, 0.0f},
        {Lanczos3Kernel, 0.0f, 1.0f},
        {Lanczos3Kernel, 3.0f, 0.0f},
        {MitchellKernel, 0.0f, float(16.0L / 3.0L / 6.0L)},
        {MitchellKernel, 1.0f, float(float(1.0L / 3.0L) / 6.0L)},
        {MitchellKernel, 2.0f, 0.0f},
    };
    for (const KernelCase &c : cases)
        EXPECT_EQ(c.kernel(c.x), c.expected) << "x=" << c.x;
    // sin(pi) is not exactly 0 once pi*1 is rounded to single: a tiny weight remains.
    EXPECT_NE(Lanczos3Kernel(1.0f), 0.0f);
    EXPECT_LT(std::fabs(Lanczos3Kernel(1.0f)), 1e-6f);
}

// Lanczos3 by its definition, every sine in extended precision: the kernel may take a
// shorter way only where it gives the same float. Dense steps, and the floats next to the
// zeros of the sines, where the quotient is least certain.
TEST(Resample, Lanczos3MatchesItsExtendedPrecisionDefinition)
{
    using Ext = long double;
    const auto sinc = [](float v) {
        if (v == 0.0f)
            return 1.0f;
        const float p = float(Ext(v) * 3.14159265358979323846264338327950288L);
        return float(std::sin(Ext(p)) / Ext(p));
    };
    const auto lanczos3 = [&](float x) {
        const Ext t = std::fabs(x);
        return t < 3 ? float(Ext(sinc(float(t))) * Ext(sinc(float(t / 3)))) : 0.0f;
    };
    std::vector<float> xs;
    for (int i = -60000; i <= 60000; ++i)
        xs.push_back(float(i) / 20000.0f + 1e-6f * float(i % 7));
    for (const float zero : {1.0f, 2.0f, 3.0f})
        for (float x = zero, y = zero, k = 0; k < 2000; ++k) {
            xs.push_back(x = std::nextafter(x, 0.0f));
            xs.push_back(y = std::nextafter(y, 4.0f));
        }
    int wrong = 0;
    for (const float x : xs)
        if (Lanczos3Kernel(x) != lanczos3(x) && ++wrong < 5)
            ADD_FAILURE() << "x=" << x;
    EXPECT_EQ(wrong, 0);
}

TEST_P(ResamplePaths, OnePixelFillsAnySize)
{
    for (int filter = 0; filter < FilterCount; ++filter) {
        Bitmap src(1, 1);
        src.row(0)[0] = 10;
        src.row(0)[1] = 120;
        src.row(0)[2] = 240;
        Bitmap dst = resampled(src, 5, 5, filter);
        if (filter != 1)
            continue; // only the triangle's weights sum to exactly 1 here
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 5; ++x)
                EXPECT_EQ(dst.row(y)[x * 3 + 2], 240) << x << "," << y;
    }
}

TEST_P(ResamplePaths, SameSizeIsIdentityForBoxTriangleHermite)
{
    const Bitmap src = noise(7, 5, 3);
    for (int filter : {0, 1, 2}) {
        Bitmap dst = resampled(src, 7, 5, filter);
        for (int32_t y = 0; y < 5; ++y)
            EXPECT_EQ(std::memcmp(dst.row(y), src.row(y), 21), 0) << FilterTable[filter].name << " row " << y;
    }
}

struct RowCase {
    int filter;
    std::vector<uint8_t> in;
    int32_t width;
    std::vector<uint8_t> expected;
};

// Same-size rows show the weights and the two different edge reflections; enlarging with
// the triangle halves neighbours and shows ties going to even.
TEST_P(ResamplePaths, RowsByTheRules)
{
    const RowCase cases[] = {
        {3, {0, 80, 160, 240, 40}, 5, {20, 80, 160, 205, 65}}, // Bell 1/8 3/4 1/8
        {4, {0, 60, 120, 180, 30}, 5, {20, 60, 120, 145, 55}}, // B-Spline 1/6 2/3 1/6
        {6, {0, 90, 180, 18, 36}, 5, {10, 90, 166, 28, 35}},   // Mitchell 1/18 8/9 1/18
        {1, {254, 255}, 3, {254, 254, 255}},                   // 254.5 -> 254
        {1, {253, 254}, 3, {253, 254, 254}},                   // 253.5 -> 254
        {1, {0, 1}, 3, {0, 0, 1}},                             // 0.5 -> 0
        {1, {0, 3}, 3, {0, 2, 3}},                             // 1.5 -> 2
    };
    for (const RowCase &c : cases) {
        for (int32_t h : {1, 3}) {
            Bitmap dst = resampled(rowOf(c.in, h), c.width, h, c.filter);
            for (int32_t y = 0; y < h; ++y)
                EXPECT_EQ(greyRow(dst, y), c.expected) << FilterTable[c.filter].name << " height " << h;
        }
    }
}

TEST_P(ResamplePaths, OvershootIsClampedNotWrapped)
{
    // Beside a hard edge these filters ring below 0 on the dark side and above 255 on the
    // bright side; the runs of 0 and 255 next to the edge are those clamped sums.
    const std::pair<int, std::vector<uint8_t>> cases[] = {
        {5, {0, 0, 0, 0, 3, 8, 0, 0, 0, 0, 77, 177, 255, 255, 255, 255, 246, 251, 255, 254, 254, 255}},
        {6, {0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 82, 173, 241, 255, 255, 255, 255, 255, 255, 255, 255, 255}},
    };
    for (const auto &[filter, expected] : cases) {
        const Bitmap dst = resampled(rowOf({0, 0, 0, 0, 255, 255, 255, 255}, 2), 22, 2, filter);
        EXPECT_EQ(greyRow(dst, 1), expected) << FilterTable[filter].name;
    }
}

struct SizeCase {
    int32_t sw, sh, dw, dh;
};

TEST_P(ResamplePaths, MatchesPerPixelWalkOfTheRules)
{
    const SizeCase sizes[] = {
        {100, 3, 50, 2},     // halving: up to five columns per output with the triangle
        {13, 9, 29, 17},     // enlarging
        {17, 11, 6, 4},      // shrinking by an odd factor
        {9, 7, 1, 1},        // one output column and row: scale DW / SW
        {1, 6, 4, 3},        // one source column
        {2, 2, 1, 9},        // wide filters reach past a 2-pixel source: clamped
        {40, 1, 7, 1},       // one source row
        {100, 150, 45, 135}, // several bands of destination rows, threads, vector tails
        {31, 70, 45, 131},   // enlarging over several bands
    };
    for (const SizeCase &s : sizes) {
        const Bitmap src = noise(s.sw, s.sh, unsigned(s.sw * 31 + s.dh));
        for (int filter = 0; filter < FilterCount; ++filter) {
            const Bitmap fast = resampled(src, s.dw, s.dh, filter);
            const Bitmap slow = reference::resample(src, s.dw, s.dh, FilterTable[filter]);
            for (int32_t y = 0; y < s.dh; ++y)
                ASSERT_EQ(std::memcmp(fast.row(y), slow.row(y), size_t(s.dw) * 3), 0)
                    << FilterTable[filter].name << " " << s.sw << "x" << s.sh << "->" << s.dw << "x" << s.dh
                    << " row " << y;
        }
    }
}

// Multiplying and adding in float rounds twice; on this picture that changes bytes, and the
// resampler must still agree with the single rounding of the exact sum.
TEST_P(ResamplePaths, SumsRoundTheExactSum)
{
    const Bitmap src = noise(64, 48, 1);
    const Bitmap fast = resampled(src, 64, 48, 4);
    const Bitmap exact = reference::resample(src, 64, 48, FilterTable[4]);
    const Bitmap naive = reference::resample(src, 64, 48, FilterTable[4], true);
    int naiveDiffers = 0;
    for (int32_t y = 0; y < 48; ++y) {
        EXPECT_EQ(std::memcmp(fast.row(y), exact.row(y), 64 * 3), 0) << "row " << y;
        naiveDiffers += std::memcmp(naive.row(y), exact.row(y), 64 * 3) != 0;
    }
    EXPECT_GT(naiveDiffers, 0) << "the picture no longer tells the two roundings apart";
}

// A weight of 2^-60 and then 3 x w, where 3 x w lies halfway between two floats: the sum
// in double lands on that halfway point and rounds to even (3.5, byte 4), while one fused
// rounding of the exact sum gives the float below (byte 3). A fast path that skips the
// rounding to double where the sums are not exact in double changes the bytes.
float tinyThenHalfway(float x)
{
    if (x == 0.0f)
        return 9786709 * 0x1p-23f; // x 3 = 3.5 - 2^-23
    return x == 1.0f ? -0x1p-60f : 0.0f;
}

TEST_P(ResamplePaths, SumsWithTinyWeightsKeepTheirRoundingToDouble)
{
    const float w = tinyThenHalfway(0.0f);
    ASSERT_EQ(std::fma(3.0f, w, -0x1p-60f), 3.5f - 0x1p-22f);
    ASSERT_EQ(float(double(-0x1p-60f) + 3.0 * double(w)), 3.5f);
    // Columns 3, 1, 3, 1...: each even column sums 2^-60 x 1 (its left neighbour) and w x 3.
    Bitmap src(32, 16);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 32 * 3; ++x)
            src.row(y)[x] = (x / 3) % 2 == 0 ? 3 : 1;
    Bitmap fast(32, 16);
    ResampleBitmap(src, fast, tinyThenHalfway, 1.0f);
    setResampleVectorLimit(ResampleVector::None);
    setResampleThreads(1);
    Bitmap scalar(32, 16);
    ResampleBitmap(src, scalar, tinyThenHalfway, 1.0f);
    SetUp();
    // The halfway sum gives 4; the rows down sum 4 x w - 2^-58: 5.
    EXPECT_EQ(scalar.row(5)[0], 5);
    for (int32_t y = 0; y < 16; ++y)
        EXPECT_EQ(std::memcmp(fast.row(y), scalar.row(y), 32 * 3), 0) << "row " << y;
}

// Big pictures, beyond what the per-pixel walk can check quickly: every path gives the bytes
// of the scalar one-thread path.
TEST_P(ResamplePaths, LargePicturesMatchTheScalarPath)
{
    const SizeCase sizes[] = {{1203, 611, 347, 250}, {97, 61, 403, 371}};
    for (const SizeCase &s : sizes) {
        const Bitmap src = noise(s.sw, s.sh, unsigned(s.dw));
        for (int filter : {1, 5, 6}) {
            const Bitmap fast = resampled(src, s.dw, s.dh, filter);
            setResampleVectorLimit(ResampleVector::None);
            setResampleThreads(1);
            const Bitmap scalar = resampled(src, s.dw, s.dh, filter);
            SetUp();
            for (int32_t y = 0; y < s.dh; ++y)
                ASSERT_EQ(std::memcmp(fast.row(y), scalar.row(y), size_t(s.dw) * 3), 0)
                    << FilterTable[filter].name << " " << s.sw << "x" << s.sh << "->" << s.dw << "x" << s.dh
                    << " row " << y;
        }
    }
}
