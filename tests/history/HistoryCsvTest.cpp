// The CSV export: RFC 4180 quoting, texts a spreadsheet would run, and the file it writes.
#include "history/HistoryCsv.h"
#include "HistoryTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tovrel;

namespace
{

TEST(HistoryCsv, CellsAreQuotedAndFormulasDisarmed)
{
    const struct {
        std::string text, cell;
    } cases[] = {
        {"", ""},
        {"plain.jpg", "plain.jpg"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1", "'+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tcmd", "'\tcmd"},
        {"a=b", "a=b"}, // only the first character counts
        {"https://x.test/a,b", "\"https://x.test/a,b\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(csvCell(c.text), c.cell) << c.text;
}

TEST(HistoryCsv, ExportWritesTheSearchedEntriesNewestFirst)
{
    HistoryFolder folder;
    HistoryDatabase history(folder.path());
    UploadAttempt failed = attempt("/p/a.jpg", 86400, {}, "=Host, Inc.", RowState::Failed);
    failed.reason = "HTTP 413: \"too large\"";
    UploadAttempt done = attempt("/p/b.jpg", 0, "https://i.test/b");
    done.thumbnail = "https://i.test/t/b";
    done.deletion = "https://i.test/d/b";
    ASSERT_TRUE(history.recordAll({done, failed, attempt("/other/c.png", 5)}));

    const std::string out = folder.path("out.csv");
    ASSERT_EQ(exportHistoryCsv(history, "/p/", out), "");
    QFile file(QString::fromStdString(out));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        file.readAll().toStdString(),
        "Time,File,Size sent,Host,State,Link,Thumbnail,Deletion address,Reason\r\n"
        "1970-01-02T00:00:00Z,/p/a.jpg,1000,\"'=Host, Inc.\",Failed,,,,\"HTTP 413: \"\"too large\"\"\"\r\n"
        "1970-01-01T00:00:00Z,/p/b.jpg,1000,Test host,Done,https://i.test/b,https://i.test/t/b,"
        "https://i.test/d/b,\r\n");
}

TEST(HistoryCsv, AnExportThatCannotBeWrittenSaysWhereAndLeavesNoFile)
{
    HistoryFolder folder;
    HistoryDatabase history(folder.path());
    const std::string out = folder.path("no-such-folder/out.csv");
    const std::string error = exportHistoryCsv(history, {}, out);
    EXPECT_NE(error.find(out), std::string::npos) << error;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

} // namespace
