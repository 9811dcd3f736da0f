// The one writer every replaced file goes through: never a mixture of two writes, the mode
// kept or set, nothing left half-written or lying about when it fails.
#include "common/base/AtomicFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

using namespace tovrel;
namespace fs = std::filesystem;

namespace
{

class AtomicFile : public testing::Test
{
protected:
    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const char *name) const { return (dir_ / name).string(); }

    static std::string contents(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static unsigned mode(const std::string &path)
    {
        struct stat st {
        };
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }

    // Names in the folder besides `keep`: a temporary file left behind would be one.
    std::vector<std::string> strays(const std::string &keep) const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename() != keep)
                names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path dir_ = fs::temp_directory_path() / ("tovrel-atomic-" + std::to_string(::getpid()));
};

// Two writers of one file (two threads here, two processes alike): each call must find a
// temporary name of its own, so neither removes or renames the other's half-written file.
TEST_F(AtomicFile, TwoWritersAtOnceEachReplaceTheWholeFile)
{
    const std::string target = path("settings.json");
    const std::string first(200000, 'a');
    const std::string second(150000, 'b');
    auto writer = [&](const std::string &text, int &failures) {
        for (int i = 0; i < 60; ++i) {
            if (replaceFileAtomically(target, text, 0600))
                ++failures;
        }
    };
    int failuresA = 0, failuresB = 0;
    std::thread a(writer, std::cref(first), std::ref(failuresA));
    std::thread b(writer, std::cref(second), std::ref(failuresB));
    a.join();
    b.join();
    EXPECT_EQ(failuresA + failuresB, 0);
    const std::string result = contents(target);
    EXPECT_TRUE(result == first || result == second) << "a mixture of " << result.size() << " bytes";
    EXPECT_EQ(strays("settings.json"), std::vector<std::string>{});
}

TEST_F(AtomicFile, TheModeIsKeptUnlessOneIsGiven)
{
    const std::string target = path("list.pli");
    const mode_t old = ::umask(022);
    struct Case {
        const char *what;
        std::optional<unsigned> existing; // the file's mode before, none: no file
        std::optional<unsigned> given;
        unsigned expected;
    };
    const Case cases[] = {
        {"a new file: the usual mode less the umask", std::nullopt, std::nullopt, 0644},
        {"a new private file", std::nullopt, 0600u, 0600},
        {"a replaced file keeps its mode", 0640u, std::nullopt, 0640},
        {"a replaced file others could read is closed to them", 0644u, 0600u, 0600},
        {"a mode wider than the umask is set as given", 0600u, 0664u, 0664},
    };
    for (const Case &c : cases) {
        fs::remove(target);
        if (c.existing) {
            std::ofstream(target) << "old";
            ::chmod(target.c_str(), *c.existing);
        }
        EXPECT_EQ(replaceFileAtomically(target, "new", c.given), std::nullopt) << c.what;
        EXPECT_EQ(mode(target), c.expected) << c.what;
        EXPECT_EQ(contents(target), "new") << c.what;
    }
    ::umask(old);
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const std::string target = path("setings.ini");
    std::ofstream(target) << "[Settings]\nJPEGQuality=95\n";

    // A file too large for the limit fails in the middle of the bytes (as a full disk does).
    const auto previous = ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = replaceFileAtomically(target, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "File too large");
    EXPECT_EQ(contents(target), "[Settings]\nJPEGQuality=95\n");
    EXPECT_EQ(strays("setings.ini"), std::vector<std::string>{});

    // A folder where the file should be cannot be replaced; it is left as it was.
    fs::create_directory(dir_ / "folder");
    EXPECT_TRUE(replaceFileAtomically(path("folder"), "text").has_value());
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    EXPECT_EQ(strays("setings.ini").size(), 1u) << "only the folder";
}

// A file made piece by piece: the pieces in order when all are written; the old file whole
// and no temporary file when the maker gives up half-way.
TEST_F(AtomicFile, AFileWrittenInPiecesIsReplacedOnlyWhenAllAreThere)
{
    const std::string target = path("export.csv");
    std::ofstream(target) << "old\n";
    for (const bool givesUp : {true, false}) {
        const auto failure = replaceFileAtomically(target, [givesUp](const AtomicFileWrite &write) {
            return write("a,b\r\n") && write("") && write("c,d\r\n") && !givesUp;
        });
        EXPECT_EQ(failure.has_value(), givesUp);
        EXPECT_EQ(contents(target), givesUp ? "old\n" : "a,b\r\nc,d\r\n");
        EXPECT_EQ(strays("export.csv"), std::vector<std::string>{});
    }
}

} // namespace
