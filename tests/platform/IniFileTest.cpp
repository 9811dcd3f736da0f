#include "platform/IniFile.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using tovrel::IniFile;

namespace
{

class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "inifile-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path operator/(const std::string &name) const { return path_ / name; }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

void writeFile(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

IniFile iniWith(const TempDir &dir, const std::string &text)
{
    writeFile(dir / "t.ini", text);
    return IniFile((dir / "t.ini").string());
}

const std::string kSample = "; settings\r\n"
                            "top=before any section\r\n"
                            "[Main]\r\n"
                            "Name = Kestrin \r\n"
                            "Quoted=\"  padded  \"\r\n"
                            "Single='x'\r\n"
                            "Twice=\"\"x\"\"\r\n"
                            "Mixed=\"x'\r\n"
                            "Lone=\"\r\n"
                            "Empty=\r\n"
                            "Equals=a=b\r\n"
                            "; Commented=yes\r\n"
                            "NoValueLine\r\n"
                            "Dup=first\r\n"
                            "dup=second\r\n"
                            "=nameless\r\n"
                            "[ Spaced ]\r\n"
                            "k=spaced section\r\n"
                            "[main]\r\n"
                            "Later=in a repeated header\r\n";

struct ReadCase {
    const char *section;
    const char *key;
    std::optional<std::string> expected;
};

class IniFileRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(IniFileRead, FollowsTheProfileRules)
{
    TempDir dir;
    const IniFile ini = iniWith(dir, kSample);
    const ReadCase &c = GetParam();
    EXPECT_EQ(ini.value(c.section, c.key), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(ini.readString(c.section, c.key, "<default>"), c.expected.value_or("<default>"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileRead,
    ::testing::Values(ReadCase{"Main", "Name", "Kestrin"}, ReadCase{"MAIN", "name", "Kestrin"},
                      ReadCase{"main", "NAME", "Kestrin"}, ReadCase{"Main", "Quoted", "  padded  "},
                      ReadCase{"Main", "Single", "x"}, ReadCase{"Main", "Twice", "\"x\""},
                      ReadCase{"Main", "Mixed", "\"x'"}, ReadCase{"Main", "Lone", "\""},
                      ReadCase{"Main", "Empty", ""}, ReadCase{"Main", "Equals", "a=b"},
                      ReadCase{"Main", "Dup", "first"}, ReadCase{"Main", "", "nameless"},
                      ReadCase{"Spaced", "k", "spaced section"}, ReadCase{"Main", "Missing", std::nullopt},
                      ReadCase{"Absent", "Name", std::nullopt}, ReadCase{"Main", "; Commented", std::nullopt},
                      ReadCase{"Main", "NoValueLine", std::nullopt}, ReadCase{"", "top", std::nullopt},
                      // Only the first of two equal headers is read.
                      ReadCase{"Main", "Later", std::nullopt}));

TEST(IniFile, MissingOrUnreadableFileReadsAsEmpty)
{
    TempDir dir;
    for (const fs::path &path : {dir / "absent.ini", dir.path(), dir / "no" / "dir.ini"}) {
        const IniFile ini(path.string());
        EXPECT_EQ(ini.readString("Main", "Key", "d"), "d");
        EXPECT_EQ(ini.readInteger("Main", "Key", 7), 7);
        EXPECT_TRUE(ini.keys("Main").empty());
        EXPECT_FALSE(ini.hasSection("Main"));
    }
}

TEST(IniFile, AnyLineEndIsRead)
{
    TempDir dir;
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        const IniFile ini = iniWith(dir, "[A]" + eol + "x=1" + eol + "y=2");
        EXPECT_EQ(ini.readString("A", "x", ""), "1") << eol.size();
        EXPECT_EQ(ini.readString("A", "y", ""), "2") << eol.size();
    }
}

TEST(IniFile, ValuesAreReadWhole)
{
    TempDir dir;
    const std::string longValue(100000, 'v');
    const IniFile ini = iniWith(dir, "[A]\r\nlong=" + longValue + "\r\n");
    EXPECT_EQ(ini.readString("A", "long", ""), longValue);
}

TEST(IniFile, KeysInFileOrderEachOnce)
{
    TempDir dir;
    const IniFile ini = iniWith(dir, kSample);
    const std::vector<std::string> expected{"Name", "Quoted", "Single", "Twice", "Mixed",
                                            "Lone", "Empty",  "Equals", "Dup",   ""};
    EXPECT_EQ(ini.keys("main"), expected);
    EXPECT_TRUE(ini.keys("Absent").empty());
}

TEST(IniFile, EveryKeyIsListedHoweverMany)
{
    TempDir dir;
    std::string text = "[Many]\r\n";
    for (int i = 0; i < 5000; ++i)
        text += "a_rather_long_key_name_number_" + std::to_string(i) + "=v\r\n";
    const IniFile ini = iniWith(dir, text);
    const auto keys = ini.keys("Many");
    ASSERT_EQ(keys.size(), 5000u);
    EXPECT_EQ(keys.back(), "a_rather_long_key_name_number_4999");
}

struct IntegerCase {
    const char *text;
    std::optional<int32_t> expected;
};

class IniFileInteger : public ::testing::TestWithParam<IntegerCase>
{
};

TEST_P(IniFileInteger, ParsesDecimalAndHexadecimal)
{
    EXPECT_EQ(IniFile::parseInteger(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileInteger,
    ::testing::Values(IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"-42", -42},
                      IntegerCase{"+7", 7}, IntegerCase{"007", 7}, IntegerCase{"0x1F", 31},
                      IntegerCase{"0X1f", 31}, IntegerCase{"$ff", 255}, IntegerCase{"$7FFFFFFF", INT32_MAX},
                      IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"2147483647", INT32_MAX},
                      IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"$100000000", std::nullopt},
                      IntegerCase{"12abc", std::nullopt}, IntegerCase{"", std::nullopt},
                      IntegerCase{"-", std::nullopt}, IntegerCase{"$", std::nullopt},
                      IntegerCase{"0x", std::nullopt}, IntegerCase{"0x1G", std::nullopt},
                      IntegerCase{"-0x10", std::nullopt}, IntegerCase{"1 2", std::nullopt},
                      IntegerCase{"99999999999999999999", std::nullopt}));

TEST(IniFile, ReadIntegerTakesTheTrimmedUnquotedValue)
{
    TempDir dir;
    const IniFile ini = iniWith(dir, "[A]\r\na=  12 \r\nb=\"0x10\"\r\nc=twelve\r\n");
    EXPECT_EQ(ini.readInteger("A", "a", -1), 12);
    EXPECT_EQ(ini.readInteger("A", "b", -1), 16);
    EXPECT_EQ(ini.readInteger("A", "c", -1), -1);
    EXPECT_EQ(ini.readInteger("A", "none", -1), -1);
}

struct EditCase {
    const char *name;
    std::string before;
    void (*edit)(IniFile &);
    std::string after;
};

class IniFileEdit : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(IniFileEdit, ChangesOnlyWhatItMust)
{
    TempDir dir;
    IniFile ini = iniWith(dir, GetParam().before);
    GetParam().edit(ini);
    EXPECT_EQ(ini.text(), GetParam().after);
}

const std::string kEditBase = "; kept\r\n[A]\r\nx = 1\r\n; note\r\nunknown line\r\n\r\n[B]\r\ny=2\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileEdit,
    ::testing::Values(
        EditCase{"ReplaceInPlaceKeepingTheNamesSpelling", kEditBase,
                 [](IniFile &i) { i.writeString("a", "X", "9"); },
                 "; kept\r\n[A]\r\nx=9\r\n; note\r\nunknown line\r\n\r\n[B]\r\ny=2\r\n"},
        EditCase{"NewKeyBeforeTheBlankLinesThatEndTheSection", kEditBase,
                 [](IniFile &i) { i.writeString("A", "z", "3"); },
                 "; kept\r\n[A]\r\nx = 1\r\n; note\r\nunknown line\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        EditCase{"NewKeyAtTheEndOfTheLastSection", kEditBase,
                 [](IniFile &i) { i.writeInteger("B", "n", -5); },
                 "; kept\r\n[A]\r\nx = 1\r\n; note\r\nunknown line\r\n\r\n[B]\r\ny=2\r\nn=-5\r\n"},
        EditCase{"NewSectionAtTheEnd", kEditBase, [](IniFile &i) { i.writeString("C", "k", "v"); },
                 kEditBase + "[C]\r\nk=v\r\n"},
        EditCase{"DeleteRemovesTheLine", kEditBase, [](IniFile &i) { i.deleteKey("A", "X"); },
                 "; kept\r\n[A]\r\n; note\r\nunknown line\r\n\r\n[B]\r\ny=2\r\n"},
        EditCase{"DeleteRemovesEveryLineOfTheKey", "[A]\r\nk=1\r\nj=2\r\nK=3\r\n",
                 [](IniFile &i) { i.deleteKey("A", "k"); }, "[A]\r\nj=2\r\n"},
        EditCase{"DeleteOfAnAbsentKeyChangesNothing", kEditBase,
                 [](IniFile &i) {
                     i.deleteKey("A", "nope");
                     i.deleteKey("Nope", "x");
                 },
                 kEditBase},
        EditCase{"LineEndsBecomeCrLf", "[A]\nx=1\ny=2", [](IniFile &i) { i.writeString("A", "y", "3"); },
                 "[A]\r\nx=1\r\ny=3\r\n"},
        EditCase{"ByteOrderMarkIsKept", "\xEF\xBB\xBF[A]\r\nx=1\r\n",
                 [](IniFile &i) { i.writeString("a", "x", "2"); }, "\xEF\xBB\xBF[A]\r\nx=2\r\n"},
        EditCase{"EmptyFileGetsItsFirstSection", "", [](IniFile &i) { i.writeString("A", "x", ""); },
                 "[A]\r\nx=\r\n"},
        EditCase{"KeyOfAfterADeletedOneStillFound", "[A]\r\na=1\r\nb=2\r\nc=3\r\n",
                 [](IniFile &i) {
                     i.deleteKey("A", "a");
                     i.writeString("A", "c", "9");
                 },
                 "[A]\r\nb=2\r\nc=9\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IniFile, RefusesNamesAndValuesItCannotHold)
{
    TempDir dir;
    IniFile ini = iniWith(dir, kEditBase);
    for (const std::string key : {"", "a=b", "a\r", "a\nb", "[a]", ";a", " a", "a ", "a\t"}) {
        EXPECT_FALSE(IniFile::isValidKey(key));
        EXPECT_THROW(ini.writeString("A", key, "v"), tovrel::InvalidKeyError) << key;
    }
    for (const std::string section : {"a\r\nb", " a", "a "})
        EXPECT_THROW(ini.writeString(section, "k", "v"), tovrel::InvalidKeyError) << section;
    for (const std::string value : {"a\r\nb", "a\n", "\r"})
        EXPECT_THROW(ini.writeString("A", "k", value), std::invalid_argument);
    EXPECT_EQ(ini.text(), kEditBase);

    try {
        ini.writeString("A", "bad=key", "v");
        FAIL();
    } catch (const tovrel::InvalidKeyError &e) {
        EXPECT_NE(std::string(e.what()).find("bad=key"), std::string::npos) << e.what();
    }
}

TEST(IniFile, QuotedValuesReadBackExactly)
{
    TempDir dir;
    IniFile ini((dir / "q.ini").string());
    const std::vector<std::string> values{"plain", "",       " lead", "trail ", "\"both\"", "'single'",
                                          "\"",    "\"open", "\"x'",  "''",     "\t",       "a \"b\" c"};
    for (size_t i = 0; i < values.size(); ++i)
        ini.writeString("Q", "k" + std::to_string(i), IniFile::quoted(values[i]));
    ini.save();
    const IniFile reread(ini.path());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(reread.readString("Q", "k" + std::to_string(i), "<none>"), values[i]);
    EXPECT_EQ(IniFile::quoted("plain"), "plain");
}

TEST(IniFile, SaveAndReopenKeepsEverything)
{
    TempDir dir;
    const fs::path path = dir / "round.ini";
    IniFile ini(path.string());
    ini.writeString("Header", "FileVersion", "001");
    ini.writeInteger("Header", "PictureCount", 2);
    ini.writeString("0", "Comment", std::string(5000, 'c'));
    ini.save();
    EXPECT_EQ(readFile(path), ini.text());

    const IniFile reread(path.string());
    EXPECT_EQ(reread.readString("header", "fileversion", ""), "001");
    EXPECT_EQ(reread.readInteger("HEADER", "PictureCount", 0), 2);
    EXPECT_EQ(reread.readString("0", "Comment", ""), std::string(5000, 'c'));
    EXPECT_EQ(reread.text(), ini.text());
}

TEST(IniFile, SaveKeepsTheFilesPermissionsAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const fs::path path = dir / "perm.ini";
    writeFile(path, "[A]\r\nx=1\r\n");
    ::chmod(path.c_str(), 0640);
    IniFile ini(path.string());
    ini.writeString("A", "x", "2");
    ini.save();
    struct stat st {
    };
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(IniFile, SaveThroughASymbolicLinkReplacesTheTarget)
{
    TempDir dir;
    writeFile(dir / "real.ini", "[A]\r\nx=1\r\n");
    fs::create_symlink("real.ini", dir / "link.ini");
    IniFile ini((dir / "link.ini").string());
    ini.writeString("A", "x", "2");
    ini.save();
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(readFile(dir / "real.ini"), "[A]\r\nx=2\r\n");
}

TEST(IniFile, RefusedWriteRaisesWithTheFullPath)
{
    TempDir dir;
    writeFile(dir / "plain-file", "");
    for (const fs::path &path : {dir / "missing-folder" / "x.ini", dir / "plain-file" / "x.ini"}) {
        IniFile ini(path.string());
        ini.writeString("A", "x", "1");
        try {
            ini.save();
            FAIL() << path;
        } catch (const tovrel::WriteError &e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path.string());
        }
    }
}

TEST(IniFile, FailedSaveLeavesTheOldFileWhole)
{
    TempDir dir;
    const fs::path path = dir / "old.ini";
    const std::string old = "[A]\r\nx=1\r\n";
    writeFile(path, old);
    IniFile ini(path.string());
    ini.writeString("A", "big", std::string(100000, 'b'));
    {
        FileSizeLimit limit(4096);
        EXPECT_THROW(ini.save(), tovrel::WriteError);
    }
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

} // namespace
