// The WebP, AVIF, HEIF and JPEG XL readers and the WebP and AVIF writers, checked against
// the formats' own command-line encoders and decoders on small pictures made at test time.
#include "ImagingTestUtil.h"
#include "imaging/CodecModules.h"
#include "imaging/PictureLoader.h"
#include "imaging/WebpMetadata.h"
#include "imaging/detail/Codecs.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace tovrel;
using namespace testutil;

namespace
{

// Runs a reference tool; its output is kept out of the test log.
bool run(const std::string &command)
{
    // std::system runs the command through the shell; only exit status 0 counts, so a missing tool
    // also gives false.
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string shellQuoted(const std::string &path)
{
    // Single quotes make the shell take a temporary path as one word.
    return "'" + path + "'";
}

// A photo-like picture, with an alpha ramp when asked, written as PNG for the encoders.
QImage sourceImage(int w, int h, bool alpha, unsigned seed = 5)
{
    // The pixels come from gradient with the same seed, so a test can compare against a Bitmap
    // made the same way; its blue-first bytes are turned into QColor's red, green, blue.
    const Bitmap b = gradient(w, h, seed);
    QImage image(w, h, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t *p = b.row(y) + x * 3;
            // Alpha ramps from 0 at the left to 255 at the right: with w = 33, x = 16 gives 16 *
            // 255 / 32 = 127. Callers pass widths above 1 because the ramp divides by w - 1.
            image.setPixelColor(x, y, QColor(p[2], p[1], p[0], alpha ? (x * 255) / (w - 1) : 255));
        }
    return image;
}

// The largest difference of any channel between a reference decoder's PNG and our RGBA.
int largestDifference(const QImage &reference, const RgbaImage &ours)
{
    // The reference is converted to 8-bit RGBA so both sides hold four bytes per pixel in R, G, B,
    // A order; ours is read as tightly packed rows of width * 4. Callers check that the sizes
    // match first.
    const QImage ref = reference.convertToFormat(QImage::Format_RGBA8888);
    int worst = 0;
    for (int y = 0; y < ref.height(); ++y) {
        const uint8_t *r = ref.constScanLine(y);
        const uint8_t *o = ours.pixels.data() + size_t(y) * size_t(ours.width) * 4;
        for (int i = 0; i < ref.width() * 4; ++i)
            worst = std::max(worst, std::abs(int(r[i]) - int(o[i])));
    }
    return worst;
}

// A reader's pixels as RGBA: an opaque picture's bitmap with its channels put back in order.
RgbaImage rgbaOf(const codecs::ModernDecoded &decoded)
{
    // With alpha the reader's RGBA is returned as it is; without alpha only the bitmap is filled,
    // and it is widened here to opaque RGBA.
    if (decoded.hasAlpha)
        return decoded.rgba;
    EXPECT_TRUE(decoded.rgba.pixels.empty()) << "an opaque picture is held once";
    RgbaImage out;
    out.width = decoded.bitmap.width();
    out.height = decoded.bitmap.height();
    for (int32_t y = 0; y < out.height; ++y) {
        const uint8_t *row = decoded.bitmap.row(y);
        // Bitmap bytes are blue first, so each pixel is reversed into R, G, B and given alpha 255.
        for (int32_t x = 0; x < out.width; ++x, row += 3)
            out.pixels.insert(out.pixels.end(), {row[2], row[1], row[0], 255});
        // After the pixel loop, row points just past the last pixel; every byte from there to the
        // stride end must be zero.
        EXPECT_TRUE(std::all_of(row, decoded.bitmap.row(y) + decoded.bitmap.stride(),
                                [](uint8_t b) { return b == 0; }))
            << "row " << y << "'s padding";
    }
    return out;
}

// One reference-tool case: a command that makes the file, a command that decodes it with the
// format's own decoder, the format the loader must report, and the largest channel difference
// allowed.
struct ReferenceCase {
    const char *name;
    ModernFormat format;
    const char *extension;
    bool alpha;
    const char *encode;    // {in} the PNG, {out} the file made
    const char *reference; // {in} the file made, {out} the reference decoder's PNG
    int tolerance;         // 0 for lossless
    // Animated cases build a second frame from {in2}, and their reader is expected to report
    // alpha.
    bool animated = false;
};

// Fills in the placeholders. {in2} and {out} may appear any number of times, but only the first
// {in} is replaced, and every command must contain one. {in2} becomes the input path plus
// ".2.png", the file the tests save beside the first picture.
std::string filled(std::string command, const std::string &in, const std::string &out)
{
    // {in2}: a second, different picture beside the first (an animation's next frame).
    for (size_t at; (at = command.find("{in2}")) != std::string::npos;)
        command.replace(at, 5, shellQuoted(in + ".2.png"));
    command.replace(command.find("{in}"), 4, shellQuoted(in));
    for (size_t at; (at = command.find("{out}")) != std::string::npos;)
        command.replace(at, 5, shellQuoted(out));
    return command;
}

// Lossy cases allow 1 because our reader and the reference decode the same compressed data and may
// differ only by rounding. The animation case compares against the first frame taken out with
// webpmux. The turned AVIF case is checked against heif-convert's output.
const ReferenceCase ReferenceCases[] = {
    {"WebpLossless", ModernFormat::WebP, "webp", false, "cwebp -quiet -lossless {in} -o {out}",
     "dwebp -quiet {in} -o {out}", 0},
    {"WebpLossy", ModernFormat::WebP, "webp", false, "cwebp -quiet -q 70 {in} -o {out}",
     "dwebp -quiet {in} -o {out}", 1},
    {"WebpLosslessAlpha", ModernFormat::WebP, "webp", true, "cwebp -quiet -lossless -exact {in} -o {out}",
     "dwebp -quiet {in} -o {out}", 0},
    {"WebpLossyAlpha", ModernFormat::WebP, "webp", true, "cwebp -quiet -q 70 {in} -o {out}",
     "dwebp -quiet {in} -o {out}", 1},
    {"WebpAnimationFirstFrame", ModernFormat::WebP, "webp", false, "img2webp -lossless {in} {in2} -o {out}",
     "webpmux -get frame 1 {in} -o {out}.webp && dwebp -quiet {out}.webp -o {out}", 0, true},
    {"AvifLossless", ModernFormat::Avif, "avif", false, "avifenc -l -s 10 {in} {out}", "avifdec {in} {out}",
     0},
    {"AvifLossy420", ModernFormat::Avif, "avif", false, "avifenc -s 10 -y 420 --min 30 --max 30 {in} {out}",
     "avifdec {in} {out}", 1},
    {"AvifAlpha", ModernFormat::Avif, "avif", true, "avifenc -s 10 --min 20 --max 20 {in} {out}",
     "avifdec {in} {out}", 1},
    {"AvifTurnedAndMirrored", ModernFormat::Avif, "avif", false,
     "avifenc -l -s 10 --irot 1 --imir 1 {in} {out}", "heif-convert {in} {out}", 0},
    {"HeicLossy", ModernFormat::Heif, "heic", false, "heif-enc -q 60 {in} -o {out}",
     "heif-convert {in} {out}", 1},
    {"HeicAlpha", ModernFormat::Heif, "heic", true, "heif-enc -q 60 {in} -o {out}", "heif-convert {in} {out}",
     1},
    // An AV1 picture in a HEIF container with a turn: libheif applies it as the format asks.
    {"HeifTurned", ModernFormat::Heif, "heif", false, "avifenc -l -s 10 --irot 3 {in} {out}",
     "heif-convert {in} {out}", 0},
    {"JxlLossless", ModernFormat::JpegXl, "jxl", false, "cjxl -d 0 {in} {out}", "djxl {in} {out}", 0},
    {"JxlLosslessAlpha", ModernFormat::JpegXl, "jxl", true, "cjxl -d 0 {in} {out}", "djxl {in} {out}", 0},
    {"JxlLossy", ModernFormat::JpegXl, "jxl", false, "cjxl -d 1.5 {in} {out}", "djxl {in} {out}", 1},
};

// Each parameterised case gets its own scratch folder, removed when the test object is destroyed.
class ModernReferenceTest : public ::testing::TestWithParam<ReferenceCase>
{
public:
    TempDir dir;
};

} // namespace

// Each file the format's own encoder made is read by the loader as the format's own decoder
// reads it: pixel for pixel when lossless, within the last bit of rounding otherwise.
TEST_P(ModernReferenceTest, ReadsAsTheReferenceDecoderDoes)
{
    const ReferenceCase &c = GetParam();
    const std::string png = dir.file("in.png"), made = dir.file(std::string("made.") + c.extension),
                      reference = dir.file("reference.png");
    // 33 by 21 is odd in both directions, so subsampled chroma and turned pictures meet uneven
    // edges.
    ASSERT_TRUE(sourceImage(33, 21, c.alpha).save(QString::fromStdString(png)));
    // The second picture uses another seed and is mirrored so that it differs from the first. It
    // is written for every case, but only commands with {in2} use it.
    ASSERT_TRUE(sourceImage(33, 21, c.alpha, 9).mirrored().save(QString::fromStdString(png + ".2.png")));
    ASSERT_TRUE(run(filled(c.encode, png, made))) << filled(c.encode, png, made);
    ASSERT_TRUE(run(filled(c.reference, made, reference))) << filled(c.reference, made, reference);
    // A null QImage means the reference tool wrote no readable PNG.
    const QImage expected(QString::fromStdString(reference));
    ASSERT_FALSE(expected.isNull());

    const Result<LoadedPicture> loaded = LoadPicture(made);
    ASSERT_TRUE(loaded) << loaded.error();
    const std::unique_ptr<Picture> &picture = loaded->picture;
    // A picture straight from its file is not marked modified and reports the modern kind, the
    // case's format and whether it is animated.
    EXPECT_FALSE(loaded->modified);
    EXPECT_EQ(picture->kind(), GraphicKind::Modern);
    EXPECT_EQ(picture->modernFormat(), c.format);
    EXPECT_EQ(picture->animated(), c.animated);
    // Saving an unmodified picture must return its file's bytes, not a re-encoding.
    EXPECT_EQ(picture->save(), readFile(made)) << "an unmodified picture is its file's bytes";

    // Decoding through the codec layer shows whether the reader kept alpha and which buffer it
    // filled.
    const codecs::ModernDecoded decoded =
        codecs::decodeModern(c.format, readFile(made).data(), readFile(made).size());
    // Animated cases expect alpha even though their frames are opaque.
    EXPECT_EQ(decoded.hasAlpha, c.alpha || c.animated);
    const RgbaImage rgba = rgbaOf(decoded);
    // The sizes must match the reference exactly; for the turned cases this means the reader
    // applied the turn, since a quarter turn of 33 by 21 gives 21 by 33.
    ASSERT_EQ(rgba.width, expected.width());
    ASSERT_EQ(rgba.height, expected.height());
    // A tolerance of 0 demands identical bytes in every channel, alpha included.
    EXPECT_LE(largestDifference(expected, rgba), c.tolerance);
    // An opaque picture is resized or encoded from the bitmap the reader made, not a copy.
    EXPECT_EQ(picture->decodedBitmap() != nullptr, !decoded.hasAlpha);

    // What is resized, stamped and encoded: the pixels drawn onto white, blue first.
    Bitmap onWhite(rgba.width, rgba.height);
    // toBitmap must give exactly what drawing the decoded RGBA at the top-left of a fresh bitmap
    // gives.
    drawRgba(onWhite, rgba, 0, 0);
    const Bitmap shown = picture->toBitmap();
    ASSERT_EQ(shown.width(), onWhite.width());
    // Whole rows are compared up to the stride, so the padding must match as well.
    for (int32_t y = 0; y < shown.height(); ++y)
        ASSERT_EQ(std::memcmp(shown.row(y), onWhite.row(y), size_t(shown.stride())), 0) << "row " << y;
}

// The case name becomes the test name, so each must be unique and made of letters and digits only,
// as gtest requires.
INSTANTIATE_TEST_SUITE_P(Formats, ModernReferenceTest, ::testing::ValuesIn(ReferenceCases),
                         [](const auto &info) { return std::string(info.param.name); });

namespace
{

// Only an encoder command is needed: the intact file must read, and its cut and damaged versions
// must not.
struct RefusalCase {
    const char *name;
    ModernFormat format;
    const char *encode;
};
// Each command makes an opaque 40 by 30 picture; the WebP animation takes the mirrored second
// frame as {in2}.
const RefusalCase RefusalCases[] = {
    {"Webp", ModernFormat::WebP, "cwebp -quiet -q 70 {in} -o {out}"},
    {"WebpAnimation", ModernFormat::WebP, "img2webp -lossy {in} {in2} -o {out}"},
    {"Avif", ModernFormat::Avif, "avifenc -s 10 {in} {out}"},
    {"Heic", ModernFormat::Heif, "heif-enc -q 50 {in} -o {out}"},
    {"Jxl", ModernFormat::JpegXl, "cjxl -d 1 {in} {out}"},
};

class ModernRefusalTest : public ::testing::TestWithParam<RefusalCase>
{
public:
    TempDir dir;
    // Uses EXPECT rather than ASSERT because the method returns a value; a failed step leaves a
    // short or empty vector, which the caller's size check then stops.
    std::vector<uint8_t> made()
    {
        const std::string png = dir.file("in.png"), out = dir.file("made.bin");
        EXPECT_TRUE(sourceImage(40, 30, false).save(QString::fromStdString(png)));
        EXPECT_TRUE(sourceImage(40, 30, false).mirrored().save(QString::fromStdString(png + ".2.png")));
        EXPECT_TRUE(run(filled(GetParam().encode, png, out)));
        return readFile(out);
    }
};

// Returns an empty string when the codec decodes the file and the error text otherwise; a refusal
// with an empty error is a failure in itself and is replaced, so the caller still sees something
// non-empty.
std::string refusal(ModernFormat format, const std::vector<uint8_t> &file,
                    const codecs::ModernReadLimits &limits = codecs::ModernLimits)
{
    codecs::ModernDecoded out;
    std::string error;
    if (codecs::modernCodec(format).decode(file.data(), file.size(), limits, out, error))
        return {};
    EXPECT_FALSE(error.empty());
    return error.empty() ? "refused without a reason" : error;
}

} // namespace

// Cut-off, damaged and too large files are refused, each with a reason, and nothing is
// decoded past the limits.
TEST_P(ModernRefusalTest, RefusesBadFilesWithAReason)
{
    const RefusalCase &c = GetParam();
    const std::vector<uint8_t> file = made();
    // More than 64 bytes, so the 16-byte header slice and the 12-byte signature copy both lie
    // inside the file.
    ASSERT_GT(file.size(), 64u);
    EXPECT_EQ(refusal(c.format, file), "") << "the intact file reads";

    const std::vector<uint8_t> half(file.begin(), file.begin() + ptrdiff_t(file.size() / 2));
    EXPECT_NE(refusal(c.format, half), "") << "cut off";
    // The first 16 bytes keep the start of the container but no picture data.
    const std::vector<uint8_t> headerOnly(file.begin(), file.begin() + 16);
    EXPECT_NE(refusal(c.format, headerOnly), "") << "header only";
    EXPECT_NE(refusal(c.format, {}), "") << "empty";
    // Same length as the file, with its first 12 bytes and a constant filler byte after them.
    std::vector<uint8_t> garbage(file.size(), 0x5A);
    std::copy(file.begin(), file.begin() + 12, garbage.begin()); // the signature, then nonsense
    EXPECT_NE(refusal(c.format, garbage), "") << "damaged";

    codecs::ModernReadLimits small;
    // One pixel fewer than 40 * 30 = 1200 puts the picture just over the limit, and the reason
    // must name it.
    small.pixels = 40 * 30 - 1;
    EXPECT_NE(refusal(c.format, file, small).find("too many pixels"), std::string::npos)
        << "over the pixel limit";

    TempDir files;
    // The half file is refused through the file loader as well, with a message, whatever the
    // case's format; the name ends in .webp in every case.
    const std::string cut = files.file("cut.webp");
    writeFile(cut, half);
    const auto loaded = LoadPictureFile(cut);
    ASSERT_FALSE(loaded);
    EXPECT_FALSE(loaded.error().empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, ModernRefusalTest, ::testing::ValuesIn(RefusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ModernLimits, AnAnimationOverTheFrameLimitIsRefused)
{
    TempDir dir;
    const std::string png = dir.file("in.png"), out = dir.file("anim.webp");
    std::string frames;
    // Three 8 by 8 frames from seeds 0, 1 and 2, so every frame differs.
    for (unsigned k = 0; k < 3; ++k) {
        const std::string frame = dir.file("frame" + std::to_string(k) + ".png");
        ASSERT_TRUE(sourceImage(8, 8, false, k).save(QString::fromStdString(frame)));
        frames += shellQuoted(frame) + " ";
    }
    ASSERT_TRUE(run("img2webp -lossless " + frames + "-o " + shellQuoted(out)));
    // With a limit of 2 the three-frame file is refused, naming the frame count; at 3 it reads, so
    // a file with exactly the limit passes.
    codecs::ModernReadLimits twoFrames;
    twoFrames.frames = 2;
    EXPECT_NE(refusal(ModernFormat::WebP, readFile(out), twoFrames).find("too many frames"),
              std::string::npos);
    twoFrames.frames = 3;
    EXPECT_EQ(refusal(ModernFormat::WebP, readFile(out), twoFrames), "");
}

TEST(ModernRegistry, NewExtensionsGoToTheirReaders)
{
    // Lookup ignores case (WEBP, HEIF), and hif is a further spelling for HEIF.
    const std::pair<const char *, ModernFormat> cases[] = {
        {"webp", ModernFormat::WebP},  {"WEBP", ModernFormat::WebP}, {"avif", ModernFormat::Avif},
        {"heic", ModernFormat::Heif},  {"HEIF", ModernFormat::Heif}, {"hif", ModernFormat::Heif},
        {"jxl", ModernFormat::JpegXl},
    };
    for (const auto &[extension, format] : cases) {
        // f starts value-initialised, so its fields are known before the lookup fills them.
        RegisteredFormat f{};
        ASSERT_TRUE(lookUpExtension(extension, f)) << extension;
        EXPECT_EQ(f.reader, RegisteredReader::Modern) << extension;
        EXPECT_EQ(f.modernFormat, format) << extension;
    }
}

namespace
{

// Our encoder at a given quality, a reference encoder command expected to give a file of similar
// size, and a command that turns our file into a PNG for measuring.
struct EncoderCase {
    const char *name;
    ModernFormat format;
    int quality;
    const char *reference; // {in} the PNG, {out} the reference encoder's file at comparable settings
    const char *decode;    // {in} our file, {out} a PNG
};
// -m 4 fixes cwebp's method setting, so our size is measured against one known configuration.
const EncoderCase EncoderCases[] = {
    {"WebpQuality80", ModernFormat::WebP, 80, "cwebp -quiet -q 80 -m 4 {in} -o {out}",
     "dwebp -quiet {in} -o {out}"},
    {"WebpQuality30", ModernFormat::WebP, 30, "cwebp -quiet -q 30 -m 4 {in} -o {out}",
     "dwebp -quiet {in} -o {out}"},
    // Quality 60 is quantizer 25 on libavif's 0..63 scale.
    {"AvifQuality60", ModernFormat::Avif, 60, "avifenc -s 8 -y 420 --min 25 --max 25 {in} {out}",
     "avifdec {in} {out}"},
};

class ModernEncoderTest : public ::testing::TestWithParam<EncoderCase>
{
public:
    TempDir dir;
};

} // namespace

// What the program writes decodes with the format's reference decoder, looks like the
// picture, and is about the size the reference encoder makes at the same settings.
TEST_P(ModernEncoderTest, WritesWhatTheReferenceDecoderReadsAtTheReferenceSize)
{
    const EncoderCase &c = GetParam();
    // The PNG and the Bitmap below hold the same pixels: both come from gradient with seed 11, so
    // the reference encoder and ours start from one picture.
    const QImage source = sourceImage(96, 64, false, 11);
    const std::string png = dir.file("in.png"), ours = dir.file("ours.bin"), theirs = dir.file("theirs.bin"),
                      back = dir.file("back.png");
    ASSERT_TRUE(source.save(QString::fromStdString(png)));
    const Bitmap bitmap = gradient(96, 64, 11);
    const std::vector<uint8_t> encoded = codecs::encodeModern(c.format, bitmap, c.quality);
    writeFile(ours, encoded);
    ASSERT_TRUE(run(filled(c.decode, ours, back)));
    const QImage decoded = QImage(QString::fromStdString(back)).convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(decoded.size(), source.size());
    // Mean absolute error per channel: 96 * 64 * 3 = 18432 samples, so the total must stay below
    // 221184, an average under 12 of 255.
    double error = 0;
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        for (int i = 0; i < rgb.width() * 3; ++i)
            error += std::abs(int(rgb.constScanLine(y)[i]) - int(decoded.constScanLine(y)[i]));
    EXPECT_LT(error / (96 * 64 * 3), 12.0) << "the picture survives the encoding";

    ASSERT_TRUE(run(filled(c.reference, png, theirs)));
    // Our size over the reference size must lie between 0.95 and 1.05; 4100 bytes against 4000
    // gives 1.025 and passes.
    const double ratio = double(encoded.size()) / double(readFile(theirs).size());
    EXPECT_NEAR(ratio, 1.0, 0.05) << encoded.size() << " bytes against " << readFile(theirs).size();
}

INSTANTIATE_TEST_SUITE_P(Formats, ModernEncoderTest, ::testing::ValuesIn(EncoderCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ModernEncoder, OnlyWebpAndAvifAreWritten)
{
    const Bitmap bitmap = gradient(8, 8);
    // Only WebP and AVIF are written; HEIF and JPEG XL throw, and so does an empty bitmap, even
    // for WebP.
    EXPECT_THROW(codecs::encodeModern(ModernFormat::Heif, bitmap, 50), ImagingError);
    EXPECT_THROW(codecs::encodeModern(ModernFormat::JpegXl, bitmap, 50), ImagingError);
    EXPECT_THROW(codecs::encodeModern(ModernFormat::WebP, Bitmap(), 50), ImagingError);
}

namespace
{

// The chunk names of a WebP file in order, or "bad" when its chunks do not add up.
std::string chunksOf(const std::vector<uint8_t> &webp)
{
    // Starts at byte 12, past RIFF, the file size and WEBP. Each chunk is a four-character name
    // and a little-endian size, and its data is padded to an even length, hence size & 1: a 9-byte
    // chunk takes 8 + 9 + 1 = 18 bytes. The walk must land exactly on the end, or the result is
    // "bad".
    std::string names;
    size_t p = 12;
    while (p + 8 <= webp.size()) {
        const uint32_t size = uint32_t(webp[p + 4]) | uint32_t(webp[p + 5]) << 8 |
                              uint32_t(webp[p + 6]) << 16 | uint32_t(webp[p + 7]) << 24;
        names += std::string(reinterpret_cast<const char *>(&webp[p]), 4) + ",";
        p += 8 + size + (size & 1);
    }
    return p == webp.size() ? names : "bad";
}

} // namespace

// EXIF and XMP chunks leave a WebP file without touching its pixels; the colour profile and
// an animation stay, and the extended header no longer announces what was removed.
TEST(WebpMetadata, RemovesExifAndXmpChunksOnly)
{
    TempDir dir;
    const std::string png = dir.file("in.png"), plain = dir.file("plain.webp"), anim = dir.file("anim.webp");
    const std::string exif = dir.file("meta.exif"), xmp = dir.file("meta.xmp"), icc = dir.file("p.icc");
    // 16 by 12 with alpha, so lossy WebP writes a VP8X header and an ALPH chunk, as the expected
    // lists show.
    ASSERT_TRUE(sourceImage(16, 12, true).save(QString::fromStdString(png)));
    ASSERT_TRUE(run("cwebp -quiet -q 60 " + shellQuoted(png) + " -o " + shellQuoted(plain)));
    ASSERT_TRUE(sourceImage(16, 12, true, 3).mirrored().save(QString::fromStdString(png + ".2.png")));
    ASSERT_TRUE(run("img2webp -lossy " + shellQuoted(png) + " " + shellQuoted(png + ".2.png") + " -o " +
                    shellQuoted(anim)));
    writeFile(exif, {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 0, 'G', 'P', 'S'}); // odd length: a pad byte follows
    const std::string xmpText = "<x:xmpmeta xmlns:x='adobe:ns:meta/'>secret place</x:xmpmeta>";
    writeFile(xmp, std::vector<uint8_t>(xmpText.begin(), xmpText.end()));
    // A 132-byte profile filled with 7s; only whether its chunk stays is checked.
    writeFile(icc, std::vector<uint8_t>(132, 7));

    struct Case {
        const char *name;
        std::string base;
        std::string muxed; // webpmux options
        std::string expectedChunks;
    };
    // The expected lists have EXIF and XMP gone while VP8X, ICCP, ALPH, VP8 and the animation's
    // ANIM and ANMF chunks remain, in their order.
    const Case cases[] = {
        {"still, both", plain, "-set exif " + shellQuoted(exif) + " -set xmp " + shellQuoted(xmp),
         "VP8X,ALPH,VP8 ,"},
        {"still, profile kept", plain, "-set icc " + shellQuoted(icc) + " -set exif " + shellQuoted(exif),
         "VP8X,ICCP,ALPH,VP8 ,"},
        {"animation", anim, "-set xmp " + shellQuoted(xmp), "VP8X,ANIM,ANMF,ANMF,"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = c.base;
        // webpmux takes one -set at a time.
        for (size_t at = 0; at < c.muxed.size();) {
            // Splits muxed at each " -set": for "-set exif A -set xmp B" the first pass runs "-set
            // exif A" and the second runs "-set xmp B" on the first pass's output. Each pass
            // writes a new file named by its offset.
            const size_t next = c.muxed.find(" -set", at + 1);
            const std::string option =
                c.muxed.substr(at, next == std::string::npos ? std::string::npos : next - at);
            const std::string out = dir.file("muxed" + std::to_string(at) + ".webp");
            ASSERT_TRUE(run("webpmux " + option + " " + shellQuoted(file) + " -o " + shellQuoted(out)))
                << option;
            file = out;
            // next + 1 skips the space, so each option starts at its -set.
            at = next == std::string::npos ? c.muxed.size() : next + 1;
        }
        const std::vector<uint8_t> withMetadata = readFile(file);
        const CleanedFile cleaned = WebpWithoutMetadata(withMetadata);
        ASSERT_TRUE(cleaned.ok()) << cleaned.error();
        EXPECT_EQ(chunksOf(cleaned.value()), c.expectedChunks);
        // Byte 20 is the VP8X flags byte (12 bytes of file header plus 8 of chunk header); 0x08
        // marks EXIF and 0x04 marks XMP.
        EXPECT_EQ(cleaned.value()[20] & 0x0C, 0) << "the EXIF and XMP flags are cleared";
        const std::string out = dir.file("cleaned.webp");
        writeFile(out, cleaned.value());
        // webpmux -get fails when the chunk is absent, so a failed run confirms the removal.
        EXPECT_FALSE(run("webpmux -get exif " + shellQuoted(out) + " -o " + shellQuoted(dir.file("x"))));
        EXPECT_FALSE(run("webpmux -get xmp " + shellQuoted(out) + " -o " + shellQuoted(dir.file("x"))));
        // The pixels decode as before.
        const codecs::ModernDecoded before =
            codecs::decodeModern(ModernFormat::WebP, withMetadata.data(), withMetadata.size());
        const codecs::ModernDecoded after =
            codecs::decodeModern(ModernFormat::WebP, cleaned.value().data(), cleaned.value().size());
        // Cleaning must leave the image data alone: both decodes give the same RGBA bytes.
        EXPECT_EQ(rgbaOf(before).pixels, rgbaOf(after).pixels);
    }

    // A file whose chunks run past its end is refused, never half-cleaned.
    std::vector<uint8_t> broken = readFile(plain);
    // Bytes 16 and 17 are the low bytes of the first chunk's size, which now claims far more data
    // than the file holds.
    broken[16] = 0xFF;
    broken[17] = 0xFF;
    EXPECT_FALSE(WebpWithoutMetadata(broken).ok());
    // A bare RIFF tag and the first 20 bytes of a real file are refused as well.
    EXPECT_FALSE(WebpWithoutMetadata({'R', 'I', 'F', 'F'}).ok());
    const std::vector<uint8_t> whole = readFile(plain);
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + 20);
    EXPECT_FALSE(WebpWithoutMetadata(cut).ok());
}
