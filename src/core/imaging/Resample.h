#pragma once

#include "imaging/Bitmap.h"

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

// For a source still being filled from the top (a decoder running on another thread):
// waitForRows(n) is called, with rising n, before rows below n are first read and returns
// once rows 0..n-1 are final: true when the whole source is, false while its filler still
// needs a core. It may throw to abandon the resize, leaving dst as it was. The source's
// size must be final from the start. The bytes are those of a whole source.
using SourceRowsReady = std::function<bool(int32_t rows)>;
void ResampleBitmap(const Bitmap &src, Bitmap &dst, Kernel kernel, float support,
                    const SourceRowsReady &waitForRows);
void ResampleWithFilter(const Bitmap &src, Bitmap &dst, int filterIndex, const SourceRowsReady &waitForRows);

// Process-wide knobs of the passes; every setting gives the same bytes. The widest vector
// path the processor has is used, up to the limit set here. Threads default to the
// processor count (at most 8).
enum class ResampleVector { None, Avx2, Avx512 };
void setResampleVectorLimit(ResampleVector widest);
ResampleVector resampleVector(); // the path now in use: the processor's widest within the limit
void setResampleThreads(int threads);

} // namespace tovrel
