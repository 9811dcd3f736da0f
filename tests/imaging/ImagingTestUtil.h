/*
 * Helpers shared by the imaging tests: whole files read and written as byte vectors, a scratch
 * folder that lives as long as its object, and seeded generators of test bitmaps (a noisy
 * gradient, pure noise, one solid colour). Every generator fills a bitmap through row(y) at three
 * bytes per pixel in blue, green, red order. samePixels and pixel read the bytes back in that same
 * layout, and they ignore any padding past width * 3 in a row. Fixed seeds make each run see the
 * same pixels.
 */
#pragma once

#include "imaging/Bitmap.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace testutil
{

inline std::vector<uint8_t> readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the stream in binary mode to its end; a file that does not open yields an empty
    // vector, not an error.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path &path, const std::vector<uint8_t> &bytes)
{
    // trunc drops earlier content, so a shorter write never leaves old bytes at the end of the
    // file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// A scratch folder removed with the object.
struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        std::random_device rd;
        // A random number in the name keeps one scratch folder apart from another;
        // create_directories throws if the folder cannot be made.
        path = std::filesystem::temp_directory_path() / ("tovrel-imaging-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempDir()
    {
        std::error_code ec;
        // Owner rights are given back first so a test that took them away from the folder does not
        // stop remove_all; the error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string &name) const { return (path / name).string(); }
};

// Smooth gradients with a little noise: compresses like a photograph.
inline tovrel::Bitmap gradient(int32_t w, int32_t h, unsigned seed = 5)
{
    std::mt19937 rng(seed);
    tovrel::Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t *p = b.row(y) + x * 3;
            // The first byte (blue) rises across the width and the second (green) down the height,
            // both from 0 to 255; max(1, ...) avoids a division by zero for a one-pixel side. For
            // w = 61, x = 30 gives 30 * 255 / 60 = 127.
            p[0] = uint8_t(x * 255 / std::max(1, w - 1));
            p[1] = uint8_t(y * 255 / std::max(1, h - 1));
            // The third byte (red) ramps 0..252 every 64 steps of x + y, plus a seeded random
            // 0..3; for x + y = 70 it is 24..27.
            p[2] = uint8_t(((x + y) & 0x3F) * 4 + (rng() & 3));
        }
    return b;
}

// Every byte drawn at random: no two neighbours alike, so a slipped row or lane shows.
inline tovrel::Bitmap noise(int32_t w, int32_t h, unsigned seed)
{
    std::mt19937 rng(seed);
    tovrel::Bitmap b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w * 3; ++x)
            b.row(y)[x] = uint8_t(rng());
    return b;
}

// The same size and the same pixel bytes (the row padding aside).
inline bool samePixels(const tovrel::Bitmap &a, const tovrel::Bitmap &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int32_t y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), size_t(a.width()) * 3) != 0)
            return false;
    return true;
}

inline tovrel::Bitmap solid(int32_t w, int32_t h, uint8_t r, uint8_t g, uint8_t b)
{
    tovrel::Bitmap out(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // Blue goes first, the layout that pixel() and the other helpers read back.
            out.row(y)[x * 3] = b;
            out.row(y)[x * 3 + 1] = g;
            out.row(y)[x * 3 + 2] = r;
        }
    return out;
}

// 0xRRGGBB of a pixel
inline uint32_t pixel(const tovrel::Bitmap &b, int32_t x, int32_t y)
{
    const uint8_t *p = b.row(y) + x * 3;
    // The third byte is red and goes into the top eight bits; bytes {10, 10, 250} give 0xFA0A0A.
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

} // namespace testutil
