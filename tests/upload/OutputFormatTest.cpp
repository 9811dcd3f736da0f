// The format and name a picture is sent with when an output format is chosen, and what
// becomes of WebP, AVIF, HEIC and JPEG XL pictures sent unmodified. The inputs are made
// with the formats' own encoders from a small picture.

#include "imaging/ImagingTestUtil.h"
#include "imaging/PictureLoader.h"
#include "upload/PicturePreparation.h"

#include <QImage>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace tovrel;
namespace fs = std::filesystem;

namespace
{

using testutil::readFile;
using testutil::writeFile;

bool run(const std::string &command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

bool startsWith(const std::vector<uint8_t> &bytes, size_t at, const std::string &magic)
{
    return bytes.size() >= at + magic.size() &&
           std::equal(magic.begin(), magic.end(), bytes.begin() + ptrdiff_t(at),
                      [](char m, uint8_t b) { return uint8_t(m) == b; });
}

// What format encoded bytes are in, by their signature.
std::string formatOf(const std::vector<uint8_t> &b)
{
    if (b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8)
        return "jpeg";
    if (startsWith(b, 1, "PNG"))
        return "png";
    if (startsWith(b, 0, "RIFF") && startsWith(b, 8, "WEBP"))
        return "webp";
    if (startsWith(b, 4, "ftypavif"))
        return "avif";
    if (startsWith(b, 4, "ftypheic"))
        return "heic";
    if (startsWith(b, 0, "\xFF\x0A") || startsWith(b, 4, "JXL "))
        return "jxl";
    return "unknown";
}

// Width and height of encoded bytes, read back through the program's own loader under the
// name given.
std::pair<int32_t, int32_t> sizeOf(const std::vector<uint8_t> &bytes, const fs::path &scratch)
{
    writeFile(scratch, bytes);
    const auto loaded = LoadPicture(scratch.string());
    EXPECT_TRUE(loaded) << (loaded ? std::string() : loaded.error());
    return loaded ? std::pair{loaded->picture->width(), loaded->picture->height()} : std::pair{-1, -1};
}

class OutputFormatTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
        QImage image(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) & 0xFF));
        ASSERT_TRUE(image.save(qpath("photo.png"), "PNG"));
        ASSERT_TRUE(image.mirrored().save(qpath("second.png"), "PNG"));
        const std::string png = "'" + path("photo.png") + "'";
        ASSERT_TRUE(run("cwebp -quiet -q 80 " + png + " -o '" + path("photo.webp") + "'"));
        ASSERT_TRUE(run("avifenc -s 10 " + png + " '" + path("photo.avif") + "'"));
        ASSERT_TRUE(run("heif-enc -q 60 " + png + " -o '" + path("photo.heic") + "'"));
        ASSERT_TRUE(run("cjxl -d 1 " + png + " '" + path("photo.jxl") + "'"));
        ASSERT_TRUE(
            run("img2webp -lossy " + png + " '" + path("second.png") + "' -o '" + path("moving.webp") + "'"));
        std::ofstream(dir / "meta.xmp") << "<x:xmpmeta xmlns:x='adobe:ns:meta/'>home address</x:xmpmeta>";
        ASSERT_TRUE(run("webpmux -set xmp '" + path("meta.xmp") + "' '" + path("photo.webp") + "' -o '" +
                        path("tagged.webp") + "'"));
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    static std::string path(const char *name) { return (dir / name).string(); }
    static QString qpath(const char *name) { return QString::fromStdString(path(name)); }

    static UploadOptions resizing(OutputFormat format)
    {
        UploadOptions o;
        o.modify = true;
        o.filterIndex = 0;
        o.resize = UploadOptions::Resize::Width;
        o.width = 20;
        o.outputFormat = format;
        return o;
    }
    static UploadOptions unmodified(OutputFormat format, bool convert, bool removeMetadata = false)
    {
        UploadOptions o;
        o.outputFormat = format;
        o.convertUnshown = convert;
        o.removeMetadata = removeMetadata;
        return o;
    }

    static inline const fs::path dir = fs::path("upload-tmp") / ("formats-" + std::to_string(getpid()));
};

} // namespace

// A modified picture goes in the output format under that format's extension, whatever it
// was read from.
TEST_F(OutputFormatTest, ModifiedPicturesGoInTheOutputFormat)
{
    struct Case {
        const char *input;
        OutputFormat format;
        const char *name;
        const char *encoded;
    };
    const Case cases[] = {
        {"photo.png", OutputFormat::Jpeg, "photo.jpg", "jpeg"},
        {"photo.png", OutputFormat::WebP, "photo.webp", "webp"},
        {"photo.png", OutputFormat::Avif, "photo.avif", "avif"},
        {"photo.png", OutputFormat::Png, "photo.png", "png"},
        {"photo.heic", OutputFormat::WebP, "photo.webp", "webp"},
        {"photo.jxl", OutputFormat::Jpeg, "photo.jpg", "jpeg"},
        {"photo.avif", OutputFormat::Avif, "photo.avif", "avif"},
        {"photo.webp", OutputFormat::Png, "photo.png", "png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.input) + " as " + c.encoded);
        const Prepared prepared = PreparePicture(path(c.input), resizing(c.format));
        ASSERT_TRUE(prepared) << prepared.error();
        EXPECT_EQ(prepared->name, path(c.name));
        EXPECT_EQ(formatOf(prepared->bytes), c.encoded);
        EXPECT_EQ(prepared->note, "");
        EXPECT_EQ(sizeOf(prepared->bytes, dir / (std::string("out.") + c.encoded)), std::pair(20, 15));
    }
}

// An unmodified picture keeps its bytes and name, unless it is of a kind hosts may not show
// and converting is on: then it goes in the output format and the row says so. WebP is
// shown everywhere and is never converted.
TEST_F(OutputFormatTest, UnmodifiedPicturesHostsMayNotShowAreConvertedWhenAsked)
{
    struct Case {
        const char *input;
        bool convert;
        OutputFormat format;
        const char *name;
        const char *encoded;
        const char *note;
    };
    const Case cases[] = {
        {"photo.heic", true, OutputFormat::Jpeg, "photo.jpg", "jpeg",
         "Converted from HEIC to JPEG, which hosts show"},
        {"photo.avif", true, OutputFormat::Jpeg, "photo.jpg", "jpeg",
         "Converted from AVIF to JPEG, which hosts show"},
        {"photo.jxl", true, OutputFormat::WebP, "photo.webp", "webp",
         "Converted from JPEG XL to WebP, which hosts show"},
        {"photo.heic", false, OutputFormat::Jpeg, "photo.heic", "heic", ""},
        {"photo.avif", false, OutputFormat::Jpeg, "photo.avif", "avif", ""},
        {"photo.jxl", false, OutputFormat::Jpeg, "photo.jxl", "jxl", ""},
        {"photo.webp", true, OutputFormat::Jpeg, "photo.webp", "webp", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.input) + (c.convert ? " converted" : " as it is"));
        const Prepared prepared = PreparePicture(path(c.input), unmodified(c.format, c.convert));
        ASSERT_TRUE(prepared) << prepared.error();
        EXPECT_EQ(prepared->name, path(c.name));
        EXPECT_EQ(formatOf(prepared->bytes), c.encoded);
        EXPECT_EQ(prepared->note, c.note);
        if (std::string(c.input) == std::string(c.name))
            EXPECT_EQ(prepared->bytes, readFile(path(c.input))) << "sent as the file is";
        else
            EXPECT_EQ(sizeOf(prepared->bytes, dir / (std::string("out.") + c.encoded)), std::pair(40, 30));
    }
}

// With metadata removal on, an unmodified WebP loses its XMP without being encoded anew;
// a picture sent as it is in a format without a remover says it kept its metadata.
TEST_F(OutputFormatTest, MetadataOfPicturesSentAsTheyAre)
{
    const Prepared webp = PreparePicture(path("tagged.webp"), unmodified(OutputFormat::Jpeg, true, true));
    ASSERT_TRUE(webp) << webp.error();
    EXPECT_EQ(webp->name, path("tagged.webp"));
    EXPECT_EQ(webp->note, "");
    const std::string sent(webp->bytes.begin(), webp->bytes.end());
    EXPECT_EQ(sent.find("home address"), std::string::npos);
    EXPECT_NE(readFile(path("tagged.webp")), webp->bytes);
    // The picture's own chunk is the one cwebp wrote.
    const std::vector<uint8_t> plain = readFile(path("photo.webp"));
    EXPECT_NE(sent.find(std::string(plain.begin() + 12, plain.end())), std::string::npos);

    const Prepared heic = PreparePicture(path("photo.heic"), unmodified(OutputFormat::Jpeg, false, true));
    ASSERT_TRUE(heic) << heic.error();
    EXPECT_EQ(heic->bytes, readFile(path("photo.heic")));
    EXPECT_EQ(heic->note, "Sent with its metadata: this format is sent as it is");
}

// Only the first frame of an animation is encoded anew, and the row says so.
TEST_F(OutputFormatTest, AnAnimationEncodedAnewIsItsFirstFrame)
{
    const Prepared resized = PreparePicture(path("moving.webp"), resizing(OutputFormat::WebP));
    ASSERT_TRUE(resized) << resized.error();
    EXPECT_EQ(resized->note, "Only the animation's first frame was sent");
    const Prepared asItIs = PreparePicture(path("moving.webp"), unmodified(OutputFormat::Jpeg, true));
    ASSERT_TRUE(asItIs) << asItIs.error();
    EXPECT_EQ(asItIs->bytes, readFile(path("moving.webp"))) << "the whole animation, unmodified";
    EXPECT_EQ(asItIs->note, "");
}

// The file writer's WebP and AVIF: encoded unless the picture already is that, unmodified.
TEST_F(OutputFormatTest, WritingAsWebpOrAvif)
{
    struct Case {
        const char *input;
        PreparedFormat format;
        const char *name;
        bool ownBytes;
    };
    const Case cases[] = {
        {"photo.png", PreparedFormat::WebP, "photo.webp", false},
        {"photo.webp", PreparedFormat::WebP, "photo.webp", true},
        {"photo.heic", PreparedFormat::Avif, "photo.avif", false},
        {"photo.avif", PreparedFormat::Avif, "photo.avif", true},
        {"photo.avif", PreparedFormat::WebP, "photo.webp", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        const Prepared prepared =
            PreparePictureAs(path(c.input), unmodified(OutputFormat::Jpeg, true), c.format);
        ASSERT_TRUE(prepared) << prepared.error();
        EXPECT_EQ(prepared->name, path(c.name));
        EXPECT_EQ(formatOf(prepared->bytes), c.format == PreparedFormat::WebP ? "webp" : "avif");
        EXPECT_EQ(prepared->bytes == readFile(path(c.input)), c.ownBytes);
    }
}
