// The custom uploader's history.tsv: read, imported once, left as it is.
#include "history/HistoryTsvImport.h"
#include "HistoryTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tovrel;

namespace
{

// ASSERT_TRUE in a void helper returns from the helper only, but it still marks the calling test
// as failed.
void writeText(const std::string &path, const std::string &text)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// A file that cannot be opened reads as an empty string, so the comparison fails instead of the
// test crashing.
std::string readText(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Fields run time, file, link, thumbnail, deletion, host. The first record has an empty thumbnail
// and spaces inside fields. The second line has no tabs at all. The third record has an empty
// deletion address and host and ends in CRLF. The last line is blank.
const std::string Tsv = "2026-01-02T03:04:05Z\ta b.png\thttps://l/1\t\thttps://d/1 x\timgbb\n"
                        "a line the plug-in never wrote\n"
                        "2026-01-02T03:04:06Z\tc.png\thttps://l/2\thttps://t/2\t\t\r\n"
                        "\n";

TEST(HistoryTsvImport, ReadsEveryFieldAndCountsLinesItCannotRead)
{
    HistoryFolder folder;
    writeText(folder.path("history.tsv"), Tsv);
    const TsvHistory tsv = readTsvHistory(folder.path("history.tsv"));
    EXPECT_EQ(tsv.error, "");
    // Only the line without tabs counts as unread; the blank last line is not counted.
    EXPECT_EQ(tsv.unreadLines, 1);
    ASSERT_EQ(tsv.attempts.size(), 2u);
    const UploadAttempt &a = tsv.attempts[0];
    // The time field, marked Z, is read as UTC seconds since the epoch.
    EXPECT_EQ(a.time, 1767323045);
    EXPECT_EQ(a.fileName, "a b.png");
    EXPECT_EQ(a.link, "https://l/1");
    EXPECT_EQ(a.thumbnail, "");
    // Fields are split on tabs only, so the space stays inside the deletion address.
    EXPECT_EQ(a.deletion, "https://d/1 x");
    // A non-empty host field is added in parentheses after "Custom uploader"; an empty one leaves
    // just that name.
    EXPECT_EQ(a.host, "Custom uploader (imgbb)");
    EXPECT_EQ(a.state, RowState::Done);
    EXPECT_EQ(tsv.attempts[1].host, "Custom uploader");
    // The CR of the CRLF ending is trimmed; otherwise the empty host would be read as a carriage
    // return.
    EXPECT_EQ(tsv.attempts[1].thumbnail, "https://t/2");
}

TEST(HistoryTsvImport, ImportsOnceAndLeavesTheFileAsItIs)
{
    HistoryFolder folder;
    HistoryDatabase history(folder.path());
    const std::string tsv = folder.path("history.tsv");
    writeText(tsv, Tsv);

    // The notice of the first import reports the one unread line.
    const std::string notice = importTsvHistoryOnce(history, tsv);
    EXPECT_NE(notice.find("1 line(s)"), std::string::npos) << notice;
    EXPECT_EQ(history.count({}), 2);
    // The file is only read; it is neither rewritten nor removed.
    EXPECT_EQ(readText(tsv), Tsv);

    // The plug-in of an older build may still add lines; they are not taken twice over.
    writeText(tsv, Tsv + "2026-01-03T00:00:00Z\td.png\thttps://l/3\t\t\t\n");
    // The second call imports nothing and gives no notice, even though the file has grown, because
    // the history already keeps its imported mark.
    EXPECT_EQ(importTsvHistoryOnce(history, tsv), "");
    EXPECT_EQ(history.count({}), 2);
    EXPECT_EQ(history.count("d.png"), 0);
}

TEST(HistoryTsvImport, NoFileMeansNothingDoneYet)
{
    HistoryFolder folder;
    HistoryDatabase history(folder.path());
    EXPECT_EQ(importTsvHistoryOnce(history, folder.path("history.tsv")), "");
    // With no file, no mark is stored, so a later call still tries the import.
    EXPECT_FALSE(history.meta(TsvHistoryImportedKey));
    writeText(folder.path("history.tsv"), Tsv);
    importTsvHistoryOnce(history, folder.path("history.tsv"));
    EXPECT_EQ(history.count({}), 2) << "a file that appears later is still imported";
}

TEST(HistoryTsvImport, AFileThatCannotBeReadIsReportedAndTriedAgainLater)
{
    HistoryFolder folder;
    HistoryDatabase history(folder.path());
    // A directory at the TSV's path makes the read fail. The failure is reported in the notice,
    // but the mark stays unset, so a later call tries again.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.path("history.tsv"))));
    const std::string notice = importTsvHistoryOnce(history, folder.path("history.tsv"));
    EXPECT_NE(notice.find("Not a regular file"), std::string::npos) << notice;
    EXPECT_FALSE(history.meta(TsvHistoryImportedKey));

    const std::string big = folder.path("big.tsv");
    {
        QFile file(QString::fromStdString(big));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is sized one byte over MaxTsvHistoryBytes by resizing it, without writing
        // content.
        ASSERT_TRUE(file.resize(static_cast<qint64>(MaxTsvHistoryBytes) + 1));
    }
    // The error is the path followed by the reason.
    EXPECT_EQ(readTsvHistory(big).error, big + ": File too large");
}

} // namespace
