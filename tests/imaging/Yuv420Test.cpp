#include "imaging/Yuv420.h"

#include <avif/avif.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <tuple>

using namespace tovrel;

namespace
{

using Image = std::unique_ptr<avifImage, void (*)(avifImage *)>;

Image yuv420(const Bitmap &bitmap)
{
    Image image(
        avifImageCreate(uint32_t(bitmap.width()), uint32_t(bitmap.height()), 8, AVIF_PIXEL_FORMAT_YUV420),
        avifImageDestroy);
    image->yuvRange = AVIF_RANGE_FULL;
    image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_UNSPECIFIED;
    return image;
}

// The first plane and row where the two differ, empty when none does.
std::string firstDifference(const avifImage &a, const avifImage &b)
{
    for (int p = 0; p < 3; ++p) {
        const uint32_t width = p == 0 ? a.width : (a.width + 1) / 2,
                       height = p == 0 ? a.height : (a.height + 1) / 2;
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                if (a.yuvPlanes[p][y * a.yuvRowBytes[p] + x] != b.yuvPlanes[p][y * b.yuvRowBytes[p] + x])
                    return "plane " + std::to_string(p) + " at " + std::to_string(x) + ", " +
                           std::to_string(y);
    }
    return {};
}

} // namespace

// The AVIF encoder's conversion gives libavif's own planes, byte for byte, at every size (odd
// edges take the mean of what the block has) and for every kind of content: noise, which puts
// each block's sums near rounding edges, the extremes, and a run of every colour.
TEST(Yuv420, GivesLibavifsOwnPlanes)
{
    std::mt19937 random(11);
    const std::tuple<int32_t, int32_t, int> cases[] = {
        {1, 1, 0}, {2, 2, 0}, {3, 5, 0}, {64, 33, 0}, {257, 130, 0}, {31, 17, 1}, {4096, 64, 2}, {255, 3, 2}};
    for (const auto &[width, height, content] : cases) {
        Bitmap bitmap(width, height, Bitmap::Unfilled{});
        uint32_t colour = 0;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width * 3; ++x) {
                uint8_t &byte = bitmap.row(y)[x];
                if (content == 0)
                    byte = uint8_t(random());
                else if (content == 1)
                    byte = (random() & 1) ? 255 : 0;
                else
                    byte = uint8_t(colour >> (8 * (x % 3)));
                if (content == 2 && x % 3 == 2)
                    colour += 4099; // steps through the colours, across every channel
            }
        const Image reference = yuv420(bitmap), ours = yuv420(bitmap);
        avifRGBImage rgb;
        avifRGBImageSetDefaults(&rgb, reference.get());
        rgb.format = AVIF_RGB_FORMAT_BGR;
        rgb.depth = 8;
        rgb.pixels = bitmap.data();
        rgb.rowBytes = uint32_t(bitmap.stride());
        ASSERT_EQ(avifImageRGBToYUV(reference.get(), &rgb), AVIF_RESULT_OK);
        ASSERT_EQ(avifImageAllocatePlanes(ours.get(), AVIF_PLANES_YUV), AVIF_RESULT_OK);
        BitmapToYuv420(bitmap, ours->yuvPlanes, ours->yuvRowBytes);
        EXPECT_EQ(firstDifference(*reference, *ours), "") << width << " x " << height;
    }
}
