// The history database: what is stored and read back, search, deletion, its file's mode and
// schema, damaged files and writers on several threads.
#include "HistoryTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

using namespace tovrel;

namespace
{

// Runs one statement on the file with a connection of the test's own.
void sql(const std::string &path, const char *statement)
{
    {
        // The connection gets its own name so it never meets the history's connections. The inner
        // block ends the QSqlDatabase and QSqlQuery before removeDatabase, because Qt warns when a
        // connection is removed while a handle to it still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-sql"));
        db.setDatabaseName(QString::fromStdString(path));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QString::fromUtf8(statement))) << statement;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-sql"));
}

// Keeps only the file names, in the order given, so one comparison checks both which entries came
// back and their order.
std::vector<std::string> files(const std::vector<HistoryEntry> &entries)
{
    std::vector<std::string> result;
    for (const HistoryEntry &e : entries)
        result.push_back(e.attempt.fileName);
    return result;
}

std::string readBytes(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened gives "(missing)" rather than an empty string, so it never
    // compares equal to a file that is there but empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
}

void writeBytes(const std::string &path, const std::string &bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // WriteOnly creates the file or empties an existing one, so the path afterwards holds exactly
    // these bytes.
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The files in the folder whose names start with `prefix`.
std::vector<std::string> filesStartingWith(const std::string &folder, const std::string &prefix)
{
    std::vector<std::string> found;
    // Only regular files are listed, sorted by name, so the results are in the same order on every
    // run.
    for (const QString &name : QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name))
        if (name.startsWith(QString::fromStdString(prefix)))
            found.push_back(name.toStdString());
    return found;
}

// The expected order is newest time first, and among equal times the later-recorded attempt comes
// first: 2000000000 twice, then 1767322800, 1500 and 1000.
TEST(HistoryDatabase, KeepsEveryFieldAndListsNewestFirst)
{
    HistoryFolder folder;
    {
        HistoryDatabase history(folder.path());
        ASSERT_TRUE(history.isOpen()) << history.openNotice();
        UploadAttempt full;
        full.time = 1767322800;
        // Non-ASCII letters, a comma and double quotes in the name check that text goes in and
        // comes out byte for byte.
        full.fileName = "/home/u/Bilder/Ärger, \"quoted\".jpg";
        // Five billion does not fit in 32 bits, so this checks that the size is kept as a 64-bit
        // value.
        full.bytesSent = 5'000'000'000ull;
        full.host = "Custom uploader (imgbb)";
        full.state = RowState::Failed;
        full.link = "https://i.test/a";
        full.reason = "HTTP 503: busy\nsecond line";
        full.thumbnail = "https://i.test/t/a";
        full.deletion = "https://i.test/d/a?key=x";
        history.record(full);
        history.record(attempt("/p/older.jpg", 1000));
        // These two share a time, so only the order in which they were recorded decides which is
        // listed first.
        history.record(attempt("/p/same-time-first.jpg", 2000000000));
        history.record(attempt("/p/same-time-second.jpg", 2000000000));
        // A Ready state that never got a link is stored as Ready, not turned into another state.
        history.record(attempt("/p/stopped.jpg", 1500, {}, "Test host", RowState::Ready));
    }
    // Reopened: nothing lives only in memory.
    HistoryDatabase history(folder.path());
    const std::vector<HistoryEntry> all = history.entries({}, 0, 100);
    EXPECT_EQ(files(all), (std::vector<std::string>{"/p/same-time-second.jpg", "/p/same-time-first.jpg",
                                                    "/home/u/Bilder/Ärger, \"quoted\".jpg", "/p/stopped.jpg",
                                                    "/p/older.jpg"}));
    const UploadAttempt &a = all[2].attempt;
    EXPECT_EQ(a.time, 1767322800);
    EXPECT_EQ(a.bytesSent, 5'000'000'000ull);
    EXPECT_EQ(a.host, "Custom uploader (imgbb)");
    EXPECT_EQ(a.state, RowState::Failed);
    EXPECT_EQ(a.link, "https://i.test/a");
    EXPECT_EQ(a.reason, "HTTP 503: busy\nsecond line");
    EXPECT_EQ(a.thumbnail, "https://i.test/t/a");
    EXPECT_EQ(a.deletion, "https://i.test/d/a?key=x");
    EXPECT_EQ(all[3].attempt.state, RowState::Ready);
    EXPECT_EQ(history.count({}), 5);
    // Offset 1 and limit 2 skip the newest entry and return the next two in the same order as the
    // full list.
    EXPECT_EQ(files(history.entries({}, 1, 2)),
              (std::vector<std::string>{"/p/same-time-first.jpg", "/home/u/Bilder/Ärger, \"quoted\".jpg"}));
}

TEST(HistoryDatabase, SearchLooksInFileHostAndLinkIgnoringCase)
{
    HistoryFolder folder;
    HistoryDatabase history(folder.path());
    // The word holiday appears here only in the reason and the deletion address, fields the search
    // must not look at.
    UploadAttempt withReason = attempt("/p/plain.png", 1, "https://a.test/1");
    withReason.reason = "holiday in the reason only";
    withReason.deletion = "https://delete.test/holiday";
    ASSERT_TRUE(history.recordAll({
        attempt("/p/Holiday/IMG_1.JPG", 6, "https://a.test/x"),
        attempt("/p/ÄRGER.png", 5, "https://b.test/y"),
        attempt("/p/100%_sure.png", 4, "https://c.test/z", "Imgur"),
        attempt("/p/o'brien_1.png", 3, "https://c.test/HOLIDAY-pic"),
        attempt("/p/ab.png", 2, {}, "Custom uploader (Box)"),
        withReason,
    }));
    // If "_" were a LIKE wildcard for one character it would match all six entries, and "%" would
    // match all six too; the expected lists show both are taken literally. The injection text must
    // simply find nothing, and the table must still be there for the checks that follow.
    const struct {
        const char *search;
        std::vector<std::string> found;
    } cases[] = {
        {"holiday", {"/p/Holiday/IMG_1.JPG", "/p/o'brien_1.png"}}, // file and link, not reason or deletion
        {"img_1.jpg", {"/p/Holiday/IMG_1.JPG"}},
        {"ärger", {"/p/ÄRGER.png"}}, // beyond ASCII too
        {"IMGUR", {"/p/100%_sure.png"}},
        {"box", {"/p/ab.png"}},
        {"%", {"/p/100%_sure.png"}}, // no wildcard
        {"_", {"/p/Holiday/IMG_1.JPG", "/p/100%_sure.png", "/p/o'brien_1.png"}},
        {"o'brien", {"/p/o'brien_1.png"}}, // a quote is text, never SQL
        {"'; DROP TABLE attempts; --", {}},
        {"png\nhttps", {}}, // a line break does not reach from one field into the next
        {"nothing like it", {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(files(history.entries(c.search, 0, 100)), c.found) << c.search;
        // The count must agree with the number of entries found for the same search, so a page of
        // results and its total never disagree.
        EXPECT_EQ(history.count(c.search), static_cast<int64_t>(c.found.size())) << c.search;
    }
    // An empty search matches every entry.
    EXPECT_EQ(history.count({}), 6);
}

TEST(HistoryDatabase, DeletesOnlyTheGivenEntries)
{
    HistoryFolder folder;
    HistoryDatabase history(folder.path());
    ASSERT_TRUE(history.recordAll({attempt("/a", 1), attempt("/b", 2), attempt("/c", 3), attempt("/d", 4)}));
    const std::vector<HistoryEntry> all = history.entries({}, 0, 10);
    ASSERT_EQ(files(all), (std::vector<std::string>{"/d", "/c", "/b", "/a"}));
    // Entries all[1] and all[3] are /c and /a. The id 999999 belongs to no entry; it is ignored
    // and does not make the removal fail.
    const Outcome removed = history.remove({all[1].id, all[3].id, 999999});
    ASSERT_TRUE(removed) << removed.error();
    EXPECT_EQ(files(history.entries({}, 0, 10)), (std::vector<std::string>{"/d", "/b"}));
    // An empty list of ids succeeds and removes nothing.
    ASSERT_TRUE(history.remove({}));
    EXPECT_EQ(history.count({}), 2);
}

TEST(HistoryDatabase, FileIsPrivateVersionedAndWriteAheadLogged)
{
    HistoryFolder folder;
    // The data folder does not exist yet, so opening must create it.
    HistoryDatabase history(folder.path("data/history.sqlite"));
    ASSERT_TRUE(history.isOpen()) << history.openNotice();
    history.record(attempt("/a", 1, "https://l/1"));
    // After a record made while the history is open, the write-ahead log file exists beside the
    // database, and it must be private too.
    for (const char *suffix : {"", "-wal"}) {
        struct stat st {
        };
        ASSERT_EQ(::stat((folder.path("data/history.sqlite") + suffix).c_str(), &st), 0) << suffix;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << suffix;
    }
    // A separate connection reads the schema version and the journal mode straight from the file,
    // without going through HistoryDatabase.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
    {
        db.setDatabaseName(QString::fromStdString(folder.path("data/history.sqlite")));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), HistoryDatabase::SchemaVersion);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("wal"));
        db.close();
    }
    // The handle is emptied first so that no copy of the connection is still alive when it is
    // removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
}

TEST(HistoryDatabase, TextsFromAHostAreCutToTheLimitOnACharacterBoundary)
{
    HistoryFolder folder;
    HistoryDatabase history(folder.path());
    UploadAttempt big = attempt("/a", 1);
    big.link = "h";
    // The link is "h" followed by two-byte characters. With a limit of 8, for example, the ä
    // characters sit at bytes 1–2, 3–4, 5–6 and 7–8, so a cut after 8 bytes would split the last
    // one; 7 bytes are kept, which is MaxTextBytes − 1.
    while (big.link.size() < HistoryDatabase::MaxTextBytes + 10)
        big.link += "\u00e4"; // two bytes: the limit falls inside one
    history.record(big);
    const std::string stored = history.entries({}, 0, 1).at(0).attempt.link;
    EXPECT_EQ(stored.size(), HistoryDatabase::MaxTextBytes - 1);
    // What is kept must be an exact prefix of what was sent, not a changed or re-encoded text.
    EXPECT_EQ(stored, big.link.substr(0, stored.size()));
}

// A file that is no database, or a damaged one, is kept under another name with its bytes
// and a new history starts; the user is told both names.
TEST(HistoryDatabase, ABrokenFileIsPutAsideAndANewHistoryStarted)
{
    std::string damaged;
    // A history of 2,000 entries, its pages scribbled over past the header.
    {
        HistoryFolder folder;
        {
            HistoryDatabase history(folder.path());
            std::vector<UploadAttempt> many;
            // Two thousand entries make the file larger than the range that gets overwritten, and
            // the size check below makes sure of that.
            for (int i = 0; i < 2000; ++i)
                many.push_back(attempt("/p/" + std::to_string(i) + ".jpg", i));
            ASSERT_TRUE(history.recordAll(many));
        }
        // The test of the daily check shows that an old date here makes the next opening run the
        // whole-file check.
        sql(folder.path(), "UPDATE meta SET value = '2000-01-01' WHERE key = 'checked'"); // checked long ago
        damaged = readBytes(folder.path());
        ASSERT_GT(damaged.size(), 20000u);
        // Bytes 4196 to 16383 are replaced. The first 4196 bytes, which hold the SQLite header,
        // are left as they were, so the file still looks like a database.
        for (size_t i = 4096 + 100; i < 4096 * 4; ++i)
            damaged[i] = static_cast<char>(i * 31);
    }
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"text", "these are not the bytes of a database\n"},
        {"damaged pages", damaged},
    };
    for (const auto &c : cases) {
        HistoryFolder folder;
        writeBytes(folder.path(), c.bytes);
        HistoryDatabase history(folder.path());
        ASSERT_TRUE(history.isOpen()) << c.what << ": " << history.openNotice();
        // Exactly one copy must be set aside, holding the original bytes unchanged. The notice
        // must name its full path, and the new history must start empty and accept records.
        const std::vector<std::string> aside = filesStartingWith(folder.dir(), "history.sqlite.broken-");
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_EQ(readBytes(folder.path(aside[0])), c.bytes) << c.what;
        EXPECT_NE(history.openNotice().find(folder.path(aside[0])), std::string::npos)
            << history.openNotice();
        EXPECT_EQ(history.count({}), 0) << c.what;
        history.record(attempt("/new.jpg", 1));
        EXPECT_EQ(history.count({}), 1) << c.what;
    }
}

// The whole-file check costs 0.8 s at a million entries: it runs on the first opening of a day
// and whenever a write-ahead log is there (a process that ended without closing, or one that
// has the file open), not on every call of tovrel-cli.
TEST(HistoryDatabase, TheFileIsCheckedOnceADayAndAfterAnUncleanEnd)
{
    HistoryFolder folder;
    {
        // A file that does not exist yet counts as one that needs checking.
        HistoryDatabase first(folder.path());
        ASSERT_TRUE(first.isOpen()) << first.openNotice();
        EXPECT_TRUE(first.checkedOnOpen()) << "a new file";
    }
    {
        HistoryDatabase again(folder.path());
        ASSERT_TRUE(again.isOpen()) << again.openNotice();
        EXPECT_FALSE(again.checkedOnOpen()) << "checked today, closed cleanly";
        again.record(attempt("/a", 1));
        // The first one has written and is still open, so a write-ahead log is present, and
        // opening a second time runs the check.
        HistoryDatabase beside(folder.path());
        EXPECT_TRUE(beside.checkedOnOpen()) << "another one has it open";
    }
    sql(folder.path(), "UPDATE meta SET value = '2000-01-01' WHERE key = 'checked'");
    {
        HistoryDatabase nextDay(folder.path());
        EXPECT_TRUE(nextDay.checkedOnOpen()) << "last checked on another day";
    }
    // The day before this was already checked today and closed cleanly, so no check runs now. The
    // count of 1 shows that the entry recorded earlier survived every opening.
    HistoryDatabase sameDay(folder.path());
    EXPECT_FALSE(sameDay.checkedOnOpen());
    EXPECT_EQ(sameDay.count({}), 1);
}

// What stands where the history should be and is not this program's history keeps its
// bytes, its mode and its place, and the user is told why no history is kept.
TEST(HistoryDatabase, LinksAndFilesOfOthersAreLeftAsTheyAre)
{
    // make builds whatever stands at the history's path, and notice is a piece of text that
    // openNotice must contain.
    struct Case {
        const char *what;
        std::function<void(const HistoryFolder &)> make;
        const char *notice;
    };
    const Case cases[] = {
        {"a dangling link",
         [](const HistoryFolder &f) {
             // The link points at a file that does not exist, so following it would create a new
             // file in the link's place.
             ASSERT_EQ(::symlink(f.path("target.sqlite").c_str(), f.path().c_str()), 0);
         },
         "symbolic link"},
        {"a link to a text file",
         [](const HistoryFolder &f) {
             writeBytes(f.path("notes.txt"), "mine\n");
             ASSERT_EQ(::symlink(f.path("notes.txt").c_str(), f.path().c_str()), 0);
         },
         "symbolic link"},
        {"a file of a newer program",
         [](const HistoryFolder &f) { sql(f.path(), "PRAGMA user_version = 7"); }, "newer version"},
        {"a version-1 file laid out otherwise",
         [](const HistoryFolder &f) {
             // The version number says 1, but the table's columns are not the ones the history
             // uses.
             sql(f.path(), "CREATE TABLE attempts (what TEXT)");
             sql(f.path(), "PRAGMA user_version = 1");
         },
         "does not know"},
    };
    for (const Case &c : cases) {
        HistoryFolder folder;
        c.make(folder);
        std::vector<std::pair<std::string, std::string>> before; // every file's bytes, mode
        // lstat reads the link itself, not its target, and the mode is part of each name so that
        // any change of mode shows up. The list is sorted because directory_iterator gives no
        // fixed order.
        const auto files = [&] {
            std::vector<std::pair<std::string, std::string>> found;
            for (const auto &entry : std::filesystem::directory_iterator(folder.dir())) {
                struct stat st {
                };
                ::lstat(entry.path().c_str(), &st);
                found.emplace_back(entry.path().filename().string() + " " + std::to_string(st.st_mode),
                                   entry.is_regular_file() ? readBytes(entry.path().string())
                                                           : std::string());
            }
            std::sort(found.begin(), found.end());
            return found;
        };
        // Files are set to 0644, unlike the 0600 the history gives its own file, so any change of
        // mode would break the comparison. Links are skipped because permissions follows them.
        for (const auto &entry : std::filesystem::directory_iterator(folder.dir()))
            if (!entry.is_symlink())
                std::filesystem::permissions(entry.path(), std::filesystem::perms(0644));
        before = files();
        {
            HistoryDatabase history(folder.path());
            EXPECT_FALSE(history.isOpen()) << c.what;
            EXPECT_NE(history.openNotice().find(c.notice), std::string::npos)
                << c.what << ": " << history.openNotice();
            // A record on a history that did not open must leave the folder untouched as well.
            history.record(attempt("/a", 1));
        }
        EXPECT_EQ(files(), before) << c.what;
    }
}

TEST(HistoryDatabase, AFileOfANewerProgramIsLeftAlone)
{
    HistoryFolder folder;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(QString::fromStdString(folder.path()));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    const std::string before = readBytes(folder.path());
    HistoryDatabase history(folder.path());
    // Version 7 is newer than this program's schema, so the file is left alone rather than opened.
    EXPECT_FALSE(history.isOpen());
    EXPECT_NE(history.openNotice().find("newer version"), std::string::npos) << history.openNotice();
    history.record(attempt("/a", 1)); // does nothing, throws nothing
    EXPECT_EQ(history.count({}), 0);
    // Writes say why they did nothing.
    for (const Outcome &written : {history.recordAll({attempt("/b", 2)}), history.remove({1})}) {
        // Every write returns a failed Outcome whose error is the same text as the opening notice.
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), history.openNotice());
    }
    EXPECT_EQ(readBytes(folder.path()), before);
    // A newer file is not treated as broken, so no copy of it is set aside.
    EXPECT_TRUE(filesStartingWith(folder.dir(), "history.sqlite.broken-").empty());
}

TEST(HistoryDatabase, AFolderInThePlaceOfTheFileIsReportedNotMoved)
{
    HistoryFolder folder;
    // A folder stands where the file should be. It is reported with a notice, and not moved aside
    // like a broken file.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.path())));
    HistoryDatabase history(folder.path());
    EXPECT_FALSE(history.isOpen());
    EXPECT_NE(history.openNotice().find("not kept"), std::string::npos) << history.openNotice();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder.path())).isDir());
}

TEST(HistoryDatabase, SeveralThreadsRecordAtOnceAndLoseNothing)
{
    HistoryFolder folder;
    HistoryDatabase history(folder.path());
    std::vector<std::thread> threads;
    // Four threads each record 25 attempts at the same time, so nothing lost gives exactly 100
    // entries, and the search /t3/ finds one thread's 25.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&history, t] {
            for (int i = 0; i < 25; ++i)
                history.record(attempt("/t" + std::to_string(t) + "/" + std::to_string(i), i));
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(history.count({}), 100);
    EXPECT_EQ(history.count("/t3/"), 25);
    EXPECT_TRUE(history.lastError().empty()) << history.lastError();
}

// Opening runs on the writer's thread while the caller goes on: what is written meanwhile
// waits for it, also when the file turns out broken and a new history is started, and the
// word that opening is done comes once, from that thread, with the notice already settled.
TEST(HistoryDatabase, WritesMadeWhileItOpensAreKept)
{
    HistoryFolder folder;
    const std::string broken = "these are not the bytes of a database\n";
    // The file at the path is not a database, so opening must first set it aside, and the writes
    // below must wait for that.
    writeBytes(folder.path(), broken);
    std::atomic<int> calls = 0;
    std::thread::id calledOn;
    std::string noticeThen;
    bool openThen = false;
    {
        // The callback runs on the writer's thread. It reads the notice and the open state at the
        // moment it is called, to show they were already final.
        HistoryDatabase history(folder.path(), [&] {
            calledOn = std::this_thread::get_id();
            noticeThen = history.openNotice();
            openThen = history.isOpen();
            ++calls;
        });
        std::vector<std::thread> threads;
        for (int t = 0; t < 2; ++t)
            threads.emplace_back([&history, t] {
                for (int i = 0; i < 20; ++i)
                    history.record(attempt("/t" + std::to_string(t) + "/" + std::to_string(i), i));
            });
        for (std::thread &t : threads)
            t.join();
        // Two threads record 20 attempts each, which makes 40. None may be lost, not even those
        // made before opening finished.
        EXPECT_EQ(history.count({}), 40);
        EXPECT_TRUE(history.lastError().empty()) << history.lastError();
        EXPECT_EQ(calls, 1);
        EXPECT_NE(calledOn, std::this_thread::get_id());
        EXPECT_TRUE(openThen);
        EXPECT_EQ(noticeThen, history.openNotice());
        // "kept as" is part of the notice that names where the broken file was put.
        EXPECT_NE(noticeThen.find("kept as"), std::string::npos) << noticeThen;
    }
    const std::vector<std::string> aside = filesStartingWith(folder.dir(), "history.sqlite.broken-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(folder.path(aside[0])), broken);
    // After the history is closed, a fresh opening finds all 40 entries in the new file.
    HistoryDatabase later(folder.path());
    EXPECT_EQ(later.count({}), 40);
}

// Two programs share one file; when both open a new one at the same moment (the window and
// tovrel-cli started together), both keep their history in it, whichever makes the tables.
TEST(HistoryDatabase, TwoProgramsShareOneFile)
{
    // Ten rounds, each in a new folder, give both orders of table creation a chance to happen.
    // Both programs open the same new file before either one writes.
    for (int round = 0; round < 10; ++round) {
        HistoryFolder folder;
        HistoryDatabase window(folder.path());
        HistoryDatabase commandLine(folder.path());
        window.record(attempt("/from-window", 1));
        commandLine.record(attempt("/from-cli", 2));
        EXPECT_EQ(window.openNotice(), "") << round;
        EXPECT_EQ(commandLine.openNotice(), "") << round;
        // Each program sees the other's entry as well as its own, newest first: the entry with
        // time 2 comes before the one with time 1.
        EXPECT_EQ(files(window.entries({}, 0, 10)), (std::vector<std::string>{"/from-cli", "/from-window"}))
            << round;
    }
}

} // namespace
