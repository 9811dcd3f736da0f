/*
 * Checks programFolders(), which picks every folder the program uses from where its executable
 * lies and from the environment. The fixture makes a temporary <root>/usr/bin, points
 * setExecutableDirOverride at it, fixes HOME and clears the XDG variables, then undoes all of it
 * in TearDown. With a PortableMarker file beside the program, every folder is that one. Without
 * it, configuration, data and cache follow HOME and any absolute XDG_*_HOME values, while the
 * shared and module folders sit under the executable's prefix.
 */
#include "platform/AppPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace tovrel;
namespace fs = std::filesystem;

namespace
{

// An installed-looking tree <root>/usr/bin with the program's folder pointed there, and the
// environment variables the rule reads set for the test and restored afterwards.
class ProgramFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the name keeps test runs that happen at the same time out of each
        // other's folders.
        root_ = fs::temp_directory_path() / ("tovrel-folders-" + std::to_string(getpid()));
        fs::create_directories(root_ / "usr/bin");
        setExecutableDirOverride((root_ / "usr/bin").string());
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const char *value = std::getenv(name);
            // An unset variable is saved as nullopt rather than as an empty string, so TearDown
            // can unset it again instead of setting it to empty.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // A fixed HOME with no XDG variables makes the default folders literal, such as
        // /home/ann/.config/kestrin-tovrel/.
        setenv("HOME", "/home/ann", 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CACHE_HOME");
    }
    void TearDown() override
    {
        // An empty string clears the override, so later tests see the real executable folder
        // again.
        setExecutableDirOverride({});
        for (const auto &[name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        fs::remove_all(root_);
    }
    // Both end in a slash, as the folders programFolders returns do, so they compare as plain
    // strings.
    std::string bin() const { return (root_ / "usr/bin").string() + "/"; }
    std::string usr() const { return (root_ / "usr").string() + "/"; }

    fs::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace

TEST_F(ProgramFoldersTest, AMarkedFolderKeepsEverythingBesideTheProgram)
{
    std::ofstream(bin() + PortableMarker) << "portable\n";
    const ProgramFolders f = programFolders();
    EXPECT_TRUE(f.portable);
    for (const std::string &dir :
         {f.programDir, f.configDir, f.dataDir, f.sharedDir, f.moduleDir, f.cacheDir})
        EXPECT_EQ(dir, bin());
    EXPECT_EQ(f.hostFolders, std::vector<std::string>{bin() + "Hosts/"});
}

TEST_F(ProgramFoldersTest, AnInstalledProgramUsesTheUsersFoldersAndItsPrefix)
{
    const ProgramFolders f = programFolders();
    EXPECT_FALSE(f.portable);
    EXPECT_EQ(f.configDir, "/home/ann/.config/kestrin-tovrel/");
    EXPECT_EQ(f.dataDir, "/home/ann/.local/share/kestrin-tovrel/");
    EXPECT_EQ(f.cacheDir, "/home/ann/.cache/kestrin-tovrel/");
    // rfind(prefix, 0) == 0 holds only when the folder starts with the prefix.
    EXPECT_EQ(f.sharedDir.rfind(usr(), 0), 0u) << f.sharedDir;
    EXPECT_EQ(f.sharedDir, usr() + "share/kestrin-tovrel/");
    EXPECT_EQ(f.moduleDir.rfind(usr() + "lib", 0), 0u) << f.moduleDir;
    ASSERT_EQ(f.hostFolders.size(), 2u);
    // An installed program looks for hosts in the module folder first, then in the user's data
    // folder.
    EXPECT_EQ(f.hostFolders[0], f.moduleDir + "Hosts/");
    EXPECT_EQ(f.hostFolders[1], "/home/ann/.local/share/kestrin-tovrel/Hosts/");
}

TEST_F(ProgramFoldersTest, XdgVariablesCountOnlyWhenAbsolute)
{
    setenv("XDG_CONFIG_HOME", "/srv/config", 1);
    // A relative XDG_DATA_HOME is ignored, and the data folder falls back to ~/.local/share under
    // HOME.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("XDG_CACHE_HOME", "/srv/cache", 1);
    const ProgramFolders f = programFolders();
    EXPECT_EQ(f.configDir, "/srv/config/kestrin-tovrel/");
    EXPECT_EQ(f.dataDir, "/home/ann/.local/share/kestrin-tovrel/");
    EXPECT_EQ(f.cacheDir, "/srv/cache/kestrin-tovrel/");
    // Making the cache variable relative afterwards also falls back, and the next call sees the
    // change.
    setenv("XDG_CACHE_HOME", "cache", 1);
    EXPECT_EQ(programFolders().cacheDir, "/home/ann/.cache/kestrin-tovrel/");
}

TEST_F(ProgramFoldersTest, NoFolderIsEverTheCurrentOne)
{
    const std::string cwd = fs::current_path().string() + "/";
    // The non-portable pass has to run first, because the marker written for the second pass stays
    // in place.
    for (bool portable : {false, true}) {
        if (portable)
            std::ofstream(bin() + PortableMarker) << "portable\n";
        const ProgramFolders f = programFolders();
        for (const std::string &dir : {f.configDir, f.dataDir, f.sharedDir, f.moduleDir, f.cacheDir}) {
            EXPECT_EQ(dir.front(), '/') << dir;
            EXPECT_NE(dir, cwd);
        }
        for (const std::string &dir : f.hostFolders) {
            EXPECT_EQ(dir.front(), '/') << dir;
            EXPECT_NE(dir, cwd + "Hosts/");
        }
    }
}
