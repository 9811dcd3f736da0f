// The history as a table: rows newest first across page boundaries, search, refresh.
#include "history/HistoryTableModel.h"
#include "HistoryTestSupport.h"

#include <gtest/gtest.h>

using namespace tovrel;

namespace
{

class HistoryTableModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<UploadAttempt> attempts;
        // Enough for several pages; entry i is older than entry i + 1.
        for (int i = 0; i < Entries; ++i)
            attempts.push_back(
                attempt("/p/" + std::string(i % 2 ? "odd" : "even") + "/" + std::to_string(i) + ".jpg",
                        1000 + i, "https://i.test/" + std::to_string(i)));
        ASSERT_TRUE(history.recordAll(attempts));
    }
    static constexpr int Entries = HistoryTableModel::PageRows * 3 + 17;
    HistoryFolder folder;
    HistoryDatabase history{folder.path()};
};

QString cell(const HistoryTableModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

TEST_F(HistoryTableModelTest, RowsAreNewestFirstOnEveryPage)
{
    HistoryTableModel model(history);
    ASSERT_EQ(model.rowCount(), Entries);
    EXPECT_EQ(model.columnCount(), HistoryTableModel::ColumnCount);
    for (int row : {0, HistoryTableModel::PageRows - 1, HistoryTableModel::PageRows, Entries - 1, 2, 600}) {
        const int i = Entries - 1 - row;
        EXPECT_EQ(cell(model, row, HistoryTableModel::File), QStringLiteral("%1.jpg").arg(i)) << row;
        EXPECT_EQ(cell(model, row, HistoryTableModel::Link), QStringLiteral("https://i.test/%1").arg(i))
            << row;
        EXPECT_EQ(cell(model, row, HistoryTableModel::Picture, HistoryTableModel::FilePathRole),
                  QString::fromStdString(model.entry(row).attempt.fileName));
    }
    EXPECT_EQ(cell(model, 0, HistoryTableModel::State), QStringLiteral("Done"));
    EXPECT_EQ(cell(model, 0, HistoryTableModel::Host), QStringLiteral("Test host"));
    EXPECT_EQ(cell(model, 0, HistoryTableModel::Size), QStringLiteral("1000 bytes"));
    EXPECT_EQ(model.headerData(HistoryTableModel::Deletion, Qt::Horizontal).toString(),
              QStringLiteral("Deletion address"));
    EXPECT_FALSE(model.data(model.index(Entries, 0)).isValid());
}

TEST_F(HistoryTableModelTest, SearchAndRefreshShowWhatTheHistoryHoldsNow)
{
    HistoryTableModel model(history);
    model.setSearch(QStringLiteral("/ODD/"));
    EXPECT_EQ(model.rowCount(), Entries / 2);
    EXPECT_EQ(cell(model, 0, HistoryTableModel::File), QStringLiteral("%1.jpg").arg(Entries - 2));

    history.record(attempt("/p/odd/new.jpg", 99999));
    EXPECT_EQ(model.rowCount(), Entries / 2) << "until refreshed";
    model.refresh();
    EXPECT_EQ(model.rowCount(), Entries / 2 + 1);
    EXPECT_EQ(cell(model, 0, HistoryTableModel::File), QStringLiteral("new.jpg"));

    model.setSearch({});
    EXPECT_EQ(model.rowCount(), Entries + 1);
}

} // namespace
