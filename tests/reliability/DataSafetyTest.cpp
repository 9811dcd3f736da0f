// A program killed while it saves loses nothing: a child process saves a picture list or
// the settings over and over and is SIGKILLed at random moments, many times. After each
// kill the file holds one whole version (the old or a new one, never a mix, never empty),
// and the temporary files that kills leave behind are cleared by the next save.

#include "picturelist/PictureListModel.h"
#include "platform/IniFile.h"
#include "settings/SettingsDB.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <thread>

namespace fs = std::filesystem;
using namespace tovrel;

namespace
{

// 200 kills per file with TOVREL_SLOW_TESTS (make reliability, make asan), 30 otherwise.
const bool kSlow = std::getenv("TOVREL_SLOW_TESTS") != nullptr;
const int kKills = kSlow ? 200 : 30;

class KilledSaves : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A disk-backed folder: there the sync keeps a save under way long enough for
        // kills to land in it.
        std::string pattern = (fs::temp_directory_path() / "tovrel-killed-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    bool leftTemporaryOf(pid_t pid) const
    {
        const std::string prefix = ".tovrel-" + std::to_string(pid) + "-";
        for (const auto &e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind(prefix, 0) == 0)
                return true;
        return false;
    }

    int strayTemporaries() const
    {
        int n = 0;
        for (const auto &e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(".tovrel-", 0) == 0)
                ++n;
        }
        return n;
    }

    struct Outcome {
        int killedDuringSave = 0; // kills that left a temporary file: the save was under way
        int newerVersions = 0;    // checks that found a version the child wrote
    };

    // Forks a child that calls save(version) with rising versions until it is killed, and
    // kills it at a random moment within a few save times (measured first); then check()
    // looks at the file and returns the version found. Every other kill waits for the
    // child's first save to finish before the random delay starts, so some kills surely
    // come after a whole save, however slow the machine's first save in a fresh child is.
    void killRepeatedly(const std::function<void(uint32_t)> &save, const std::function<uint32_t()> &check,
                        Outcome &outcome)
    {
        const auto t0 = std::chrono::steady_clock::now();
        save(1);
        const auto saveTime = std::chrono::steady_clock::now() - t0;
        const auto span =
            std::max<int64_t>(1, std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() * 3);

        std::mt19937 random(20261214);
        uint32_t previous = check();
        for (int i = 0; i < kKills && !HasFatalFailure() && !HasNonfatalFailure(); ++i) {
            const uint32_t first = uint32_t(i + 1) * 100000;
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(ready[0]);
                (void)!::write(ready[1], "r", 1);
                try {
                    save(first);
                    (void)!::write(ready[1], "s", 1);
                    for (uint32_t v = first + 1;; ++v)
                        save(v);
                } catch (...) {
                }
                ::_exit(3); // a save that throws is a failure the parent sees
            }
            ASSERT_GT(pid, 0);
            ::close(ready[1]);
            const bool afterFirstSave = i % 2 == 1;
            char bytes[2];
            ASSERT_EQ(::read(ready[0], bytes, 1), 1) << "the saving child did not start";
            if (afterFirstSave)
                ASSERT_EQ(::read(ready[0], bytes + 1, 1), 1) << "the child's first save failed";
            std::this_thread::sleep_for(std::chrono::microseconds(int64_t(random()) % span));
            ::kill(pid, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ::close(ready[0]); // only now: the child's "s" must not meet a closed pipe
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the saving child ended by itself (status " << status << ")";

            SCOPED_TRACE("after kill " + std::to_string(i));
            const uint32_t found = check();
            EXPECT_TRUE(found == previous || found >= first) << "version " << found << " after " << previous;
            if (found != previous)
                ++outcome.newerVersions;
            previous = found;
            if (leftTemporaryOf(pid))
                ++outcome.killedDuringSave;
        }
    }

    // The kills must have hit saves under way, and saves that finished, for the test to
    // mean anything. Few kills may all miss the short write of a save.
    static void expectKillsHitSaves(const Outcome &outcome)
    {
        EXPECT_GT(outcome.newerVersions, 0);
        if (kSlow) {
            EXPECT_GT(outcome.killedDuringSave, 0);
        }
    }

    fs::path dir_;
};

// Version v of the list: its row count and every row say v.
int rowsOf(uint32_t v)
{
    return 100 + int(v % 5) * 40;
}
std::string fileOf(uint32_t v, int row)
{
    return "/pictures/v" + std::to_string(v) + "/p" + std::to_string(row) + ".jpg";
}

void saveList(const std::string &file, uint32_t v)
{
    PictureListModel m;
    for (int r = 0; r < rowsOf(v); ++r)
        m.AddItem(fileOf(v, r), "Done", "https://host.test/" + std::to_string(r),
                  "version " + std::to_string(v) + "\nrow " + std::to_string(r));
    m.SaveToFile(file);
}

TEST_F(KilledSaves, APictureListIsAlwaysTheOldOrTheNewList)
{
    const std::string file = (dir_ / "pictures.pli").string();
    saveList(file, 0);

    Outcome outcome;
    killRepeatedly([&](uint32_t v) { saveList(file, v); },
                   [&]() -> uint32_t {
                       PictureListModel m;
                       EXPECT_GT(fs::file_size(file), 0u);
                       if (!m.LoadFromFile(file)) {
                           ADD_FAILURE() << "the list file no longer loads";
                           return 0;
                       }
                       const std::string &name = m.record(0).FileName; // "/pictures/v<v>/p0.jpg"
                       const uint32_t v = uint32_t(std::strtoul(name.c_str() + 11, nullptr, 10));
                       EXPECT_EQ(m.count(), rowsOf(v)) << "rows of two versions";
                       for (int r = 0; r < m.count(); ++r) {
                           if (m.record(r).FileName != fileOf(v, r) ||
                               m.record(r).Comment !=
                                   "version " + std::to_string(v) + "\nrow " + std::to_string(r)) {
                               ADD_FAILURE() << "row " << r << " is not of version " << v;
                               break;
                           }
                       }
                       return v;
                   },
                   outcome);
    expectKillsHitSaves(outcome);
    std::cout << "[ kills    ] " << kKills << " kills, " << outcome.killedDuringSave << " during a save, "
              << outcome.newerVersions << " found a newer list" << std::endl;

    // The next save clears what the killed ones left behind.
    saveList(file, 1);
    EXPECT_EQ(strayTemporaries(), 0);
}

std::string blobOf(uint32_t v)
{
    std::string text;
    for (int line = 0; line < 150 + int(v % 7) * 40; ++line)
        text += "v" + std::to_string(v) + " line " + std::to_string(line) + " of the settings\r\n";
    return text;
}

TEST_F(KilledSaves, ASettingsFileIsAlwaysTheOldOrTheNewSettings)
{
    const std::string name = "setings.ini";
    {
        TSettingsDBIni store(name, dir_.string());
        store.WriteString("Settings", "Kept", "written once, never lost");
        store.WriteString("Settings", "Blob", blobOf(0));
        store.WriteInteger("Settings", "Version", 0);
    }

    Outcome outcome;
    killRepeatedly(
        [&](uint32_t v) {
            static TSettingsDBIni *store = new TSettingsDBIni(name, dir_.string()); // the child's one store
            store->WriteString("Settings", "Blob", blobOf(v));
            store->WriteInteger("Settings", "Version", int32_t(v));
        },
        [&]() -> uint32_t {
            EXPECT_GT(fs::file_size(dir_ / name), 0u);
            const TSettingsDBIni store(name, dir_.string());
            EXPECT_EQ(store.ReadString("", "Kept", {}), "written once, never lost");
            const std::string blob = store.ReadString("", "Blob", {});
            const uint32_t v = uint32_t(std::strtoul(blob.c_str() + 1, nullptr, 10));
            // Decoding joins lines without the final break.
            std::string expected = blobOf(v);
            expected.resize(expected.size() - 2);
            EXPECT_EQ(blob, expected) << "the blob is no whole version";
            // Each write saves on its own: the version key lags the blob by at most one write.
            const int32_t version = store.ReadInteger("", "Version", -1);
            EXPECT_TRUE(uint32_t(version) == v || uint32_t(version) + 1 == v ||
                        (v % 100000 == 0 && version >= 0))
                << "Version " << version << " with blob " << v;
            return v;
        },
        outcome);
    expectKillsHitSaves(outcome);
    std::cout << "[ kills    ] " << kKills << " kills, " << outcome.killedDuringSave << " during a save, "
              << outcome.newerVersions << " found newer settings" << std::endl;

    TSettingsDBIni(name, dir_.string()).WriteInteger("", "Version", 1);
    EXPECT_EQ(strayTemporaries(), 0);
}

} // namespace
