// Built with -ffp-contract=off: every product and sum below must be rounded as written, a
// fused multiply-add would change result bytes.
#include "imaging/Resample.h"

#include "imaging/ImagingError.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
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

// The lowest bit set in a nonzero single-precision value.
double lowestBit(double w)
{
    int exponent = 0;
    const auto significand = uint32_t(std::ldexp(std::frexp(std::fabs(w), &exponent), 24));
    return std::ldexp(1.0, exponent - 24 + std::countr_zero(significand));
}

// Whether every sum of a list is exact in double before its rounding to single precision.
// Each product byte x weight is a multiple of the weight's lowest set bit, and a sum rounded
// to single precision stays a multiple of the lowest such bit g of the list (rounding to
// single precision only drops bits below the value's own last place, a power of two above
// g). Every sum is at most 255 x the weights' magnitudes, grown by at most one part in 2^23
// for each rounding before it. Below 2^53 g, each is a multiple of g with at most 53 bits,
// exact in double. The rounding to double then changes nothing, and one fused multiply-add
// in single precision (a single rounding of the exact sum) gives the same value.
bool sumsExactInDouble(const Contribution *first, const Contribution *end)
{
    double magnitudes = 0, grid = HUGE_VAL;
    for (const Contribution *c = first; c != end; ++c) {
        magnitudes += std::fabs(c->weight);
        if (c->weight != 0)
            grid = std::min(grid, lowestBit(c->weight));
    }
    const double steps = double(end - first) + 1;
    return 255 * magnitudes * (1 + steps * 0x1p-23) < 0x1p53 * grid;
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

// Sixteen bytes as sixteen floats.
TOVREL_AVX2 inline void storeAsFloats(float *out, __m128i bytes)
{
    _mm256_storeu_ps(out, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes)));
    _mm256_storeu_ps(out + 8, _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_srli_si128(bytes, 8))));
}

// Eight rows of n bytes into t as floats, byte x of row r at t[x * 8 + r]. Each byte is
// widened once here rather than once for every list it appears in.
TOVREL_AVX2 void transpose8(const uint8_t *const *in, size_t n, float *t)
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
        float *o = t + x * 8;
        for (int q = 0; q < 4; ++q) {
            storeAsFloats(o + 32 * q, _mm_unpacklo_epi32(c[q], c[4 + q]));
            storeAsFloats(o + 32 * q + 16, _mm_unpackhi_epi32(c[q], c[4 + q]));
        }
    }
    for (; x < n; ++x)
        for (int r = 0; r < 8; ++r)
            t[x * 8 + r] = float(in[r][x]);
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

// The lists of N output pixels, to be walked side by side as far as all go and then each
// alone: every sum still takes its own contributions in order, and independent sums side by
// side hide the latency of each step. The pixels are order[first...], the last group of a
// list padded with its first pixel; count is how many are real.
template <int N> struct ListGroup {
    int32_t pixels[N];
    size_t count;
    const Contribution *at[N], *end[N];
    size_t common = SIZE_MAX;
    ListGroup(const ContributionLists &lists, const std::vector<int32_t> &order, size_t first)
        : count(std::min(order.size() - first, size_t(N)))
    {
        for (size_t n = 0; n < size_t(N); ++n) {
            pixels[n] = order[first + (n < count ? n : 0)];
            at[n] = lists.items.data() + lists.start[size_t(pixels[n])];
            end[n] = lists.items.data() + lists.start[size_t(pixels[n]) + 1];
            common = std::min(common, size_t(end[n] - at[n]));
        }
    }
};

TOVREL_AVX2 inline void addInFloat(__m256 *sums, const float *t, const Contribution &c)
{
    const float *p = t + size_t(c.sourceIndex) * 24;
    const __m256 w = _mm256_set1_ps(float(c.weight));
    for (int ch = 0; ch < 3; ++ch)
        sums[ch] = _mm256_fmadd_ps(_mm256_loadu_ps(p + 8 * ch), w, sums[ch]);
}

// The outputs whose sums are exact in double (sumsExactInDouble), four pixels of eight rows
// (transposed in t) at a time: a fused multiply-add in single precision per contribution.
TOVREL_AVX2 void pixelsInFloat(const float *t, const ContributionLists &lists, uint8_t *const *out)
{
    constexpr int N = 4;
    for (size_t k = 0; k < lists.inFloat.size(); k += N) {
        const ListGroup<N> g(lists, lists.inFloat, k);
        __m256 s[N][3];
        for (auto &pixel : s)
            for (__m256 &v : pixel)
                v = _mm256_setzero_ps();
        for (size_t j = 0; j < g.common; ++j)
            for (int n = 0; n < N; ++n)
                addInFloat(s[n], t, g.at[n][j]);
        for (int n = 0; n < N; ++n)
            for (const Contribution *c = g.at[n] + g.common; c != g.end[n]; ++c)
                addInFloat(s[n], t, *c);
        alignas(32) int32_t lanes[3][8];
        for (size_t n = 0; n < g.count; ++n) {
            for (int ch = 0; ch < 3; ++ch)
                _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[ch]), toBytes8(s[n][ch]));
            storePixel(out, g.pixels[n], lanes);
        }
    }
}

TOVREL_AVX2 inline void addInDouble(__m256d *sums, const float *t, const Contribution &c)
{
    const float *p = t + size_t(c.sourceIndex) * 24;
    const __m256d w = _mm256_set1_pd(c.weight);
    for (int h = 0; h < 6; ++h)
        sums[h] = step(sums[h], _mm256_cvtps_pd(_mm_loadu_ps(p + 4 * h)), w);
}

// The other outputs in double precision, rounded to single after each step, two pixels of
// eight rows at a time.
TOVREL_AVX2 void pixelsInDouble(const float *t, const ContributionLists &lists, uint8_t *const *out)
{
    constexpr int N = 2;
    for (size_t k = 0; k < lists.inDouble.size(); k += N) {
        const ListGroup<N> g(lists, lists.inDouble, k);
        __m256d s[N][6];
        for (auto &pixel : s)
            for (__m256d &v : pixel)
                v = _mm256_setzero_pd();
        for (size_t j = 0; j < g.common; ++j)
            for (int n = 0; n < N; ++n)
                addInDouble(s[n], t, g.at[n][j]);
        for (int n = 0; n < N; ++n)
            for (const Contribution *c = g.at[n] + g.common; c != g.end[n]; ++c)
                addInDouble(s[n], t, *c);
        alignas(32) int32_t lanes[3][8];
        for (size_t n = 0; n < g.count; ++n) {
            for (int ch = 0; ch < 3; ++ch)
                _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[ch]),
                                   toBytes8(s[n][2 * ch], s[n][2 * ch + 1]));
            storePixel(out, g.pixels[n], lanes);
        }
    }
}

// Eight source rows at once, one row per lane; t is 8 x the row's bytes of scratch.
TOVREL_AVX2 void horizontalRows8(const uint8_t *const *in, uint8_t *const *out,
                                 const ContributionLists &lists, int32_t sw, float *t)
{
    transpose8(in, size_t(sw) * 3, t);
    pixelsInFloat(t, lists, out);
    pixelsInDouble(t, lists, out);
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

TOVREL_AVX512 inline __m256i toBytes8(__m512d sum)
{
    __m256 f = _mm512_cvtpd_ps(sum);
    f = _mm256_min_ps(_mm256_max_ps(f, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
    return _mm256_cvtps_epi32(f);
}

TOVREL_AVX512 inline void addInDouble512(__m512d *sums, const float *t, const Contribution &c)
{
    const float *p = t + size_t(c.sourceIndex) * 24;
    const __m512d w = _mm512_set1_pd(c.weight);
    for (int ch = 0; ch < 3; ++ch) {
        const __m512d sum = _mm512_fmadd_pd(_mm512_cvtps_pd(_mm256_loadu_ps(p + 8 * ch)), w, sums[ch]);
        sums[ch] = _mm512_cvtps_pd(_mm512_cvtpd_ps(sum));
    }
}

// horizontalRows8 with the eight lanes of a row block in one register for the sums in double,
// four pixels at a time.
TOVREL_AVX512 void horizontalRows8Avx512(const uint8_t *const *in, uint8_t *const *out,
                                         const ContributionLists &lists, int32_t sw, float *t)
{
    transpose8(in, size_t(sw) * 3, t);
    pixelsInFloat(t, lists, out);
    constexpr int N = 4;
    for (size_t k = 0; k < lists.inDouble.size(); k += N) {
        const ListGroup<N> g(lists, lists.inDouble, k);
        __m512d s[N][3];
        for (auto &pixel : s)
            for (__m512d &v : pixel)
                v = _mm512_setzero_pd();
        for (size_t j = 0; j < g.common; ++j)
            for (int n = 0; n < N; ++n)
                addInDouble512(s[n], t, g.at[n][j]);
        for (int n = 0; n < N; ++n)
            for (const Contribution *c = g.at[n] + g.common; c != g.end[n]; ++c)
                addInDouble512(s[n], t, *c);
        alignas(32) int32_t lanes[3][8];
        for (size_t n = 0; n < g.count; ++n) {
            for (int ch = 0; ch < 3; ++ch)
                _mm256_store_si256(reinterpret_cast<__m256i *>(lanes[ch]), toBytes8(s[n][ch]));
            storePixel(out, g.pixels[n], lanes);
        }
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
              const ContributionLists &down, const RowsMade &rowsMade)
{
    const int32_t sw = src.width(), dw = out.width(), dh = out.height();
    const size_t rowBytes = size_t(dw) * 3;
    const ptrdiff_t stride = Bitmap::strideFor(dw);
    const ResampleVector vector = vectorInUse();
    const bool simd = vector != ResampleVector::None;

    std::vector<uint8_t> rowsHeld; // the band's intermediate rows, from its row lo on
    int32_t heldFirst = 0;
    std::vector<const uint8_t *> rows(size_t(src.height()), nullptr);

    // Source rows [from, to) into their rooms among the band's intermediate rows.
    uint8_t *bandStart = nullptr;
    int32_t bandFirst = 0;
    const auto bandRow = [&](int32_t y) { return bandStart + size_t(y - bandFirst) * size_t(stride); };
    const auto makeRows = [&](int32_t from, int32_t to, int threads) {
        forPieces(to - from, 8, threads, [&](int32_t first, int32_t last) {
            int32_t y = from + first;
#ifdef TOVREL_RESAMPLE_AVX2
            if (simd) {
                // Eight rows at a time; the lanes past the last row repeat it into spare room.
                const auto t = std::make_unique_for_overwrite<float[]>(size_t(sw) * 24);
                std::unique_ptr<uint8_t[]> spare;
                for (; y < from + last; y += 8) {
                    const int32_t count = std::min(8, from + last - y);
                    if (count < 8 && !spare)
                        spare = std::make_unique_for_overwrite<uint8_t[]>(rowBytes);
                    const uint8_t *in[8];
                    uint8_t *o[8];
                    for (int r = 0; r < 8; ++r) {
                        in[r] = src.row(y + std::min(r, count - 1));
                        o[r] = r < count ? bandRow(y + r) : spare.get();
                    }
                    if (vector == ResampleVector::Avx512)
                        horizontalRows8Avx512(in, o, across, sw, t.get());
                    else
                        horizontalRows8(in, o, across, sw, t.get());
                }
            }
#endif
            for (; y < from + last; ++y)
                horizontalRow(src.row(y), bandRow(y), across, dw);
        });
    };

    for (const Band &b : planBands(down, dh)) {
        if (b.make > b.lo)
            std::memmove(rowsHeld.data(), rowsHeld.data() + size_t(b.lo - heldFirst) * size_t(stride),
                         size_t(b.make - b.lo) * size_t(stride));
        if (rowsHeld.size() < size_t(b.end - b.lo) * size_t(stride))
            rowsHeld.resize(size_t(b.end - b.lo) * size_t(stride));
        heldFirst = b.lo;
        bandStart = rowsHeld.data();
        bandFirst = b.lo;
        for (int32_t y = b.lo; y < b.end; ++y)
            rows[size_t(y)] = bandRow(y);

        // The band's rows are made as they arrive, a few at a time, on one thread while the
        // source's filler keeps the other core; once it has arrived whole, the rest at once on
        // every thread. The tail left after the last row is decoded is then a few rows long.
        int threads = threadCount();
        for (int32_t y = b.make; y < b.end;) {
            const int32_t until = std::min(b.end, y + StreamedRowsAtOnce);
            const bool whole = src.waitForRows(y, until);
            threads = whole ? threadCount() : std::max(1, threadCount() - 1);
            const int32_t last = whole ? b.end : until;
            makeRows(y, last, threads);
            y = last;
        }
        if (b.make < b.end)
            src.doneWith(b.end);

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
        if (rowsMade)
            rowsMade(out, b.d1);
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

Bitmap resampled(StreamedSource &src, int32_t width, int32_t height, Kernel kernel, float support,
                 const RowsMade &rowsMade = {})
{
    if (src.width() < 1 || src.height() < 1)
        throw ImagingError("Source bitmap too small");
    // A zero scale would reach a division; refuse before anything changes.
    if (width < 1 || height < 1)
        throw ImagingError("Destination bitmap too small");
    const auto [across, down] = listsFor(src.width(), src.height(), width, height, kernel, support);
    Bitmap out(width, height, 0);
    resample(src, out, across, down, rowsMade);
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

Bitmap ResampleWithFilter(StreamedSource &src, int32_t width, int32_t height, int filterIndex,
                          const RowsMade &rowsMade)
{
    const FilterEntry &filter = filterAt(filterIndex);
    return resampled(src, width, height, filter.kernel, filter.support, rowsMade);
}

} // namespace tovrel
