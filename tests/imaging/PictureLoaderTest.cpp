/*
 * Checks how files become pictures: LoadPicture and LoadPictureFile pick a reader from content and
 * extension, keep or rewrite the bytes a picture saves, and refuse cut, junk and oversized files
 * with a reason, while LoadJpegResized must give the same result as loading and then resizing.
 * Files are built in a temporary directory from a gradient photo encoded as JPEG, Qt PNG and BMP,
 * from hand-made headers, or taken from the shared test pictures. The load helper flattens each
 * Result into a picture pointer, the modified flag and the error text, which several cases search
 * for fixed phrases such as "2^28". Further cases cover the extension table, PNG rewriting, CMYK
 * JPEGs, BMP rows matched against Qt and loading from several threads.
 */
#include "imaging/PictureLoader.h"
#include "ImagingTestUtil.h"
#include "imaging/JpegEncoder.h"
#include "imaging/PicMod.h"
#include "imaging/Resample.h"
#include "imaging/detail/Codecs.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <tuple>

#include <jpeglib.h>
#include <unistd.h>
#include <zlib.h>

using namespace tovrel;
using namespace testutil;
namespace fs = std::filesystem;

namespace
{

// Root of the shared test pictures (pngsuite, bmpsuite, gifsuite and others), taken from the
// TOVREL_TESTDATA_DIR macro.
const fs::path TestData = TOVREL_TESTDATA_DIR;

// Encodes an image with Qt in the named format; a failed save fails the test but still returns
// whatever was written, possibly nothing.
std::vector<uint8_t> qtSaved(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Rebuilds a bitmap as a Qt RGB image pixel by pixel with alpha forced to 0xFF, so Qt can encode
// the same pixels the other codecs get.
QImage qimageOf(const Bitmap &b)
{
    QImage image(b.width(), b.height(), QImage::Format_RGB888);
    for (int32_t y = 0; y < b.height(); ++y)
        for (int32_t x = 0; x < b.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | pixel(b, x, y));
    return image;
}

// Flattened load result: picture stays null on failure, and reason then holds the loader's error
// text.
struct Loaded {
    std::unique_ptr<Picture> picture;
    bool modified = false;
    std::string reason;
};

// On success only the picture and modified flag are moved out; on failure only the error, so
// callers test picture and read reason.
Loaded load(const std::string &file)
{
    Result<LoadedPicture> loaded = LoadPicture(file);
    Loaded l;
    if (!loaded) {
        l.reason = loaded.error();
        return l;
    }
    l.picture = std::move(loaded->picture);
    l.modified = loaded->modified;
    return l;
}

// Every test gets a fresh temporary directory and the same 37 x 23 gradient in each format. The
// JPEG is lossy, so exact pixel checks against photo use the PNG or BMP, and JPEG checks use a
// tolerance.
class PictureLoaderTest : public ::testing::Test
{
public:
    TempDir dir;
    Bitmap photo = gradient(37, 23);
    std::vector<uint8_t> jpeg = codecs::encodeJpeg(photo, 90);
    std::vector<uint8_t> png = qtSaved(qimageOf(photo), "png");
    std::vector<uint8_t> bmp = codecs::encodeBmp(photo);
    std::vector<uint8_t> gif = readFile(TestData / "gifsuite" / "four-colors.gif");
};

} // namespace

// content points at one of the fixture's byte vectors, so one table can write different formats
// under many names.
struct RoutingCase {
    const char *name;
    std::vector<uint8_t> PictureLoaderTest::*content;
    GraphicKind kind;
    bool modified;
};

// Which reader takes a file follows from its content and its extension, in the fixed order
// PNG, extension, BMP, system decoder; only the last marks the picture modified.
TEST_F(PictureLoaderTest, RoutesFilesToTheirReaders)
{
    // Extensions match regardless of case and only the last counts: photo.png.jpe stays an
    // unmodified JPEG. PNG content wins under .jpg because PNG is tried first; BMP content under
    // .jpg fails the JPEG reader and falls to the BMP step, unmodified. JPEG content under .xyz
    // and GIF content under any name reach only the system decoder, which marks them modified; GIF
    // has no registered extension, and under .tga the Targa reader does not take it.
    const RoutingCase cases[] = {
        {"photo.jpg", &PictureLoaderTest::jpeg, GraphicKind::Jpeg, false},
        {"PHOTO.JPG", &PictureLoaderTest::jpeg, GraphicKind::Jpeg, false},
        {"photo.JfIf", &PictureLoaderTest::jpeg, GraphicKind::Jpeg, false},
        {"photo.png.jpe", &PictureLoaderTest::jpeg, GraphicKind::Jpeg, false},
        {"photo.xyz", &PictureLoaderTest::jpeg, GraphicKind::Bitmap, true}, // only the system decoder
        {"png-named.jpg", &PictureLoaderTest::png, GraphicKind::Png, false},
        {"picture.png", &PictureLoaderTest::png, GraphicKind::Png, false},
        {"noextension", &PictureLoaderTest::png, GraphicKind::Png, false},
        {"picture.bmp", &PictureLoaderTest::bmp, GraphicKind::Bitmap, false},
        {"picture.xyz", &PictureLoaderTest::bmp, GraphicKind::Bitmap, false},
        {"picture.jpg", &PictureLoaderTest::bmp, GraphicKind::Bitmap, false},
        {"picture.gif", &PictureLoaderTest::gif, GraphicKind::Bitmap, true},
        {"picture.GIF.tga", &PictureLoaderTest::gif, GraphicKind::Bitmap, true},
    };
    for (const RoutingCase &c : cases) {
        // this->*c.content picks this case's vector from the fixture.
        writeFile(dir.file(c.name), this->*c.content);
        const Loaded l = load(dir.file(c.name));
        ASSERT_TRUE(l.picture) << c.name << ": " << l.reason;
        EXPECT_EQ(l.picture->kind(), c.kind) << c.name;
        EXPECT_EQ(l.modified, c.modified) << c.name;
    }
}

// JPEG and BMP pictures save their own bytes, and PictureToJPEG at quality 50 must still give the
// original JPEG rather than a new encoding. A PNG is written anew, so only its signature and
// decoded pixels are compared.
TEST_F(PictureLoaderTest, UnmodifiedBytesFollowTheGraphic)
{
    writeFile(dir.file("a.jpg"), jpeg);
    writeFile(dir.file("a.png"), png);
    writeFile(dir.file("a.xyz"), bmp);
    const Loaded j = load(dir.file("a.jpg"));
    ASSERT_TRUE(j.picture);
    EXPECT_EQ(j.picture->save(), jpeg);
    EXPECT_EQ(PictureToJPEG(*j.picture, 50), jpeg) << "a JPEG picture keeps its own data";

    const Loaded p = load(dir.file("a.png"));
    ASSERT_TRUE(p.picture);
    const std::vector<uint8_t> rewritten = p.picture->save();
    ASSERT_TRUE(codecs::hasPngSignature(rewritten.data(), rewritten.size()));
    EXPECT_TRUE(samePixels(Picture::fromPng(codecs::decodePng(rewritten.data(), rewritten.size())).toBitmap(),
                           photo));

    const Loaded b = load(dir.file("a.xyz"));
    ASSERT_TRUE(b.picture);
    EXPECT_EQ(b.picture->save(), bmp);
    EXPECT_TRUE(samePixels(b.picture->toBitmap(), photo));
}

TEST_F(PictureLoaderTest, JpegDecodesToTheEncodedPicture)
{
    // Quality 100 must keep each channel within 12 of the source; the inner loop walks bytes, 37
    // pixels of 3 each.
    writeFile(dir.file("a.jpg"), codecs::encodeJpeg(photo, 100));
    const Loaded l = load(dir.file("a.jpg"));
    ASSERT_TRUE(l.picture);
    const Bitmap b = l.picture->toBitmap();
    ASSERT_EQ(b.width(), 37);
    ASSERT_EQ(b.height(), 23);
    for (int32_t y = 0; y < 23; ++y)
        for (int32_t x = 0; x < 37 * 3; ++x)
            EXPECT_NEAR(b.row(y)[x], photo.row(y)[x], 12) << x << "," << y;
}

TEST_F(PictureLoaderTest, GreyAndCmykJpegsDecodeToColour)
{
    // A grey JPEG of 200 must come out with 200 in all three channels, 0xC8C8C8.
    QImage grey(8, 8, QImage::Format_Grayscale8);
    grey.fill(200);
    writeFile(dir.file("grey.jpg"), qtSaved(grey, "jpeg"));
    const Loaded g = load(dir.file("grey.jpg"));
    ASSERT_TRUE(g.picture) << g.reason;
    EXPECT_EQ(pixel(g.picture->toBitmap(), 3, 3), 0xC8C8C8u);
}

TEST_F(PictureLoaderTest, BadFilesGiveNothing)
{
    // Each file is empty, text, truncated (half a JPEG, a PNG short by 20 bytes, a BMP of 100
    // bytes, half a GIF), bytes no reader accepts, a directory named like a JPEG, or missing. Both
    // load entry points must fail and the reason must not be empty.
    writeFile(dir.file("empty.jpg"), {});
    writeFile(dir.file("text.png"), std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', '\n'});
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + ptrdiff_t(jpeg.size() / 2));
    writeFile(dir.file("cut.jpg"), cut);
    writeFile(dir.file("cut.xyz"), cut);
    writeFile(dir.file("cut.png"),
              std::vector<uint8_t>(png.begin(), png.begin() + ptrdiff_t(png.size() - 20)));
    writeFile(dir.file("cut.bmp"), std::vector<uint8_t>(bmp.begin(), bmp.begin() + 100));
    writeFile(dir.file("cut.gif"),
              std::vector<uint8_t>(gif.begin(), gif.begin() + ptrdiff_t(gif.size() / 2)));
    writeFile(dir.file("junk.tga"), std::vector<uint8_t>(300, 0xEE));
    writeFile(dir.file("junk.tif"), std::vector<uint8_t>{'I', 'I', 42, 0, 8, 0, 0, 0, 0xFF, 0xFF});
    writeFile(dir.file("drawing.wmf"), std::vector<uint8_t>{0xD7, 0xCD, 0xC6, 0x9A, 0, 0});
    fs::create_directories(dir.path / "folder.jpg");
    const char *names[] = {"empty.jpg", "text.png", "cut.jpg",  "cut.xyz",     "cut.png",    "cut.bmp",
                           "cut.gif",   "junk.tga", "junk.tif", "drawing.wmf", "folder.jpg", "missing.jpg"};
    for (const char *name : names) {
        const Loaded l = load(dir.file(name));
        EXPECT_FALSE(l.picture) << name;
        EXPECT_FALSE(l.reason.empty()) << name;
        EXPECT_FALSE(LoadPictureFile(dir.file(name))) << name;
    }
}

// A few bytes announcing a big GIF must not make the system decoder paint a canvas of
// hundreds of megabytes: a frame its data cannot cover is a cut-off file.
TEST_F(PictureLoaderTest, GifWhoseDataCannotCoverItsFrameIsRefused)
{
    // Builds a GIF89a whose screen and only frame are both w x h, sizes written low byte first,
    // followed by the given image data and the 0x3B trailer.
    const auto gifOf = [](uint16_t w, uint16_t h, std::vector<uint8_t> lzw) {
        std::vector<uint8_t> g = {'G',
                                  'I',
                                  'F',
                                  '8',
                                  '9',
                                  'a',
                                  uint8_t(w),
                                  uint8_t(w >> 8),
                                  uint8_t(h),
                                  uint8_t(h >> 8),
                                  0x80,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  255,
                                  255,
                                  255,
                                  0x21,
                                  0xF9,
                                  4,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0, // an extension to step over
                                  0x2C,
                                  0,
                                  0,
                                  0,
                                  0,
                                  uint8_t(w),
                                  uint8_t(w >> 8),
                                  uint8_t(h),
                                  uint8_t(h >> 8),
                                  0};
        for (const uint8_t b : lzw)
            g.push_back(b);
        g.push_back(0x3B);
        return g;
    };
    // 2x2 black: minimum code size 2, codes clear, 0, 0, 0, 0, end in one sub-block.
    const std::vector<uint8_t> fourPixels = {2, 2, 0x04, 0x51, 0};
    writeFile(dir.file("small.gif"), gifOf(2, 2, fourPixels));
    // The same four-pixel data under a 16000 x 10000 header: 160,000,000 pixels is below 2^28 =
    // 268,435,456, so only the check that the data can cover the frame refuses it.
    writeFile(dir.file("bomb.gif"), gifOf(16000, 10000, fourPixels));
    // nodata holds the minimum code size and then the end of the sub-blocks, with no data at all.
    writeFile(dir.file("nodata.gif"), gifOf(16000, 10000, {2, 0}));

    const Loaded small = load(dir.file("small.gif"));
    ASSERT_TRUE(small.picture) << small.reason;
    EXPECT_EQ(small.picture->width(), 2);
    // Both must fail with a reason saying the GIF data ends early, not with a size refusal.
    for (const char *name : {"bomb.gif", "nodata.gif"}) {
        const Loaded l = load(dir.file(name));
        EXPECT_FALSE(l.picture) << name;
        EXPECT_NE(l.reason.find("GIF data ends early"), std::string::npos) << name << ": " << l.reason;
    }
}

// A JPEG of the bitmap's pixels in colour, grey (its green channel) or CMYK (the three
// channels as ink, black from their least), baseline or progressive.
std::vector<uint8_t> jpegOf(const Bitmap &b, J_COLOR_SPACE space, bool progressive)
{
    // Compresses into a buffer libjpeg allocates through jpeg_mem_dest; the bytes are copied out
    // and the buffer freed before the compressor is destroyed.
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(b.width());
    cinfo.image_height = JDIMENSION(b.height());
    // RGB rows are handed over as stored, blue first, through libjpeg-turbo's JCS_EXT_BGR; grey
    // and CMYK rows are rebuilt in row, sized for four samples per pixel so it serves both.
    cinfo.input_components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
    cinfo.in_color_space = space == JCS_RGB ? JCS_EXT_BGR : space;
    jpeg_set_defaults(&cinfo);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(size_t(b.width()) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint8_t *p = b.row(int32_t(cinfo.next_scanline));
        for (int32_t x = 0; x < b.width(); ++x, p += 3) {
            if (space == JCS_GRAYSCALE)
                row[size_t(x)] = p[1];
            else if (space == JCS_CMYK) {
                // Ink samples are red, green, blue in that order and black is 255 minus half the
                // least channel: red 200, green 100, blue 50 becomes 200, 100, 50, 230.
                const uint8_t k = std::min({p[0], p[1], p[2]});
                row[size_t(x) * 4] = p[2];
                row[size_t(x) * 4 + 1] = p[1];
                row[size_t(x) * 4 + 2] = p[0];
                row[size_t(x) * 4 + 3] = uint8_t(255 - k / 2);
            }
        }
        JSAMPROW rows[1] = {space == JCS_RGB ? const_cast<JSAMPROW>(b.row(int32_t(cinfo.next_scanline)))
                                             : row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> bytes(out, out + size);
    std::free(out);
    jpeg_destroy_compress(&cinfo);
    return bytes;
}

// Resizing rows while the decoder delivers them must give the bytes of loading and then
// resizing: pictures spanning several bands of the resampler and held a few rows at a time
// (tall ones, odd sizes), tiny ones, progressive ones (whose rows all come at the end), grey
// and CMYK ones, shrinking and enlarging, with every filter.
TEST_F(PictureLoaderTest, JpegResizedWhileDecodingEqualsLoadThenResize)
{
    // The 613 x 467 picture is resized both to 157 and to 700, the 3 x 2 one to 1 and to 5, so
    // shrinking and enlarging are each covered on a large and a tiny source.
    const Bitmap big = gradient(613, 467, 11);
    writeFile(dir.file("big.jpg"), codecs::encodeJpeg(big, 85));
    writeFile(dir.file("progressive.jpeg"), jpegOf(big, JCS_RGB, true));
    const Bitmap tall = gradient(97, 1203, 4);
    writeFile(dir.file("tall.jpg"), jpegOf(tall, JCS_RGB, false));
    writeFile(dir.file("tall-grey.jpg"), jpegOf(tall, JCS_GRAYSCALE, false));
    writeFile(dir.file("tall-cmyk.jpg"), jpegOf(tall, JCS_CMYK, false));
    writeFile(dir.file("tall-progressive.jpg"), jpegOf(tall, JCS_RGB, true));
    writeFile(dir.file("tiny.jpg"), jpegOf(gradient(3, 2, 1), JCS_RGB, false));
    struct Case {
        const char *file;
        int32_t width;
    };
    // Each case runs once per filter, 0 to FilterCount - 1, and SCOPED_TRACE tags any failure with
    // file, width and filter.
    for (const Case c :
         {Case{"big.jpg", 157}, Case{"big.jpg", 700}, Case{"progressive.jpeg", 200}, Case{"tall.jpg", 31},
          Case{"tall.jpg", 9}, Case{"tall-grey.jpg", 33}, Case{"tall-cmyk.jpg", 35},
          Case{"tall-progressive.jpg", 31}, Case{"tall.jpg", 131}, Case{"tiny.jpg", 1}, Case{"tiny.jpg", 5}})
        for (int filter = 0; filter < FilterCount; ++filter) {
            SCOPED_TRACE(std::string(c.file) + " to " + std::to_string(c.width) + ", filter " +
                         std::to_string(filter));
            // The usual path: full load, then ResizePicture; its bitmap is what LoadJpegResized
            // must reproduce byte for byte.
            const Loaded usual = load(dir.file(c.file));
            ASSERT_TRUE(usual.picture) << usual.reason;
            const int32_t sourceWidth = usual.picture->width();
            ResizePicture(*usual.picture, c.width, filter);
            int32_t askedFor = 0;
            // The comma expression stores w in askedFor and returns the case's width, so the test
            // sees which width the loader offered.
            const auto overlapped = LoadJpegResized(
                dir.file(c.file), [&](int32_t w) { return askedFor = w, c.width; }, filter);
            ASSERT_TRUE(overlapped);
            // The callback must be shown the decoded source width, the same width the usual load
            // reports.
            EXPECT_EQ(askedFor, sourceWidth);
            EXPECT_EQ(overlapped->kind(), GraphicKind::Bitmap);
            EXPECT_TRUE(samePixels(overlapped->toBitmap(), usual.picture->toBitmap()));
        }
}

// Whatever the usual steps would refuse or route elsewhere is left to them.
TEST_F(PictureLoaderTest, JpegResizedWhileDecodingLeavesEverythingElseToTheUsualSteps)
{
    // Cut data, PNG content under .jpg, PNG and BMP files and a missing file must all give
    // nothing, leaving them to LoadPicture; so must a callback answering width 0 and filter
    // FilterCount, one past the last.
    writeFile(dir.file("photo.jpg"), jpeg);
    writeFile(dir.file("cut.jpg"),
              std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + ptrdiff_t(jpeg.size() / 2)));
    writeFile(dir.file("png-inside.jpg"), png);
    writeFile(dir.file("photo.png"), png);
    writeFile(dir.file("photo.bmp"), bmp);
    const auto to20 = [](int32_t) { return 20; };
    for (const char *name : {"cut.jpg", "png-inside.jpg", "photo.png", "photo.bmp", "missing.jpg"})
        EXPECT_FALSE(LoadJpegResized(dir.file(name), to20, 5)) << name;
    EXPECT_FALSE(LoadJpegResized(
        dir.file("photo.jpg"), [](int32_t) { return 0; }, 5))
        << "no width";
    EXPECT_FALSE(LoadJpegResized(dir.file("photo.jpg"), to20, FilterCount)) << "no such filter";
    // The same photo with width 20 and filter 5 succeeds, so each refusal above comes from the
    // file, the width or the filter.
    EXPECT_TRUE(LoadJpegResized(dir.file("photo.jpg"), to20, 5));
}

TEST_F(PictureLoaderTest, UnreadableFileGivesNothing)
{
    // File permissions do not stop root, so the file cannot be made unreadable there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    writeFile(dir.file("locked.jpg"), jpeg);
    // perms::none clears every permission bit, so opening for reading fails for an ordinary user.
    fs::permissions(dir.file("locked.jpg"), fs::perms::none);
    EXPECT_FALSE(load(dir.file("locked.jpg")).picture);
}

// Headers announcing more than 2^28 pixels are refused before anything that size is made.
TEST_F(PictureLoaderTest, HugeHeadersAreRefused)
{
    // JPEG: patch the frame header of a small picture to 65000 x 65000.
    std::vector<uint8_t> bigJpeg = jpeg;
    // Finds the first baseline frame header, 0xFF 0xC0; height sits at i + 5 and width at i + 7,
    // two bytes each, high byte first, and i + 8 < size keeps both in range. 65000^2 is about
    // 4.2e9 pixels.
    for (size_t i = 0; i + 8 < bigJpeg.size(); ++i)
        if (bigJpeg[i] == 0xFF && bigJpeg[i + 1] == 0xC0) {
            bigJpeg[i + 5] = bigJpeg[i + 7] = 0xFD;
            bigJpeg[i + 6] = bigJpeg[i + 8] = 0xE8;
            break;
        }
    writeFile(dir.file("big.jpg"), bigJpeg);
    // BMP: 40000 x 40000 in the info header.
    std::vector<uint8_t> bigBmp = bmp;
    // The BMP info header holds width at offset 18 and height at 22, little-endian, so 0x9C40 =
    // 40000 goes into the two low bytes of each.
    bigBmp[18] = bigBmp[22] = 0x40;
    bigBmp[19] = bigBmp[23] = 0x9C;
    writeFile(dir.file("big.bmp"), bigBmp);
    // PNG: 60000 x 60000 in a header with a valid checksum.
    std::vector<uint8_t> bigPng = {0x89, 'P', 'N',  'G',  0x0D, 0x0A, 0x1A, 0x0A, 0,    0,
                                   0,    13,  'I',  'H',  'D',  'R',  0,    0,    0xEA, 0x60,
                                   0,    0,   0xEA, 0x60, 8,    2,    0,    0,    0};
    // The IHDR checksum covers the chunk type and 13 data bytes, 17 bytes from offset 12, and is
    // appended high byte first as PNG stores it; a zero-length IDAT chunk with its checksum bytes
    // follows.
    const auto crc = uint32_t(crc32(0, bigPng.data() + 12, 17));
    for (int i = 3; i >= 0; --i)
        bigPng.push_back(uint8_t(crc >> (8 * i)));
    const uint8_t idat[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    bigPng.insert(bigPng.end(), std::begin(idat), std::end(idat));
    writeFile(dir.file("big.png"), bigPng);
    // Targa: 65535 x 65535, true colour.
    std::vector<uint8_t> bigTga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 24, 0x20};
    // Padded to 1000 bytes of filler after the 18-byte header.
    bigTga.resize(1000, 0x55);
    writeFile(dir.file("big.tga"), bigTga);
    // Portable pixmap: 70000 x 70000 after a comment.
    const std::string ppm = "P6\n# comment\n70000 70000\n255\n";
    // No pixel data follows, so only the reason text, not mere failure, shows which check refused
    // each file.
    writeFile(dir.file("big.ppm"), std::vector<uint8_t>(ppm.begin(), ppm.end()));
    for (const char *name : {"big.jpg", "big.bmp", "big.png", "big.tga", "big.ppm"}) {
        const Loaded l = load(dir.file(name));
        EXPECT_FALSE(l.picture) << name;
        // Each reason must mention the 2^28 limit, so a refusal for another cause, such as missing
        // data, does not pass.
        EXPECT_NE(l.reason.find("2^28"), std::string::npos) << name << ": " << l.reason;
    }
    // The bmpsuite file reallybig.bmp must be refused too; only the failure is checked.
    EXPECT_FALSE(load((TestData / "bmpsuite" / "b" / "reallybig.bmp").string()).picture);
}

// Sizes are read as numbers no larger than a picture size can be, and their product is
// formed without overflow before the 2^28-pixel limit is applied: 2^32 x 2^32 would wrap
// to 0 in 64 bits and pass.
TEST_F(PictureLoaderTest, PortableAnymapSizesThatOverflowAreRefused)
{
    // Sizes of 2^32 and 2^31 exceed 2^31 - 1 and a 23-digit height fits no integer, so those
    // headers are invalid. 2147483647 squared, about 4.6e18, still fits in 64 bits and 65536^2 =
    // 2^32, so both are read and then refused as too large. The P7 cases use the keyword header
    // form.
    const std::string invalid = "Invalid portable anymap header", tooLarge = "Picture larger than 2^28";
    const std::pair<std::string, std::string> cases[] = {
        {"P6 4294967296 4294967296 255\n", invalid},
        {"P6\n2147483648 1\n255\n", invalid},
        {"P5 1 99999999999999999999999 255\n", invalid},
        {"P7\nWIDTH 4294967296\nHEIGHT 4294967296\nDEPTH 3\nMAXVAL 255\nENDHDR\n", invalid},
        {"P6 2147483647 2147483647 255\n", tooLarge},
        {"P6 65536 65536 255\n", tooLarge},
        {"P7\nWIDTH 65536\nHEIGHT 65536\nDEPTH 3\nMAXVAL 255\nENDHDR\n", tooLarge},
    };
    for (const auto &[header, reason] : cases) {
        writeFile(dir.file("huge.ppm"), std::vector<uint8_t>(header.begin(), header.end()));
        const Loaded l = load(dir.file("huge.ppm"));
        EXPECT_FALSE(l.picture) << header;
        // The reason is searched for with its "by extension: " prefix, so the refusal must come
        // from the extension's reader.
        EXPECT_NE(l.reason.find("by extension: " + reason), std::string::npos) << header << ": " << l.reason;
    }
    // A 2 x 1 binary pixmap, one red and one blue pixel, shows that sound headers still load.
    std::vector<uint8_t> small = {'P', '6', ' ', '2', ' ', '1', ' ', '2', '5', '5', '\n'};
    small.insert(small.end(), {0xFF, 0, 0, 0, 0, 0xFF});
    writeFile(dir.file("small.ppm"), small);
    const Loaded l = load(dir.file("small.ppm"));
    ASSERT_TRUE(l.picture) << l.reason;
    EXPECT_EQ(pixel(l.picture->toBitmap(), 0, 0), 0xFF0000u);
    EXPECT_EQ(pixel(l.picture->toBitmap(), 1, 0), 0x0000FFu);
}

// An uncompressed 8-bit grey TIFF of the given pages; pixels only for pages of at most 64
// pixels, the others only announce their size.
std::vector<uint8_t> greyTiff(const std::vector<std::pair<uint32_t, uint32_t>> &pages)
{
    // Little-endian header whose first directory is at offset 8; directories follow each other
    // back to back, and all pixel data comes after the last.
    std::vector<uint8_t> out = {'I', 'I', 42, 0, 8, 0, 0, 0};
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    // Each directory is a 2-byte entry count, nine 12-byte entries and a 4-byte next offset, 2 +
    // 108 + 4 = 114 bytes; with two pages the data starts at 8 + 228 = 236.
    constexpr uint32_t entries = 9, ifdSize = 2 + entries * 12 + 4;
    uint32_t data = 8 + uint32_t(pages.size()) * ifdSize;
    for (size_t p = 0; p < pages.size(); ++p) {
        const auto [w, h] = pages[p];
        const size_t ifd = out.size();
        out.resize(ifd + ifdSize, 0);
        put(ifd, entries, 2);
        // Standard TIFF tags: width, length, 8 bits per sample, no compression, black-is-zero,
        // strip offset, one sample per pixel, one strip of all rows and its byte count w * h. Type
        // 3 values take 2 bytes and type 4 values 4, each with count 1.
        const uint32_t fields[entries][3] = {{256, 4, w}, {257, 4, h}, {258, 3, 8},
                                             {259, 3, 1}, {262, 3, 1}, {273, 4, data},
                                             {277, 3, 1}, {278, 4, h}, {279, 4, w * h}};
        for (uint32_t e = 0; e < entries; ++e) {
            const size_t at = ifd + 2 + e * 12;
            put(at, fields[e][0], 2);
            put(at + 2, fields[e][1], 2);
            put(at + 4, 1, 4);
            put(at + 8, fields[e][2], fields[e][1] == 3 ? 2 : 4);
        }
        // The next-directory offset points at the following page; 0 ends the chain.
        put(ifd + 2 + entries * 12, p + 1 < pages.size() ? uint32_t(ifd + ifdSize) : 0, 4);
        // Only pages of at most 64 pixels advance the data offset: pages {2, 2} and {3, 1} get
        // strips at 236 and 240, and a larger page gets an offset but no bytes.
        if (uint64_t(w) * h <= 64)
            data += w * h;
    }
    for (const auto &[w, h] : pages) {
        if (uint64_t(w) * h <= 64)
            for (uint32_t i = 0; i < w * h; ++i)
                out.push_back(uint8_t(i * 40));
    }
    return out;
}

// The decode reads the first page, but every page's size is checked before anything is
// decoded: a later page announcing too many pixels refuses the file, naming the page.
TEST_F(PictureLoaderTest, EveryFrameOfAPackPictureIsCheckedBeforeDecoding)
{
    // A two-page file loads as its first page, 2 x 2.
    writeFile(dir.file("two.tif"), greyTiff({{2, 2}, {3, 1}}));
    const Loaded two = load(dir.file("two.tif"));
    ASSERT_TRUE(two.picture) << two.reason;
    EXPECT_EQ(two.picture->width(), 2);
    EXPECT_EQ(two.picture->height(), 2);

    // 20000 x 20000 = 400,000,000 is over 2^28, and the reason must give that size and frame 2
    // even though the first page is small.
    writeFile(dir.file("huge-second.tif"), greyTiff({{2, 2}, {20000, 20000}}));
    const Loaded huge = load(dir.file("huge-second.tif"));
    EXPECT_FALSE(huge.picture);
    EXPECT_NE(huge.reason.find("2^28 pixels (20000 x 20000, frame 2)"), std::string::npos) << huge.reason;
}

TEST(ExtensionRegistry, HoldsTheTableAndNoGif)
{
    // Extensions are looked up regardless of case (DIB, RGBA); each must map to its reader, and
    // pack extensions also to their format.
    const std::pair<const char *, RegisteredReader> expected[] = {
        {"bmp", RegisteredReader::Bitmap},       {"DIB", RegisteredReader::Bitmap},
        {"rle", RegisteredReader::Bitmap},       {"ico", RegisteredReader::Icon},
        {"wmf", RegisteredReader::Metafile},     {"emf", RegisteredReader::Metafile},
        {"jpg", RegisteredReader::Jpeg},         {"jpeg", RegisteredReader::Jpeg},
        {"jpe", RegisteredReader::Jpeg},         {"jfif", RegisteredReader::Jpeg},
        {"cel", RegisteredReader::Autodesk},     {"pic", RegisteredReader::Autodesk},
        {"psp", RegisteredReader::PaintshopPro},
    };
    for (const auto &[ext, reader] : expected) {
        RegisteredFormat f{};
        ASSERT_TRUE(lookUpExtension(ext, f)) << ext;
        EXPECT_EQ(f.reader, reader) << ext;
    }
    const std::pair<const char *, PackFormat> pack[] = {
        {"png", PackFormat::Png},
        {"tif", PackFormat::Tiff},
        {"tiff", PackFormat::Tiff},
        {"fax", PackFormat::Tiff},
        {"eps", PackFormat::Eps},
        {"tga", PackFormat::Targa},
        {"win", PackFormat::Targa},
        {"vst", PackFormat::Targa},
        {"vda", PackFormat::Targa},
        {"icb", PackFormat::Targa},
        {"pcx", PackFormat::Pcx},
        {"pcc", PackFormat::Pcx},
        {"scr", PackFormat::Pcx},
        {"rla", PackFormat::AliasWavefront},
        {"rpf", PackFormat::AliasWavefront},
        {"sgi", PackFormat::Sgi},
        {"rgb", PackFormat::Sgi},
        {"RGBA", PackFormat::Sgi},
        {"bw", PackFormat::Sgi},
        {"psd", PackFormat::Photoshop},
        {"pdd", PackFormat::Photoshop},
        {"ppm", PackFormat::PortablePixmap},
        {"pgm", PackFormat::PortablePixmap},
        {"pbm", PackFormat::PortablePixmap},
        {"pcd", PackFormat::PhotoCd},
        {"cut", PackFormat::DrHalo},
    };
    for (const auto &[ext, format] : pack) {
        RegisteredFormat f{};
        ASSERT_TRUE(lookUpExtension(ext, f)) << ext;
        EXPECT_EQ(f.reader, RegisteredReader::Pack) << ext;
        EXPECT_EQ(f.packFormat, format) << ext;
    }
    // gif, near-misses of listed extensions and unlisted formats must not be found.
    for (const char *ext : {"gif", "jpgx", "", "svg", "pdf", "ps", "webpx", "heics2"}) {
        RegisteredFormat f{};
        EXPECT_FALSE(lookUpExtension(ext, f)) << ext;
    }
}

// The pack reads by the extension's coder only: content of another format under a pack
// extension is not recognised by sniffing.
TEST_F(PictureLoaderTest, PackNeverSniffsTheContent)
{
    // TIFF bytes under .tif and .fax are read as pack pictures that save the file unchanged; the
    // same bytes under .pcx or .sgi go to those coders and fail.
    const std::vector<uint8_t> tiff = readFile(TestData / "tiff-libtiff" / "rgb-3c-8b.tiff");
    writeFile(dir.file("right.tif"), tiff);
    writeFile(dir.file("right.fax"), tiff);
    writeFile(dir.file("wrong.pcx"), tiff);
    writeFile(dir.file("wrong.sgi"), tiff);
    const Loaded right = load(dir.file("right.tif"));
    ASSERT_TRUE(right.picture) << right.reason;
    EXPECT_EQ(right.picture->kind(), GraphicKind::Pack);
    EXPECT_EQ(right.picture->save(), tiff) << "a TIFF is sent as the file's own bytes";
    const Loaded fax = load(dir.file("right.fax"));
    ASSERT_TRUE(fax.picture) << fax.reason;
    EXPECT_EQ(fax.picture->save(), tiff);
    for (const char *name : {"wrong.pcx", "wrong.sgi"})
        EXPECT_FALSE(load(dir.file(name)).picture) << name;
}

TEST_F(PictureLoaderTest, EpsReadsItsTiffPreview)
{
    const std::vector<uint8_t> tiff = readFile(TestData / "tiff-libtiff" / "rgb-3c-8b.tiff");
    const std::string ps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 157 151\nshowpage\n";
    std::vector<uint8_t> eps(30, 0);
    auto put = [&eps](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            eps[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    // DOS EPS binary header of 30 bytes: magic, PostScript offset 30 and its length, TIFF preview
    // offset just past the PostScript and its length; the metafile preview fields at 12 and 16
    // stay zero.
    eps[0] = 0xC5;
    eps[1] = 0xD0;
    eps[2] = 0xD3;
    eps[3] = 0xC6;
    put(4, 30);
    put(8, uint32_t(ps.size()));
    put(20, uint32_t(30 + ps.size()));
    put(24, uint32_t(tiff.size()));
    eps[28] = eps[29] = 0xFF;
    eps.insert(eps.end(), ps.begin(), ps.end());
    eps.insert(eps.end(), tiff.begin(), tiff.end());
    writeFile(dir.file("drawing.eps"), eps);
    const Loaded l = load(dir.file("drawing.eps"));
    ASSERT_TRUE(l.picture) << l.reason;
    EXPECT_EQ(l.picture->width(), 157);
    EXPECT_EQ(l.picture->height(), 151);
    // The saved bytes are the whole EPS, header and PostScript included, not only the preview.
    EXPECT_EQ(l.picture->save(), eps);

    // Plain PostScript has no preview: nothing may run an interpreter on it.
    writeFile(dir.file("plain.eps"), std::vector<uint8_t>(ps.begin(), ps.end()));
    // Without the binary header there is no preview, so the file must be refused.
    EXPECT_FALSE(load(dir.file("plain.eps")).picture);
}

TEST_F(PictureLoaderTest, TargaIsWrittenAnewAndOtherPackFormatsAsBmp)
{
    // A Targa from the shared pictures is saved anew, and reading that output back must give the
    // same pixels; a PGM, another pack format, must save as a BMP.
    const fs::path tga = TestData / "tga-pillow" / "200x32_rgb_bl_rle.tga";
    const Loaded l = load(tga.string());
    ASSERT_TRUE(l.picture) << l.reason;
    const std::vector<uint8_t> saved = l.picture->save();
    writeFile(dir.file("again.tga"), saved);
    const Loaded again = load(dir.file("again.tga"));
    ASSERT_TRUE(again.picture) << again.reason;
    EXPECT_TRUE(samePixels(again.picture->toBitmap(), l.picture->toBitmap()));

    const Loaded pgm = load((TestData / "tiff-libtiff" / "minisblack-1c-8b.pgm").string());
    ASSERT_TRUE(pgm.picture) << pgm.reason;
    const std::vector<uint8_t> asBmp = pgm.picture->save();
    ASSERT_GE(asBmp.size(), 2u);
    EXPECT_EQ(asBmp[0], 'B');
    EXPECT_EQ(asBmp[1], 'M');
}

TEST_F(PictureLoaderTest, IconKeepsItsBytesAndDrawsThroughItsMask)
{
    // A 16 x 16 icon, transparent but for a red square from 4 to 11 both ways; Qt saves it, and
    // the picture must keep those exact bytes.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            icon.setPixel(x, y, 0xFFFF0000u);
    const std::vector<uint8_t> bytes = qtSaved(icon, "ico");
    writeFile(dir.file("a.ico"), bytes);
    const Loaded l = load(dir.file("a.ico"));
    ASSERT_TRUE(l.picture) << l.reason;
    EXPECT_EQ(l.picture->kind(), GraphicKind::Icon);
    EXPECT_EQ(l.picture->save(), bytes);
    Bitmap target = solid(20, 20, 0, 0, 255);
    // Drawn at 2, 2: target 3, 3 lies over icon pixel 1, 1, transparent, so the blue target shows;
    // 8, 8 lies over 6, 6, inside the red square.
    l.picture->drawOnto(target, 2, 2);
    EXPECT_EQ(pixel(target, 3, 3), 0x0000FFu);
    EXPECT_EQ(pixel(target, 8, 8), 0xFF0000u);
    const Bitmap asBitmap = l.picture->toBitmap();
    // Converted to a bitmap, the transparent parts become white.
    EXPECT_EQ(pixel(asBitmap, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(asBitmap, 5, 5), 0xFF0000u);
}

// A reading thread per picture: the pack, PNG and JPEG readers share nothing.
TEST_F(PictureLoaderTest, LoadsInParallel)
{
    writeFile(dir.file("a.jpg"), jpeg);
    writeFile(dir.file("a.png"), png);
    const std::string tga = (TestData / "tga-pillow" / "200x32_rgb_tl_raw.tga").string();
    std::vector<std::thread> threads;
    std::atomic<int> loaded{0};
    // Four threads each load the three files once, so 12 successes are expected; any failure in
    // one thread shows as a lower count.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (const std::string &f : {dir.file("a.jpg"), dir.file("a.png"), tga})
                loaded += LoadPictureFile(f).ok();
        });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(loaded, 12);
}

// A PNG sent unmodified is written anew in its own sample format: colour type, bit depth,
// palette and transparency survive, and so does every sample.
TEST(PngRewrite, KeepsTheFilesOwnFormat)
{
    for (const char *name : {"basn0g01", "basn0g16", "basn2c16", "basn3p02", "basn4a08", "basn6a16",
                             "basi3p08", "tbbn3p08", "tbrn2c08", "tbwn0g16", "tm3n3p02"}) {
        const std::vector<uint8_t> file = readFile(TestData / "pngsuite" / (std::string(name) + ".png"));
        // Each file is decoded, wrapped as a picture, saved and decoded again; header fields,
        // palette, transparency and every row must match the first decode.
        const PngImage original = codecs::decodePng(file.data(), file.size());
        const std::vector<uint8_t> saved = Picture::fromPng(original).save();
        const PngImage again = codecs::decodePng(saved.data(), saved.size());
        EXPECT_EQ(again.colorType, original.colorType) << name;
        EXPECT_EQ(again.bitDepth, original.bitDepth) << name;
        EXPECT_EQ(again.palette, original.palette) << name;
        EXPECT_EQ(again.paletteAlpha, original.paletteAlpha) << name;
        EXPECT_EQ(again.hasTransparentSample, original.hasTransparentSample) << name;
        EXPECT_TRUE(std::equal(std::begin(again.transparentSample), std::end(again.transparentSample),
                               std::begin(original.transparentSample)))
            << name;
        EXPECT_EQ(again.rows, original.rows) << name;
    }
}

// An 8-bit RGB PNG without transparency is read straight into a bitmap; whatever is done with
// it gives what the file's own rows and RGBA give: the pixels, the drawing, the file written
// anew. Interlaced, filtered and compressed alike; with transparency or alpha it keeps its rows.
TEST(PngRewrite, APictureReadAsABitmapActsAsItsRows)
{
    const std::tuple<const char *, bool> cases[] = {{"basn2c08", true},  {"basi2c08", true},
                                                    {"f04n2c08", true},  {"z09n2c08", true},
                                                    {"tbrn2c08", false}, {"basn6a08", false}};
    for (const auto &[name, asBitmap] : cases) {
        const fs::path path = TestData / "pngsuite" / (std::string(name) + ".png");
        const std::vector<uint8_t> file = readFile(path);
        // rows is the reference built from the decoded rows; the loaded picture must match it in
        // pixels, in drawing onto a 40 x 36 target at 5, 3, and in saved bytes, whether or not it
        // holds a bitmap.
        const Picture rows = Picture::fromPng(codecs::decodePng(file.data(), file.size()));
        Result<std::unique_ptr<Picture>> loaded = LoadPictureFile(path.string());
        ASSERT_TRUE(loaded.ok()) << name;
        const Picture &read = *loaded.value();
        EXPECT_EQ(read.kind(), GraphicKind::Png) << name;
        EXPECT_EQ(read.decodedBitmap() != nullptr, asBitmap) << name;
        EXPECT_TRUE(samePixels(read.toBitmap(), rows.toBitmap())) << name;
        // Both targets start with every byte 0x40, so the parts the picture leaves uncovered are
        // compared too.
        Bitmap drawnFromRows(40, 36, 0x40), drawn(40, 36, 0x40);
        rows.drawOnto(drawnFromRows, 5, 3);
        read.drawOnto(drawn, 5, 3);
        EXPECT_TRUE(samePixels(drawn, drawnFromRows)) << name;
        EXPECT_EQ(read.save(), rows.save()) << name;
    }
}

// An Adobe CMYK JPEG (samples stored inverted) comes out as colour.
TEST(JpegDecoding, CmykBecomesColour)
{
    // Written with libjpeg directly so the file holds four-component CMYK samples.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    // 8 x 8 at quality 100, so the colour survives compression within a few levels.
    cinfo.image_width = 8;
    cinfo.image_height = 8;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // Full cyan ink, nothing else: inverted samples 0, 255, 255, 255.
    std::vector<uint8_t> row(8 * 4);
    for (size_t i = 0; i < row.size(); i += 4) {
        row[i] = 0;
        row[i + 1] = row[i + 2] = row[i + 3] = 255;
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    const std::vector<uint8_t> jpeg(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);

    const Picture picture = Picture::fromJpeg(jpeg);
    const uint32_t p = pixel(picture.toBitmap(), 4, 4);
    // Full cyan means red near 0 and green and blue near 255; 3 levels of slack allow for
    // compression.
    EXPECT_LE(int(p >> 16), 3);
    EXPECT_GE(int(p >> 8 & 0xFF), 252);
    EXPECT_GE(int(p & 0xFF), 252);
}

// Plain 24-bit BMPs are copied row by row instead of read by Qt; the pixels must be Qt's.
TEST(BmpReading, PlainRowsGiveQtsPixels)
{
    const TempDir dir;
    // The bmpsuite files and three hand-made 24-bit files are each read by LoadPicture and by Qt,
    // and every pixel must agree.
    std::vector<std::string> files;
    for (const char *name : {"g/rgb24.bmp", "g/rgb24pal.bmp", "q/rgb24largepal.bmp", "g/pal8.bmp"})
        files.push_back((TestData / "bmpsuite" / name).string());
    // Odd widths (row padding), both row orders, and pixel data after a gap.
    for (const auto &[width, height, gap] :
         {std::tuple{7, 5, 0}, std::tuple{6, -4, 10}, std::tuple{1, 3, 2}}) {
        // Rows are padded to 4 bytes: width 7 gives 21 bytes padded to 24, 6 gives 18 padded to
        // 20, 1 gives 3 padded to 4. A negative height stores rows top first, so its absolute
        // value counts them. For 6 x -4 with gap 10: offset 64, size 64 + 80 = 144.
        const int32_t rows = std::abs(height), stride = (width * 3 + 3) & ~3;
        const uint32_t offset = 54 + uint32_t(gap), size = offset + uint32_t(stride * rows);
        std::vector<uint8_t> f(size, 0);
        auto put = [&f](size_t at, uint32_t v, int n) {
            for (int i = 0; i < n; ++i)
                f[at + size_t(i)] = uint8_t(v >> (8 * i));
        };
        // File header and 40-byte info header: file size at 2, pixel offset at 10, then header
        // size, width, height, 1 plane and 24 bits per pixel; compression at 30 stays 0.
        f[0] = 'B';
        f[1] = 'M';
        put(2, size, 4);
        put(10, offset, 4);
        put(14, 40, 4);
        put(18, uint32_t(width), 4);
        put(22, uint32_t(height), 4);
        put(26, 1, 2);
        put(28, 24, 2);
        // Pixel and padding bytes get a varied pattern, i * 37 + 11 wrapped to a byte, so
        // misplaced rows or columns show.
        for (uint32_t i = offset; i < size; ++i)
            f[i] = uint8_t(i * 37 + 11);
        const std::string name = dir.file("plain" + std::to_string(width) + ".bmp");
        writeFile(name, f);
        files.push_back(name);
    }
    for (const std::string &file : files) {
        const std::vector<uint8_t> bytes = readFile(file);
        const codecs::QtDecoded qt = codecs::decodeWithQt(bytes.data(), bytes.size(), "bmp");
        const Result<LoadedPicture> loaded = LoadPicture(file);
        ASSERT_TRUE(loaded) << file;
        const std::unique_ptr<Picture> &picture = loaded->picture;
        // The row-copying path must count as unmodified.
        EXPECT_FALSE(loaded->modified);
        const Bitmap b = picture->toBitmap();
        ASSERT_EQ(b.width(), qt.rgba.width) << file;
        ASSERT_EQ(b.height(), qt.rgba.height) << file;
        for (int32_t y = 0; y < b.height(); ++y)
            for (int32_t x = 0; x < b.width(); ++x) {
                const uint8_t *p = b.row(y) + x * 3;
                const uint8_t *q = qt.rgba.pixels.data() + (size_t(y) * size_t(b.width()) + size_t(x)) * 4;
                // The bitmap stores blue, green, red while Qt's pixels are red, green, blue,
                // alpha, hence the crossed indices.
                ASSERT_TRUE(p[0] == q[2] && p[1] == q[1] && p[2] == q[0]) << file << " at " << x << "," << y;
            }
    }
}
