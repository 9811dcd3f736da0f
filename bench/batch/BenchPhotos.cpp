/*
 * Synthesizes photo-like pictures, encodes them as JPEG into a folder only when a file of the
 * expected name is missing or empty, and builds a watermark picture. photo() paints one
 * three-bytes-per-pixel Bitmap in three passes: a tinted vertical gradient with a faint wave,
 * forty feathered discs blended over it, then an interpolated texture grid plus per-channel noise.
 * Every value comes from the seed, so within one build a given index and size give the same pixels
 * each time, which lets a cached file stand for a fresh one.
 */
#include "BenchPhotos.h"

#include "imaging/Bitmap.h"
#include "imaging/JpegEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace tovrel::bench
{
namespace
{

uint8_t clampByte(double v)
{
    // Clamping before the cast keeps out-of-range values from wrapping; the cast truncates, so
    // 254.9 becomes 254.
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

Bitmap photo(int32_t width, int32_t height, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The first pass writes every byte, so the bitmap need not start filled.
    Bitmap bitmap(width, height, Bitmap::Unfilled{});
    // A sky-to-ground gradient whose colours vary from photo to photo.
    const double top[3] = {120 + 100 * unit(random), 90 + 80 * unit(random), 40 + 60 * unit(random)};
    const double bottom[3] = {30 + 60 * unit(random), 60 + 80 * unit(random), 40 + 90 * unit(random)};
    for (int32_t y = 0; y < height; ++y) {
        uint8_t *row = bitmap.row(y);
        const double t = static_cast<double>(y) / height;
        for (int32_t x = 0; x < width; ++x) {
            // s, at most 0.15 either way, brightens or darkens the gradient by up to 15 percent in
            // slow waves; the seed shifts their phase.
            const double s = 0.15 * std::sin(x * 0.002 + seed) * std::cos(y * 0.003);
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = clampByte((top[c] * (1 - t) + bottom[c] * t) * (1 + s));
        }
    }
    // Soft-edged shapes: the smooth areas and edges of a scene.
    const double scale = std::min(width, height) / 3000.0;
    // scale sizes the shapes against a 3000-pixel short side: at 4000x3000 radii run 40 to 540
    // pixels, at 1500x1000 a third of that.
    for (int shape = 0; shape < 40; ++shape) {
        const double cx = unit(random) * width, cy = unit(random) * height;
        const double r = (40 + 500 * unit(random)) * scale;
        // The edge fades over a fifth of the radius but at least 2 pixels, so small discs still
        // get a soft edge.
        const double feather = std::max(2.0, r * 0.2);
        const double colour[3] = {255 * unit(random), 255 * unit(random), 255 * unit(random)};
        const double opacity = 0.4 + 0.5 * unit(random);
        // The box is clipped to the picture, so a disc near an edge draws only its visible part.
        const int32_t y0 = std::max<int32_t>(0, static_cast<int32_t>(cy - r)),
                      y1 = std::min<int32_t>(height, static_cast<int32_t>(cy + r) + 1);
        const int32_t x0 = std::max<int32_t>(0, static_cast<int32_t>(cx - r)),
                      x1 = std::min<int32_t>(width, static_cast<int32_t>(cx + r) + 1);
        for (int32_t y = y0; y < y1; ++y) {
            uint8_t *row = bitmap.row(y);
            for (int32_t x = x0; x < x1; ++x) {
                const double d = std::hypot(x - cx, y - cy);
                // a is full opacity out to r - feather and falls linearly to 0 at r; e.g. r 100,
                // feather 20: at distance 90 a is half the opacity.
                const double a = opacity * std::clamp((r - d) / feather, 0.0, 1.0);
                if (a <= 0)
                    continue;
                for (int c = 0; c < 3; ++c)
                    row[3 * x + c] = clampByte(row[3 * x + c] * (1 - a) + colour[c] * a);
            }
        }
    }
    // Texture a few pixels across (foliage, fabric, gravel), which survives a resize to a
    // quarter, and sensor noise on top: what makes a photograph's JPEG as large as it is.
    constexpr int32_t cell = 5;
    // One value every 5 pixels plus two more each way, so g0[1] and the row g1 exist even for the
    // last pixels.
    const int32_t gridWidth = width / cell + 2;
    std::vector<float> grid(static_cast<std::size_t>(gridWidth) * (height / cell + 2));
    std::uniform_real_distribution<float> texture(-28.0f, 28.0f);
    for (float &g : grid)
        g = texture(random);
    // A separate 32-bit xorshift stream from the same seed supplies three noise values per pixel
    // without drawing from random.
    std::uint32_t state = seed * 2654435761u + 1;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t *row = bitmap.row(y);
        const int32_t gy = y / cell;
        const float fy = static_cast<float>(y % cell) / cell;
        for (int32_t x = 0; x < width; ++x) {
            const int32_t gx = x / cell;
            const float fx = static_cast<float>(x % cell) / cell;
            const float *g0 = &grid[static_cast<std::size_t>(gy) * gridWidth + gx];
            const float *g1 = g0 + gridWidth;
            // Bilinear blend of the four surrounding grid values; at fx = fy = 0 it is exactly
            // g0[0].
            const float t = (g0[0] * (1 - fx) + g0[1] * fx) * (1 - fy) + (g1[0] * (1 - fx) + g1[1] * fx) * fy;
            for (int c = 0; c < 3; ++c) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                // state % 21 - 10 adds noise of -10 to +10 on top of the texture's -28 to +28.
                row[3 * x + c] = clampByte(row[3 * x + c] + t + static_cast<int>(state % 21) - 10);
            }
        }
    }
    return bitmap;
}

} // namespace

std::vector<std::string> ensurePhotos(const std::string &folder, int count, int32_t width, int32_t height)
{
    fs::create_directories(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        char name[64];
        // Size is in the name, so photos of another size are never reused for these; e.g. index 7
        // at 4000x3000 is photo-4000x3000-07.jpg.
        std::snprintf(name, sizeof name, "photo-%dx%d-%02d.jpg", width, height, i);
        const fs::path path = fs::path(folder) / name;
        paths.push_back(path.string());
        // An empty file counts as missing and is made again.
        if (fs::exists(path) && fs::file_size(path) > 0)
            continue;
        // Seed 1000 + i makes photo i the same each time it has to be made.
        const std::vector<uint8_t> jpeg = PictureToJPEG(Picture(photo(width, height, 1000u + i)), 92);
        // Written aside and renamed: an interrupted run must not leave half a photo to reuse.
        const fs::path partial = path.string() + ".part";
        {
            std::ofstream out(partial, std::ios::binary);
            out.write(reinterpret_cast<const char *>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
            if (!out)
                throw std::runtime_error("cannot write " + partial.string());
        }
        fs::rename(partial, path);
    }
    return paths;
}

Picture makeWatermark()
{
    Bitmap stamp(300, 100, 0);
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 300; ++x) {
            uint8_t *p = stamp.row(y) + 3 * x;
            // A 4-pixel frame on every side; the bar spans x 20 to 279 and y 30 to 69.
            const bool frame = x < 4 || x >= 296 || y < 4 || y >= 96;
            const bool bar = y >= 30 && y < 70 && x >= 20 && x < 280;
            // Blue, green, red; magenta is the transparent colour.
            p[0] = frame ? 255 : bar ? 200 : 255;
            p[1] = frame ? 255 : bar ? 40 : 0;
            p[2] = frame ? 255 : bar ? 20 : 255;
        }
    stamp.transparent = true;
    stamp.hasTransparentColor = true;
    // Matches the magenta background whichever way round red and blue are read, since both are
    // 255.
    stamp.transparentColor = 0xFF00FF;
    return Picture(std::move(stamp));
}

} // namespace tovrel::bench
