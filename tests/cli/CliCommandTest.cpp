// tovrel-cli run as a process on pictures, lists and settings made by the tests: what it
// prints, the files it writes and its exit status.

#include "history/HistoryDatabase.h"
#include "imaging/PictureLoader.h"
#include "imaging/detail/Codecs.h"
#include "picturelist/PictureListModel.h"
#include "settings/SettingsDB.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <regex>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace tovrel;
namespace fs = std::filesystem;

namespace
{

// status is the exit code, or -1 when the process did not exit normally, so a crash can never pass
// as status 0.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector rather than an
// error.
std::vector<uint8_t> readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const fs::path &path)
{
    const std::vector<uint8_t> bytes = readFile(path);
    return {bytes.begin(), bytes.end()};
}

// Writes through a temporary stream, so the file is flushed and closed at the end of the
// statement.
void writeFile(const fs::path &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeText(const fs::path &path, const std::string &text)
{
    writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Fills a bitmap of 3 bytes per pixel, each channel with its own ramp that wraps at 256. Pixel
// (10, 2), for example, gets 70, 10 and 36, so resizing visibly changes the bytes.
Bitmap gradient(int32_t width, int32_t height)
{
    Bitmap bitmap(width, height);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t *p = bitmap.row(y);
        for (int32_t x = 0; x < width; ++x, p += 3) {
            p[0] = uint8_t(x * 7);
            p[1] = uint8_t(y * 5);
            p[2] = uint8_t((x + y) * 3);
        }
    }
    return bitmap;
}

// Measures a file by loading it with the program's own loader. A file that cannot be loaded gives
// (-1, -1), which differs from every real size.
std::pair<int32_t, int32_t> pictureSize(const fs::path &path)
{
    const auto picture = LoadPictureFile(path.string());
    return picture ? std::pair{picture.value()->width(), picture.value()->height()} : std::pair{-1, -1};
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

class CliCommandTest : public ::testing::Test
{
protected:
    // Static storage keeps argc and argv alive as long as the single application object, which
    // keeps referring to them. The check keeps a second object from being created.
    static void SetUpTestSuite()
    {
        // QProcess wants an application object.
        static int argc = 1;
        static char name[] = "cli_command_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            static QCoreApplication app(argc, argv);
    }

    // Every test gets a fresh temporary folder holding a 120x100 bitmap, an 80x60 JPEG at quality
    // 90, a 10x10 bitmap used as border and watermark, and a text file that no reader accepts.
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        dir_ = fs::path(temp_.path().toStdString());
        // A bitmap of 36,000 pixel bytes: sent in more than one part.
        writeFile(dir_ / "wide.bmp", codecs::encodeBmp(gradient(120, 100)));
        writeFile(dir_ / "photo.jpg", codecs::encodeJpeg(gradient(80, 60), 90));
        writeFile(dir_ / "stamp.bmp", codecs::encodeBmp(gradient(10, 10)));
        writeText(dir_ / "notes.txt", "not a picture");
    }

    // A portable program folder of the test's own, with tovrel-cli, its codec modules and the
    // test plug-ins (or none; the concurrent one only when asked for): plug-ins are taken
    // from the program's folder only.
    void installHosts(bool withHosts = true, bool concurrentHost = false)
    {
        // Only tovrel-cli, the two codec modules, portable.txt and the chosen host plug-ins go
        // into this folder. The history tests later open HistoryDatabase::FileName inside it.
        program_ = dir_ / "program";
        fs::create_directories(program_ / "Hosts");
        const fs::path built = fs::path(TOVREL_CLI_PATH).parent_path();
        for (const char *file : {"tovrel-cli", "libtovrel_pack_codec.so", "libtovrel_qt_codec.so"}) {
            std::error_code linked;
            // A hard link is a file of this folder to the program, and costs no copy.
            fs::create_hard_link(built / file, program_ / file, linked);
            // When the hard link cannot be made, the file is copied instead. A failing copy throws
            // and ends the test.
            if (linked)
                fs::copy_file(built / file, program_ / file);
        }
        writeText(program_ / "portable.txt", "portable\n");
        if (withHosts) {
            for (const char *host : {"cli_testhost.so", "cli_failinghost.so"})
                fs::copy_file(fs::path(TOVREL_CLI_HOSTS_DIR) / host, program_ / "Hosts" / host);
        }
        if (concurrentHost)
            fs::copy_file(fs::path(TOVREL_CLI_HOSTS_DIR) / "cli_concurrenthost.so",
                          program_ / "Hosts" / "cli_concurrenthost.so");
        // The log folder receives what the test hosts record about their uploads. It is passed to
        // them through TOVREL_CLI_HOST_LOG in run().
        fs::create_directories(dir_ / "log");
    }

    // Runs tovrel-cli in the test's folder; every run names its settings file so that none
    // reads the build folder's.
    CliRun run(std::vector<std::string> args, bool ownSettings = true, const QProcessEnvironment &extra = {})
    {
        QStringList list;
        // With ownSettings, --settings is put before the command, a position the parser accepts.
        // Passing false lets a test give its own --settings instead.
        if (ownSettings)
            list << QStringLiteral("--settings") << QString::fromStdString((dir_ / "settings.ini").string());
        for (const std::string &arg : args)
            list << QString::fromStdString(arg);
        QProcess process;
        process.setWorkingDirectory(temp_.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOVREL_CLI_HOST_LOG"), QString::fromStdString((dir_ / "log").string()));
        // The extra variables are inserted last, so they replace any of the same name taken from
        // the system environment.
        env.insert(extra);
        process.setProcessEnvironment(env);
        // Until installHosts sets program_, the built program runs from its build folder.
        process.start(program_.empty() ? QStringLiteral(TOVREL_CLI_PATH)
                                       : QString::fromStdString((program_ / "tovrel-cli").string()),
                      list);
        // A run that takes longer than 30 seconds fails this expectation.
        EXPECT_TRUE(process.waitForFinished(30000));
        CliRun r;
        r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = process.readAllStandardOutput().toStdString();
        r.err = process.readAllStandardError().toStdString();
        return r;
    }

    std::string path(const std::string &name) const { return (dir_ / name).string(); }

    // Writes the settings file as the program does.
    void storeSettings(const std::vector<std::array<std::string, 3>> &values)
    {
        // Each triple is a section, a key and a value, written with the same settings class the
        // program uses, into settings.ini in the test folder.
        TSettingsDBIni db("settings.ini", dir_.string());
        for (const auto &[section, key, value] : values)
            db.WriteString(section, key, value);
    }

    QTemporaryDir temp_;
    fs::path dir_;
    fs::path program_;
};

// --- process -------------------------------------------------------------------------------

TEST_F(CliCommandTest, ProcessResizesAndWritesTheChosenFormat)
{
    // Each case gives the options, the output name, the expected size and the first bytes of the
    // expected format. A size of (-1, -1) means only a lower bound on the width is checked.
    struct Case {
        std::vector<std::string> options;
        std::string output;
        std::pair<int32_t, int32_t> size;
        std::vector<uint8_t> magic;
    };
    // Sizes keep the 120x100 aspect ratio, rounded to the nearest pixel. Width 40 gives 40x33
    // (33.3), 50 percent gives 60x50, and predefined size 7 gives 100x83. With no --format, a
    // modified BMP is written as JPEG.
    const std::vector<Case> cases = {
        {{"--width", "40", "--format", "png"}, "wide.png", {40, 33}, {0x89, 'P', 'N', 'G'}},
        {{"--percent", "50", "--filter", "lanczos"}, "wide.jpg", {60, 50}, {0xFF, 0xD8}},
        {{"--predefined", "7", "--format", "bmp"}, "wide.bmp", {100, 83}, {'B', 'M'}},
        {{"--original", "--border", path("stamp.bmp"), "--format", "jpeg"},
         "wide.jpg",
         {-1, -1},
         {0xFF, 0xD8}},
    };
    for (const Case &c : cases) {
        // The output folder is emptied between cases, because the program refuses to replace an
        // earlier output.
        fs::remove_all(dir_ / "out");
        std::vector<std::string> args = {"process", path("wide.bmp"), "--output-dir", path("out")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        const fs::path written = dir_ / "out" / c.output;
        EXPECT_EQ(r.status, 0) << r.err;
        // Standard output carries nothing but the written path and a newline.
        EXPECT_EQ(r.out, written.string() + "\n");
        const std::vector<uint8_t> bytes = readFile(written);
        ASSERT_GE(bytes.size(), c.magic.size()) << c.output;
        EXPECT_TRUE(std::equal(c.magic.begin(), c.magic.end(), bytes.begin())) << c.output;
        if (c.size.first > 0)
            EXPECT_EQ(pictureSize(written), c.size) << c.output;
        else
            EXPECT_GT(pictureSize(written).first, 120) << "the border frames the picture";
    }
}

TEST_F(CliCommandTest, ProcessReadsTheSettingsFileAndOptionsOverrideIt)
{
    // Stored: "Modify picture" "No" with a custom width of 20.
    const std::string stored =
        "[Settings]\r\nPictureModify=1\r\nPictureResizeOption=2\r\nPictureResizeCustom=20\r\n";
    writeText(dir_ / "settings.ini", stored);

    CliRun r = run({"process", path("photo.jpg"), "-o", path("same.jpg")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(dir_ / "same.jpg"), readFile(dir_ / "photo.jpg"))
        << "unmodified: the file's own bytes";

    // PictureModify=0 switches modifying on, so the stored custom width of 20 applies and 80x60
    // becomes 20x15.
    writeText(dir_ / "settings.ini",
              "[Settings]\r\nPictureModify=0\r\nPictureResizeOption=2\r\nPictureResizeCustom=20\r\n");
    r = run({"process", path("photo.jpg"), "-o", path("stored.jpg")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(pictureSize(dir_ / "stored.jpg"), std::pair(20, 15));

    writeText(dir_ / "settings.ini", stored);
    // The percentage is taken of the original 80x60, giving 40x30, and the stored width of 20
    // plays no part.
    r = run({"process", "--percent", "50", path("photo.jpg"), "-o", path("half.jpg")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(pictureSize(dir_ / "half.jpg"), std::pair(40, 30)) << "a step option switches modifying on";
    // After three runs the file must still read byte for byte as it was written.
    EXPECT_EQ(readText(dir_ / "settings.ini"), stored) << "the settings file is only read";
}

TEST_F(CliCommandTest, ProcessReportsEachFailedFileAndWritesTheOthers)
{
    // The run has a missing file, a text file and a real photo. Both failures go to stderr, the
    // photo is still written and the status is 1. Width 30 on 80x60 gives 30x23, because 22.5 is
    // rounded up.
    const CliRun r = run({"process", "--width", "30", path("missing.jpg"), path("notes.txt"),
                          path("photo.jpg"), "--output-dir", path("out")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, (dir_ / "out" / "photo.jpg").string() + "\n");
    EXPECT_TRUE(contains(r.err, path("missing.jpg") + ": No such file")) << r.err;
    // Each reader's refusal, not only that none recognised the file.
    EXPECT_TRUE(contains(r.err, path("notes.txt") + ": Cant Load picture: PNG: ")) << r.err;
    // The readers are tried in turn and their refusals are joined with "; " on one line, so every
    // one of them must appear.
    for (const char *attempt : {"; by extension: Unknown extension \"txt\"", "; BMP: ", "; system decoder: "})
        EXPECT_TRUE(contains(r.err, attempt)) << attempt << " in " << r.err;
    EXPECT_EQ(pictureSize(dir_ / "out" / "photo.jpg"), std::pair(30, 23));
    // Only one file is in out: the failed inputs leave nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 1);
}

TEST_F(CliCommandTest, ProcessNeverOverwritesItsInputOrAnEarlierOutput)
{
    const std::vector<uint8_t> original = readFile(dir_ / "photo.jpg");
    writeFile(dir_ / "photo.bmp", codecs::encodeBmp(gradient(8, 8)));
    // With --no-modify and the output folder being the input's own folder, photo.jpg would be
    // written onto itself. The run is refused, and the input keeps its bytes.
    CliRun r = run({"process", "--no-modify", path("photo.jpg"), "--output-dir", dir_.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "would replace the picture itself")) << r.err;
    EXPECT_EQ(readFile(dir_ / "photo.jpg"), original);

    // Both inputs lead to out/photo.jpg, since the BMP is written as JPEG. The second is refused
    // rather than replacing the first. 80x60 at width 5 gives 5x4 (3.75 rounded).
    r = run({"process", "--width", "5", path("photo.jpg"), path("photo.bmp"), "--output-dir", path("out")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, path("photo.bmp") + ": the output")) << r.err;
    EXPECT_EQ(pictureSize(dir_ / "out" / "photo.jpg"), std::pair(5, 4)) << "the first picture's output stays";
}

TEST_F(CliCommandTest, AWatermarkThatDoesNotLoadStopsBeforeAnyOutput)
{
    // The watermark is loaded before any picture, so its failure leaves stdout empty and no output
    // file.
    const CliRun r =
        run({"process", "--watermark", path("nowhere.png"), path("photo.jpg"), "-o", path("x.jpg")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_TRUE(contains(r.err, path("nowhere.png") + ": No such file")) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "x.jpg"));
}

TEST_F(CliCommandTest, WrongCommandLinesExitWithTwoAndPrintNothing)
{
    // A usage error gives status 2, nothing on stdout and a hint naming --help on stderr. Asking
    // for help itself gives status 0, with the usage on stdout and nothing on stderr.
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"process", path("photo.jpg")},
             {"process", "--width", "0", path("photo.jpg"), "-o", path("x.jpg")},
             {"upload"},
             {"bogus"},
             {"links", "--link-format"},
         }) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << args.front();
        EXPECT_TRUE(r.out.empty());
        EXPECT_TRUE(contains(r.err, "--help")) << r.err;
    }
    const CliRun help = run({"process", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(contains(help.out, "Usage: tovrel-cli process"));
    EXPECT_TRUE(help.err.empty());
}

// --- upload and hosts ----------------------------------------------------------------------

TEST_F(CliCommandTest, UploadSendsThePreparedBytesAndPrintsTheLinks)
{
    installHosts();
    // This run writes what process makes of both pictures with the same stored settings, for
    // comparison with what the host received.
    const CliRun processed =
        run({"process", path("wide.bmp"), path("photo.jpg"), "--output-dir", path("out")});
    ASSERT_EQ(processed.status, 0) << processed.err;

    const CliRun r = run(
        {"upload", "--host", "CLI test host", "--link-format", "none", path("wide.bmp"), path("photo.jpg")});
    EXPECT_EQ(r.status, 0) << r.err;
    // With the "none" format each output line is the bare link ending in "\r\n", in the order the
    // files were given.
    EXPECT_EQ(r.out, "https://example.test/wide.bmp\r\nhttps://example.test/photo.jpg\r\n");
    // Without a terminal, a line for each picture as it ends, and nothing else.
    EXPECT_EQ(r.err.rfind("Done 1/2: " + path("wide.bmp") + " (", 0), 0u) << r.err;
    EXPECT_TRUE(contains(r.err, " KB)\nDone 2/2: " + path("photo.jpg") + " (")) << r.err;
    // Exactly two newlines means one progress line per picture and nothing more.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;

    // The host got what process writes for the same settings, in 25,600-byte parts.
    const size_t bmpSize = fs::file_size(dir_ / "out" / "wide.bmp");
    const size_t jpegSize = fs::file_size(dir_ / "photo.jpg");
    ASSERT_GT(bmpSize, 25600u);
    // Each log line holds the path, the total size and the comma-separated part sizes, separated
    // by tabs. The BMP, larger than 25,600 bytes, arrives in two parts. The JPEG arrives in one
    // part equal to the input file's size.
    EXPECT_EQ(readText(dir_ / "log" / "uploads.txt"),
              path("wide.bmp") + "\t" + std::to_string(bmpSize) + "\t25600," +
                  std::to_string(bmpSize - 25600) + "\n" + path("photo.jpg") + "\t" +
                  std::to_string(jpegSize) + "\t" + std::to_string(jpegSize) + "\n");
    // 0.bin and 1.bin are the bytes the host received, numbered in the order of the files.
    EXPECT_EQ(readFile(dir_ / "log" / "0.bin"), readFile(dir_ / "out" / "wide.bmp"));
    EXPECT_EQ(readFile(dir_ / "log" / "1.bin"), readFile(dir_ / "photo.jpg"));
}

// A host that takes several pictures at once gets as many as ParallelUploads says, as from
// the window, and no more; the links still follow the order of the files.
TEST_F(CliCommandTest, UploadSendsAsManyPicturesAtOnceAsTheSettingsSay)
{
    // Four copies of the photo are made. TOVREL_CLI_HOST_AT_ONCE tells the concurrent host how
    // many to expect, and the host records in most-at-once.txt the largest number it had in
    // flight.
    installHosts(true, true);
    std::vector<std::string> args{"upload", "--host", "CLI concurrent host", "--link-format", "None"};
    std::string links;
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
        fs::copy_file(dir_ / "photo.jpg", dir_ / name);
        args.push_back(path(name));
        links += std::string("https://example.test/") + name + "\r\n";
    }
    // For 1, 2 and 4 the recorded highest number must equal the stored ParallelUploads exactly.
    // The links must still come out in order from a to d.
    for (int parallel : {1, 2, 4}) {
        // Each pass rewrites the same key before its run.
        storeSettings({{"", "ParallelUploads", std::to_string(parallel)}});
        QProcessEnvironment atOnce;
        atOnce.insert(QStringLiteral("TOVREL_CLI_HOST_AT_ONCE"), QString::number(parallel));
        const CliRun r = run(args, true, atOnce);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, links);
        EXPECT_EQ(readText(dir_ / "log" / "most-at-once.txt"), std::to_string(parallel) + "\n") << parallel;
        for (int done = 1; done <= 4; ++done)
            EXPECT_TRUE(contains(r.err, "Done " + std::to_string(done) + "/4: ")) << r.err;
    }
}

// The picture is on the server once the host says so: a deletion address that is no address
// is left out with a note, and the link is printed and kept.
TEST_F(CliCommandTest, AnUnusableDeletionAddressDoesNotFailTheUpload)
{
    installHosts(true, true);
    QProcessEnvironment deletion;
    // The host hands back a deletion address that is not a web address.
    deletion.insert(QStringLiteral("TOVREL_CLI_HOST_DELETION"), QStringLiteral("javascript:alert(1)"));
    const CliRun r =
        run({"upload", "--host", "CLI concurrent host", "--link-format", "None", path("photo.jpg")}, true,
            deletion);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "https://example.test/photo.jpg\r\n");
    const std::string note = "the host's deletion address is not a web address and was left out";
    EXPECT_TRUE(contains(r.err, "tovrel-cli: " + path("photo.jpg") + ": " + note)) << r.err;

    // The history sits in the program folder. Its single entry must be Done, carry the link and an
    // empty deletion address, and keep the note as its reason.
    const std::vector<HistoryEntry> entries =
        HistoryDatabase((program_ / HistoryDatabase::FileName).string()).entries({}, 0, 10);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].attempt.state, RowState::Done);
    EXPECT_EQ(entries[0].attempt.link, "https://example.test/photo.jpg");
    EXPECT_EQ(entries[0].attempt.deletion, "");
    EXPECT_EQ(entries[0].attempt.reason, note);
}

TEST_F(CliCommandTest, UploadsAreRecordedInTheProgramsHistory)
{
    installHosts();
    const CliRun r = run(
        {"upload", "--host", "CLI test host", "--link-format", "None", path("photo.jpg"), path("notes.txt")});
    // notes.txt fails, so the status is 1. Nothing on stderr may mention the history, since
    // recording the failure is not itself an error.
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(contains(r.err, "history")) << r.err;

    HistoryDatabase history((program_ / HistoryDatabase::FileName).string());
    const std::vector<HistoryEntry> entries = history.entries({}, 0, 10);
    // The photo was given first yet is entries[1], so entries are read newest first.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].attempt.fileName, path("photo.jpg"));
    EXPECT_EQ(entries[1].attempt.state, RowState::Done);
    EXPECT_EQ(entries[1].attempt.link, "https://example.test/photo.jpg");
    EXPECT_EQ(entries[1].attempt.host, "CLI test host");
    // bytesSent equals the input file's size, so the photo was sent as it was.
    EXPECT_EQ(entries[1].attempt.bytesSent, fs::file_size(dir_ / "photo.jpg"));
    EXPECT_EQ(entries[0].attempt.fileName, path("notes.txt"));
    EXPECT_EQ(entries[0].attempt.state, RowState::Failed);

    // --history names another database; the program's own is left as it was.
    const fs::path elsewhere = dir_ / "elsewhere.sqlite";
    // With --history the entry goes only to the named database, and the program folder's history
    // still holds its two entries.
    EXPECT_EQ(
        run({"upload", "--host", "CLI test host", "--history", elsewhere.string(), path("photo.jpg")}).status,
        0);
    EXPECT_EQ(HistoryDatabase(elsewhere.string()).entries({}, 0, 10).size(), 1u);
    EXPECT_EQ(history.entries({}, 0, 10).size(), 2u);
}

TEST_F(CliCommandTest, UploadUsesTheStoredHostAndLinkFormatUnlessNamed)
{
    installHosts();
    // The stored settings choose the failing host and the HTML format. Both "None" and "HTML" are
    // defined in the LinkFormat section.
    storeSettings({{"LinkFormat", "None", "[LINK]"},
                   {"LinkFormat", "HTML", "<a href=\"[LINK]\">[FILE]</a>"},
                   {"", "HostName", "CLI failing host"},
                   {"", "LinkFormat", "HTML"}});
    // The stored failing host answers with HTTP 413, so no link is printed.
    CliRun r = run({"upload", path("photo.jpg")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_TRUE(contains(r.err, path("photo.jpg") + ": HTTP 413: file too large")) << r.err;

    // Host names match without regard to case. The stored HTML format fills [LINK] with the link
    // and [FILE] with the file name without its folder.
    r = run({"upload", "--host", "cli TEST host", path("photo.jpg")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "<a href=\"https://example.test/photo.jpg\">photo.jpg</a>\r\n");

    // An unknown host is a usage error that lists the hosts available. A link format that the
    // settings do not define is a usage error too.
    r = run({"upload", "--host", "Elsewhere", path("photo.jpg")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(contains(r.err, "\"CLI failing host\"")) << "names the hosts there are: " << r.err;
    r = run({"upload", "--link-format", "BBCode", path("photo.jpg")});
    EXPECT_EQ(r.status, 2);
}

TEST_F(CliCommandTest, UploadReportsMissingFilesAndPrintsTheLinksOfTheOthers)
{
    installHosts();
    // Each failing file is reported with its reason. Only the photo's link is printed, and the
    // status is 1.
    const CliRun r = run({"upload", "--host", "CLI test host", "--link-format", "None", path("gone.jpg"),
                          path("notes.txt"), path("photo.jpg")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "https://example.test/photo.jpg\r\n");
    EXPECT_TRUE(contains(r.err, path("gone.jpg") + ": No such file")) << r.err;
    EXPECT_TRUE(contains(r.err, path("notes.txt") + ": Cant Load picture: PNG: ")) << r.err;
    EXPECT_TRUE(contains(r.err, "; system decoder: ")) << r.err;
}

TEST_F(CliCommandTest, UploadWithoutAUsableHostFailsBeforeSending)
{
    // With no plug-ins in the program folder, no host can be chosen, so nothing is sent and stdout
    // stays empty.
    installHosts(false);
    const CliRun r = run({"upload", path("photo.jpg")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_TRUE(contains(r.err, "No upload host")) << r.err;
}

TEST_F(CliCommandTest, HostsListsThePlugInsAndMarksTheStoredOne)
{
    installHosts();
    // The stored name differs in case from the plug-in's own. The stored host is marked with "* "
    // and every other host is indented by two spaces.
    storeSettings({{"", "HostName", "cli failing HOST"}});
    const CliRun r = run({"hosts"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "* CLI failing host\n  CLI test host\n");
}

// A plug-in of the second edition alone uploads; what it says reaches the terminal without
// the controls it put in (a title change, colours, a cleared screen).
TEST_F(CliCommandTest, ASecondEditionPlugInUploadsAndItsControlsNeverReachTheTerminal)
{
    installHosts();
    fs::copy_file(fs::path(TOVREL_CLI_HOSTS_DIR) / "cli_secondhost.so",
                  program_ / "Hosts" / "cli_secondhost.so");
    // The second-edition host is listed like the others, with no "cannot upload" note.
    const CliRun hosts = run({"hosts"});
    EXPECT_EQ(hosts.status, 0) << hosts.err;
    EXPECT_TRUE(contains(hosts.out, "  CLI second host\n")) << hosts.out;
    EXPECT_FALSE(contains(hosts.out + hosts.err, "cannot upload")) << hosts.out << hosts.err;

    fs::copy_file(dir_ / "photo.jpg", dir_ / "fail.jpg");
    // photo.jpg succeeds while fail.jpg gets HTTP 500 from this host, so the status is 1.
    const CliRun r = run({"upload", "--host", "CLI second host", "--link-format", "none", path("photo.jpg"),
                          path("fail.jpg")});
    EXPECT_EQ(r.status, 1) << r.err;
    // The control characters are dropped but the printable text around them stays, in both the
    // link and the error.
    EXPECT_EQ(r.out, "https://example.test/photo.jpg]0;retitled[31m red\r\n");
    EXPECT_TRUE(contains(r.err, "HTTP 500: [2J]0;retitledgone")) << r.err;
    // Every byte printed on either stream must be printable, a carriage return or a line feed.
    for (const std::string &printed : {r.out, r.err})
        for (const char c : printed)
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\r' || c == '\n')
                << int(c) << " in " << printed;
}

// The messages follow the session's language; the links, which scripts read, do not.
TEST_F(CliCommandTest, AFailedUploadIsReportedInTheSessionsLanguage)
{
    installHosts();
    // The built translations are copied into the program folder so that the German messages can be
    // found there.
    fs::copy(fs::path(TOVREL_CLI_PATH).parent_path() / "translations", program_ / "translations");
    fs::copy_file(fs::path(TOVREL_CLI_HOSTS_DIR) / "cli_secondhost.so",
                  program_ / "Hosts" / "cli_secondhost.so");
    fs::copy_file(dir_ / "photo.jpg", dir_ / "fail.jpg");
    QProcessEnvironment german;
    // Both LC_ALL and LANGUAGE select German for the run.
    german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    german.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const CliRun r = run(
        {"upload", "--host", "CLI second host", "--link-format", "none", path("photo.jpg"), path("fail.jpg")},
        true, german);
    EXPECT_EQ(r.status, 1) << r.err;
    // The link line is the same as in any other language.
    EXPECT_EQ(r.out, "https://example.test/photo.jpg]0;retitled[31m red\r\n");
    EXPECT_TRUE(contains(r.err, "tovrel-cli: " + path("fail.jpg") + ": nicht hochgeladen: HTTP 500"))
        << r.err;
    // The size in German: a decimal comma.
    const std::regex done("Fertig 1/2: " + path("photo.jpg") + " \\([0-9]+,[0-9]+ KB\\)\n");
    EXPECT_TRUE(std::regex_search(r.err, done)) << r.err;

    // The program's own reason in German on the terminal, the readers' refusals with it (the
    // extension's named in them), and in its own words in the history, which reads the same
    // whatever language wrote it.
    const fs::path history = dir_ / "history.sqlite";
    const CliRun unreadable =
        run({"upload", "--host", "CLI second host", "--history", history.string(), path("notes.txt")}, true,
            german);
    EXPECT_EQ(unreadable.status, 1) << unreadable.err;
    EXPECT_TRUE(
        contains(unreadable.err, path("notes.txt") +
                                     ": nicht hochgeladen: Bild lässt sich nicht laden: PNG: Keine "
                                     "PNG-Datei; nach Endung: Unbekannte Endung „txt“; BMP: Keine BMP-Datei"))
        << unreadable.err;
    // The terminal shows German, while the history keeps the reason in the program's own English
    // wording.
    const std::vector<HistoryEntry> entries = HistoryDatabase(history.string()).entries({}, 0, 10);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].attempt.reason.rfind("Cant Load picture: PNG: Not a PNG file; by extension: Unknown "
                                              "extension \"txt\"; BMP: Not a BMP file",
                                              0),
              0u)
        << entries[0].attempt.reason;

    // A wrong command line, and the pointer to the help.
    const CliRun wrong = run({"upload", "--frobnicate", path("photo.jpg")}, true, german);
    // A wrong option gives status 2 and exactly two German lines on stderr: the error and the help
    // hint.
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, "tovrel-cli: unbekannte Option „--frobnicate“ für upload\n"
                         "„tovrel-cli upload --help“ zeigt den Aufruf.\n");
}

// A library planted in "Hosts" of the folder the command is started in is never loaded: the
// current folder is wherever the user happens to be.
TEST_F(CliCommandTest, APlugInInTheCurrentFoldersHostsIsNeverLoaded)
{
    // No plug-ins are placed in the program folder. A copy of the test host is put in Hosts under
    // the current folder, where it must stay unloaded.
    installHosts(false);
    fs::create_directories(dir_ / "Hosts");
    fs::copy_file(fs::path(TOVREL_CLI_HOSTS_DIR) / "cli_testhost.so", dir_ / "Hosts" / "planted.so");
    CliRun r = run({"hosts"});
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_FALSE(contains(r.err, "planted")) << r.err;
    // Naming that host is a usage error because no such host exists, and the host's upload log
    // never appears.
    r = run({"upload", "--host", "CLI test host", path("photo.jpg")});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(fs::exists(dir_ / "log" / "uploads.txt")) << "the planted plug-in ran";
}

// --- links and the settings file -----------------------------------------------------------

TEST_F(CliCommandTest, LinksFormatsEveryRowOfAListFile)
{
    PictureListModel list;
    // One row is done, with a link and a two-line comment. The other is ready, with neither a link
    // nor a comment.
    list.AddItem("/pictures/a.jpg", "Done", "https://example.test/a", "first\r\nline two");
    list.AddItem("/pictures/b c.png", "Ready", "", "");
    list.SaveToFile(path("list.pli"));

    // "html" selects the HTML format regardless of case, and a row without a link gets an empty
    // href.
    CliRun r = run({"links", "--link-format", "html", path("list.pli")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "<a href=\"https://example.test/a\">a.jpg</a>\r\n<a href=\"\">b c.png</a>\r\n");

    // The default selection is the first default format, with the comments.
    r = run({"links", path("list.pli")});
    // Each row is followed by its comment lines, so the empty comment gives an empty line.
    EXPECT_EQ(r.out, "[IMG]https://example.test/a[/IMG]\r\nfirst\r\nline two\r\n[IMG][/IMG]\r\n\r\n");

    r = run({"links", path("absent.pli")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, path("absent.pli") + ": No such file")) << r.err;
    r = run({"links", path("notes.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, path("notes.txt") + ": Not a picture list")) << r.err;
}

TEST_F(CliCommandTest, ARunNeitherCreatesNorChangesTheSettingsFile)
{
    installHosts();
    PictureListModel list;
    list.AddItem("/pictures/a.jpg", "Done", "L", "");
    list.SaveToFile(path("list.pli"));
    // Each of the four commands is run twice: first with no settings file at all, then with one
    // written by hand.
    const std::vector<std::vector<std::string>> commands = {
        {"links", path("list.pli")},
        {"hosts"},
        {"upload", "--host", "CLI test host", path("photo.jpg")},
        {"process", path("photo.jpg"), "-o", path("o.jpg")}};

    // An absent file reads as the defaults and stays absent, though loading an empty
    // link-format section stores the default formats.
    for (const auto &args : commands) {
        EXPECT_EQ(run(args).status, 0) << args.front();
        EXPECT_FALSE(fs::exists(dir_ / "settings.ini")) << args.front();
    }
    // A comment line and an out-of-range JPEGQuality of 300 would both be lost if the file were
    // rewritten, so the read-back must equal this text byte for byte.
    const std::string stored = "; mine\r\n[Settings]\r\nJPEGQuality=300\r\n";
    writeText(dir_ / "settings.ini", stored);
    for (const auto &args : commands) {
        EXPECT_EQ(run(args).status, 0) << args.front();
        EXPECT_EQ(readText(dir_ / "settings.ini"), stored) << args.front();
    }
}

// A list or settings file that cannot be read cheaply (a pipe nobody writes to, a file of
// 200 MB) ends the command at once with the reason, and nothing waits.
TEST_F(CliCommandTest, ListsAndSettingsThatCannotBeReadCheaplyAreRefusedAtOnce)
{
    // The FIFO never gets a writer, so opening it for reading would block.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    writeText(dir_ / "big.pli", "[Header]\r\nFileVersion=001\r\nPictureCount=1\r\n");
    // Extends the valid header with zeros to 200 << 20 = 209,715,200 bytes.
    fs::resize_file(dir_ / "big.pli", 200u << 20);

    CliRun r = run({"links", path("pipe")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "Not a regular file: " + path("pipe"))) << r.err;
    r = run({"links", path("big.pli")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "File too large: " + path("big.pli"))) << r.err;
    // The pipe is given as the only --settings, so the test's own settings file is switched off.
    r = run({"hosts", "--settings", path("pipe")}, false);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "Not a regular file: " + path("pipe"))) << r.err;
    // Afterwards the pipe must still be a FIFO, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
}

} // namespace
