/*
 * Tests the JPEG writer. PictureToJPEG is compared byte for byte with the cjpeg command-line
 * encoder at a range of qualities, and is also tried on empty input, on a picture still holding
 * its JPEG data, and for colour fidelity. JpegRowEncoder must give the one-call stream when rows
 * are handed over in parts, and must throw ImagingError on input it cannot take. Local helpers
 * write the test bitmap as a PPM for cjpeg and walk the marker segments of a produced stream to
 * confirm a baseline frame with 8-bit tables.
 */
#include "imaging/JpegEncoder.h"
#include "ImagingTestUtil.h"
#include "imaging/detail/Codecs.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tovrel;
using namespace testutil;

namespace
{

void writePpm(const std::string &file, const Bitmap &b)
{
    // Binary PPM header: the magic, width and height, then a maximum sample of 255 so each sample
    // takes one byte.
    std::string header = "P6\n" + std::to_string(b.width()) + " " + std::to_string(b.height()) + "\n255\n";
    std::vector<uint8_t> bytes(header.begin(), header.end());
    for (int32_t y = 0; y < b.height(); ++y)
        for (int32_t x = 0; x < b.width(); ++x) {
            const uint8_t *p = b.row(y) + x * 3;
            // PPM samples are red, green, blue, so the bitmap's blue-first bytes go out reversed;
            // row padding is left out.
            bytes.insert(bytes.end(), {p[2], p[1], p[0]});
        }
    writeFile(file, bytes);
}

bool hasMarker(const std::vector<uint8_t> &jpeg, uint8_t marker)
{
    // Looks for the two bytes 0xFF, marker anywhere in the stream without walking segments; i + 1
    // < size keeps the pair in range.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == marker)
            return true;
    return false;
}

// Every quantisation table of the stream is 8-bit (baseline).
bool baselineTables(const std::vector<uint8_t> &jpeg)
{
    // Starts past the two-byte start-of-image marker and steps segment by segment: 0xFF, the
    // marker, then a big-endian length that counts itself but not the marker, hence i += 2 +
    // length. A segment start that is not 0xFF means the walk lost its place and the check fails.
    for (size_t i = 2; i + 4 < jpeg.size();) {
        if (jpeg[i] != 0xFF)
            return false;
        const uint8_t marker = jpeg[i + 1];
        const size_t length = size_t(jpeg[i + 2]) << 8 | jpeg[i + 3];
        if (marker == 0xDB) {
            // A DQT segment may hold several tables, each led by a byte whose upper four bits give
            // the precision: 0 means 8-bit (1 + 64 bytes), anything else 16-bit (1 + 128 bytes).
            // One 16-bit table fails the check.
            for (size_t t = i + 4; t < i + 2 + length; t += (jpeg[t] >> 4) ? 129 : 65)
                if (jpeg[t] >> 4)
                    return false;
        }
        // Start of scan ends the header segments, so every table has been seen; a stream that runs
        // out first fails.
        if (marker == 0xDA)
            return true;
        i += 2 + length;
    }
    return false;
}

} // namespace

// For the same pixels the stream equals the reference encoder's, byte for byte. Below
// quality 25 the reference needs -baseline to keep its tables 8-bit as ours are.
TEST(PictureToJPEG, EqualsTheReferenceEncoder)
{
    // Exit status 0 means cjpeg could be run; otherwise the test is skipped, not failed.
    if (std::system("cjpeg -version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "cjpeg (libjpeg-turbo-progs) is not installed";
    TempDir dir;
    // 61 by 47 is not a multiple of 8 or 16 either way, so partial blocks at the right and bottom
    // edges are compared too.
    const Bitmap photo = gradient(61, 47);
    writePpm(dir.file("in.ppm"), photo);
    // 24 and 25 sit on either side of the quality where -baseline is added, so both branches of
    // the command are checked.
    for (int quality : {5, 10, 24, 25, 50, 75, 90, 100}) {
        const std::string out = dir.file("q" + std::to_string(quality) + ".jpg");
        // Paths are single-quoted so the shell takes each as one word.
        const std::string command = "cjpeg -quality " + std::to_string(quality) +
                                    (quality < 25 ? " -baseline" : "") + " -outfile '" + out + "' '" +
                                    dir.file("in.ppm") + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::vector<uint8_t> ours = PictureToJPEG(Picture(photo), quality);
        EXPECT_EQ(ours, readFile(out)) << "quality " << quality;
        EXPECT_TRUE(hasMarker(ours, 0xC0)) << "quality " << quality;  // baseline frame
        EXPECT_FALSE(hasMarker(ours, 0xC2)) << "quality " << quality; // no progressive frame
        EXPECT_TRUE(baselineTables(ours)) << "quality " << quality;
        // The stream must also decode with the program's own reader to the source width of 61.
        EXPECT_EQ(codecs::decodeJpeg(ours.data(), ours.size()).width(), 61);
    }
}

TEST(PictureToJPEG, EmptyPictureGivesNoBytes)
{
    // A default Picture and bitmaps of zero width or zero height all give an empty vector, not an
    // exception.
    EXPECT_TRUE(PictureToJPEG(Picture(), 90).empty());
    EXPECT_TRUE(PictureToJPEG(Picture(Bitmap(0, 10)), 90).empty());
    EXPECT_TRUE(PictureToJPEG(Picture(Bitmap(10, 0)), 90).empty());
}

TEST(PictureToJPEG, JpegPictureKeepsItsData)
{
    const std::vector<uint8_t> original = codecs::encodeJpeg(gradient(9, 9), 30);
    const Picture picture = Picture::fromJpeg(original);
    // A picture made from JPEG bytes returns them unchanged even when asked for quality 100; the
    // quality-30 stream is not re-encoded.
    EXPECT_EQ(PictureToJPEG(picture, 100), original);
    // Once modified it is a bitmap and is encoded anew.
    Picture modified = picture;
    // Putting the same pixels back as a bitmap drops the stored bytes, so quality 100 now makes a
    // fresh stream unlike the quality-30 original.
    modified.setBitmap(picture.toBitmap());
    EXPECT_NE(PictureToJPEG(modified, 100), original);
}

TEST(PictureToJPEG, ColoursComeOutUnchanged)
{
    const Bitmap red = solid(16, 16, 250, 10, 10);
    const std::vector<uint8_t> jpeg = PictureToJPEG(Picture(red), 100);
    const Bitmap back = codecs::decodeJpeg(jpeg.data(), jpeg.size());
    // The centre pixel of a solid block is far from every edge; each channel may move by up to 3
    // through colour conversion and rounding.
    const uint32_t p = pixel(back, 8, 8);
    EXPECT_NEAR(int(p >> 16), 250, 3);
    EXPECT_NEAR(int(p >> 8 & 0xFF), 10, 3);
    EXPECT_NEAR(int(p & 0xFF), 10, 3);
}

// Rows written in parts, as a picture is made from the top, give the stream of the whole.
TEST(JpegRowEncoder, RowsInPartsGiveTheWholeStream)
{
    const Bitmap b = gradient(37, 29);
    const std::vector<uint8_t> whole = PictureToJPEG(Picture(b), 85);
    // The empty list leaves every row to finish; {1, 8, 9, 28} ends on either side of 8; {16, 16,
    // 3, 64} repeats an end, goes backwards and passes the 29 rows.
    for (const std::vector<int32_t> &parts : {std::vector<int32_t>{}, {1, 8, 9, 28}, {16, 16, 3, 64}}) {
        JpegRowEncoder encoder(37, 29, 85);
        for (const int32_t end : parts)
            encoder.write(b, end); // an end already passed writes nothing; one past the picture stops there
        // finish gets the same bitmap and writes the rows still missing before it closes the
        // stream, so every split must equal the one-call stream at quality 85.
        EXPECT_EQ(encoder.finish(b), whole);
    }
}

TEST(JpegRowEncoder, RefusesWhatItCannotEncode)
{
    // A zero width is refused when the encoder is built.
    EXPECT_THROW(JpegRowEncoder(0, 5, 90), ImagingError);
    JpegRowEncoder encoder(10, 10, 90);
    // The 11-row bitmap does not match the 10 rows the encoder was built for; after the throw
    // rowsWritten is still 0, so no rows of it were taken.
    EXPECT_THROW(encoder.write(gradient(10, 11), 5), ImagingError) << "rows of another picture";
    EXPECT_EQ(encoder.rowsWritten(), 0);
    encoder.finish(gradient(10, 10));
    // Once finish has run, any further write throws.
    EXPECT_THROW(encoder.write(gradient(10, 10), 10), ImagingError) << "the stream is ended";
}
