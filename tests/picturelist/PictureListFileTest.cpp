/*
 * Tests saving and loading picture lists through PictureListModel::SaveToFile and LoadFromFile,
 * checking both the rows that come back and the INI text itself through IniFile. Each test gets a
 * fresh temporary folder from the ListFile fixture, whose helpers write and read raw bytes so that
 * files can be hand-made or inspected. The tests pin down the layout: a Header section with
 * FileVersion and PictureCount, then one section per row numbered from 0. They also check that
 * loading appends rows rather than replacing them, that refused files come with a reason and add
 * nothing, and that a failed save throws WriteError and leaves the old file alone.
 */
#include "picturelist/PictureListModel.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using tovrel::IniFile;
using tovrel::PictureListModel;

namespace
{

// Each test owns its own QTemporaryDir, which is removed with the fixture, so the same file names
// can be reused across tests without clashing.
struct ListFile : ::testing::Test {
    QTemporaryDir dir;
    // Only builds a path inside the temporary folder; the file need not exist yet.
    std::string path(const char *name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

    // ASSERT_TRUE inside a void helper returns only from this helper when it fails, so the calling
    // test goes on and then fails on its own checks of the file.
    static void write(const std::string &file, const std::string &text)
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Bytes go out exactly as given, with no line-ending conversion, so the CR LF sequences in
        // the test texts reach the file unchanged.
        f.write(text.data(), qint64(text.size()));
    }
    static std::string read(const std::string &file)
    {
        QFile f(QString::fromStdString(file));
        // A file that cannot be opened reads as an empty string instead of failing, so a later
        // comparison with the expected text reports it.
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
};

} // namespace

TEST_F(ListFile, SavedRowsComeBackInOrderUncheckedWithNewIds)
{
    PictureListModel saved;
    saved.AddPicture("/pictures/one.jpg");
    saved.AddItem("/pictures/two.png", "Done", "http://host.test/two", "Sunset at the lake");
    // Checked state, progress and file size are set here only to show that none of them survive:
    // the loaded rows are expected unchecked, at zero progress and with an empty size.
    saved.CheckAll();
    saved.addProgress(saved.record(0).Id, 50);
    saved.setCell(saved.record(0).Id, PictureListModel::SubItemFileSize, "1 KB");
    const std::string file = path("list.pli");
    saved.SaveToFile(file);

    const IniFile ini = IniFile::open(file).value();
    EXPECT_EQ(ini.readString("Header", "FileVersion", ""), "001");
    EXPECT_EQ(ini.readString("Header", "PictureCount", ""), "2");
    // Section "1" holds exactly these four keys in this order, so checked state, progress and file
    // size are not stored for a row.
    EXPECT_EQ(ini.keys("1"), (std::vector<std::string>{"FileName", "State", "Link", "Comment"}));

    PictureListModel loaded;
    // This row takes id 0 in the loading model. The two loaded rows then get ids 1 and 2 from that
    // model's own counter, while they had ids 0 and 1 when saved.
    loaded.AddPicture("/pictures/existing.jpg");
    ASSERT_TRUE(loaded.LoadFromFile(file));
    ASSERT_EQ(loaded.count(), 3);
    EXPECT_EQ(loaded.caption(0), "existing.jpg"); // appended after the rows already there
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(loaded.record(i).FileName, saved.record(i - 1).FileName);
        EXPECT_EQ(loaded.caption(i), saved.caption(i - 1));
        EXPECT_EQ(loaded.record(i).Comment, saved.record(i - 1).Comment);
        EXPECT_EQ(loaded.subItem(i, PictureListModel::SubItemState),
                  saved.subItem(i - 1, PictureListModel::SubItemState));
        EXPECT_EQ(loaded.subItem(i, PictureListModel::SubItemLink),
                  saved.subItem(i - 1, PictureListModel::SubItemLink));
        EXPECT_EQ(loaded.subItem(i, PictureListModel::SubItemFileSize), "");
        EXPECT_FALSE(loaded.checked(i));
        EXPECT_EQ(loaded.record(i).Progress, 0);
        EXPECT_EQ(loaded.record(i).Id, i);
    }
}

TEST_F(ListFile, SavingFewerRowsOverALongerListLeavesOldSectionsButCountRules)
{
    const std::string file = path("list.pli");
    PictureListModel five;
    for (const char *n : {"a", "b", "c", "d", "e"})
        five.AddPicture(n);
    five.SaveToFile(file);
    PictureListModel two;
    two.AddPicture("x");
    two.AddPicture("y");
    // Saving two rows over a five-row file rewrites PictureCount to 2, but sections 2 to 4 from
    // the first save stay in the file.
    two.SaveToFile(file);

    EXPECT_TRUE(IniFile::open(file).value().hasSection("4"));
    PictureListModel loaded;
    // Only as many sections as PictureCount names are read, so the stale rows c, d and e do not
    // come back.
    ASSERT_TRUE(loaded.LoadFromFile(file));
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_EQ(loaded.caption(1), "y");
}

TEST_F(ListFile, RefusedFilesAddNothingAndSayWhy)
{
    const std::string wrongVersion = "Not a picture list";
    const std::string noPictures = "No pictures in the list";
    // Each case pairs a file text with the prefix its refusal message must start with. FileVersion
    // must be exactly "001": "1", "01", "002", a missing key and text that is no INI file at all
    // are refused as the wrong version. A PictureCount that is zero, negative, not a number or
    // missing means no pictures. A count of 100001 or 2000000000 is too many.
    const std::pair<const char *, std::string> cases[] = {
        {"[Header]\r\nFileVersion=1\r\nPictureCount=1\r\n[0]\r\nFileName=a\r\n", wrongVersion},
        {"[Header]\r\nFileVersion=01\r\nPictureCount=1\r\n[0]\r\nFileName=a\r\n", wrongVersion},
        {"[Header]\r\nFileVersion=002\r\nPictureCount=1\r\n[0]\r\nFileName=a\r\n", wrongVersion},
        {"[Header]\r\nPictureCount=1\r\n[0]\r\nFileName=a\r\n", wrongVersion},
        {"[Header]\r\nFileVersion=001\r\nPictureCount=0\r\n", noPictures},
        {"[Header]\r\nFileVersion=001\r\nPictureCount=-3\r\n", noPictures},
        {"[Header]\r\nFileVersion=001\r\nPictureCount=two\r\n[0]\r\nFileName=a\r\n", noPictures},
        {"[Header]\r\nFileVersion=001\r\n[0]\r\nFileName=a\r\n", noPictures},
        {"[Header]\r\nFileVersion=001\r\nPictureCount=100001\r\n", "Too many pictures in the list"},
        {"[Header]\r\nFileVersion=001\r\nPictureCount=2000000000\r\n", "Too many pictures in the list"},
        {"not an ini file at all", wrongVersion},
        {"", wrongVersion},
    };
    for (const auto &[text, reason] : cases) {
        const std::string file = path("bad.pli");
        write(file, text);
        PictureListModel m;
        // A row that was already in the model shows that a refused load adds nothing and keeps
        // what was there.
        m.AddPicture("kept");
        const auto loaded = m.LoadFromFile(file);
        ASSERT_FALSE(loaded) << text;
        // rfind(reason, 0) == 0 holds only when the message starts with the reason, so any detail
        // after it is allowed.
        EXPECT_EQ(loaded.error().rfind(reason, 0), 0u) << text << ": " << loaded.error();
        EXPECT_EQ(m.count(), 1) << text;
    }
    PictureListModel m;
    // A missing file is refused as well, though no particular reason is checked for it.
    EXPECT_FALSE(m.LoadFromFile(path("missing.pli")));
    m.SaveToFile(path("empty.pli")); // an empty list saves, but is refused when loaded
    EXPECT_FALSE(m.LoadFromFile(path("empty.pli")));
}

// The size of the file bounds what it holds, before a byte is read: a 200 MB file (sparse,
// so the test makes it at once), a pipe and a folder are refused with the reason and the
// path; saving over such a file is refused too, and it stays as it was.
TEST_F(ListFile, FilesThatCannotBeReadCheaplyAreRefusedUnread)
{
    const std::string big = path("big.pli"), pipe = path("pipe.pli"), folder = path("folder.pli");
    write(big, "[Header]\r\nFileVersion=001\r\nPictureCount=1\r\n");
    // 200 << 20 is 209715200 bytes; truncate lengthens the file without writing its data.
    ASSERT_EQ(::truncate(big.c_str(), 200 << 20), 0);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const auto &[file, reason] : {std::pair{big, std::string("File too large: ")},
                                       std::pair{pipe, std::string("Not a regular file: ")},
                                       std::pair{folder, std::string("Not a regular file: ")}}) {
        PictureListModel m;
        const auto loaded = m.LoadFromFile(file);
        ASSERT_FALSE(loaded) << file;
        // The message is the reason followed directly by the path.
        EXPECT_EQ(loaded.error().rfind(reason + file, 0), 0u) << loaded.error();
        EXPECT_EQ(m.count(), 0);

        // With a row to save, saving over the same path must throw WriteError starting with
        // "Unable to write to", the path, ": " and the same reason that refused the load.
        m.AddPicture("a.jpg");
        try {
            m.SaveToFile(file);
            FAIL() << "saved over " << file;
        } catch (const tovrel::WriteError &e) {
            EXPECT_EQ(std::string(e.what()).rfind("Unable to write to " + file + ": " + reason, 0), 0u)
                << e.what();
        }
    }
    // Neither refused save touched the files: the big file keeps its size and the pipe still
    // exists.
    EXPECT_EQ(QFileInfo(QString::fromStdString(big)).size(), 200 << 20);
    EXPECT_EQ(::access(pipe.c_str(), F_OK), 0);
}

TEST_F(ListFile, MissingSectionsGiveEmptyRowsAndReadingRulesApply)
{
    const std::string file = path("short.pli");
    // Section and key names are in lower case, the count is written as 0x3, and values carry
    // surrounding blanks and quotes. The loader still accepts the file, takes the count as 3,
    // trims the blanks and drops the quotes.
    write(file, "[header]\r\nfileversion=001\r\npicturecount=0x3\r\n"
                "[0]\r\nfilename=  /p/a.jpg  \r\nstate=Uploading\r\ncomment=\"quoted\"\r\n"
                "[1]\r\nFileName=b.jpg\r\nComment=  blanks  \r\n");
    PictureListModel m;
    ASSERT_TRUE(m.LoadFromFile(file));
    ASSERT_EQ(m.count(), 3);
    EXPECT_EQ(m.record(0).FileName, "/p/a.jpg");
    EXPECT_EQ(m.subItem(0, PictureListModel::SubItemState), "Uploading");
    EXPECT_EQ(m.record(0).Comment, "quoted");
    EXPECT_EQ(m.caption(1), "b.jpg");
    EXPECT_EQ(m.record(1).Comment, "blanks");
    // Row 2 has no section of its own, yet it loads as an empty row instead of failing the whole
    // load.
    EXPECT_EQ(m.caption(2), "");
    EXPECT_EQ(m.subItem(2, PictureListModel::SubItemState), "");
    EXPECT_EQ(m.record(2).FileName, "");
}

TEST_F(ListFile, ValuesWithLineBreaksAndLongValuesRoundTrip)
{
    // These values mix CR LF and LF breaks, empty lines, blanks, tabs, quotes, backslashes, a lone
    // CR LF and runs of over 4000 characters. Each one is used as the file name, state, link and
    // comment of one row.
    const std::string values[] = {
        "first line\r\nsecond line",
        "unix\nbreaks\n\nand an empty line\n",
        "  indented\r\n\t\"quoted\"  \r\nback\\slash \\n literal",
        "\"leading quote\nand 'trailing'",
        "\r\n",
        std::string(5000, 'x') + "\n" + std::string(3000, 'y'),
        std::string(4000, 'z'),
    };
    const std::string file = path("multi.pli");
    PictureListModel saved;
    for (const std::string &v : values)
        saved.AddItem("/p/" + v, v, v, v);
    saved.SaveToFile(file);

    const std::string text = read(file);
    // Every line of the file is a section, a key or empty: no value spills onto a line of its own.
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        // Every line, the last one included, must end in CR LF.
        ASSERT_NE(end, std::string::npos) << "line without CR LF at " << start;
        const std::string line = text.substr(start, end - start);
        EXPECT_TRUE(line.empty() || line.front() == '[' || line.find('=') != std::string::npos) << line;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        start = end + 2;
    }
    // Readers that know nothing of the continuation key see the first line.
    EXPECT_EQ(IniFile::open(file).value().readString("0", "Comment", ""), "first line");

    // Whatever way the breaks are stored, the loader must rebuild each value exactly, including
    // its line breaks and its length.
    PictureListModel loaded;
    ASSERT_TRUE(loaded.LoadFromFile(file));
    ASSERT_EQ(loaded.count(), int(std::size(values)));
    for (int i = 0; i < loaded.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded.record(i).Comment, values[i]);
        EXPECT_EQ(loaded.record(i).FileName, "/p/" + values[i]);
        EXPECT_EQ(loaded.subItem(i, PictureListModel::SubItemState), values[i]);
        EXPECT_EQ(loaded.subItem(i, PictureListModel::SubItemLink), values[i]);
    }
}

TEST_F(ListFile, ASingleLineCommentReplacesAnEarlierMultiLineOne)
{
    const std::string file = path("list.pli");
    PictureListModel m;
    m.AddItem("a.jpg", "Ready", "", "two\nlines");
    m.SaveToFile(file);
    m.setComment(m.record(0).Id, "one line");
    m.SaveToFile(file);
    // Once a one-line comment is saved over a two-line one, section 0 no longer has a Comment.Text
    // key, so the old text cannot come back on load.
    EXPECT_FALSE(IniFile::open(file).value().value("0", "Comment.Text").has_value());

    // A writer that knows only "Comment" replaced it: its value wins over the stale whole text.
    PictureListModel multi;
    multi.AddItem("a.jpg", "Ready", "", "two\nlines");
    multi.SaveToFile(file);
    IniFile ini = IniFile::open(file).value();
    ini.writeString("0", "Comment", "changed elsewhere");
    // The edited Comment is written to disk, while the key holding the model's earlier two-line
    // text is left in place.
    ini.save();
    PictureListModel loaded;
    ASSERT_TRUE(loaded.LoadFromFile(file));
    EXPECT_EQ(loaded.record(0).Comment, "changed elsewhere");
}

TEST_F(ListFile, UnwritablePathsThrowAndLeaveTheOldFile)
{
    PictureListModel m;
    m.AddPicture("a.jpg");
    const std::string noFolder = path("no-such-folder/list.pli");
    try {
        // A path inside a missing folder throws, and the message names the path.
        m.SaveToFile(noFolder);
        FAIL() << "saved into a missing folder";
    } catch (const tovrel::WriteError &e) {
        EXPECT_NE(std::string(e.what()).find("Unable to write to"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("no-such-folder/list.pli"), std::string::npos);
    }

    // Running as root ignores permission bits, so the rest of the test could not fail the save.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    const std::string folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string file = folder + "/list.pli";
    const std::string old = "[Header]\r\nFileVersion=001\r\nPictureCount=1\r\n[0]\r\nFileName=old.jpg\r\n";
    write(file, old);
    // Taking write permission from the folder, while the file keeps its own permissions, must
    // still make the save throw and leave the old bytes in place.
    QFile::setPermissions(QString::fromStdString(folder), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_THROW(m.SaveToFile(file), tovrel::WriteError);
    // Write permission is restored so the file can be read back and the temporary folder removed.
    QFile::setPermissions(QString::fromStdString(folder),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(read(file), old);
}
