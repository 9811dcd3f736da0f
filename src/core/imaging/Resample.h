#pragma once

#include "imaging/Bitmap.h"

#include <cstdint>
#include <functional>

namespace tovrel
{

// A reconstruction filter: its value at x (in source pixels), rounded to single precision.
using Kernel = float (*)(float x);

struct FilterEntry {
    const char *name;
    Kernel kernel;
    float support; // radius beyond which the kernel is 0
};

float BoxKernel(float x);
float TriangleKernel(float x);
float HermiteKernel(float x);
float BellKernel(float x);
float BSplineKernel(float x);
float Lanczos3Kernel(float x);
float MitchellKernel(float x);

inline constexpr int FilterCount = 7;
// Box, Triangle, Hermite, Bell, B-Spline, Lanczos3, Mitchell: the index is the filter index.
extern const FilterEntry FilterTable[FilterCount];

// Scales src to dst's size (dst's width and height are set by the caller and its pixels are
// all overwritten). Throws ImagingError("Source bitmap too small") for an empty source and
// ImagingError("Destination bitmap too small") for an empty destination, leaving dst as it was.
// src is taken by non-const reference as the resampler may convert it to 24 bits in place;
// here bitmaps are always 24-bit, so it is only read.
void ResampleBitmap(Bitmap &src, Bitmap &dst, Kernel kernel, float support);

// ResampleBitmap with a row of FilterTable; an index outside 0..6 throws ImagingError.
void ResampleWithFilter(Bitmap &src, Bitmap &dst, int filterIndex);
void ResampleWithFilter(const Bitmap &src, Bitmap &dst, int filterIndex);
void ResampleBitmap(const Bitmap &src, Bitmap &dst, Kernel kernel, float support);

// A source picture that arrives from the top (a decoder on another thread) and need not be
// held whole: the resampler reads it from the top a few rows at a time, and says which rows
// it no longer reads.
class StreamedSource
{
public:
    virtual ~StreamedSource() = default;
    // Final from the start.
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    // Returns once rows [first, end) can be read through row(): true when the whole source
    // has arrived (every row from `first` on can then be read), false while its filler still
    // needs a core. Rows below `first` are no longer read. `first` and `end` rise from call
    // to call. It may throw to abandon the resize.
    virtual bool waitForRows(int32_t first, int32_t end) = 0;
    virtual const uint8_t *row(int32_t y) const = 0;
    // The rows below `end` are no longer read: their room may be filled again.
    virtual void doneWith(int32_t end) = 0;
};
// Told on the resampling thread, as the result is made from the top, how many of its rows
// are final.
using RowsMade = std::function<void(const Bitmap &result, int32_t rows)>;
// The source resampled to width x height: the bytes of the whole source resampled. Throws
// as ResampleBitmap does, or what rowsMade throws.
Bitmap ResampleWithFilter(StreamedSource &src, int32_t width, int32_t height, int filterIndex,
                          const RowsMade &rowsMade = {});

// A streamed source is read in order, each row once and at most this many rows at a time:
// a window of that many rows will do, more lets its filler run ahead.
constexpr int32_t StreamedRowsAtOnce = 32;

// Process-wide knobs of the passes; every setting gives the same bytes. The widest vector
// path the processor has is used, up to the limit set here. Threads default to the
// processor count (at most 8).
enum class ResampleVector { None, Avx2, Avx512 };
void setResampleVectorLimit(ResampleVector widest);
ResampleVector resampleVector(); // the path now in use: the processor's widest within the limit
void setResampleThreads(int threads);

} // namespace tovrel
