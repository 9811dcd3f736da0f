/*
 * Exercises the picture modifications on pictures built in memory: resizing to a new width,
 * stamping a watermark in a corner, framing with a border cut from the quarters of a border
 * picture, and the bitmap quarter and mirror helpers. Pictures come from solid or gradient
 * bitmaps, from JPEG bytes through Picture::fromJpeg, or from Qt-encoded PNGs read back by the
 * project's own PNG decoder, so each operation meets several picture kinds. Pixels are read back
 * as 0xRRGGBB through pixel(). Calls that fail must throw ImagingError and leave the picture's
 * kind and saved bytes as they were.
 */
#include "imaging/PicMod.h"
#include "ImagingTestUtil.h"
#include "imaging/detail/Codecs.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

using namespace tovrel;
using namespace testutil;

namespace
{

// A PNG picture of one colour with one alpha value.
Picture pngOf(int w, int h, uint32_t argb)
{
    // Qt encodes the filled image and the project's decoder reads it back, so the stamp reaches
    // AddWatermark as a picture made by Picture::fromPng, alpha included, rather than as a plain
    // bitmap.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(argb);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return Picture::fromPng(
        codecs::decodePng(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())));
}

// A border picture whose quarters can be told apart: top-left red, top-right green,
// bottom-left blue, bottom-right black; the first column and row of each quarter are
// marked so that mirroring shows.
Bitmap quarteredBorder(int32_t w, int32_t h)
{
    // Bytes are stored blue, green, red, which is why the low byte of c goes first. hw and hh
    // round down, so for an odd size the right and lower parts are the larger: w = 7 gives left
    // columns 0 to 2 and right columns 3 to 6.
    Bitmap b(w, h);
    const int32_t hw = w / 2, hh = h / 2;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const bool right = x >= hw, lower = y >= hh;
            uint32_t c = !right && !lower  ? 0xFF0000
                         : right && !lower ? 0x00FF00
                         : !right          ? 0x0000FF
                                           : 0x000000;
            // OR-ing 0x808080 keeps full channels at 0xFF and lifts zero ones to 0x80, so red
            // becomes 0xFF8080 and black 0x808080. The marks fall on columns 0 and hw and rows 0
            // and hh, the first of each quarter.
            if ((x == 0 || x == hw) || (y == 0 || y == hh))
                c |= 0x808080; // lighter first column and row
            uint8_t *p = b.row(y) + x * 3;
            p[0] = uint8_t(c);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c >> 16);
        }
    return b;
}

} // namespace

// The new height is h * newWidth / w rounded to nearest: 1000 x 333 to width 500 gives 166.5, so
// 167, and 640 x 480 to 1024 enlarges to 768. The 5 passed to ResizePicture is the filter index.
TEST(ResizePicture, HeightFollowsByMulDivAndEnlargingWorks)
{
    const struct {
        int32_t w, h, newWidth, expectedHeight;
    } cases[] = {{1000, 750, 800, 600},
                 {1000, 333, 500, 167},
                 {640, 480, 1024, 768},
                 {3, 2, 3, 2},
                 {40, 4, 5, 1} /* 0.5 rounds away from zero */,
                 {10, 10, 1, 1}};
    for (const auto &c : cases) {
        Picture p(gradient(c.w, c.h));
        ResizePicture(p, c.newWidth, 5);
        EXPECT_EQ(p.kind(), GraphicKind::Bitmap);
        EXPECT_EQ(p.width(), c.newWidth);
        EXPECT_EQ(p.height(), c.expectedHeight) << c.w << "x" << c.h;
    }
}

TEST(ResizePicture, FailureLeavesThePicture)
{
    const std::vector<uint8_t> jpeg = codecs::encodeJpeg(gradient(40, 4), 80);
    // Every entry must throw: zero and negative widths, a width whose height comes out 0, filter
    // 7, and width 1 << 20, whose height would be 4 * 1048576 / 40 = 104857.6, so 104858.
    const struct {
        int32_t width;
        int filter;
    } bad[] = {{0, 1}, {-3, 1}, {2, 1} /* height 2 * 4 / 40 rounds to 0 */, {30, 7}, {1 << 20, 1}};
    for (const auto &c : bad) {
        Picture p = Picture::fromJpeg(jpeg);
        EXPECT_THROW(ResizePicture(p, c.width, c.filter), ImagingError) << c.width << " filter " << c.filter;
        // Kind and saved bytes are compared with the JPEG's own, so a refused resize must not even
        // turn the picture into a bitmap.
        EXPECT_EQ(p.kind(), GraphicKind::Jpeg) << c.width;
        EXPECT_EQ(p.save(), jpeg) << c.width;
    }
    // A default-constructed picture has no pixels and must be refused with exactly this message.
    Picture empty;
    try {
        ResizePicture(empty, 100, 1);
        ADD_FAILURE() << "an empty picture was resized";
    } catch (const ImagingError &e) {
        EXPECT_STREQ(e.what(), "Source bitmap too small");
    }
}

// One placement: the corner and offsets passed in, and where the stamp's top-left pixel is
// expected. INT32_MIN in x marks a case that draws nothing; y is then unused.
struct StampCase {
    WatermarkCorner corner;
    int32_t dx, dy;
    int32_t x, y; // expected top-left of the stamp; INT32_MIN: no stamp
};

TEST(AddWatermark, CornersOffsetsAndClipping)
{
    using enum WatermarkCorner;
    // Picture 800 x 600, stamp 100 x 50, and the offsets are added in every corner: RightBottom
    // -5, -5 gives 800 - 100 - 5 = 695 and 600 - 50 - 5 = 545; LeftBottom 7, -100 gives 7 and 600
    // - 50 - 100 = 450; LeftTop -5, -5 puts the stamp partly outside. The corner value 4 must act
    // like None.
    const StampCase cases[] = {
        {RightBottom, -5, -5, 695, 545},
        {LeftTop, -5, -5, -5, -5},
        {RightTop, 10, 20, 710, 20},
        {LeftBottom, 7, -100, 7, 450},
        {LeftTop, 0, 0, 0, 0},
        {None, 0, 0, INT32_MIN, 0},
        {static_cast<WatermarkCorner>(4), 0, 0, INT32_MIN, 0},
    };
    const Picture stamp(solid(100, 50, 0, 0, 0));
    for (const StampCase &c : cases) {
        // The target is a white JPEG, so only the black bitmap stamp gives exact 0 pixels; even
        // with no stamp drawn the picture must come back as a bitmap.
        Picture p = Picture::fromJpeg(codecs::encodeJpeg(solid(800, 600, 255, 255, 255), 100));
        AddWatermark(p, stamp, c.corner, c.dx, c.dy);
        EXPECT_EQ(p.kind(), GraphicKind::Bitmap) << "corner " << static_cast<int>(c.corner);
        const Bitmap b = p.toBitmap();
        int64_t black = 0;
        int32_t minX = INT32_MAX, minY = INT32_MAX;
        for (int32_t y = 0; y < 600; ++y)
            for (int32_t x = 0; x < 800; ++x)
                if (pixel(b, x, y) == 0) {
                    ++black;
                    minX = std::min(minX, x);
                    minY = std::min(minY, y);
                }
        if (c.x == INT32_MIN) {
            EXPECT_EQ(black, 0) << "corner " << static_cast<int>(c.corner);
            continue;
        }
        // The visible size is the stamp clipped to the picture: LeftTop at -5, -5 gives min(800,
        // 95) - 0 = 95 by min(600, 45) - 0 = 45, so 4275 black pixels, the first at 0, 0.
        const int64_t visibleW = std::min(800, c.x + 100) - std::max(0, c.x);
        const int64_t visibleH = std::min(600, c.y + 50) - std::max(0, c.y);
        EXPECT_EQ(black, visibleW * visibleH) << "corner " << static_cast<int>(c.corner);
        EXPECT_EQ(minX, std::max(0, c.x)) << "corner " << static_cast<int>(c.corner);
        EXPECT_EQ(minY, std::max(0, c.y)) << "corner " << static_cast<int>(c.corner);
    }
}

// A stamp goes into the picture's own pixels, never into those of a copy sharing them.
TEST(AddWatermark, CopiesOfAPictureStayApart)
{
    const Picture original(solid(20, 20, 0, 0, 0));
    // stamped starts as a copy of original; the stamp must land only in stamped, and a second
    // stamp must keep the first one.
    Picture stamped = original;
    AddWatermark(stamped, Picture(solid(4, 4, 255, 255, 255)), WatermarkCorner::LeftTop, 0, 0);
    EXPECT_EQ(pixel(stamped.toBitmap(), 0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(original.toBitmap(), 0, 0), 0x000000u);
    AddWatermark(stamped, Picture(solid(4, 4, 255, 0, 0)), WatermarkCorner::RightBottom, 0, 0);
    // The 4 x 4 red stamp at RightBottom covers columns and rows 16 to 19 of the 20 x 20 picture.
    EXPECT_EQ(pixel(stamped.toBitmap(), 19, 19), 0xFF0000u);
    EXPECT_EQ(pixel(stamped.toBitmap(), 0, 0), 0xFFFFFFu);
}

TEST(AddWatermark, LargerStampIsClipped)
{
    Picture p(solid(30, 20, 255, 255, 255));
    // RightBottom places the 100 x 100 stamp at 30 - 100 = -70, 20 - 100 = -80, so it covers the
    // whole picture, which keeps its own 30 x 20 size.
    AddWatermark(p, Picture(solid(100, 100, 1, 2, 3)), WatermarkCorner::RightBottom, 0, 0);
    EXPECT_EQ(p.width(), 30);
    EXPECT_EQ(p.height(), 20);
    EXPECT_EQ(pixel(p.toBitmap(), 0, 0), 0x010203u);
    EXPECT_EQ(pixel(p.toBitmap(), 29, 19), 0x010203u);
}

// The drawing rule of each kind of stamp, over a white or mid-grey target.
TEST(AddWatermark, DrawingRules)
{
    // Expected colours follow alpha blending: 128/255 of black over white leaves 255 * 127 / 255 =
    // 127 (0x7F) per channel, 64/255 of white over black gives 64 (0x40); alpha 0 leaves the
    // target, while alpha 255 and a bitmap stamp replace it.
    const struct {
        const char *what;
        Picture stamp;
        uint32_t under;
        uint32_t expected;
    } cases[] = {
        {"alpha 128 black over white", pngOf(4, 4, 0x80000000), 0xFFFFFF, 0x7F7F7F},
        {"alpha 0", pngOf(4, 4, 0x00000000), 0x808080, 0x808080},
        {"alpha 255", pngOf(4, 4, 0xFF102030), 0x808080, 0x102030},
        {"alpha 64 white over black", pngOf(4, 4, 0x40FFFFFF), 0x000000, 0x404040},
        {"bitmap", Picture(solid(4, 4, 9, 8, 7)), 0x808080, 0x090807},
    };
    for (const auto &c : cases) {
        // The target is a bitmap of the colour under, split into its red, green and blue bytes.
        Picture p(solid(4, 4, uint8_t(c.under >> 16), uint8_t(c.under >> 8), uint8_t(c.under)));
        AddWatermark(p, c.stamp, WatermarkCorner::LeftTop, 0, 0);
        EXPECT_EQ(pixel(p.toBitmap(), 2, 2), c.expected) << c.what;
    }
}

TEST(AddWatermark, TransparentColourIsLeftOut)
{
    Bitmap stamp = solid(4, 4, 0, 255, 0);
    stamp.row(0)[0] = 0; // one black pixel top-left: the bottom-left colour (green) is transparent
    stamp.row(0)[1] = 0;
    // With transparent set, pixels of the transparent colour are skipped: only the black pixel
    // reaches the picture, and 3, 3 keeps its grey 200 (0xC8C8C8).
    stamp.transparent = true;
    Picture p(solid(4, 4, 200, 200, 200));
    AddWatermark(p, Picture(stamp), WatermarkCorner::LeftTop, 0, 0);
    const Bitmap b = p.toBitmap();
    EXPECT_EQ(pixel(b, 0, 0), 0x000000u);
    EXPECT_EQ(pixel(b, 3, 3), 0xC8C8C8u);
}

// A 100 x 80 picture framed by a 32 x 32 border grows by the border's size to 132 x 112. Each
// quarter is 16 x 16, so the picture sits at 16..115 by 16..95, edges are 16 wide, right-hand
// corners take columns 116 to 131 and lower ones rows 96 to 111.
TEST(AddBorder, SizesTilesAndCorners)
{
    Picture p(solid(100, 80, 10, 20, 30));
    AddBorder(p, Picture(quarteredBorder(32, 32)));
    ASSERT_EQ(p.width(), 132);
    ASSERT_EQ(p.height(), 112);
    const Bitmap b = p.toBitmap();
    // Corners: the top-left quarter, mirrored into the others (its marked first row and
    // column end up on the outside edges of every corner).
    EXPECT_EQ(pixel(b, 0, 0), 0xFF8080u);
    EXPECT_EQ(pixel(b, 1, 1), 0xFF0000u);
    EXPECT_EQ(pixel(b, 131, 0), 0xFF8080u);
    // Column 116 is the inner side of the top-right corner, where the mirrored quarter's unmarked
    // last column lands.
    EXPECT_EQ(pixel(b, 116, 1), 0xFF0000u);
    EXPECT_EQ(pixel(b, 131, 111), 0xFF8080u);
    EXPECT_EQ(pixel(b, 0, 111), 0xFF8080u);
    // Top edge tiles at x = 16, 32, ..., 112: their marked first column.
    for (int32_t x = 16; x <= 112; x += 16)
        EXPECT_EQ(pixel(b, x, 5), 0x80FF80u) << x;
    // x = 17 is the second column of a tile, past its mark.
    EXPECT_EQ(pixel(b, 17, 5), 0x00FF00u);
    // Bottom edge: mirrored top to bottom, so the marked row is the last one.
    EXPECT_EQ(pixel(b, 20, 111), 0x80FF80u);
    // Row 100 lies inside the bottom strip, away from its marked last row.
    EXPECT_EQ(pixel(b, 20, 100), 0x00FF00u);
    // Left edge (bottom-left quarter) and right edge mirrored left to right.
    EXPECT_EQ(pixel(b, 0, 40), 0x8080FFu);
    // x = 5 lies inside the left strip, away from its marked outer column.
    EXPECT_EQ(pixel(b, 5, 40), 0x0000FFu);
    EXPECT_EQ(pixel(b, 131, 40), 0x8080FFu);
    // The picture itself.
    EXPECT_EQ(pixel(b, 16, 16), 0x0A141Eu);
    EXPECT_EQ(pixel(b, 115, 95), 0x0A141Eu);
}

// The new size is picture plus border, 100 + 33 = 133 by 80 + 33 = 113, but the quarters are only
// 33 / 2 = 16 square, so edges and corners fill 132 x 112 and the last column and row stay white.
TEST(AddBorder, OddBorderLeavesLastColumnAndRowWhite)
{
    Picture p(solid(100, 80, 10, 20, 30));
    AddBorder(p, Picture(quarteredBorder(33, 33)));
    ASSERT_EQ(p.width(), 133);
    ASSERT_EQ(p.height(), 113);
    const Bitmap b = p.toBitmap();
    for (int32_t y = 0; y < 113; ++y)
        EXPECT_EQ(pixel(b, 132, y), 0xFFFFFFu) << y;
    for (int32_t x = 0; x < 133; ++x)
        EXPECT_EQ(pixel(b, x, 112), 0xFFFFFFu) << x;
    // 131, 111 is the last pixel the bottom-right corner covers, so it must be drawn.
    EXPECT_NE(pixel(b, 131, 111), 0xFFFFFFu);
}

// 1 x 10, 10 x 1 and 0 x 0 borders give a quarter of 0 in at least one direction and are refused;
// the JPEG picture must keep its kind and exact bytes.
TEST(AddBorder, TooSmallBorderIsRefusedAndPictureKept)
{
    const std::vector<uint8_t> jpeg = codecs::encodeJpeg(gradient(10, 10), 80);
    for (auto [w, h] : {std::pair{1, 10}, std::pair{10, 1}, std::pair{0, 0}}) {
        Picture p = Picture::fromJpeg(jpeg);
        EXPECT_THROW(AddBorder(p, Picture(solid(w, h, 0, 0, 0))), ImagingError) << w << "x" << h;
        EXPECT_EQ(p.kind(), GraphicKind::Jpeg);
        EXPECT_EQ(p.save(), jpeg);
    }
    // A bitmap, whose pixels the border would take over, keeps them too.
    Picture own(gradient(10, 10));
    EXPECT_THROW(AddBorder(own, Picture(solid(1, 1, 0, 0, 0))), ImagingError);
    // Each row is 10 pixels of 3 bytes, hence the 30-byte comparison with a freshly made gradient
    // of the same size.
    const Bitmap kept = own.toBitmap(), before = gradient(10, 10);
    ASSERT_EQ(kept.width(), 10);
    for (int32_t y = 0; y < 10; ++y)
        EXPECT_EQ(std::memcmp(kept.row(y), before.row(y), 30), 0) << y;

    // The smallest border that works: 2 x 2, one pixel each side.
    Picture p(solid(3, 3, 0, 0, 0));
    // 2 x 2 gives 1 x 1 quarters, so 3 + 2 = 5 wide; 0, 2 is on the left strip beside the
    // picture's middle row.
    AddBorder(p, Picture(solid(2, 2, 255, 0, 0)));
    EXPECT_EQ(p.width(), 5);
    EXPECT_EQ(pixel(p.toBitmap(), 0, 2), 0xFF0000u);
}

TEST(BitmapOperations, QuartersAndMirrors)
{
    // 7 x 5 splits at hw = 3 and hh = 2, so each quarter is 3 x 2; the top-right one takes columns
    // 3 to 5 and leaves column 6 out, the bottom-left one takes rows 2 and 3.
    const Bitmap border = quarteredBorder(7, 5); // odd: hw 3, hh 2
    const Bitmap tl = TopLeftQuarter(border), tr = TopRightQuarter(border), bl = BottomLeftQuarter(border);
    for (const Bitmap *q : {&tl, &tr, &bl}) {
        EXPECT_EQ(q->width(), 3);
        EXPECT_EQ(q->height(), 2);
    }
    EXPECT_EQ(pixel(tr, 0, 1), 0x80FF80u); // column hw of the source
    EXPECT_EQ(pixel(tr, 2, 1), 0x00FF00u); // column 2*hw - 1
    EXPECT_EQ(pixel(bl, 1, 0), 0x8080FFu); // row hh
    // The horizontal mirror swaps columns 0 and 2 of the 3-wide quarter; the vertical one then
    // swaps its two rows, so tl's pixel 0, 1 ends at 2, 0.
    Bitmap m = tl;
    MirrorHorizontal(m);
    EXPECT_EQ(pixel(m, 2, 1), pixel(tl, 0, 1));
    EXPECT_EQ(pixel(m, 0, 0), pixel(tl, 2, 0));
    MirrorVertical(m);
    EXPECT_EQ(pixel(m, 2, 0), pixel(tl, 0, 1));
    // A single pixel is its own mirror both ways, so its first byte stays 5.
    Bitmap one(1, 1, 5);
    MirrorHorizontal(one);
    MirrorVertical(one);
    EXPECT_EQ(one.row(0)[0], 5);
}

TEST(PicMod, PngWithOneTransparentColourMarksTheBitmap)
{
    // An indexed PNG whose palette entry 0 is fully transparent blue and entry 1 opaque red; only
    // pixel 0, 0 uses entry 0.
    QImage image(4, 4, QImage::Format_Indexed8);
    image.setColorTable({qRgba(0, 0, 255, 0), qRgb(255, 0, 0)});
    image.fill(1);
    image.setPixel(0, 0, 0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    const Picture png = Picture::fromPng(
        codecs::decodePng(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())));
    const Bitmap b = png.toBitmap();
    EXPECT_TRUE(b.transparent);
    // The bitmap keeps blue as its transparent colour even though that pixel is stored as white.
    EXPECT_EQ(b.effectiveTransparentColor(), 0x0000FFu);
    EXPECT_EQ(pixel(b, 0, 0), 0xFFFFFFu); // transparent parts become white
    EXPECT_EQ(pixel(b, 1, 1), 0xFF0000u);
}
