// Big inputs are handled without exhausting memory: each is loaded, or refused with a clear
// reason, in a child process whose peak resident memory is measured and printed.
// Slow (tens of seconds, gigabytes): they run when TOVREL_SLOW_TESTS is set, as `make
// reliability` and `make asan` do, and are skipped by `make test`.

#include "imaging/PictureLoader.h"
#include "picturelist/PictureListModel.h"
#include "platform/IniFile.h"
#include "settings/SettingsDB.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <vector>

namespace fs = std::filesystem;
using namespace tovrel;

namespace
{

// Result of one runInChild call, parsed from the line the child writes; every field stays false,
// zero or empty when the pipe cannot be made.
struct ChildRun {
    bool exitedCleanly = false;
    std::string message;   // what the child reported
    long peakGrowthMb = 0; // peak resident memory above what the child started with
    long peakMb = 0;
};

// Peak resident set size of this process so far; runInChild divides it by 1024 to get MB, so it is
// treated as kilobytes (2048000 gives 2000 MB).
long maxRssKb()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Runs work() in a forked child and measures its peak memory. work() returns the message
// the parent checks; an exception or a crash fails the run.
ChildRun runInChild(const std::function<std::string()> &work)
{
    // The pipe carries one line, "<growth> <peak> <message>", from the child to the parent.
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Measured inside the child before work(), so the growth excludes whatever the child
        // already held when it was forked.
        const long start = maxRssKb();
        std::string message;
        int code = 0;
        try {
            message = work();
        } catch (const std::exception &e) {
            message = std::string("exception: ") + e.what();
            code = 2;
        }
        const long end = maxRssKb();
        // The message goes last because it may contain spaces; the two numbers before it never do.
        const std::string line = std::to_string(end - start) + " " + std::to_string(end) + " " + message;
        (void)!::write(fds[1], line.data(), line.size());
        ::_exit(code);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    // Reads until end of file, which comes only when every write end is closed; the parent closed
    // its own copy above, so EOF arrives when the child exits.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);

    ChildRun run;
    // Only a normal exit with code 0 counts; an exception gives code 2, and a signal fails
    // WIFEXITED.
    run.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    long growthKb = 0, peakKb = 0;
    int consumed = 0;
    // %n stores how many characters the numbers and the space after them used. For "12 340 loaded
    // 100000 rows", consumed is 7 and the message is "loaded 100000 rows". Fewer than two numbers
    // means the child died before writing.
    if (std::sscanf(text.c_str(), "%ld %ld %n", &growthKb, &peakKb, &consumed) >= 2)
        run.message = text.substr(size_t(consumed));
    else
        run.message = "child crashed (status " + std::to_string(status) + ")";
    // Integer division truncates, so a growth of 1500 KB reports 1 MB.
    run.peakGrowthMb = growthKb / 1024;
    run.peakMb = peakKb / 1024;
    return run;
}

class BigInputs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::getenv("TOVREL_SLOW_TESTS"))
            GTEST_SKIP() << "slow: run by make reliability or make asan (TOVREL_SLOW_TESTS=1)";
        // mkdtemp replaces the XXXXXX in place, so pattern becomes the new directory's path.
        std::string pattern = (fs::temp_directory_path() / "tovrel-big-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        // Empty when SetUp skipped before making the directory, so nothing is removed then.
        if (!dir_.empty())
            fs::remove_all(dir_);
    }

    void report(const char *what, const ChildRun &run)
    {
        std::cout << "[ memory ] " << what << ": peak " << run.peakMb << " MB, " << run.peakGrowthMb
                  << " MB above the start; " << run.message << std::endl;
        // Also records the growth as a property in gtest's XML output.
        RecordProperty(std::string(what) + " peak growth MB", std::to_string(run.peakGrowthMb));
    }

    fs::path dir_;
};

TEST_F(BigInputs, APictureListOf100000RowsSavesAndLoads)
{
    const std::string file = (dir_ / "big.pli").string();
    // The child's model and its memory vanish with the child, so only the report line reaches the
    // parent.
    const ChildRun save = runInChild([&] {
        PictureListModel m;
        for (int i = 0; i < 100000; ++i)
            m.AddItem("/home/user/Pictures/holiday/IMG_" + std::to_string(i) + ".jpg", "Done",
                      "https://host.test/i/" + std::to_string(i), "comment " + std::to_string(i));
        m.SaveToFile(file);
        // Shifting right by 20 gives whole megabytes, truncated.
        return "saved " + std::to_string(fs::file_size(file) >> 20) + " MB";
    });
    report("save 100,000-row list", save);
    ASSERT_TRUE(save.exitedCleanly) << save.message;

    const ChildRun load = runInChild([&] {
        PictureListModel m;
        if (!m.LoadFromFile(file))
            return std::string("refused");
        // Checks the count and the last row, so a load that stops early or reorders rows fails.
        if (m.count() != 100000 || m.record(99999).FileName != "/home/user/Pictures/holiday/IMG_99999.jpg")
            return "wrong rows: " + std::to_string(m.count());
        return std::string("loaded 100000 rows");
    });
    report("load 100,000-row list", load);
    ASSERT_TRUE(load.exitedCleanly) << load.message;
    EXPECT_EQ(load.message, "loaded 100000 rows");
    EXPECT_LT(load.peakGrowthMb, 1024);
}

TEST_F(BigInputs, ASettingsFileOf10MBOpensAndReads)
{
    // Many keys and one value of several megabytes, about 10 MB in all.
    {
        std::ofstream out(dir_ / "setings.ini", std::ios::binary);
        out << "[Settings]\r\nHostName=customuploader\r\n";
        for (int i = 0; i < 60000; ++i)
            out << "Key" << i << "=" << std::string(80, char('a' + i % 26)) << "\r\n";
        // 5 << 20 is 5242880 bytes. With about 91 bytes for each of the 60000 key lines, the file
        // exceeds the 10 << 20 bytes asserted below.
        out << "Huge=" << std::string(5 << 20, 'x') << "\r\n";
    }
    ASSERT_GE(fs::file_size(dir_ / "setings.ini"), 10u << 20);
    const ChildRun run = runInChild([&] {
        TSettingsDBIni store("setings.ini", dir_.string());
        if (store.ReadString("", "HostName", {}) != "customuploader")
            return std::string("lost HostName");
        // 59999 % 26 is 17, so the last value is 80 copies of 'r'.
        if (store.ReadString("", "Key59999", {}) != std::string(80, char('a' + 59999 % 26)))
            return std::string("lost the last key");
        if (store.ReadString("", "Huge", {}).size() != size_t(5 << 20))
            return std::string("cut the huge value");
        // 60002 counts the 60000 numbered keys plus HostName and Huge.
        if (store.ReadSection("Settings").size() != 60002)
            return std::string("wrong key count");
        store.WriteInteger("", "Quality", 90); // and one write, which saves it all again
        return std::string("read and rewritten");
    });
    report("open + read + write 10 MB settings", run);
    ASSERT_TRUE(run.exitedCleanly) << run.message;
    EXPECT_EQ(run.message, "read and rewritten");
    EXPECT_LT(run.peakGrowthMb, 512);
}

// Writes a grey 8-bit PNG of width x height zero pixels, one row at a time.
void writeHugePng(const std::string &file, uint32_t width, uint32_t height)
{
    std::FILE *f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on an error. FAIL() only returns from this void helper, which is why
    // the test checks HasFatalFailure afterwards.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        FAIL() << "libpng failed";
    }
    png_init_io(png, f);
    // The fastest compression keeps writing 256 million zero pixels quick.
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One zero row is reused for every line, so the writer holds only width bytes however tall the
    // picture is.
    std::vector<png_byte> row(width, 0);
    for (uint32_t y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

TEST_F(BigInputs, A16000By16000PngIsLoadedOrRefusedWithinMemory)
{
    const std::string file = (dir_ / "huge.png").string();
    writeHugePng(file, 16000, 16000);
    // Stops the test if writeHugePng failed, because a failed assertion inside the helper only
    // returned from the helper.
    ASSERT_FALSE(HasFatalFailure());
    const ChildRun run = runInChild([&] {
        const auto loaded = LoadPicture(file);
        if (!loaded)
            return "refused: " + loaded.error();
        return "loaded " + std::to_string(loaded->picture->width()) + " x " +
               std::to_string(loaded->picture->height());
    });
    report("16000 x 16000 PNG", run);
    ASSERT_TRUE(run.exitedCleanly) << run.message;
    // rfind with position 0 tests for a prefix, so any refusal reason is accepted.
    EXPECT_TRUE(run.message == "loaded 16000 x 16000" || run.message.rfind("refused: ", 0) == 0)
        << run.message;
    // The decoded picture alone is 16000 x 16000 x 4 bytes (977 MB) of RGBA.
    EXPECT_LT(run.peakGrowthMb, 3 * 1024);
}

TEST_F(BigInputs, A2GBFileNamedJpgIsRejectedByTheSizeLimit)
{
    const std::string file = (dir_ / "huge.jpg").string();
    {
        const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        static const unsigned char soi[] = {0xFF, 0xD8, 0xFF, 0xE0};
        ASSERT_EQ(::write(fd, soi, sizeof soi), ssize_t(sizeof soi));
        // 2 << 30 is 2147483648 bytes; everything after the first four bytes reads back as zeros.
        ASSERT_EQ(::ftruncate(fd, off_t(2) << 30), 0); // sparse: takes no disk space
        ::close(fd);
    }
    const ChildRun run = runInChild([&] {
        const auto loaded = LoadPicture(file);
        return loaded ? std::string("loaded") : "refused: " + loaded.error();
    });
    report("2 GB sparse .jpg", run);
    ASSERT_TRUE(run.exitedCleanly) << run.message;
    // Requires that the refusal reason contains the size-limit text and not some other error.
    EXPECT_NE(run.message.find("File too large"), std::string::npos) << run.message;
    // The 64 MB bound shows the refusal happens without reading the 2 GB into memory.
    EXPECT_LT(run.peakGrowthMb, 64);
}

} // namespace
