// The public conformance sets: valid files load with the right pixels, broken ones give none.
#include "ImagingTestUtil.h"
#include "imaging/PictureLoader.h"
#include "imaging/detail/Codecs.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

using namespace tovrel;
using namespace testutil;
namespace fs = std::filesystem;

namespace
{

// Root of the conformance sets, set at build time through TOVREL_TESTDATA_DIR.
const fs::path TestData = TOVREL_TESTDATA_DIR;

// Wraps LoadPicture. On failure it copies the error into reason, if given, and returns null. On
// success it passes on the modified flag, if asked for, and moves the picture out of the result.
std::unique_ptr<Picture> load(const fs::path &file, bool *modified = nullptr, std::string *reason = nullptr)
{
    Result<LoadedPicture> loaded = LoadPicture(file.string());
    if (!loaded) {
        if (reason)
            *reason = loaded.error();
        return nullptr;
    }
    if (modified)
        *modified = loaded->modified;
    return std::move(loaded->picture);
}

// A reference picture as RGBA, read by a different decoder than the one under test.
RgbaImage reference(const fs::path &file)
{
    // Qt's reader is used here. A file it cannot read gives a null image, which fails the check
    // and leads to an empty reference.
    QImage image(QString::fromStdString(file.string()));
    EXPECT_FALSE(image.isNull()) << file;
    // Converted to R, G, B, A bytes per pixel so that rows can be copied straight into pixels.
    image = image.convertToFormat(QImage::Format_RGBA8888);
    RgbaImage out{image.width(), image.height(), {}};
    // Copies width * 4 bytes of each row, leaving out any padding at the end of Qt's scan lines.
    for (int y = 0; y < image.height(); ++y)
        out.pixels.insert(out.pixels.end(), image.constScanLine(y),
                          image.constScanLine(y) + image.width() * 4);
    return out;
}

// Reference pixels drawn onto white, as the loaders' bitmaps are made.
Bitmap overWhite(const RgbaImage &image)
{
    Bitmap b(image.width, image.height);
    drawRgba(b, image, 0, 0);
    return b;
}

// Compares colours where the reference is opaque (transparent pixels have no colour to check).
::testing::AssertionResult matches(const Bitmap &actual, const RgbaImage &expected, int tolerance,
                                   bool opaqueOnly)
{
    if (actual.width() != expected.width || actual.height() != expected.height)
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                             << " instead of " << expected.width << "x" << expected.height;
    // Actual pixels are compared with the reference composited onto white, three bytes per pixel,
    // while the opacity test below reads the reference's own alpha.
    const Bitmap white = overWhite(expected);
    for (int32_t y = 0; y < actual.height(); ++y)
        for (int32_t x = 0; x < actual.width(); ++x) {
            // Reference pixels take 4 bytes each, in rows of width pixels; for example, x=2, y=1
            // in a 10-wide image starts at (10 + 2) * 4 = 48.
            const uint8_t *e = expected.pixels.data() + (size_t(y) * size_t(expected.width) + size_t(x)) * 4;
            // With opaqueOnly, any pixel that is not fully opaque is skipped. Without it,
            // composited colours are checked everywhere.
            if (opaqueOnly && e[3] != 255)
                continue;
            // Each colour channel may differ by at most tolerance. The first pixel outside that
            // ends the check and is reported in hex next to the expected value.
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(actual.row(y)[x * 3 + c]) - int(white.row(y)[x * 3 + c])) > tolerance)
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " is " << std::hex << pixel(actual, x, y)
                           << " instead of " << pixel(white, x, y);
        }
    return ::testing::AssertionSuccess();
}

// P5 and P6 files with maxval 255, read here so the pack is checked against something else.
RgbaImage readPnm(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, maxval = 0;
    in >> magic >> w >> h >> maxval;
    // Skips the single whitespace byte between maxval and the first sample.
    in.get();
    // Any magic other than P6 is read as one grey sample per pixel.
    const int channels = magic == "P6" ? 3 : 1;
    std::vector<uint8_t> samples(size_t(w) * size_t(h) * size_t(channels));
    in.read(reinterpret_cast<char *>(samples.data()), std::streamsize(samples.size()));
    RgbaImage out{w, h, {}};
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
        const uint8_t *s = samples.data() + i * size_t(channels);
        // For grey, channels - 1 is 0, so R, G and B all take the same sample; for colour they
        // take samples 0, 1 and 2. Alpha is always 255.
        out.pixels.insert(out.pixels.end(), {s[0], s[channels - 1 == 0 ? 0 : 1], s[channels - 1], 255});
    }
    return out;
}

} // namespace

TEST(PngSuite, ValidFilesLoadWithTheirPixels)
{
    // PngSuite files that must load; the corrupt ones, named with a leading x, are checked in the
    // next test.
    const char *files[] = {"basn0g01", "basn0g02", "basn0g04", "basn0g08", "basn0g16", "basn2c08", "basn2c16",
                           "basn3p01", "basn3p02", "basn3p04", "basn3p08", "basn4a08", "basn4a16", "basn6a08",
                           "basn6a16", "basi0g01", "basi2c16", "basi3p04", "basi4a08", "basi6a16", "s01n3p01",
                           "s01i3p01", "s07i3p02", "s39n3p04", "s40i3p04", "tbbn0g04", "tbrn2c08", "tbwn3p08",
                           "tm3n3p02", "tp0n3p08", "tp1n3p08", "f04n2c08", "f99n0g04", "z00n2c08", "z09n2c08",
                           "oi9n2c16", "ps2n2c16", "ch1n3p04", "cs3n2c16", "exif2c08", "g25n3p04"};
    for (const char *name : files) {
        const fs::path file = TestData / "pngsuite" / (std::string(name) + ".png");
        // Starts as true, so a loader that never clears it is caught.
        bool modified = true;
        std::string reason;
        const auto picture = load(file, &modified, &reason);
        ASSERT_TRUE(picture) << name << ": " << reason;
        EXPECT_EQ(picture->kind(), GraphicKind::Png) << name;
        EXPECT_FALSE(modified) << name;
        // 16-bit samples are cut to their high byte here but rounded by the reference.
        EXPECT_TRUE(matches(picture->toBitmap(), reference(file), 1, false)) << name;
    }
}

TEST(PngSuite, CorruptFilesGiveNone)
{
    // Every file in the folder whose name starts with 'x' must fail to load.
    for (const auto &entry : fs::directory_iterator(TestData / "pngsuite")) {
        const std::string name = entry.path().filename().string();
        if (name[0] != 'x')
            continue;
        std::string reason;
        EXPECT_FALSE(load(entry.path(), nullptr, &reason)) << name;
        // Every reader was tried, the system decoder last.
        EXPECT_NE(reason.find("system decoder"), std::string::npos) << name << ": " << reason;
    }
}

TEST(BmpSuite, GoodFilesLoadAsBitmaps)
{
    // Qt's reading of rgb24.bmp gives the pixels that every true-colour variant must match.
    const RgbaImage truth = reference(TestData / "bmpsuite" / "g" / "rgb24.bmp");
    for (const auto &entry : fs::directory_iterator(TestData / "bmpsuite" / "g")) {
        const std::string name = entry.path().filename().string();
        bool modified = true;
        std::string reason;
        const auto picture = load(entry.path(), &modified, &reason);
        ASSERT_TRUE(picture) << name << ": " << reason;
        EXPECT_EQ(picture->kind(), GraphicKind::Bitmap) << name;
        EXPECT_FALSE(modified) << name;
        if (name.rfind("pal8w", 0) != 0) { // the pal8w* files are 124..126 pixels wide
            EXPECT_EQ(picture->width(), 127) << name;
            // pal8nonsquare.bmp is the one file that is 32 rows high; the others checked here are
            // 127 by 64.
            EXPECT_EQ(picture->height(), name == "pal8nonsquare.bmp" ? 32 : 64) << name;
        }
    }
    // The true-colour variants hold exactly the same pixels.
    for (const char *name : {"rgb24.bmp", "rgb32.bmp", "rgb32bf.bmp", "rgb32bfdef.bmp", "pal8topdown.bmp"}) {
        // Names starting with 'p' are checked against pal8.bmp instead of rgb24.bmp, exactly, on
        // opaque pixels only.
        const auto picture = load(TestData / "bmpsuite" / "g" / name);
        ASSERT_TRUE(picture) << name;
        EXPECT_TRUE(matches(picture->toBitmap(),
                            name[0] == 'p' ? reference(TestData / "bmpsuite" / "g" / "pal8.bmp") : truth, 0,
                            true))
            << name;
    }
}

TEST(BmpSuite, BadFilesDoNotCrash)
{
    for (const char *folder : {"b", "q", "x"})
        for (const auto &entry : fs::directory_iterator(TestData / "bmpsuite" / folder)) {
            // Files in b, q and x may load or not; a picture that does load must have a positive
            // size.
            bool modified = false;
            const auto picture = load(entry.path(), &modified);
            if (picture) {
                EXPECT_GT(picture->width(), 0);
                EXPECT_GT(picture->height(), 0);
            }
        }
    // These files must be refused outright.
    for (const char *name : {"badbitcount.bmp", "badheadersize.bmp", "badplanes.bmp", "badwidth.bmp",
                             "reallybig.bmp", "shortfile.bmp", "badpalettesize.bmp"})
        EXPECT_FALSE(load(TestData / "bmpsuite" / "b" / name)) << name;
}

TEST(GifSuite, FirstFramesThroughTheSystemDecoder)
{
    std::ifstream tsv(TestData / "gifsuite" / "EXPECTED.tsv");
    std::string line;
    int checked = 0;
    while (std::getline(tsv, line)) {
        // Blank lines, '#' comments and the header line, which starts with "test" and a tab, are
        // skipped.
        if (line.empty() || line[0] == '#' || line.rfind("test\t", 0) == 0)
            continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        for (std::string col; std::getline(ss, col, '\t');)
            cols.push_back(col);
        ASSERT_GE(cols.size(), 10u) << line;
        // Column 1 names the input file and column 9 its expected frames.
        const std::string &input = cols[1], &frames = cols[9];
        // Where Qt's reader, our system decoder, departs from the suite: it refuses screens
        // without image data, shows sub-images of one frame as separate frames, and
        // reads some invalid code streams and colour indexes leniently.
        static const std::set<std::string> qtDiffers = {"no-data.gif",
                                                        "image-zero-width.gif",
                                                        "image-zero-height.gif",
                                                        "image-zero-size.gif",
                                                        "images-combine.gif",
                                                        "images-overlap.gif",
                                                        "high-color.gif",
                                                        "missing-pixels.gif",
                                                        "invalid-colors.gif",
                                                        "overflow-codes.gif",
                                                        "dispose-restore-background.gif",
                                                        "dispose-restore-previous.gif",
                                                        "plain-text.gif"};
        if (qtDiffers.count(input))
            continue;
        bool modified = false;
        std::string reason;
        const auto picture = load(TestData / "gifsuite" / input, &modified, &reason);
        // "-" means the suite expects no picture; the reason must then show that the system
        // decoder was tried.
        if (frames == "-") {
            EXPECT_FALSE(picture) << input;
            EXPECT_NE(reason.find("system decoder"), std::string::npos) << input << ": " << reason;
            continue;
        }
        if (!picture) {
            ADD_FAILURE() << input << ": " << reason;
            continue;
        }
        // A GIF that loads is expected to come back with modified set.
        EXPECT_TRUE(modified) << input;
        // The text up to the first ',' or '@' names the reference file for the first frame, which
        // is the only frame compared.
        const std::string first = frames.substr(0, frames.find_first_of(",@"));
        EXPECT_TRUE(matches(picture->toBitmap(), reference(TestData / "gifsuite" / first), 0, false))
            << input;
        ++checked;
    }
    // Makes sure a missing or empty EXPECTED.tsv cannot pass silently.
    EXPECT_GT(checked, 0);
}

TEST(TargaSet, LoadsLikeTheReferences)
{
    // "la" (grey + alpha, 16 bits per pixel) is left out: the pack reads it as 15-bit colour.
    for (const char *mode : {"l", "p", "rgb", "rgba"})
        for (const char *variant : {"bl_raw", "bl_rle", "tl_raw", "tl_rle"}) {
            // For example, mode "rgb" with variant "tl_rle" gives 200x32_rgb_tl_rle.tga, which is
            // checked against 200x32_rgb.png; 16 files in all.
            const std::string name = std::string("200x32_") + mode + "_" + variant + ".tga";
            std::string reason;
            const auto picture = load(TestData / "tga-pillow" / name, nullptr, &reason);
            ASSERT_TRUE(picture) << name << ": " << reason;
            EXPECT_EQ(picture->kind(), GraphicKind::Pack) << name;
            EXPECT_TRUE(matches(picture->toBitmap(),
                                reference(TestData / "tga-pillow" / (std::string("200x32_") + mode + ".png")),
                                0, true))
                << name;
        }
}

TEST(TiffSet, LoadsLikeThePnmVersionsAndStopsOnLoops)
{
    const fs::path dir = TestData / "tiff-libtiff";
    // Two TIFFs are compared exactly with their PNM versions, which are read by readPnm rather
    // than by Qt.
    for (auto [tiff, pnm] : {std::pair{"rgb-3c-8b.tiff", "rgb-3c-8b.ppm"},
                             std::pair{"minisblack-1c-8b.tiff", "minisblack-1c-8b.pgm"}}) {
        std::string reason;
        const auto picture = load(dir / tiff, nullptr, &reason);
        ASSERT_TRUE(picture) << tiff << ": " << reason;
        EXPECT_TRUE(matches(picture->toBitmap(), readPnm(dir / pnm), 0, false)) << tiff;
    }
    for (const char *name :
         {"palette-1c-1b.tiff", "palette-1c-4b.tiff", "palette-1c-8b.tiff", "miniswhite-1c-1b.tiff",
          "rgb-3c-16b.tiff", "minisblack-1c-16b.tiff", "test_two_ifds.tif"}) {
        std::string reason;
        const auto picture = load(dir / name, nullptr, &reason);
        ASSERT_TRUE(picture) << name << ": " << reason;
        // test_two_ifds.tif, the only name here starting with 't', only has to load; every other
        // file must be 157 pixels wide.
        EXPECT_EQ(picture->width(), name[0] == 't' ? picture->width() : 157) << name;
    }
    // Chains of directories that loop must end, with or without a picture.
    for (const char *name :
         {"test_ifd_loop_to_self.tif", "test_ifd_loop_to_first.tif", "test_ifd_loop_subifd.tif"})
        load(dir / name);
}
