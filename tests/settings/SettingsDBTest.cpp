/*
 * Tests TSettingsDBIni against the exact bytes it writes. Each fixture test gets a fresh folder
 * from mkdtemp and opens the store there by file name. The tests cover where the file lives in
 * portable mode and how strings with line breaks, blanks, commas and quotes are encoded. They also
 * cover integer parsing of hand-edited text, case-insensitive names and key validation. Other
 * tests check that failed writes leave file and memory unchanged, and that refused files read as
 * empty and are never written. Many tests reopen the store to show that each change reached the
 * disk at once.
 */
#include "settings/SettingsDB.h"
#include "support/FileSizeLimit.h"

#include "platform/AppPaths.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;
using tovrel::TSettingsDBIni;

namespace
{

// Binary mode keeps \r\n as written, so tests compare the exact bytes.
std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SettingsDB : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer that data() gives.
        std::string pattern = (fs::temp_directory_path() / "settingsdb-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        // Clears the executable-folder override so a portable test does not move the file for
        // later tests.
        tovrel::setExecutableDirOverride({});
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing during teardown.
        fs::remove_all(dir_, ec);
    }
    // Each call builds a store that reads the file anew, so reading through open() shows what
    // reached the disk, not what one store holds in memory.
    std::unique_ptr<TSettingsDBIni> open() const
    {
        return std::make_unique<TSettingsDBIni>(tovrel::SettingsFileName, dir_.string());
    }
    fs::path file() const { return dir_ / tovrel::SettingsFileName; }
    std::string fileText() const { return readFile(file()); }
    void writeFileText(const std::string &text) const { std::ofstream(file(), std::ios::binary) << text; }

    fs::path dir_;
};

// The portable marker in the overridden executable folder makes the constructor without a folder
// place the file there; section "" writes to [Settings], and lines end in \r\n.
TEST_F(SettingsDB, LiesInTheExecutablesFolderByDefaultWhenItIsPortable)
{
    tovrel::setExecutableDirOverride(dir_.string());
    std::ofstream(dir_ / tovrel::PortableMarker) << "portable\n";
    TSettingsDBIni db(tovrel::SettingsFileName);
    EXPECT_EQ(db.FileName(), file().string());
    EXPECT_FALSE(fs::exists(file())) << "opening the store writes nothing";
    db.WriteInteger("", "JPEGQuality", 95);
    EXPECT_EQ(fileText(), "[Settings]\r\nJPEGQuality=95\r\n");
}

// value is written, stored is the exact text after "Value=" in the file, and readBack is what a
// fresh store returns.
struct StringCase {
    const char *name;
    std::string value;
    std::string stored;
    std::string readBack;
};

class SettingsDBStrings : public SettingsDB, public ::testing::WithParamInterface<StringCase>
{
};

TEST_P(SettingsDBStrings, StoresOneLineAndReadsItBack)
{
    const StringCase &c = GetParam();
    open()->WriteString("LinkFormat", "Value", c.value);
    EXPECT_EQ(fileText(), "[LinkFormat]\r\nValue=" + c.stored + "\r\n");
    EXPECT_EQ(open()->ReadString("LinkFormat", "Value", "default"), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDBStrings,
    ::testing::Values(StringCase{"Template", "[IMG][LINK][/IMG]\r\n[COMMENT]\r\n",
                                 "[IMG][LINK][/IMG],[COMMENT]", "[IMG][LINK][/IMG]\r\n[COMMENT]"},
                      StringCase{"PathWithBlanks", R"(C:\Pics\my logo.png)", R"(\C:\\Pics\\my logo.png\)",
                                 R"(C:\Pics\my logo.png)"},
                      StringCase{"SingleLineBreak", "\r\n", R"(\\)", ""}, StringCase{"Empty", "", "", ""},
                      StringCase{"LoneLineFeed", "one\ntwo", "one,two", "one\r\ntwo"},
                      StringCase{"CommaAndBlank", "a,b\r\nc d", R"(\a,b\,\c d\)", "a,b\r\nc d"},
                      StringCase{"UnixPath", "/home/me/My Pictures/logo.png",
                                 R"(\/home/me/My Pictures/logo.png\)", "/home/me/My Pictures/logo.png"},
                      // The INI layer takes a pair of enclosing quotes off, so they get one more pair.
                      StringCase{"EnclosedInQuotes", "\"[LINK]\"", "\"\"[LINK]\"\"", "\"[LINK]\""},
                      StringCase{"EnclosedInSingleQuotes", "'a'\r\n'b'", "\"'a','b'\"", "'a'\r\n'b'"},
                      StringCase{"LongerThanTheOldCut", std::string(5000, 'x'), std::string(5000, 'x'),
                                 std::string(5000, 'x')}),
    [](const auto &info) { return std::string(info.param.name); });

// For numbers, 0x1F reads 31 and $10 reads 16, trailing junk or an empty value gives the default,
// and section "" means [Settings]. Strings split on blanks and commas into lines: "two words"
// becomes two\r\nwords and "a," becomes a\r\n.
TEST_F(SettingsDB, ReadsHandEditedValues)
{
    writeFileText("[Settings]\r\n"
                  "Hex=0x1F\r\nDollar=$10\r\nJunk=12abc\r\nNegative=-7\r\nEmpty=\r\n"
                  "Words=two words\r\nTrailingComma=a,\r\n"
                  "[LinkFormat]\r\nHex=5\r\n");
    const auto db = open();
    EXPECT_EQ(db->ReadInteger("", "Hex", -1), 31);
    EXPECT_EQ(db->ReadInteger("Settings", "Dollar", -1), 16);
    EXPECT_EQ(db->ReadInteger("", "Junk", -1), -1);
    EXPECT_EQ(db->ReadInteger("", "Negative", 0), -7);
    EXPECT_EQ(db->ReadInteger("", "Empty", 3), 3);
    EXPECT_EQ(db->ReadInteger("", "Absent", 3), 3);
    EXPECT_EQ(db->ReadInteger("LinkFormat", "Hex", -1), 5);
    EXPECT_EQ(db->ReadString("", "Words", ""), "two\r\nwords");
    EXPECT_EQ(db->ReadString("", "TrailingComma", ""), "a\r\n");
    EXPECT_EQ(db->ReadString("", "Empty", "d"), "");
    EXPECT_EQ(db->ReadString("", "Absent", ""), "");
    // The default goes through the same decoding as a stored text.
    EXPECT_EQ(db->ReadString("", "Absent", "x y"), "x\r\ny");
}

// Writing WIDTH into section settings replaces Width in [Settings] and keeps the spelling first
// written; INT32_MIN is stored as its full decimal text.
TEST_F(SettingsDB, IntegersAreDecimalAndNamesIgnoreCase)
{
    auto db = open();
    db->WriteInteger("", "Width", -800);
    db->WriteInteger("settings", "WIDTH", 1024);
    db->WriteInteger("", "Min", INT32_MIN);
    EXPECT_EQ(fileText(), "[Settings]\r\nWidth=1024\r\nMin=-2147483648\r\n");
    EXPECT_EQ(db->ReadInteger("SETTINGS", "width", 0), 1024);
    EXPECT_EQ(open()->ReadInteger("", "min", 0), INT32_MIN);
}

// The nameless key is listed as "". ReadSection("") finds nothing, although the read methods treat
// "" as Settings. After None is deleted, the new key Plain goes to the end.
TEST_F(SettingsDB, ReadSectionListsKeysInFileOrder)
{
    writeFileText("[LinkFormat]\r\nForum=[IMG][LINK][/IMG]\r\n=nameless\r\nNone=\r\nHTML=x\r\n"
                  "[Settings]\r\nLinkFormat=HTML\r\n");
    auto db = open();
    EXPECT_EQ(db->ReadSection("linkformat"), (std::vector<std::string>{"Forum", "", "None", "HTML"}));
    EXPECT_TRUE(db->ReadSection("Absent").empty());
    EXPECT_TRUE(db->ReadSection("").empty());

    db->DeleteKey("LinkFormat", "none");
    db->WriteString("LinkFormat", "Plain", "[LINK]");
    EXPECT_EQ(open()->ReadSection("LinkFormat"), (std::vector<std::string>{"Forum", "", "HTML", "Plain"}));
}

// Deleting the only key leaves an empty [Settings] header in the file, and the store that deleted
// it no longer has the value.
TEST_F(SettingsDB, EveryWriteReachesTheFileAtOnce)
{
    auto db = open();
    db->WriteString("", "HostName", "Example host");
    EXPECT_EQ(open()->ReadString("", "HostName", ""), "Example host");
    db->DeleteKey("", "hostname");
    EXPECT_EQ(fileText(), "[Settings]\r\n");
    EXPECT_EQ(db->ReadString("", "HostName", "gone"), "gone");
}

// No file appears at all, not even an empty one.
TEST_F(SettingsDB, DeletingAnAbsentKeyWritesNothing)
{
    open()->DeleteKey("", "Nothing");
    EXPECT_FALSE(fs::exists(file()));
}

// Refused: empty keys, keys with = or line breaks, keys starting with [, and leading or trailing
// whitespace. Both write methods throw InvalidKeyError naming the key, and nothing reaches file or
// memory, not even the section.
TEST_F(SettingsDB, RefusesKeysTheFileCannotHold)
{
    auto db = open();
    db->WriteInteger("", "Kept", 1);
    const std::string before = fileText();
    for (const std::string key : {"", "a=b", "two\r\nlines", "line\n", "[Section]", " padded", "padded\t"}) {
        try {
            db->WriteString("LinkFormat", key, "v");
            ADD_FAILURE() << "accepted \"" << key << "\"";
        } catch (const tovrel::InvalidKeyError &e) {
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
        EXPECT_THROW(db->WriteInteger("", key, 1), tovrel::InvalidKeyError) << key;
    }
    EXPECT_EQ(fileText(), before);
    EXPECT_TRUE(db->ReadSection("LinkFormat").empty());
}

// The message is "Unable to write to " plus the full path, and a failed value is not kept in
// memory, so the read returns the default.
TEST_F(SettingsDB, WriteIntoAMissingFolderRaisesWithThePath)
{
    const fs::path missing = dir_ / "no-such-folder";
    TSettingsDBIni db(tovrel::SettingsFileName, missing.string());
    try {
        db.WriteString("", "Key", "value");
        FAIL();
    } catch (const tovrel::WriteError &e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to write to " + (missing / tovrel::SettingsFileName).string());
    }
    EXPECT_EQ(db.ReadString("", "Key", "default"), "default");
    EXPECT_THROW(db.WriteInteger("", "Key", 1), tovrel::WriteError);
}

// While the FileSizeLimit is in scope, every change throws WriteError, a delete included.
// Afterwards the file bytes, folder contents and in-memory values are as before, and a later write
// saves both the old and the new values.
TEST_F(SettingsDB, RefusedWriteLeavesFileAndStoreAsTheyWere)
{
    auto db = open();
    db->WriteInteger("", "Quality", 95);
    db->WriteString("LinkFormat", "Forum", "[IMG][LINK][/IMG]");
    const std::string before = fileText();
    {
        FileSizeLimit limit(8);
        EXPECT_THROW(db->WriteString("LinkFormat", "Long", std::string(1000, 'l')), tovrel::WriteError);
        EXPECT_THROW(db->WriteInteger("", "Quality", 5), tovrel::WriteError);
        EXPECT_THROW(db->DeleteKey("", "Quality"), tovrel::WriteError);
    }
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
    EXPECT_EQ(db->ReadInteger("", "Quality", 0), 95);
    EXPECT_EQ(db->ReadSection("LinkFormat"), std::vector<std::string>{"Forum"});

    db->WriteInteger("", "Quality", 80);
    const auto reopened = open();
    EXPECT_EQ(reopened->ReadInteger("", "Quality", 0), 80);
    EXPECT_EQ(reopened->ReadString("LinkFormat", "Forum", ""), "[IMG][LINK][/IMG]");
    EXPECT_TRUE(reopened->ReadString("LinkFormat", "Long", "").empty());
}

// A settings file that is refused reads as empty and is never written over: what was there
// (a pipe, someone's huge file) stays as it was, and the store says why it read nothing.
TEST_F(SettingsDB, ARefusedFileReadsAsEmptyAndIsNeverWritten)
{
    // Each case makes the refused file. The test then checks that FileRefusal() starts with the
    // reason and path, and that writes and deletes change memory only. The file's type and the
    // folder's contents must stay as they were.
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"Not a regular file: ", [this] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); }},
        {"File too large: ",
         [this] {
             writeFileText("[Settings]\r\nJPEGQuality=50\r\n");
             // One byte past MaxFileBytes; resize_file pads the end with zero bytes.
             fs::resize_file(file(), tovrel::IniFile::MaxFileBytes + 1);
         }},
    };
    for (const auto &[reason, make] : cases) {
        // Removes the previous case's file so the next one can be made at the same path.
        fs::remove(file());
        make();
        const auto before = fs::status(file()).type();
        auto db = open();
        EXPECT_EQ(db->FileRefusal().rfind(reason + file().string(), 0), 0u) << db->FileRefusal();
        EXPECT_EQ(db->ReadInteger("", "JPEGQuality", 7), 7);
        db->WriteInteger("", "JPEGQuality", 90);
        db->DeleteKey("", "JPEGQuality");
        db->WriteString("", "HostName", "x");
        EXPECT_EQ(db->ReadString("", "HostName", ""), "x") << "kept in memory";
        EXPECT_EQ(fs::status(file()).type(), before) << reason;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1) << reason;
    }
    // The oversized file keeps its size after all those writes.
    EXPECT_EQ(fs::file_size(file()), tovrel::IniFile::MaxFileBytes + 1);
}

} // namespace
