// Built with -ffp-contract=off: every product and sum below must be rounded as written, a
// fused multiply-add would change result bytes.
#include "imaging/Resample.h"

#include "imaging/ImagingError.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <future>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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
    // The sine in double is within a few units of its last place of the true value, and so
    // is the quotient; when it lies well clear of the points halfway between two floats, it
    // rounds to the float the extended-precision quotient rounds to. Only the rare quotients
    // near such a point need the slower extended sine.
    const double quick = std::sin(double(p)) / double(p);
    const float rounded = static_cast<float>(quick);
    const double below = (double(rounded) + double(std::nextafter(rounded, -2.0f))) / 2;
    const double above = (double(rounded) + double(std::nextafter(rounded, 2.0f))) / 2;
    const double margin = std::fabs(quick) * 0x1p-40;
    if (quick - below > margin && above - quick > margin)
        return rounded;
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
    std::vector<uint8_t> exactInFloat; // per output: see sumsExactInDouble
    // The outputs whose sums are exact in double, and the others, each in rising order.
    std::vector<int32_t> inFloat, inDouble;
};

// Whether every sum of a list is exact in double before its rounding to single precision.
// Each product byte x weight is a multiple of the weight's last bit, and each sum rounded to
// single precision stays a multiple of the smallest such bit: with no weight below 2^-20 that
// is 2^-43, and with the weights' magnitudes summing to under 4 every sum stays below 2^10,
// so every sum is a multiple of 2^-43 below 2^10: at most 53 bits, exact in double. The
// rounding to double then changes nothing, and one fused multiply-add in single precision
// (a single rounding of the exact sum) gives the same value.
bool sumsExactInDouble(const Contribution *first, const Contribution *end)
{
    double magnitudes = 0;
    for (const Contribution *c = first; c != end; ++c) {
        const double w = std::fabs(c->weight);
        if (w < 0x1p-20)
            return false;
        magnitudes += w;
    }
    return magnitudes < 3.99;
}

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
    lists.exactInFloat.resize(size_t(dstLength));
    for (int32_t i = 0; i < dstLength; ++i) {
        const bool exact = sumsExactInDouble(lists.items.data() + lists.start[size_t(i)],
                                             lists.items.data() + lists.start[size_t(i) + 1]);
        lists.exactInFloat[size_t(i)] = exact;
        (exact ? lists.inFloat : lists.inDouble).push_back(i);
    }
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

// Bytes of one source row into the intermediate row, scalar: the reference sequence.
void horizontalRow(const uint8_t *in, uint8_t *out, const ContributionLists &lists, int32_t dw)
{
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

// Bytes [from, to) of one destination row. Each destination byte sums its column's
// contributions in list order, exactly as a walk down the column would; walking the rows
// instead keeps the reads sequential in memory.
void verticalBytes(const uint8_t *const *rows, uint8_t *out, const Contribution *first,
                   const Contribution *end, size_t from, size_t to, float *sums)
{
    std::fill(sums + from, sums + to, 0.0f);
    for (const Contribution *c = first; c != end; ++c) {
        const uint8_t *in = rows[c->sourceIndex];
        const double weight = c->weight;
        for (size_t b = from; b < to; ++b)
            sums[b] = accumulate(sums[b], in[b], weight);
    }
    for (size_t b = from; b < to; ++b)
        out[b] = toByte(sums[b]);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define TOVREL_RESAMPLE_AVX2 1

// The vector passes keep every lane's sum as the reference does: the byte times the weight
// is exact in double, one double addition (here fused with the exact product, which rounds
// the same), then rounding to single precision before the next contribution.
#define TOVREL_AVX2 __attribute__((target("avx2,fma")))

TOVREL_AVX2 inline __m256d step(__m256d sum, __m256d bytes, __m256d weight)
{
    return _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_fmadd_pd(bytes, weight, sum)));
}

// Eight sums to eight bytes by toByte's rule: clamped, then rounded to nearest even.
TOVREL_AVX2 inline __m256i toBytes8(__m256d lo, __m256d hi)
{
    __m256 f = _mm256_set_m128(_mm256_cvtpd_ps(hi), _mm256_cvtpd_ps(lo));
    f = _mm256_min_ps(_mm256_max_ps(f, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
    return _mm256_cvtps_epi32(f);
}

// Eight rows of n bytes into t, byte x of row r at t[x * 8 + r].
TOVREL_AVX2 void transpose8(const uint8_t *const *in, size_t n, uint8_t *t)
{
    size_t x = 0;
    for (; x + 16 <= n; x += 16) {
        __m128i a[8];
        for (int r = 0; r < 8; ++r)
            a[r] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in[r] + x));
        __m128i b[8], c[8];
        for (int r = 0; r < 4; ++r) {
            b[2 * r] = _mm_unpacklo_epi8(a[2 * r], a[2 * r + 1]);
            b[2 * r + 1] = _mm_unpackhi_epi8(a[2 * r], a[2 * r + 1]);
        }
        for (int h = 0; h < 2; ++h) {
            c[4 * h] = _mm_unpacklo_epi16(b[4 * h], b[4 * h + 2]);
            c[4 * h + 1] = _mm_unpackhi_epi16(b[4 * h], b[4 * h + 2]);
            c[4 * h + 2] = _mm_unpacklo_epi16(b[4 * h + 1], b[4 * h + 3]);
            c[4 * h + 3] = _mm_unpackhi_epi16(b[4 * h + 1], b[4 * h + 3]);
        }
        __m128i *o = reinterpret_cast<__m128i *>(t + x * 8);
        for (int q = 0; q < 4; ++q) {
            _mm_storeu_si128(o + 2 * q, _mm_unpacklo_epi32(c[q], c[4 + q]));
            _mm_storeu_si128(o + 2 * q + 1, _mm_unpackhi_epi32(c[q], c[4 + q]));
        }
    }
    for (; x < n; ++x)
        for (int r = 0; r < 8; ++r)
            t[x * 8 + r] = in[r][x];
}

TOVREL_AVX2 inline void bytesToDoubles(const uint8_t *p, __m256d &lo, __m256d &hi)
{
    const __m256i v = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(p)));
    lo = _mm256_cvtepi32_pd(_mm256_castsi256_si128(v));
    hi = _mm256_cvtepi32_pd(_mm256_extracti128_si256(v, 1));
}

TOVREL_AVX2 inline __m256 bytesToFloats(const uint8_t *p)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(p))));
}

// Eight sums in single precision to eight bytes by toByte's rule.
TOVREL_AVX2 inline __m256i toBytes8(__m256 f)
{
    f = _mm256_min_ps(_mm256_max_ps(f, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
    return _mm256_cvtps_epi32(f);
}

// The bytes of output pixel i of eight rows, lanes[ch][r] for channel ch of row r.
TOVREL_AVX2 inline void storePixel(uint8_t *const *out, int32_t i, const int32_t (*lanes)[8])
{
    for (int r = 0; r < 8; ++r) {
        uint8_t *o = out[r] + size_t(i) * 3;
        o[0] = uint8_t(lanes[0][r]);
        o[1] = uint8_t(lanes[1][r]);
        o[2] = uint8_t(lanes[2][r]);
    }
}

TOVREL_AVX2 inline void addInFloat(__m256 *sums, const uint8_t *t, const Contribution &c)
{
    const uint8_t *p = t + size_t(c.sourceIndex) * 24;
    const __m256 w = _mm256_set1_ps(float(c.weight));
    sums[0] = _mm256_fmadd_ps(bytesToFloats(p), w, sums[0]);
    sums[1] = _mm256_fmadd_ps(bytesToFloats(p + 8), w, sums[1]);
    sums[2] = _mm256_fmadd_ps(bytesToFloats(p + 16), w, sums[2]);
}

// Output pixels i and j (none when j is -1) of eight rows (transposed in t) whose sums are
// exact in double (sumsExactInDouble): a fused multiply-add in single precision per
// contribution, the two lists side by side as far as both go so that six sums hide each
// other's latency.
TOVREL_AVX2 void pixelPairInFloat(const uint8_t *t, const ContributionLists &lists, int32_t i, int32_t j,
                                  uint8_t *const *out)
{
    __m256 s[6];
    for (__m256 &v : s)
        v = _mm256_setzero_ps();
    const Contribution *items = lists.items.data();
    const Contribution *c0 = items + lists.start[size_t(i)], *e0 = items + lists.start[size_t(i) + 1];
    const Contribution *c1 = e0, *e1 = e0;
    if (j >= 0) {
        c1 = items + lists.start[size_t(j)];
        e1 = items + lists.start[size_t(j) + 1];
    }
    for (; c0 != e0 && c1 != e1; ++c0, ++c1) {
        addInFloat(s, t, *c0);
        addInFloat(s + 3, t, *c1);
    }
    for (; c0 != e0; ++c0)
        addInFloat(s, t, *c0);
    for (; c1 != e1; ++c1)
        addInFloat(s + 3, t, *c1);
    alignas(32) int32_t lanes[6][8];
    for (int k = 0; k < 6; ++k)
        _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[k]), toBytes8(s[k]));
    storePixel(out, i, lanes);
    if (j >= 0)
        storePixel(out, j, lanes + 3);
}

// The outputs that are exact in float, two at a time.
TOVREL_AVX2 void pixelsInFloat(const uint8_t *t, const ContributionLists &lists, uint8_t *const *out)
{
    const std::vector<int32_t> &order = lists.inFloat;
    for (size_t k = 0; k < order.size(); k += 2)
        pixelPairInFloat(t, lists, order[k], k + 1 < order.size() ? order[k + 1] : -1, out);
}

// Output pixel i of eight rows in double precision, rounded to single after each step.
TOVREL_AVX2 void pixelInDouble(const uint8_t *t, const ContributionLists &lists, int32_t i,
                               uint8_t *const *out)
{
    __m256d s[6];
    for (__m256d &v : s)
        v = _mm256_setzero_pd();
    const Contribution *c = lists.items.data() + lists.start[size_t(i)];
    const Contribution *end = lists.items.data() + lists.start[size_t(i) + 1];
    for (; c != end; ++c) {
        const uint8_t *p = t + size_t(c->sourceIndex) * 24;
        const __m256d w = _mm256_set1_pd(c->weight);
        for (int ch = 0; ch < 3; ++ch) {
            __m256d lo, hi;
            bytesToDoubles(p + ch * 8, lo, hi);
            s[2 * ch] = step(s[2 * ch], lo, w);
            s[2 * ch + 1] = step(s[2 * ch + 1], hi, w);
        }
    }
    alignas(32) int32_t lanes[3][8];
    for (int ch = 0; ch < 3; ++ch)
        _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[ch]), toBytes8(s[2 * ch], s[2 * ch + 1]));
    storePixel(out, i, lanes);
}

// Eight source rows at once, one row per lane; t is 8 x the row's bytes of scratch.
TOVREL_AVX2 void horizontalRows8(const uint8_t *const *in, uint8_t *const *out,
                                 const ContributionLists &lists, int32_t sw, uint8_t *t)
{
    transpose8(in, size_t(sw) * 3, t);
    pixelsInFloat(t, lists, out);
    for (const int32_t i : lists.inDouble)
        pixelInDouble(t, lists, i, out);
}

// Bytes [from, n) of a destination row, 32 at a time; returns where it stopped, the rest
// being left to the scalar loop.
TOVREL_AVX2 size_t verticalBytesAvx2(const uint8_t *const *rows, uint8_t *out, const Contribution *first,
                                     const Contribution *end, size_t from, size_t n)
{
    size_t b = from;
    for (; b + 32 <= n; b += 32) {
        __m256d s[8];
        for (__m256d &v : s)
            v = _mm256_setzero_pd();
        for (const Contribution *c = first; c != end; ++c) {
            const uint8_t *p = rows[c->sourceIndex] + b;
            const __m256d w = _mm256_set1_pd(c->weight);
            for (int q = 0; q < 4; ++q) {
                __m256d lo, hi;
                bytesToDoubles(p + q * 8, lo, hi);
                s[2 * q] = step(s[2 * q], lo, w);
                s[2 * q + 1] = step(s[2 * q + 1], hi, w);
            }
        }
        const __m256i n0 = toBytes8(s[0], s[1]), n1 = toBytes8(s[2], s[3]);
        const __m256i n2 = toBytes8(s[4], s[5]), n3 = toBytes8(s[6], s[7]);
        // packs work within 128-bit halves; the permute puts the bytes back in order.
        const __m256i w01 = _mm256_packus_epi32(n0, n1), w23 = _mm256_packus_epi32(n2, n3);
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(w01, w23),
                                                          _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + b), bytes);
    }
    return b;
}

// verticalBytesAvx2 for a list whose sums are exact in double (sumsExactInDouble): a fused
// multiply-add in single precision per contribution, 64 bytes at a time.
TOVREL_AVX2 size_t verticalBytesInFloat(const uint8_t *const *rows, uint8_t *out, const Contribution *first,
                                        const Contribution *end, size_t n)
{
    size_t b = 0;
    for (; b + 64 <= n; b += 64) {
        __m256 s[8];
        for (__m256 &v : s)
            v = _mm256_setzero_ps();
        for (const Contribution *c = first; c != end; ++c) {
            const uint8_t *p = rows[c->sourceIndex] + b;
            const __m256 w = _mm256_set1_ps(float(c->weight));
            for (int q = 0; q < 8; ++q)
                s[q] = _mm256_fmadd_ps(bytesToFloats(p + q * 8), w, s[q]);
        }
        for (int h = 0; h < 2; ++h) {
            const __m256i n0 = toBytes8(s[4 * h]), n1 = toBytes8(s[4 * h + 1]);
            const __m256i n2 = toBytes8(s[4 * h + 2]), n3 = toBytes8(s[4 * h + 3]);
            const __m256i w01 = _mm256_packus_epi32(n0, n1), w23 = _mm256_packus_epi32(n2, n3);
            const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(w01, w23),
                                                              _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + b + 32 * size_t(h)), bytes);
        }
    }
    return b;
}

// GCC 12's AVX-512 conversion intrinsics pass an undefined vector as the unused merge
// source, which -Wmaybe-uninitialized reports in its own header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define TOVREL_AVX512 __attribute__((target("avx512f,avx512vl,avx2,fma")))

TOVREL_AVX512 inline __m512d step512(__m512d sum, const uint8_t *p, __m512d weight)
{
    const __m512d bytes =
        _mm512_cvtepi32_pd(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(p))));
    return _mm512_cvtps_pd(_mm512_cvtpd_ps(_mm512_fmadd_pd(bytes, weight, sum)));
}

// One contribution to the three channel sums of one output pixel, eight rows in the lanes.
TOVREL_AVX512 inline void addContribution512(__m512d *sums, const uint8_t *t, const Contribution &c)
{
    const uint8_t *p = t + size_t(c.sourceIndex) * 24;
    const __m512d w = _mm512_set1_pd(c.weight);
    sums[0] = step512(sums[0], p, w);
    sums[1] = step512(sums[1], p + 8, w);
    sums[2] = step512(sums[2], p + 16, w);
}

TOVREL_AVX512 inline __m256i toBytes8(__m512d sum)
{
    __m256 f = _mm512_cvtpd_ps(sum);
    f = _mm256_min_ps(_mm256_max_ps(f, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
    return _mm256_cvtps_epi32(f);
}

// horizontalRows8 with the eight lanes of a row block in one register, two output pixels at
// a time so that six independent sums hide the latency of each step.
TOVREL_AVX512 void horizontalRows8Avx512(const uint8_t *const *in, uint8_t *const *out,
                                         const ContributionLists &lists, int32_t sw, uint8_t *t)
{
    transpose8(in, size_t(sw) * 3, t);
    pixelsInFloat(t, lists, out);
    alignas(32) int32_t lanes[6][8];
    const Contribution *items = lists.items.data();
    const std::vector<int32_t> &order = lists.inDouble;
    for (size_t k = 0; k < order.size(); k += 2) {
        const int32_t pixels = k + 1 < order.size() ? 2 : 1;
        const int32_t i = order[k], j = pixels == 2 ? order[k + 1] : i;
        __m512d s[6];
        for (__m512d &v : s)
            v = _mm512_setzero_pd();
        // The two lists run side by side as far as both go, then each finishes alone; every
        // sum still takes its own contributions in order.
        const Contribution *c0 = items + lists.start[size_t(i)];
        const Contribution *e0 = items + lists.start[size_t(i) + 1];
        const Contribution *c1 = pixels == 2 ? items + lists.start[size_t(j)] : e0;
        const Contribution *e1 = pixels == 2 ? items + lists.start[size_t(j) + 1] : e0;
        for (; c0 != e0 && c1 != e1; ++c0, ++c1) {
            addContribution512(s, t, *c0);
            addContribution512(s + 3, t, *c1);
        }
        for (; c0 != e0; ++c0)
            addContribution512(s, t, *c0);
        for (; c1 != e1; ++c1)
            addContribution512(s + 3, t, *c1);
        for (int32_t n = 0; n < pixels; ++n)
            for (int ch = 0; ch < 3; ++ch)
                _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[3 * n + ch]), toBytes8(s[3 * n + ch]));
        storePixel(out, i, lanes);
        if (pixels == 2)
            storePixel(out, j, lanes + 3);
    }
}

#pragma GCC diagnostic pop

ResampleVector cpuVector()
{
    static const ResampleVector v = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                                            __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")
                                        ? ResampleVector::Avx512
                                    : __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")
                                        ? ResampleVector::Avx2
                                        : ResampleVector::None;
    return v;
}
#else
ResampleVector cpuVector()
{
    return ResampleVector::None;
}
#endif

std::atomic<ResampleVector> vectorLimit{ResampleVector::Avx512};

ResampleVector vectorInUse()
{
    return std::min(vectorLimit.load(), cpuVector());
}
std::atomic<int> threadSetting{0};

int threadCount()
{
    int n = threadSetting.load();
    if (n < 1)
        n = int(std::thread::hardware_concurrency());
    return std::clamp(n, 1, 8);
}

// Runs body(first, last) over [0, count) cut into up to `threads` pieces whose bounds are
// multiples of grain; the caller's thread takes the first piece. An exception in any piece
// is rethrown here after all have ended.
template <typename Body> void forPieces(int32_t count, int32_t grain, int threads, const Body &body)
{
    const int32_t units = (count + grain - 1) / grain;
    const int32_t pieces = std::max<int32_t>(1, std::min<int32_t>(threads, units));
    std::vector<std::thread> helpers;
    std::vector<std::exception_ptr> errors(static_cast<size_t>(pieces));
    auto run = [&](int32_t k) {
        const auto bound = [&](int32_t m) {
            return int32_t(std::min<int64_t>(count, int64_t(units) * m / pieces * grain));
        };
        const int32_t first = bound(k), last = bound(k + 1);
        try {
            body(first, last);
        } catch (...) {
            errors[size_t(k)] = std::current_exception();
        }
    };
    for (int32_t k = 1; k < pieces; ++k) {
        try {
            helpers.emplace_back(run, k);
        } catch (const std::system_error &) {
            run(k); // no thread to be had: do the piece here
        }
    }
    run(0);
    for (std::thread &t : helpers)
        t.join();
    for (const std::exception_ptr &e : errors)
        if (e)
            std::rethrow_exception(e);
}

// The lowest and highest index a range of contribution lists reads.
std::pair<int32_t, int32_t> readRange(const ContributionLists &lists, int32_t first, int32_t last)
{
    int32_t lo = INT32_MAX, hi = -1;
    for (size_t k = lists.start[size_t(first)]; k < lists.start[size_t(last)]; ++k) {
        lo = std::min(lo, lists.items[k].sourceIndex);
        hi = std::max(hi, lists.items[k].sourceIndex);
    }
    return {lo, hi};
}

// The intermediate picture is made in bands: destination rows [d0, d1) read intermediate
// rows [lo, end), of which [make, end) are made for the band and the rest kept from the
// band before.
struct Band {
    int32_t d0, d1, lo, make, end;
};

std::vector<Band> planBands(const ContributionLists &down, int32_t dh)
{
    constexpr int32_t BandRows = 64;
    std::vector<Band> bands;
    int32_t heldFirst = 0, heldEnd = 0;
    for (int32_t d0 = 0; d0 < dh; d0 += BandRows) {
        const int32_t d1 = std::min(dh, d0 + BandRows);
        const auto [lo, hi] = readRange(down, d0, d1);
        Band band{d0, d1, 0, 0, 0}; // no weights at all: these rows come out black
        if (lo <= hi) {
            band.lo = band.make = lo;
            band.end = hi + 1;
            if (lo >= heldFirst && lo < heldEnd) {
                band.make = heldEnd;
                band.end = std::max(band.end, heldEnd);
            }
        }
        heldFirst = band.lo;
        heldEnd = band.end;
        bands.push_back(band);
    }
    return bands;
}

// A whole bitmap as a source that has all its rows from the start.
class WholeSource final : public StreamedSource
{
public:
    explicit WholeSource(const Bitmap &bitmap) : m_bitmap(bitmap) {}
    int32_t width() const override { return m_bitmap.width(); }
    int32_t height() const override { return m_bitmap.height(); }
    bool waitForRows(int32_t, int32_t) override { return true; }
    const uint8_t *row(int32_t y) const override { return m_bitmap.row(y); }
    void doneWith(int32_t) override {}

private:
    const Bitmap &m_bitmap;
};

void resample(StreamedSource &src, Bitmap &out, const ContributionLists &across,
              const ContributionLists &down)
{
    const int32_t sw = src.width(), dw = out.width(), dh = out.height();
    const size_t rowBytes = size_t(dw) * 3;
    const ptrdiff_t stride = Bitmap::strideFor(dw);
    const ResampleVector vector = vectorInUse();
    const bool simd = vector != ResampleVector::None;

    std::vector<uint8_t> rowsHeld; // the band's intermediate rows, from its row lo on
    int32_t heldFirst = 0;
    std::vector<const uint8_t *> rows(size_t(src.height()), nullptr);

    for (const Band &b : planBands(down, dh)) {
        if (b.make > b.lo)
            std::memmove(rowsHeld.data(), rowsHeld.data() + size_t(b.lo - heldFirst) * size_t(stride),
                         size_t(b.make - b.lo) * size_t(stride));
        if (rowsHeld.size() < size_t(b.end - b.lo) * size_t(stride))
            rowsHeld.resize(size_t(b.end - b.lo) * size_t(stride));
        heldFirst = b.lo;
        auto bandRow = [&](int32_t y) { return rowsHeld.data() + size_t(y - b.lo) * size_t(stride); };
        for (int32_t y = b.lo; y < b.end; ++y)
            rows[size_t(y)] = bandRow(y);

        int threads = threadCount();
        if (b.make < b.end) {
            // While the source is still being filled, its filler keeps a core.
            if (!src.waitForRows(b.make, b.end))
                threads = std::max(1, threads - 1);
            forPieces(b.end - b.make, 8, threads, [&](int32_t first, int32_t last) {
                int32_t y = b.make + first;
#ifdef TOVREL_RESAMPLE_AVX2
                if (simd && last - first >= 8) {
                    std::vector<uint8_t> t(size_t(sw) * 24);
                    for (; y + 8 <= b.make + last; y += 8) {
                        const uint8_t *in[8];
                        uint8_t *o[8];
                        for (int r = 0; r < 8; ++r) {
                            in[r] = src.row(y + r);
                            o[r] = bandRow(y + r);
                        }
                        if (vector == ResampleVector::Avx512)
                            horizontalRows8Avx512(in, o, across, sw, t.data());
                        else
                            horizontalRows8(in, o, across, sw, t.data());
                    }
                }
#endif
                for (; y < b.make + last; ++y)
                    horizontalRow(src.row(y), bandRow(y), across, dw);
            });
            src.doneWith(b.end);
        }

        forPieces(b.d1 - b.d0, 1, threads, [&](int32_t first, int32_t last) {
            std::vector<float> sums(rowBytes);
            for (int32_t i = b.d0 + first; i < b.d0 + last; ++i) {
                const Contribution *c = down.items.data() + down.start[size_t(i)];
                const Contribution *end = down.items.data() + down.start[size_t(i) + 1];
                size_t done = 0;
#ifdef TOVREL_RESAMPLE_AVX2
                if (simd && down.exactInFloat[size_t(i)])
                    done = verticalBytesInFloat(rows.data(), out.row(i), c, end, rowBytes);
                if (simd)
                    done = verticalBytesAvx2(rows.data(), out.row(i), c, end, done, rowBytes);
#endif
                verticalBytes(rows.data(), out.row(i), c, end, done, rowBytes, sums.data());
            }
        });
    }
}

// Both contribution lists of a resize, made before anything changes. The kernels can be
// slow to evaluate (Lanczos3's sines): both lists are made at once.
std::pair<ContributionLists, ContributionLists> listsFor(int32_t sw, int32_t sh, int32_t dw, int32_t dh,
                                                         Kernel kernel, float support)
{
    const float xs = scaleFor(dw, sw);
    const float ys = scaleFor(dh, sh);
    auto makeDown = [&] { return buildLists(dh, sh, ys, kernel, support); };
    std::future<ContributionLists> pending;
    if (threadCount() > 1) {
        try {
            pending = std::async(std::launch::async, makeDown);
        } catch (const std::system_error &) {
        }
    }
    ContributionLists across = buildLists(dw, sw, xs, kernel, support);
    ContributionLists down = pending.valid() ? pending.get() : makeDown();
    return {std::move(across), std::move(down)};
}

Bitmap resampled(StreamedSource &src, int32_t width, int32_t height, Kernel kernel, float support)
{
    if (src.width() < 1 || src.height() < 1)
        throw ImagingError("Source bitmap too small");
    // A zero scale would reach a division; refuse before anything changes.
    if (width < 1 || height < 1)
        throw ImagingError("Destination bitmap too small");
    const auto [across, down] = listsFor(src.width(), src.height(), width, height, kernel, support);
    Bitmap out(width, height, 0);
    resample(src, out, across, down);
    return out;
}

const FilterEntry &filterAt(int filterIndex)
{
    if (filterIndex < 0 || filterIndex >= FilterCount)
        throw ImagingError("Invalid filter index " + std::to_string(filterIndex));
    return FilterTable[filterIndex];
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

void setResampleVectorLimit(ResampleVector widest)
{
    vectorLimit = widest;
}

ResampleVector resampleVector()
{
    return vectorInUse();
}

void setResampleThreads(int threads)
{
    threadSetting = threads;
}

void ResampleBitmap(const Bitmap &src, Bitmap &dst, Kernel kernel, float support)
{
    // Everything is computed before dst is touched, so a failure leaves it as it was.
    WholeSource whole(src);
    dst = resampled(whole, dst.width(), dst.height(), kernel, support);
}

void ResampleBitmap(Bitmap &src, Bitmap &dst, Kernel kernel, float support)
{
    ResampleBitmap(static_cast<const Bitmap &>(src), dst, kernel, support);
}

void ResampleWithFilter(const Bitmap &src, Bitmap &dst, int filterIndex)
{
    const FilterEntry &filter = filterAt(filterIndex);
    ResampleBitmap(src, dst, filter.kernel, filter.support);
}

void ResampleWithFilter(Bitmap &src, Bitmap &dst, int filterIndex)
{
    ResampleWithFilter(static_cast<const Bitmap &>(src), dst, filterIndex);
}

Bitmap ResampleWithFilter(StreamedSource &src, int32_t width, int32_t height, int filterIndex)
{
    const FilterEntry &filter = filterAt(filterIndex);
    return resampled(src, width, height, filter.kernel, filter.support);
}

int32_t StreamedRowsHeld(int32_t srcHeight, int32_t dstHeight, int filterIndex)
{
    const FilterEntry &filter = filterAt(filterIndex);
    if (srcHeight < 1 || dstHeight < 1)
        return 0;
    const ContributionLists down =
        buildLists(dstHeight, srcHeight, scaleFor(dstHeight, srcHeight), filter.kernel, filter.support);
    int32_t held = 0, readTo = 0;
    for (const Band &b : planBands(down, dstHeight)) {
        if (b.make >= b.end)
            continue;
        if (b.make < readTo)
            return 0;
        held = std::max(held, b.end - b.make);
        readTo = b.end;
    }
    return held;
}

} // namespace tovrel
