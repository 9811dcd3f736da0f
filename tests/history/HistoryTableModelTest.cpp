// The history as a table: rows newest first across page boundaries, search, refresh.
#include "history/HistoryTableModel.h"
#include "HistoryTestSupport.h"
#include "history/HistoryCsv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QTranslator>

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

// Runs events until the model has the rows of its search; false when they never come.
bool waitForRows(HistoryTableModel &model)
{
    QEventLoop loop;
    QObject::connect(&model, &HistoryTableModel::fetchingChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (model.fetching())
        loop.exec();
    return !model.fetching();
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

// A failed row's reason is kept in the program's own words, whatever the language, and shown
// in the program's language; the CSV export, a file, keeps the words stored.
TEST(HistoryTableModel, AReasonIsShownInTheProgramsLanguageAndExportedAsStored)
{
    HistoryFolder folder;
    HistoryDatabase history{folder.path()};
    UploadAttempt failed = attempt("/p/notes.txt", 1000, {}, "Test host", RowState::Failed);
    failed.reason = "Cant Load picture: PNG: Not a PNG file";
    ASSERT_TRUE(history.recordAll({failed}));
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("tovrel_de"), QStringLiteral(TOVREL_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    HistoryTableModel model(history);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(cell(model, 0, HistoryTableModel::State), QStringLiteral("Fehlgeschlagen"));
    EXPECT_EQ(cell(model, 0, HistoryTableModel::Reason),
              QStringLiteral("Bild lässt sich nicht laden: PNG: Keine PNG-Datei"));
    EXPECT_NE(historyCsvLine(model.entry(0)).find(failed.reason), std::string::npos)
        << historyCsvLine(model.entry(0));
    QCoreApplication::removeTranslator(&german);
}

TEST_F(HistoryTableModelTest, SearchAndRefreshShowWhatTheHistoryHoldsNow)
{
    HistoryTableModel model(history);
    model.setSearch(QStringLiteral("/ODD/"));
    ASSERT_TRUE(waitForRows(model));
    EXPECT_EQ(model.rowCount(), Entries / 2);
    EXPECT_EQ(cell(model, 0, HistoryTableModel::File), QStringLiteral("%1.jpg").arg(Entries - 2));

    history.record(attempt("/p/odd/new.jpg", 99999));
    EXPECT_EQ(model.rowCount(), Entries / 2) << "until refreshed";
    model.refresh();
    EXPECT_EQ(model.rowCount(), Entries / 2 + 1);
    EXPECT_EQ(cell(model, 0, HistoryTableModel::File), QStringLiteral("new.jpg"));

    model.setSearch({});
    ASSERT_TRUE(waitForRows(model));
    EXPECT_EQ(model.rowCount(), Entries + 1);
}

// A search is counted and read on another thread: setSearch returns with the rows before
// still shown, and the new rows come by a queued signal, in one reset. Of searches asked one
// after another only the last one's rows are ever shown, and refresh() shows its rows at once.
TEST_F(HistoryTableModelTest, SearchesRunInTheBackgroundAndOnlyTheLastOneIsShown)
{
    const auto newestMatching = [](const std::string &needle) {
        int rows = 0, newest = -1;
        for (int i = Entries - 1; i >= 0; --i) {
            const std::string file =
                "/p/" + std::string(i % 2 ? "odd" : "even") + "/" + std::to_string(i) + ".jpg";
            if (file.find(needle) != std::string::npos) {
                ++rows;
                newest = newest < 0 ? i : newest;
            }
        }
        return std::pair{rows, QStringLiteral("%1.jpg").arg(newest)};
    };
    HistoryTableModel model(history);
    std::vector<std::pair<int, QString>> shown;
    QObject::connect(&model, &QAbstractItemModel::modelReset,
                     [&] { shown.emplace_back(model.rowCount(), cell(model, 0, HistoryTableModel::File)); });

    struct Case {
        std::vector<const char *> searches;
        bool refreshed;
    };
    for (const Case &c : {Case{{"/even/", "/odd/1", "/odd/3"}, false}, Case{{"/even/", "/odd/1"}, true},
                          Case{{"/odd/", ""}, false}}) {
        shown.clear();
        const int before = model.rowCount();
        for (const char *search : c.searches)
            model.setSearch(QString::fromUtf8(search));
        const auto expected = newestMatching(c.searches.back());
        if (c.refreshed) {
            model.refresh();
            EXPECT_FALSE(model.fetching());
        } else {
            EXPECT_TRUE(model.fetching());
            EXPECT_EQ(model.rowCount(), before) << "the rows before stay while the search runs";
            EXPECT_TRUE(shown.empty());
            ASSERT_TRUE(waitForRows(model)) << c.searches.back();
        }
        // Events run until a later search's rows arrived: any older result came before them.
        model.setSearch(QString::fromUtf8(c.searches.back()));
        ASSERT_TRUE(waitForRows(model));
        for (const auto &[rows, first] : shown) {
            EXPECT_EQ(rows, expected.first) << c.searches.back();
            EXPECT_EQ(first, expected.second) << c.searches.back();
        }
        EXPECT_EQ(model.search(), QString::fromUtf8(c.searches.back()));
    }
}

// A history that could not be opened searches to no rows; the search never stays running.
TEST(HistoryTableModel, ASearchOfAHistoryThatIsNotKeptEndsWithNoRows)
{
    HistoryFolder folder;
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.path())));
    HistoryDatabase history(folder.path());
    ASSERT_FALSE(history.isOpen());
    HistoryTableModel model(history);
    model.setSearch(QStringLiteral("a"));
    ASSERT_TRUE(waitForRows(model));
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
