// Which bytes and which name a picture is sent with, on small pictures made here.

#include "upload/PicturePreparation.h"
#include "FakeRows.h"
#include "TestHost.h"
#include "imaging/ImagingTestUtil.h"
#include "imaging/JpegEncoder.h"
#include "imaging/PicMod.h"
#include "imaging/PictureLoader.h"
#include "upload/PictureUploadJob.h"

#include <QImage>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

using namespace tovrel;
namespace fs = std::filesystem;

namespace
{

using testutil::readFile;
using testutil::writeFile;

bool isPng(const std::vector<uint8_t> &b)
{
    return b.size() > 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N';
}
bool isJpeg(const std::vector<uint8_t> &b)
{
    return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8;
}

// Width and height of encoded bytes, read back through the program's own loader.
std::pair<int32_t, int32_t> sizeOf(const std::vector<uint8_t> &bytes, const fs::path &scratch)
{
    // The loader reads only from a path, so the bytes go to a scratch file first. Each call
    // overwrites that file, so a caller must use the size before the next call.
    writeFile(scratch, bytes);
    const auto picture = LoadPictureFile(scratch.string());
    // A picture that fails to load reports {-1, -1}. That never equals an expected size, so a
    // decoding failure shows up as a size mismatch.
    return picture ? std::pair{picture.value()->width(), picture.value()->height()} : std::pair{-1, -1};
}

// The fixture builds one folder of small input files once for the whole suite and deletes it at
// the end. Every case reads these files, and the tests only write scratch output files into the
// folder.
class PicturePreparationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Removing the folder first clears anything left by an earlier run with the same process
        // id, so copy_file below does not fail on an existing target.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // An 8 x 6 picture. The width-4 and 50 percent cases below expect it to become 4 x 3.
        QImage image(8, 6, QImage::Format_RGB32);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                image.setPixel(x, y, qRgb(x * 30, y * 40, 128));
        ASSERT_TRUE(image.save(QString::fromStdString((dir / "photo.png").string()), "PNG"));
        // These are the same PNG bytes under a .jpg name. The tests expect the format to follow
        // the content while the unmodified name is kept.
        fs::copy_file(dir / "photo.png", dir / "png-named.jpg");
        Bitmap bitmap(8, 6, 0x60);
        // real.jpg is made by the program's own encoder. The unmodified tests expect exactly these
        // bytes to be sent back.
        writeFile(dir / "real.jpg", PictureToJPEG(Picture(bitmap), 80));
        // A 1 x 1 GIF: only the last-resort decoder reads it.
        const uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0,  0,
                               0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 'D',  1,    0,    ';'};
        writeFile(dir / "anim.gif", std::vector<uint8_t>(std::begin(gif), std::end(gif)));
        // This text file is read by no decoder. The failure-reason test and the failed-row test
        // use it.
        std::ofstream(dir / "notes.txt") << "not a picture";
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    static std::string path(const char *name) { return (dir / name).string(); }

    // Modify is on, but no resize, watermark or border is chosen. Quality 90 is what the
    // step-by-step checks below pass to PictureToJPEG.
    static UploadOptions modifying()
    {
        UploadOptions o;
        o.modify = true;
        o.filterIndex = 0;
        o.quality = 90;
        return o;
    }

    // One folder per process: CTest runs the cases of this suite as parallel processes.
    static inline const fs::path dir = fs::path("upload-tmp") / ("prep-" + std::to_string(getpid()));
};

TEST_F(PicturePreparationTest, UnmodifiedPicturesKeepTheirFormatAndName)
{
    // Switching modify off while a resize is set, and switching it on with nothing chosen, must
    // both give the same result. The loop runs both.
    UploadOptions off = modifying();
    off.modify = false;
    off.resize = UploadOptions::Resize::Width; // switched on, but "No" was chosen
    off.width = 4;
    const UploadOptions nothingOn = modifying();
    for (const UploadOptions &options : {off, nothingOn}) {
        const auto png = PreparePicture(path("png-named.jpg"), options);
        ASSERT_TRUE(png);
        EXPECT_EQ(png->name, path("png-named.jpg"));
        EXPECT_TRUE(isPng(png->bytes));
        // A size of 8 x 6 shows that the width of 4 was ignored.
        EXPECT_EQ(sizeOf(png->bytes, dir / "out.png"), std::pair(8, 6));

        const auto jpeg = PreparePicture(path("real.jpg"), options);
        ASSERT_TRUE(jpeg);
        EXPECT_EQ(jpeg->name, path("real.jpg"));
        // The JPEG is compared byte for byte, so an unmodified JPEG is sent exactly as read, not
        // re-encoded.
        EXPECT_EQ(jpeg->bytes, readFile(dir / "real.jpg"));
    }
}

TEST_F(PicturePreparationTest, PicturesOnlyTheLastDecoderReadsGoAsJpeg)
{
    UploadOptions options = modifying();
    options.modify = false;
    // With modify off, a picture that only the last decoder reads is still sent as a JPEG. It is
    // renamed to .jpg and keeps its 1 x 1 size.
    const auto gif = PreparePicture(path("anim.gif"), options);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->name, path("anim.jpg"));
    EXPECT_TRUE(isJpeg(gif->bytes));
    EXPECT_EQ(sizeOf(gif->bytes, dir / "out.jpg"), std::pair(1, 1));
}

TEST_F(PicturePreparationTest, ModifiedPicturesGoAsJpegUnderTheJpgName)
{
    // All cases share one border and one watermark picture. Only the per-case flags decide whether
    // they are used.
    auto border = std::make_shared<Picture>(Bitmap(4, 4, 0x20));
    auto watermark = std::make_shared<Picture>(Bitmap(2, 2, 0xF0));
    // Expected sizes from the 8 x 6 source: width 4 keeps the aspect, giving 4 x 3. 50 percent
    // gives 4 x 3. At 1 percent, 8 columns round to 0 and at least one column is kept, giving 1 x
    // 1. A watermark leaves 8 x 6. The 4 x 4 border adds 4 to each side length, giving 12 x 10.
    // Width 16 gives 16 x 12, and the border makes it 20 x 16.
    const struct {
        const char *what;
        UploadOptions::Resize resize;
        int32_t width, percentage;
        bool watermark, border;
        std::pair<int32_t, int32_t> size;
    } cases[] = {
        {"width", UploadOptions::Resize::Width, 4, 0, false, false, {4, 3}},
        {"percentage", UploadOptions::Resize::Percentage, 0, 50, false, false, {4, 3}},
        {"tiny percentage", UploadOptions::Resize::Percentage, 0, 1, false, false, {1, 1}},
        {"watermark", UploadOptions::Resize::None, 0, 0, true, false, {8, 6}},
        {"border", UploadOptions::Resize::None, 0, 0, false, true, {12, 10}},
        {"all", UploadOptions::Resize::Width, 16, 0, true, true, {20, 16}},
    };
    for (const auto &c : cases) {
        UploadOptions options = modifying();
        options.resize = c.resize;
        options.width = c.width;
        options.percentage = c.percentage;
        options.watermark = c.watermark;
        options.watermarkPicture = watermark;
        options.corner = WatermarkCorner::RightBottom;
        options.border = c.border;
        options.borderPicture = border;
        const auto sent = PreparePicture(path("photo.png"), options);
        ASSERT_TRUE(sent) << c.what;
        // Any modification renames the file to .jpg, even though the source is a .png.
        EXPECT_EQ(sent->name, path("photo.jpg")) << c.what;
        EXPECT_TRUE(isJpeg(sent->bytes)) << c.what;
        EXPECT_EQ(sizeOf(sent->bytes, dir / "out.jpg"), c.size) << c.what;
    }
}

// A JPEG is resized while it is decoded; what is sent must be what the steps one after the
// other make, for a width and for a percentage of the picture's own width.
TEST_F(PicturePreparationTest, AResizedJpegIsSentAsTheStepsOneByOneMakeIt)
{
    // The patterned 300 x 200 picture makes the JPEG bytes sensitive to any difference in
    // resampling or watermark placement.
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 5) & 255, (x * y) & 255));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "big.jpg").string()), "JPEG", 85));
    auto watermark = std::make_shared<Picture>(Bitmap(9, 5, 0xF0));
    for (const bool byPercentage : {false, true}) {
        UploadOptions options = modifying();
        options.filterIndex = 5;
        options.resize = byPercentage ? UploadOptions::Resize::Percentage : UploadOptions::Resize::Width;
        // Width and percentage are both set. Only the one that resize selects may matter: 130
        // columns, or 35 percent of 300, which is 105.
        options.width = 130;
        options.percentage = 35;
        options.watermark = true;
        options.watermarkPicture = watermark;
        options.corner = WatermarkCorner::RightBottom;
        const auto sent = PreparePicture((dir / "big.jpg").string(), options);
        ASSERT_TRUE(sent) << byPercentage;

        auto loaded = LoadPictureFile((dir / "big.jpg").string());
        ASSERT_TRUE(loaded) << loaded.error();
        const std::unique_ptr<Picture> picture = std::move(loaded.value());
        // The reference loads the whole picture, resizes it with the same filter 5, stamps the
        // watermark and encodes at quality 90. The prepared bytes must equal this exactly.
        ResizePicture(*picture, byPercentage ? PercentageWidth(300, 35) : 130, 5);
        AddWatermark(*picture, *watermark, WatermarkCorner::RightBottom, 0, 0);
        EXPECT_EQ(sent->bytes, PictureToJPEG(*picture, 90)) << byPercentage;
    }
}

// A tall JPEG made smaller is decoded a few rows at a time; with the watermark and the border
// on or off, by width or percentage, what is sent is what the steps one by one make.
TEST_F(PicturePreparationTest, AJpegDecodedInPartsIsSentAsTheStepsOneByOneMakeIt)
{
    // 121 x 1501 is narrow and tall. Width 37 keeps the picture tall, and 23 percent of 121 is
    // 27.83, which rounds to 28.
    QImage image(121, 1501, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 9 + y) & 255, (y / 3) & 255, (x * y / 7) & 255));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "tall.jpg").string()), "JPEG", 88));
    const auto watermark = std::make_shared<Picture>(Bitmap(9, 5, 0xF0));
    auto borderBitmap = Bitmap(6, 4, 0x20);
    // One brighter pixel off-centre in the border picture makes the bytes depend on exactly where
    // that part of the border lands.
    borderBitmap.row(1)[4] = 0xC0;
    const auto border = std::make_shared<Picture>(borderBitmap);
    struct Case {
        bool watermark, border, byPercentage;
        int filter;
    };
    // Five combinations of watermark, border and resize mode, each with a different filter index.
    // Every step order is checked against the reference.
    for (const Case c : {Case{false, false, false, 5}, Case{true, false, false, 6},
                         Case{false, true, true, 1}, Case{true, true, true, 4}, Case{true, true, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.watermark) + std::to_string(c.border) + std::to_string(c.byPercentage) +
                     " filter " + std::to_string(c.filter));
        UploadOptions options = modifying();
        options.filterIndex = c.filter;
        options.resize = c.byPercentage ? UploadOptions::Resize::Percentage : UploadOptions::Resize::Width;
        options.width = 37;
        options.percentage = 23;
        options.watermark = c.watermark;
        options.watermarkPicture = watermark;
        options.corner = WatermarkCorner::LeftBottom;
        // A horizontal offset of 2 moves the watermark in from the left corner. The reference
        // passes the same 2.
        options.offsetX = 2;
        options.border = c.border;
        options.borderPicture = border;
        const auto sent = PreparePicture((dir / "tall.jpg").string(), options);
        ASSERT_TRUE(sent);

        auto loaded = LoadPictureFile((dir / "tall.jpg").string());
        ASSERT_TRUE(loaded) << loaded.error();
        const std::unique_ptr<Picture> picture = std::move(loaded.value());
        // The reference applies the steps in a fixed order: resize, then watermark, then border.
        ResizePicture(*picture, c.byPercentage ? PercentageWidth(121, 23) : 37, c.filter);
        if (c.watermark)
            AddWatermark(*picture, *watermark, WatermarkCorner::LeftBottom, 2, 0);
        if (c.border)
            AddBorder(*picture, *border);
        // JpegFileName of a .jpg path changes nothing, so the name stays tall.jpg.
        EXPECT_EQ(sent->name, JpegFileName((dir / "tall.jpg").string()));
        EXPECT_EQ(sent->bytes, PictureToJPEG(*picture, 90));
    }
}

// While the resized picture is made, the rows above the stamp are encoded already: wherever
// the stamp lands (in any corner, partly or wholly outside, or nowhere), at whatever quality
// and for either JPEG output, the bytes are those of the steps one by one.
TEST_F(PicturePreparationTest, AJpegEncodedWhileItIsMadeIsTheStepsJpeg)
{
    // 160 x 1200 resized to width 40 gives a 40 x 300 picture. It is tall enough that many rows
    // lie above an 11 x 30 stamp at the bottom.
    QImage image(160, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 5 + y) & 255, (y / 2) & 255, (x * y / 5) & 255));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "strip.jpg").string()), "JPEG", 90));
    const auto watermark = std::make_shared<Picture>(Bitmap(11, 30, 0xE0));
    struct Case {
        bool watermark;
        WatermarkCorner corner;
        int32_t offsetY, quality;
        PreparedFormat format;
    };
    using enum WatermarkCorner;
    // The cases cover no stamp, small offsets in each corner, offsets of 5000 that put the stamp
    // far outside, a corner value of 9 that has no name, qualities 1 and 150, and both output
    // formats. Every case is expected to match the one-by-one steps.
    for (const Case c : {Case{false, RightBottom, 0, 90, PreparedFormat::Upload},
                         Case{true, RightBottom, -5, 90, PreparedFormat::Upload},
                         Case{true, LeftBottom, 0, 1, PreparedFormat::Jpeg},
                         Case{true, LeftTop, 7, 100, PreparedFormat::Upload},
                         Case{true, RightTop, -20, 75, PreparedFormat::Upload},
                         Case{true, RightBottom, 25, 150, PreparedFormat::Upload},
                         Case{true, LeftTop, 5000, 90, PreparedFormat::Jpeg},
                         Case{true, LeftBottom, -5000, 90, PreparedFormat::Upload},
                         Case{true, WatermarkCorner(9), 0, 90, PreparedFormat::Upload}}) {
        SCOPED_TRACE("corner " + std::to_string(int(c.corner)) + ", offset " + std::to_string(c.offsetY) +
                     ", quality " + std::to_string(c.quality));
        UploadOptions options = modifying();
        options.filterIndex = 5;
        options.resize = UploadOptions::Resize::Width;
        options.width = 40;
        options.quality = c.quality;
        options.watermark = c.watermark;
        options.watermarkPicture = watermark;
        options.corner = c.corner;
        options.offsetX = 3;
        options.offsetY = c.offsetY;
        // PreparePictureAs takes the output format explicitly. Upload and Jpeg must give identical
        // bytes here.
        const auto sent = PreparePictureAs((dir / "strip.jpg").string(), options, c.format);
        ASSERT_TRUE(sent) << sent.error();

        auto loaded = LoadPictureFile((dir / "strip.jpg").string());
        ASSERT_TRUE(loaded) << loaded.error();
        const std::unique_ptr<Picture> picture = std::move(loaded.value());
        ResizePicture(*picture, 40, 5);
        if (c.watermark)
            AddWatermark(*picture, *watermark, c.corner, 3, c.offsetY);
        // Quality 150 is passed unchanged to both sides. Whatever the encoder makes of it, the two
        // results must agree.
        EXPECT_EQ(sent->bytes, PictureToJPEG(*picture, c.quality));
    }
}

TEST_F(PicturePreparationTest, SettingsThatCannotBeAppliedFailWithAReason)
{
    // Each case changes one setting from the modifying defaults. It names the exact message of the
    // std::exception that preparation must throw.
    const struct {
        const char *reason;
        void (*change)(UploadOptions &);
    } cases[] = {
        {"Predefined width index 9 is outside the table",
         [](UploadOptions &o) { o.invalidReason = "Predefined width index 9 is outside the table"; }},
        {"No resampling filter is chosen for the resize",
         [](UploadOptions &o) {
             o.resize = UploadOptions::Resize::Width;
             o.width = 4;
             // Filter index 7 has no resampling filter, while indices 0, 1, 4, 5 and 6 succeed
             // elsewhere in this file.
             o.filterIndex = 7;
         }},
        {"The width 0 is not a picture width",
         [](UploadOptions &o) { o.resize = UploadOptions::Resize::Width; }},
        {"The percentage 0 is outside 1 to 100",
         [](UploadOptions &o) { o.resize = UploadOptions::Resize::Percentage; }},
        {"The watermark picture could not be loaded", [](UploadOptions &o) { o.watermark = true; }},
        {"The border picture could not be loaded", [](UploadOptions &o) { o.border = true; }},
    };
    for (const auto &c : cases) {
        UploadOptions options = modifying();
        c.change(options);
        // Unusable settings throw, while an unreadable picture comes back as an error value. The
        // two failures are reported differently.
        try {
            PreparePicture(path("photo.png"), options);
            ADD_FAILURE() << "no error for: " << c.reason;
        } catch (const std::exception &e) {
            EXPECT_EQ(std::string(e.what()), c.reason);
        }
        options.modify = false; // nothing is applied, so nothing is wrong
        EXPECT_NO_THROW(PreparePicture(path("photo.png"), options)) << c.reason;
    }
}

// No picture, and why: each reader's refusal, or why the file could not be read at all.
TEST_F(PicturePreparationTest, UnreadableFileGivesNoPictureAndEveryReadersReason)
{
    // Prepared holds either the result or an error string, so the reasons can be searched after
    // the failed preparation.
    const Prepared notes = PreparePicture(path("notes.txt"), modifying());
    ASSERT_FALSE(notes);
    // The reasons appear in the order the readers are tried, joined by "; ". The extension reader
    // names the unknown extension.
    for (const char *attempt :
         {"PNG: ", "; by extension: Unknown extension \"txt\"", "; BMP: ", "; system decoder: "})
        EXPECT_NE(notes.error().find(attempt), std::string::npos) << attempt << " in " << notes.error();
    const Prepared missing = PreparePicture(path("missing.png"), modifying());
    ASSERT_FALSE(missing);
    // A missing file gives the system's error text instead of each reader's refusal.
    EXPECT_NE(missing.error().find("No such file"), std::string::npos) << missing.error();
}

TEST(PercentageWidth, RoundsHalfAwayFromZeroAndKeepsOneColumn)
{
    const struct {
        int32_t width, percentage, result;
    } cases[] = {{801, 50, 401}, {800, 50, 400}, {3, 50, 2},      {1, 1, 1},
                 {1, 49, 1},     {1, 50, 1},     {100, 100, 100}, {2147483647, 100, 2147483647},
                 {0, 50, 1}};
    // 801 at 50 percent is 400.5, which rounds up to 401. 3 at 50 percent is 1.5, which rounds to
    // 2. 1 at 49 percent is 0.49, which rounds to 0 and is kept at 1, as is width 0. The maximum
    // int32 at 100 percent must come back unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(PercentageWidth(c.width, c.percentage), c.result) << c.width << " " << c.percentage;
}

TEST(JpegFileName, ChangesOnlyTheLastExtension)
{
    // The directory's dot is not treated as an extension, and an upper-case extension is replaced
    // too. Only the part after the last dot of the file name changes, and .jpg is added when there
    // is none.
    EXPECT_EQ(JpegFileName("/a/photo.png"), "/a/photo.jpg");
    EXPECT_EQ(JpegFileName("/a.b/photo"), "/a.b/photo.jpg");
    EXPECT_EQ(JpegFileName("/a/photo.tar.GIF"), "/a/photo.tar.jpg");
}

TEST_F(PicturePreparationTest, JobSendsWhatThePreparationMade)
{
    // The test host records each upload it receives. Its library is loaded through the options, so
    // the job sends through it.
    TestHost control;
    FakeRows rows;
    UploadOptions options = modifying();
    options.border = true;
    options.borderPicture = std::make_shared<Picture>(Bitmap(4, 4, 0x20));
    options.host = HostLibrary::load(control.path());
    const int32_t modified = rows.add(path("photo.png"));
    const int32_t unreadable = rows.add(path("notes.txt"));
    {
        // The job is destroyed at the end of this block, before the record is read.
        PictureUploadJob job(rows, [&] { return options; });
        ASSERT_TRUE(job.start());
        job.wait();
    }
    const auto uploads = control.record().uploads;
    // Only one upload arrives: the unreadable row is never sent, and its state becomes "Failed".
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].fileName, path("photo.jpg"));
    EXPECT_TRUE(isJpeg(uploads[0].bytes));
    // 8 x 6 plus the 4 x 4 border gives 12 x 10, the same as the border case in the preparation
    // test.
    EXPECT_EQ(sizeOf(uploads[0].bytes, dir / "out.jpg"), std::pair(12, 10));
    EXPECT_EQ(rows.row(modified).state, "Done");
    EXPECT_EQ(rows.row(unreadable).state, "Failed");
}

// Preparing ahead on two threads and sending four at once must not change a byte of any
// picture: each is prepared from its own snapshot, whatever else runs beside it.
TEST_F(PicturePreparationTest, PicturesAreSentWithTheSameBytesWhateverRunsBesideThem)
{
    std::vector<std::string> files;
    // Six widths, from 64 to 104, and colours shifted by i give each file its own bytes and name.
    for (int i = 0; i < 6; ++i) {
        QImage image(64 + i * 8, 48, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 7 + i * 40) % 256, (y * 5 + x) % 256, (i * 50 + y) % 256));
        files.push_back((dir / ("many" + std::to_string(i) + ".png")).string());
        ASSERT_TRUE(image.save(QString::fromStdString(files.back()), "PNG"));
    }
    UploadOptions options = modifying();
    options.resize = UploadOptions::Resize::Width;
    options.width = 40;
    options.watermark = true;
    options.watermarkPicture = std::make_shared<Picture>(Bitmap(5, 3, 0xF0));
    options.corner = WatermarkCorner::RightBottom;
    options.border = true;
    options.borderPicture = std::make_shared<Picture>(Bitmap(4, 4, 0x20));
    // The expected bytes are prepared one after another on this thread, before any job runs.
    std::map<std::string, std::vector<uint8_t>> expected;
    for (const std::string &file : files) {
        const auto prepared = PreparePicture(file, options);
        ASSERT_TRUE(prepared);
        expected[prepared->name] = prepared->bytes;
    }

    TestHost control;
    testhost::Behaviour b;
    b.edition = 2;
    b.concurrent = true;
    // A concurrent host with a delay keeps uploads overlapping, so the parallel run really sends
    // several at once.
    b.delayMs = 10;
    control.configure(b);
    options.host = HostLibrary::load(control.path());
    const struct {
        int parallel, preparationThreads;
    } runs[] = {{1, 1}, {4, 2}};
    for (const auto &run : runs) {
        // After the reset, the behaviour is configured again before the next job starts.
        control.reset(); // a fresh record for each run
        control.configure(b);
        FakeRows rows;
        for (const std::string &file : files)
            rows.add(file);
        options.parallelUploads = run.parallel;
        PictureUploadJob job(rows, [&] { return options; });
        job.setPreparationThreads(run.preparationThreads);
        ASSERT_TRUE(job.start());
        job.wait();
        const auto record = control.record();
        std::map<std::string, std::vector<uint8_t>> sent;
        for (const auto &upload : record.uploads)
            sent[upload.fileName] = upload.bytes;
        // The comparison is keyed by file name, so the order in which uploads finish does not
        // matter. The bytes must not.
        EXPECT_EQ(sent, expected) << "parallel " << run.parallel;
        // The host's count of simultaneous uploads must never exceed the parallel setting.
        EXPECT_LE(record.mostAtOnce, run.parallel);
    }
}

} // namespace
