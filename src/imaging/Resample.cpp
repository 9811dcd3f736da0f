// Built with -ffp-contract=off: every product and sum below must be rounded as written, a
// fused multiply-add would change result bytes.
#include "Resample.h"

#include "ImagingError.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tovrel
{

namespace
{

// Arithmetic between the roundings to single precision is done in extended precision
// (long double), as the filters were defined; f() is the rounding.
using Ext = long double;
inline float f(Ext v)
{
    return static_cast<float>(v);
}

constexpr Ext Pi = 3.14159265358979323846264338327950288L;
constexpr Ext TwoThirds = 2.0L / 3.0L;
constexpr Ext OneSixth = 1.0L / 6.0L;
constexpr Ext SixteenThirds = 16.0L / 3.0L;
constexpr Ext SevenThirds = 7.0L / 3.0L;
constexpr Ext ThirtyTwoThirds = 32.0L / 3.0L;

float Sinc(float v)
{
    if (v == 0.0f)
        return 1.0f;
    const float p = f(Ext(v) * Pi);
    return f(std::sin(Ext(p)) / Ext(p));
}

struct Contribution {
    int32_t sourceIndex;
    double weight; // a single-precision value, held as double for the accumulation
};

// One contribution list per output index, flattened: the items of output i are
// items[start[i] .. start[i + 1]).
struct ContributionLists {
    std::vector<Contribution> items;
    std::vector<size_t> start;
};

// scale as the rounding of a / b
float scaleFor(int32_t dstLength, int32_t srcLength)
{
    if (srcLength == 1 || dstLength == 1)
        return f(Ext(dstLength) / Ext(srcLength));
    return f(Ext(dstLength - 1) / Ext(srcLength - 1));
}

ContributionLists buildLists(int32_t dstLength, int32_t srcLength, float scale, Kernel kernel, float support)
{
    ContributionLists lists;
    lists.start.reserve(size_t(dstLength) + 1);
    const bool shrinking = scale < 1.0f;
    const float w = shrinking ? f(Ext(support) / Ext(scale)) : support;
    const float fs = shrinking ? f(1.0L / Ext(scale)) : 1.0f;
    lists.items.reserve(size_t(dstLength) * size_t(2 * Ext(w) + 1));
    for (int32_t i = 0; i < dstLength; ++i) {
        lists.start.push_back(lists.items.size());
        const float c = f(Ext(i) / Ext(scale));
        const auto left = static_cast<int64_t>(std::floor(Ext(c) - Ext(w)));
        const auto right = static_cast<int64_t>(std::ceil(Ext(c) + Ext(w)));
        for (int64_t j = left; j <= right; ++j) {
            float weight;
            if (shrinking)
                weight = f(Ext(kernel(f((Ext(c) - Ext(j)) / Ext(fs)))) / Ext(fs));
            else
                weight = kernel(f(Ext(c) - Ext(j)));
            if (weight == 0.0f)
                continue;
            // The edges reflect differently: -1 maps to 1 but n maps to n - 1. A filter
            // reaching further than the source is long is clamped to the edge pixel.
            int64_t index = j < 0 ? -j : (j >= srcLength ? 2 * int64_t(srcLength) - 1 - j : j);
            if (index < 0)
                index = 0;
            else if (index >= srcLength)
                index = srcLength - 1;
            lists.items.push_back({int32_t(index), double(weight)});
        }
    }
    lists.start.push_back(lists.items.size());
    return lists;
}

// The sum is rounded to single precision after each addition; the product byte x weight is
// exact in double, so the rounding of the double sum is the rounding of the exact sum.
inline float accumulate(float sum, uint8_t byte, double weight)
{
    return static_cast<float>(double(sum) + double(byte) * weight);
}

// Above 255 gives 255, below 0 gives 0, else the nearest integer with ties to even.
inline uint8_t toByte(float sum)
{
    if (sum > 255.0f)
        return 255;
    if (sum < 0.0f)
        return 0;
    return static_cast<uint8_t>(std::nearbyint(sum));
}

void horizontalPass(const Bitmap &src, Bitmap &work, const ContributionLists &lists)
{
    const int32_t dw = work.width();
    for (int32_t k = 0; k < src.height(); ++k) {
        const uint8_t *in = src.row(k);
        uint8_t *out = work.row(k);
        for (int32_t i = 0; i < dw; ++i) {
            float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f;
            const Contribution *c = lists.items.data() + lists.start[size_t(i)];
            const Contribution *end = lists.items.data() + lists.start[size_t(i) + 1];
            for (; c != end; ++c) {
                const uint8_t *p = in + size_t(c->sourceIndex) * 3;
                s0 = accumulate(s0, p[0], c->weight);
                s1 = accumulate(s1, p[1], c->weight);
                s2 = accumulate(s2, p[2], c->weight);
            }
            out[size_t(i) * 3] = toByte(s0);
            out[size_t(i) * 3 + 1] = toByte(s1);
            out[size_t(i) * 3 + 2] = toByte(s2);
        }
    }
}

// Each destination pixel sums its column's contributions in list order, exactly as a walk
// down the column would; walking the rows instead keeps the reads sequential in memory.
void verticalPass(const Bitmap &work, Bitmap &dst, const ContributionLists &lists)
{
    const size_t bytes = size_t(work.width()) * 3;
    std::vector<float> sums(bytes);
    for (int32_t i = 0; i < dst.height(); ++i) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        const Contribution *c = lists.items.data() + lists.start[size_t(i)];
        const Contribution *end = lists.items.data() + lists.start[size_t(i) + 1];
        for (; c != end; ++c) {
            const uint8_t *in = work.row(c->sourceIndex);
            const double weight = c->weight;
            float *s = sums.data();
            for (size_t b = 0; b < bytes; ++b)
                s[b] = accumulate(s[b], in[b], weight);
        }
        uint8_t *out = dst.row(i);
        for (size_t b = 0; b < bytes; ++b)
            out[b] = toByte(sums[b]);
    }
}

} // namespace

float BoxKernel(float x)
{
    return (x > -0.5f && x <= 0.5f) ? 1.0f : 0.0f;
}

float TriangleKernel(float x)
{
    const Ext t = std::fabs(x);
    return t < 1 ? f(1 - t) : 0.0f;
}

float HermiteKernel(float x)
{
    const Ext t = std::fabs(x);
    return t < 1 ? f((2 * t - 3) * t * t + 1) : 0.0f;
}

float BellKernel(float x)
{
    const Ext t = std::fabs(x);
    if (t < 0.5L)
        return f(0.75L - t * t);
    if (t < 1.5L) {
        const Ext u = f(t - 1.5L);
        return f(0.5L * u * u);
    }
    return 0.0f;
}

float BSplineKernel(float x)
{
    const Ext t = std::fabs(x);
    if (t < 1) {
        const Ext s = f(t * t);
        return f(0.5L * s * t - s + TwoThirds);
    }
    if (t < 2) {
        const Ext u = f(2 - t);
        return f(u * u * OneSixth * u);
    }
    return 0.0f;
}

float Lanczos3Kernel(float x)
{
    const Ext t = std::fabs(x);
    if (t < 3)
        return f(Ext(Sinc(float(t))) * Ext(Sinc(f(t / 3))));
    return 0.0f;
}

float MitchellKernel(float x)
{
    const Ext t = std::fabs(x);
    const Ext s = f(t * t);
    Ext n;
    if (t < 1)
        n = 7 * (t * s) - 12 * s + SixteenThirds;
    else if (t < 2)
        n = -SevenThirds * (t * s) + 12 * s - 20 * t + ThirtyTwoThirds;
    else
        return 0.0f;
    return f(Ext(f(n)) / 6);
}

const FilterEntry FilterTable[FilterCount] = {
    {"Box", BoxKernel, 0.5f},           {"Triangle", TriangleKernel, 1.0f},
    {"Hermite", HermiteKernel, 1.0f},   {"Bell", BellKernel, 1.5f},
    {"B-Spline", BSplineKernel, 2.0f},  {"Lanczos3", Lanczos3Kernel, 3.0f},
    {"Mitchell", MitchellKernel, 2.0f},
};

void ResampleBitmap(Bitmap &src, Bitmap &dst, Kernel kernel, float support)
{
    if (src.width() < 1 || src.height() < 1)
        throw ImagingError("Source bitmap too small");
    // A zero scale would reach a division; refuse before anything changes.
    if (dst.width() < 1 || dst.height() < 1)
        throw ImagingError("Destination bitmap too small");

    const float xs = scaleFor(dst.width(), src.width());
    const float ys = scaleFor(dst.height(), src.height());

    // Everything is computed before dst is touched, so a failure leaves it as it was.
    Bitmap work(dst.width(), src.height(), 0);
    {
        const ContributionLists lists = buildLists(dst.width(), src.width(), xs, kernel, support);
        horizontalPass(src, work, lists);
    }
    Bitmap out(dst.width(), dst.height(), 0);
    {
        const ContributionLists lists = buildLists(dst.height(), src.height(), ys, kernel, support);
        verticalPass(work, out, lists);
    }
    dst = std::move(out);
}

void ResampleWithFilter(Bitmap &src, Bitmap &dst, int filterIndex)
{
    if (filterIndex < 0 || filterIndex >= FilterCount)
        throw ImagingError("Invalid filter index " + std::to_string(filterIndex));
    ResampleBitmap(src, dst, FilterTable[filterIndex].kernel, FilterTable[filterIndex].support);
}

} // namespace tovrel
