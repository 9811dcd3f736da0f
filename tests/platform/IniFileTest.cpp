/*
 * Checks IniFile, which reads a settings-style file into memory, answers lookups, edits lines in
 * place and saves the result. Section and key lookups ignore letter case, values are trimmed and
 * lose one matching pair of outer quotes, and the first of repeated keys or headers wins. Edits
 * touch only the affected lines and write CRLF endings. save replaces the file whole or throws
 * WriteError naming the path, and open refuses oversized or non-regular files before reading them.
 * TempDir, writeFile, readFile and iniWith set up each case, while inChildWithin and heappeak
 * bound the time and memory that open takes.
 */
#include "platform/IniFile.h"
#include "support/FileSizeLimit.h"
#include "support/HeapPeak.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using tovrel::IniFile;
using tovrel::Result;

namespace
{

class TempDir
{
public:
    // mkdtemp fills in the XXXXXX of its argument in place, which is why it gets the buffer of a
    // non-const string.
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "inifile-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of a destructor.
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
    // open returns a Result; value() is taken because every caller here expects the file to open.
    return IniFile::open((dir / "t.ini").string()).value();
}

// Each line of kSample exercises one reading rule, and the IniFileRead cases below look them up;
// the line ends are CRLF.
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
    // value() gives nullopt for anything not found, while readString gives the default instead, so
    // both are checked against one expectation.
    EXPECT_EQ(ini.value(c.section, c.key), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(ini.readString(c.section, c.key, "<default>"), c.expected.value_or("<default>"));
}

// The cases below read these rules. Names around "=" and values are trimmed ("Name = Kestrin "
// gives "Kestrin"). One pair of matching outer quotes is removed ("Twice" keeps "x" in quotes;
// "Mixed" and "Lone" keep theirs). The first Dup wins over dup. "=nameless" is the key "", and "[
// Spaced ]" is Spaced. Comment lines, lines without "=" and lines before any header are not keys.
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
    writeFile(dir / "locked.ini", "[Main]\r\nKey=1\r\n");
    ::chmod((dir / "locked.ini").c_str(), 0);
    // Root can still read a file of mode 0, so the locked case is skipped when access says the
    // file is readable.
    const bool unreadable = ::access((dir / "locked.ini").c_str(), R_OK) != 0; // root reads anything
    for (const fs::path &path : {dir / "absent.ini", dir / "no" / "dir.ini", dir / "locked.ini"}) {
        if (path == dir / "locked.ini" && !unreadable)
            continue;
        // A missing file, a missing folder and an unreadable file all open as an empty IniFile
        // rather than as an error.
        const Result<IniFile> opened = IniFile::open(path.string());
        ASSERT_TRUE(opened) << opened.error();
        const IniFile &ini = opened.value();
        EXPECT_EQ(ini.readString("Main", "Key", "d"), "d");
        EXPECT_EQ(ini.readInteger("Main", "Key", 7), 7);
        EXPECT_TRUE(ini.keys("Main").empty());
        EXPECT_FALSE(ini.hasSection("Main"));
    }
}

TEST(IniFile, AnyLineEndIsRead)
{
    TempDir dir;
    // The trace shows the line end's length (2 for CRLF, 1 for LF or CR). The last line has no
    // line end and is still read.
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        const IniFile ini = iniWith(dir, "[A]" + eol + "x=1" + eol + "y=2");
        EXPECT_EQ(ini.readString("A", "x", ""), "1") << eol.size();
        EXPECT_EQ(ini.readString("A", "y", ""), "2") << eol.size();
    }
}

TEST(IniFile, ValuesAreReadWhole)
{
    TempDir dir;
    // A single 100000-byte value must come back without being cut.
    const std::string longValue(100000, 'v');
    const IniFile ini = iniWith(dir, "[A]\r\nlong=" + longValue + "\r\n");
    EXPECT_EQ(ini.readString("A", "long", ""), longValue);
}

TEST(IniFile, KeysInFileOrderEachOnce)
{
    TempDir dir;
    const IniFile ini = iniWith(dir, kSample);
    // These are the keys of [Main] in file order. Dup and dup are one key, and the nameless key is
    // listed as "". Comment and value-less lines are not listed, and Later, under the second
    // [main] header, is left out.
    const std::vector<std::string> expected{"Name", "Quoted", "Single", "Twice", "Mixed",
                                            "Lone", "Empty",  "Equals", "Dup",   ""};
    EXPECT_EQ(ini.keys("main"), expected);
    EXPECT_TRUE(ini.keys("Absent").empty());
}

TEST(IniFile, EveryKeyIsListedHoweverMany)
{
    TempDir dir;
    std::string text = "[Many]\r\n";
    // 5000 keys, each over thirty characters long, must all be listed, the last one included.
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

// parseInteger accepts decimal with an optional sign and leading zeros, and hexadecimal after 0x,
// 0X or $. Hexadecimal covers 32 bits and wraps into negatives ($FFFFFFFF gives -1), while decimal
// beyond int32 is refused. A sign before hexadecimal, a bare prefix, trailing characters, inner
// spaces and the empty string all give nullopt.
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
    // readInteger parses the value after trimming and unquoting it: "  12 " gives 12 and
    // "\"0x10\"" gives 16. Text that does not parse gives the default, just as a missing key does.
    const IniFile ini = iniWith(dir, "[A]\r\na=  12 \r\nb=\"0x10\"\r\nc=twelve\r\n");
    EXPECT_EQ(ini.readInteger("A", "a", -1), 12);
    EXPECT_EQ(ini.readInteger("A", "b", -1), 16);
    EXPECT_EQ(ini.readInteger("A", "c", -1), -1);
    EXPECT_EQ(ini.readInteger("A", "none", -1), -1);
}

struct EditCase {
    const char *name;
    std::string before;
    // The captureless lambdas in the cases convert to this plain function pointer.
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

// The base holds a comment before the first section, a key with spaces around "=", a comment and
// an unrecognised line inside [A], a blank line ending [A], and then [B].
const std::string kEditBase = "; kept\r\n[A]\r\nx = 1\r\n; note\r\nunknown line\r\n\r\n[B]\r\ny=2\r\n";

// Edits keep every other line byte for byte. A replaced key is rewritten as name=value with the
// file's own spelling of the name. A new key goes after its section's last non-blank line, and a
// new section goes at the end. Deleting removes every line of the key, whatever its case, and
// lookups after a delete still find the keys that moved up. A file read with LF endings is written
// back all in CRLF with a final line end, and a leading byte order mark stays.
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
    // A key may not be empty, hold "=" or a line break, start with "[", ";" or a space, or end in
    // whitespace. For each of these, isValidKey says no and writeString throws InvalidKeyError.
    for (const std::string key : {"", "a=b", "a\r", "a\nb", "[a]", ";a", " a", "a ", "a\t"}) {
        EXPECT_FALSE(IniFile::isValidKey(key));
        EXPECT_THROW(ini.writeString("A", key, "v"), tovrel::InvalidKeyError) << key;
    }
    // Section names with line breaks or outer spaces are refused the same way.
    for (const std::string section : {"a\r\nb", " a", "a "})
        EXPECT_THROW(ini.writeString(section, "k", "v"), tovrel::InvalidKeyError) << section;
    // A value holding CR or LF is refused with std::invalid_argument.
    for (const std::string value : {"a\r\nb", "a\n", "\r"})
        EXPECT_THROW(ini.writeString("A", "k", value), std::invalid_argument);
    // None of the refused writes changed the text.
    EXPECT_EQ(ini.text(), kEditBase);

    try {
        ini.writeString("A", "bad=key", "v");
        FAIL();
    } catch (const tovrel::InvalidKeyError &e) {
        // The refusal's message names the key that was refused.
        EXPECT_NE(std::string(e.what()).find("bad=key"), std::string::npos) << e.what();
    }
}

TEST(IniFile, QuotedValuesReadBackExactly)
{
    TempDir dir;
    // empty() gives an IniFile with no text that still knows the path save will write to.
    IniFile ini = IniFile::empty((dir / "q.ini").string());
    const std::vector<std::string> values{"plain", "",       " lead", "trail ", "\"both\"", "'single'",
                                          "\"",    "\"open", "\"x'",  "''",     "\t",       "a \"b\" c"};
    for (size_t i = 0; i < values.size(); ++i)
        ini.writeString("Q", "k" + std::to_string(i), IniFile::quoted(values[i]));
    ini.save();
    const IniFile reread = IniFile::open(ini.path()).value();
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(reread.readString("Q", "k" + std::to_string(i), "<none>"), values[i]);
    // A value that needs no protection is left as it is.
    EXPECT_EQ(IniFile::quoted("plain"), "plain");
}

TEST(IniFile, SaveAndReopenKeepsEverything)
{
    TempDir dir;
    const fs::path path = dir / "round.ini";
    IniFile ini = IniFile::empty(path.string());
    ini.writeString("Header", "FileVersion", "001");
    ini.writeInteger("Header", "PictureCount", 2);
    ini.writeString("0", "Comment", std::string(5000, 'c'));
    ini.save();
    // save writes exactly text(), byte for byte.
    EXPECT_EQ(readFile(path), ini.text());

    const IniFile reread = IniFile::open(path.string()).value();
    // After reopening, lookups still ignore the case of section and key names.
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
    // The file was set to mode 0640 before opening, and the replacement must keep that mode.
    IniFile ini = IniFile::open(path.string()).value();
    ini.writeString("A", "x", "2");
    ini.save();
    struct stat st {
    };
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // A single entry in the folder means no temporary file was left beside the saved one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(IniFile, SaveThroughASymbolicLinkReplacesTheTarget)
{
    TempDir dir;
    writeFile(dir / "real.ini", "[A]\r\nx=1\r\n");
    // The link's target is relative, so it resolves inside the temporary folder.
    fs::create_symlink("real.ini", dir / "link.ini");
    IniFile ini = IniFile::open((dir / "link.ini").string()).value();
    ini.writeString("A", "x", "2");
    ini.save();
    // After save the link is still a link, and the real file holds the new text.
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(readFile(dir / "real.ini"), "[A]\r\nx=2\r\n");
}

TEST(IniFile, RefusedWriteRaisesWithTheFullPath)
{
    TempDir dir;
    writeFile(dir / "plain-file", "");
    // Neither path can be written: one lies in a missing folder, the other under a plain file.
    // open still gives an empty IniFile, and only save fails.
    for (const fs::path &path : {dir / "missing-folder" / "x.ini", dir / "plain-file" / "x.ini"}) {
        IniFile ini = IniFile::open(path.string()).value();
        ini.writeString("A", "x", "1");
        try {
            ini.save();
            FAIL() << path;
        } catch (const tovrel::WriteError &e) {
            // The message is exactly "Unable to write to " followed by the path as given.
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
    IniFile ini = IniFile::open(path.string()).value();
    ini.writeString("A", "big", std::string(100000, 'b'));
    {
        FileSizeLimit limit(4096);
        // Saving 100000 bytes under a 4096-byte FileSizeLimit must fail part-way through with
        // WriteError.
        EXPECT_THROW(ini.save(), tovrel::WriteError);
    }
    // The old file is whole and no temporary file remains after the failed save.
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Runs work() in a child process and gives what it returned, or "blocked" when it has not
// returned within `seconds`: a call that waits forever fails the test instead of hanging it.
std::string inChildWithin(unsigned seconds, const std::function<std::string()> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    // The child runs work() under alarm(seconds); if it is still waiting when the alarm fires,
    // SIGALRM ends it.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(seconds);
        // After work() the child writes its result to the pipe and leaves through _exit, so the
        // exit handlers it inherited from the parent do not run in it; (void)! silences the
        // unused-result warning of write.
        const std::string result = work();
        (void)!::write(fds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its copy of the write end, so read reports end of file once the child
    // has exited.
    std::string result;
    char buffer[512];
    // Reads until end of file (0) or an error (-1).
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Any death by a signal, the alarm's included, reads as "blocked"; a child that returned gives
    // its text.
    return WIFSIGNALED(status) ? "blocked" : result;
}

// Sparse: a file of any size made at once, without the disk space.
void makeSparseFile(const fs::path &path, uint64_t size)
{
    // The file starts with a real [Header], and resize_file fills the rest with zero bytes, which
    // a file system that supports sparse files stores without allocating them.
    std::ofstream(path, std::ios::binary) << "[Header]\r\nFileVersion=001\r\n";
    fs::resize_file(path, size);
}

struct RefusalCase {
    const char *name;
    std::function<fs::path(const TempDir &)> make;
    const char *reason;
};

class IniFileRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

// Refused before anything is read or waited for, with the reason and the path; what the
// refusal costs does not grow with the file.
TEST_P(IniFileRefusal, IsImmediateAndSaysWhy)
{
    TempDir dir;
    const fs::path path = GetParam().make(dir);
    const std::string outcome = inChildWithin(10, [&] {
        // Heap growth during open is the peak since restart less what was live before. Above 64
        // KiB (64u << 10 = 65536 bytes), the open is reported as having taken that much.
        heappeak::restart();
        const size_t before = heappeak::live();
        const Result<IniFile> opened = IniFile::open(path.string());
        if (heappeak::peak() - before > (64u << 10))
            return std::string("took ") + std::to_string(heappeak::peak() - before) + " bytes";
        return opened ? std::string("opened") : opened.error();
    });
    // The outcome must begin with the expected reason and name the path; "blocked" and "took ..."
    // outcomes fail this.
    EXPECT_EQ(outcome.rfind(GetParam().reason, 0), 0u) << outcome;
    EXPECT_NE(outcome.find(path.string()), std::string::npos) << outcome;
}

// The oversized files exceed MaxFileBytes and are refused as "File too large"; a FIFO with no
// writer, /dev/zero and a folder are refused as "Not a regular file". Opening the FIFO for reading
// would wait for a writer, and reading /dev/zero would never end, so a late refusal would show up
// as "blocked" or as heap growth.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileRefusal,
    ::testing::Values(
        RefusalCase{"A200MBListFile",
                    [](const TempDir &dir) {
                        // 200u << 20 is 209715200 bytes, or 200 MiB.
                        makeSparseFile(dir / "big.pli", 200u << 20);
                        return dir / "big.pli";
                    },
                    "File too large"},
        RefusalCase{"OneByteOverTheLimit",
                    [](const TempDir &dir) {
                        // One byte over the limit is refused, while AFileOfExactlyTheLimitIsRead
                        // opens a file of exactly MaxFileBytes, so the limit is inclusive.
                        makeSparseFile(dir / "over.ini", IniFile::MaxFileBytes + 1);
                        return dir / "over.ini";
                    },
                    "File too large"},
        RefusalCase{"APipeNoOneWritesTo",
                    [](const TempDir &dir) {
                        ::mkfifo((dir / "pipe.ini").c_str(), 0600);
                        return dir / "pipe.ini";
                    },
                    "Not a regular file"},
        RefusalCase{"ADevice", [](const TempDir &) { return fs::path("/dev/zero"); }, "Not a regular file"},
        RefusalCase{"AFolder", [](const TempDir &dir) { return dir.path(); }, "Not a regular file"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IniFile, AFileOfExactlyTheLimitIsRead)
{
    TempDir dir;
    makeSparseFile(dir / "full.ini", IniFile::MaxFileBytes);
    const Result<IniFile> opened = IniFile::open((dir / "full.ini").string());
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(opened.value().readString("Header", "FileVersion", ""), "001");
}

struct ShapeCase {
    const char *name;
    std::function<std::string(size_t bytes)> make;
};

class IniFileMemory : public ::testing::TestWithParam<ShapeCase>
{
};

// Whatever a file holds, parsing it takes at most six times its size (the text once, and a
// few bytes of index per section and per key), and everything in it can still be found.
TEST_P(IniFileMemory, ParsingStaysWithinSixTimesTheFileSize)
{
    TempDir dir;
    // 1u << 20 makes each shape about 1 MiB (1048576 bytes).
    const std::string text = GetParam().make(1u << 20);
    writeFile(dir / "shape.ini", text);
    heappeak::restart();
    const size_t before = heappeak::live();
    const Result<IniFile> opened = IniFile::open((dir / "shape.ini").string());
    const size_t used = heappeak::peak() - before;
    ASSERT_TRUE(opened) << opened.error();
    // For a 1 MiB file, open may use at most 6 MiB of heap at its peak.
    EXPECT_LE(used, 6 * text.size()) << double(used) / double(text.size()) << " times the file";
    RecordProperty("times the file size", std::to_string(double(used) / double(text.size())));
    // The text held may fall short of the file by at most three bytes.
    EXPECT_EQ(opened.value().text().size() >= text.size() - 3, true);
    EXPECT_EQ(opened.value().readString("Last", "k", ""), "found");
}

// Each shape fills about `bytes` with what costs most to index, and ends with [Last] k=found.
std::string repeated(size_t bytes, const std::function<std::string(size_t i)> &line)
{
    std::string text;
    text.reserve(bytes + 64);
    // The loop stops once the text reaches bytes, so the last line may take it a little over.
    for (size_t i = 0; text.size() < bytes; ++i)
        text += line(i);
    return text + "[Last]\nk=found\n";
}

// Each shape stresses one kind of index: bare line breaks, empty headers, many distinct sections,
// thousands of keys in one section, one key per section, rows shaped like a picture list, or a
// single long value.
INSTANTIATE_TEST_SUITE_P(
    Shapes, IniFileMemory,
    ::testing::Values(
        ShapeCase{"LineBreaks", [](size_t n) { return std::string(n, '\n') + "[Last]\nk=found\n"; }},
        ShapeCase{"EmptyHeaders", [](size_t n) { return repeated(n, [](size_t) { return "[]\n"; }); }},
        ShapeCase{
            "DistinctSections",
            [](size_t n) { return repeated(n, [](size_t i) { return "[" + std::to_string(i) + "]\n"; }); }},
        ShapeCase{"KeysOfOneSection",
                  [](size_t n) {
                      return "[Many]\n" + repeated(n, [](size_t i) { return std::to_string(i) + "=\n"; });
                  }},
        ShapeCase{"SectionsOfOneKey",
                  [](size_t n) {
                      return repeated(n, [](size_t i) { return "[" + std::to_string(i) + "]\nk=\n"; });
                  }},
        ShapeCase{"PictureListRows",
                  [](size_t n) {
                      // These rows look like a saved picture list: a Header with FileVersion, then
                      // one numbered section per picture with FileName, State, Link and Comment.
                      return "[Header]\r\nFileVersion=001\r\n" + repeated(n, [](size_t i) {
                                 const std::string s = std::to_string(i);
                                 return "[" + s + "]\r\nFileName=/home/user/Pictures/IMG_" + s +
                                        ".jpg\r\nState=Done\r\nLink=https://host.test/i/" + s +
                                        "\r\nComment=picture " + s + "\r\n";
                             });
                  }},
        ShapeCase{"OneLongValue",
                  [](size_t n) { return "[Long]\nk=" + std::string(n, 'v') + "\n[Last]\nk=found\n"; }}),
    [](const auto &info) { return std::string(info.param.name); });

// An edited file still finds every key: edits move a section's lines into a string of its
// own and keep the long sections' tables in step.
TEST(IniFile, EditsOfALongSectionKeepItsKeysFound)
{
    TempDir dir;
    std::string text = "[Many]\r\n";
    for (int i = 0; i < 3000; ++i)
        text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    IniFile ini = iniWith(dir, text + "[Next]\r\nx=1\r\n");
    // Four edits hit the long section: one value made longer, a key added through the lower-case
    // name, K20 deleted through the upper-case name, and the last key replaced.
    ini.writeString("Many", "k10", "a much longer value than before");
    ini.writeString("many", "added", "new");
    // deleteKey returns true here because K20 matches k20.
    EXPECT_TRUE(ini.deleteKey("Many", "K20"));
    ini.writeString("Many", "k2999", "last");
    for (int i = 0; i < 3000; ++i) {
        const std::string expected = i == 10     ? "a much longer value than before"
                                     : i == 2999 ? "last"
                                                 : std::to_string(i);
        if (i == 20)
            EXPECT_FALSE(ini.value("Many", "k20").has_value());
        else
            ASSERT_EQ(ini.readString("Many", "k" + std::to_string(i), "?"), expected) << i;
    }
    EXPECT_EQ(ini.readString("Many", "added", ""), "new");
    EXPECT_EQ(ini.readString("Next", "x", ""), "1");
    // 3000 keys at the start, less k20, plus added, still makes 3000.
    EXPECT_EQ(ini.keys("Many").size(), 3000u);
    ini.save();
    // Saving and reopening gives back the same text as the edited file.
    EXPECT_EQ(IniFile::open(ini.path()).value().text(), ini.text());
}

} // namespace
