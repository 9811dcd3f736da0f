/*
 * Tests PictureListModel both as a Qt item model and as a list of rows reached by id, along with
 * TPictureViewData's progress arithmetic. The ModelWithRows fixture fills a model with files in
 * /pictures, and captions() collects the shown names in row order for comparisons. The tests cover
 * ids handed out once and never reused, checking and deleting, and moves that keep each record
 * with its row and the id-to-row index in step. They also cover id-based setters that refuse
 * unknown ids, the columns and check boxes the view sees, and tooltips that show outside text
 * literally.
 */
#include "picturelist/PictureListModel.h"
#include "support/ShownText.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using tovrel::PictureListModel;
using tovrel::TPictureViewData;

namespace
{

// Returns the caption of each row in order; for rows added with a path, the caption is the last
// part of that path.
std::vector<std::string> captions(const PictureListModel &m)
{
    std::vector<std::string> out;
    for (int i = 0; i < m.count(); ++i)
        out.push_back(m.caption(i));
    return out;
}

// A list of rows named a, b, c, ... with files in a folder.
struct ModelWithRows : ::testing::Test {
    PictureListModel model;
    void add(std::initializer_list<const char *> names)
    {
        for (const char *n : names)
            model.AddPicture(std::string("/pictures/") + n);
    }
};

} // namespace

TEST(TPictureViewDataTest, PercentageIsTruncatedAndZeroForEmptyRange)
{
    struct Case {
        int32_t max;
        int64_t progress;
        int percent;
    };
    // Each case gives a maximum, a progress and the expected percent, which is truncated: 1 of 3
    // gives 33, 2 of 3 gives 66, and 6 of 7 gives 85 (600 / 7 is 85.7). A maximum of 0 gives 0
    // instead of dividing by zero, and 399 of 200 reports 100. In the last case 1999999999 * 100
    // is far outside the 32-bit range, yet the expected result is 99.
    const Case cases[] = {{100, 0, 0},     {100, 50, 50},   {3, 1, 33},
                          {3, 2, 66},      {100, 100, 100}, {0, 10, 0},
                          {200, 399, 100}, {7, 6, 85},      {2000000000, 1999999999, 99}};
    for (const Case &c : cases) {
        TPictureViewData d;
        ASSERT_TRUE(d.setMaxValue(c.max));
        d.setProgress(c.progress);
        EXPECT_EQ(d.percent(), c.percent) << "max " << c.max << " progress " << c.progress;
    }
}

TEST(TPictureViewDataTest, ProgressIsClampedAndMaximumBelowMinimumIsRefused)
{
    TPictureViewData d;
    // Progress stays between 0 and MaxValue: adding -5 to 0 gives 0, and adding 150 under the
    // starting maximum of 100 gives 100.
    d.addProgress(-5);
    EXPECT_EQ(d.Progress, 0);
    d.addProgress(150);
    EXPECT_EQ(d.Progress, 100);
    ASSERT_TRUE(d.setMaxValue(40)); // lowers the progress with it
    EXPECT_EQ(d.Progress, 40);
    // A negative maximum is refused and changes neither the maximum nor the progress.
    EXPECT_FALSE(d.setMaxValue(-1));
    EXPECT_EQ(d.MaxValue, 40);
    EXPECT_EQ(d.Progress, 40);
    // INT32_MAX + 10 added to 40 would overflow 32 bits; the progress stays at the maximum of 40.
    d.addProgress(int64_t(INT32_MAX) + 10); // no overflow past the maximum
    EXPECT_EQ(d.Progress, 40);
}

TEST_F(ModelWithRows, AddedRowsGetNewIdsReadyStateAndFileNameCaption)
{
    // The same path twice gives two rows with separate ids. The caption cuts at either slash or
    // backslash, so "C:\\pics\\win.bmp" shows as "win.bmp".
    add({"same.jpg", "same.jpg"});
    model.AddPicture("bare.png");
    model.AddPicture("C:\\pics\\win.bmp");
    ASSERT_EQ(model.count(), 4);
    EXPECT_EQ(captions(model), (std::vector<std::string>{"same.jpg", "same.jpg", "bare.png", "win.bmp"}));
    EXPECT_NE(model.record(0).Id, model.record(1).Id);
    for (int i = 0; i < model.count(); ++i) {
        EXPECT_EQ(model.subItem(i, PictureListModel::SubItemState), "Ready");
        EXPECT_EQ(model.subItem(i, PictureListModel::SubItemFileSize), "");
        EXPECT_FALSE(model.checked(i));
        EXPECT_EQ(model.record(i).Progress, 0);
        EXPECT_EQ(model.record(i).MaxValue, 100);
    }
    EXPECT_EQ(model.record(0).FileName, "/pictures/same.jpg");
    EXPECT_EQ(model.data(model.index(1, PictureListModel::ColState), Qt::DisplayRole).toString(),
              QStringLiteral("Ready"));
}

TEST_F(ModelWithRows, IdsAreNeverReusedAfterDelete)
{
    add({"a", "b", "c"});
    model.setChecked(2, true);
    const int32_t deletedId = model.record(2).Id;
    // The deleted row had id 2. The next add gets 3, not 2, and NextId moves on to 4.
    model.DeleteChecked();
    EXPECT_EQ(model.FindById(deletedId), nullptr);
    const int32_t next = model.AddPicture("/pictures/d");
    EXPECT_EQ(next, 3);
    EXPECT_EQ(model.NextId(), 4);
    ASSERT_NE(model.FindById(next), nullptr);
    EXPECT_EQ(model.FindById(next)->FileName, "/pictures/d");
}

TEST_F(ModelWithRows, DeleteCheckedRemovesExactlyTheCheckedRowsAndClearsCurrent)
{
    add({"a", "b", "c", "d", "e"});
    // Rows a, c and d are checked and d is current. After the delete only b and e remain, current
    // becomes -1, and currentChanged fires once.
    for (int r : {0, 2, 3})
        model.setChecked(r, true);
    model.setCurrentId(model.record(3).Id);
    QSignalSpy current(&model, &PictureListModel::currentChanged);
    model.DeleteChecked();
    EXPECT_EQ(captions(model), (std::vector<std::string>{"b", "e"}));
    EXPECT_EQ(model.currentId(), -1);
    EXPECT_EQ(current.count(), 1);

    model.DeleteChecked(); // nothing checked
    EXPECT_EQ(model.count(), 2);
    model.CheckAll();
    model.DeleteChecked();
    EXPECT_EQ(model.count(), 0);
}

TEST_F(ModelWithRows, DeleteRowsTakesPositionsInAnyOrderAndIgnoresOnesThatAreNoRows)
{
    add({"a", "b", "c", "d", "e", "f"});
    model.setCurrentId(model.record(1).Id);
    const int32_t eId = model.record(4).Id;
    // Positions 5, 3, 0 and 4 are deleted, leaving b and c. The repeated 3 counts once, and -1 and
    // 99 are skipped. Row b was current and survives, so it stays current.
    model.deleteRows({5, -1, 3, 3, 0, 99, 4});
    EXPECT_EQ(captions(model), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(model.currentId(), model.record(0).Id) << "the current row stays when it is not deleted";
    EXPECT_EQ(model.FindById(eId), nullptr);
    model.deleteRows({});
    EXPECT_EQ(model.count(), 2);
}

TEST_F(ModelWithRows, CheckCommands)
{
    // On an empty list both commands do nothing.
    model.CheckAll(); // empty list: nothing to do, no crash
    model.InvertChecks();
    add({"a", "b", "c"});
    model.setChecked(1, true);
    // Inverting flips every row, so only b, which was checked, ends up unchecked.
    model.InvertChecks();
    EXPECT_EQ((std::vector<bool>{model.checked(0), model.checked(1), model.checked(2)}),
              (std::vector<bool>{true, false, true}));
    model.CheckAll();
    EXPECT_TRUE(model.checked(0) && model.checked(1) && model.checked(2));
    model.UncheckAll();
    EXPECT_FALSE(model.checked(0) || model.checked(1) || model.checked(2));
    // The view ticks through setData.
    EXPECT_TRUE(model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.isChecked(model.record(2).Id));
}

TEST_F(ModelWithRows, MovesKeepOrderAndHandleTargetsAmongTheMovedRows)
{
    struct Case {
        const char *what;
        std::vector<int> moved;
        int target;
        std::vector<std::string> result;
    };
    // Each case lists the positions to move, the position they go before (-1 for the end), and the
    // expected order. Moved rows keep their relative order: "downwards" puts a and c before e,
    // giving b d a c e f. When the target is itself moved, the block lands before the next unmoved
    // row after it, or at the end if there is none. So {1, 2, 4} onto c goes before d, giving a b
    // c e d f.
    const std::vector<Case> cases = {
        {"before a row", {3, 4}, 1, {"a", "d", "e", "b", "c", "f"}},
        {"downwards", {0, 2}, 4, {"b", "d", "a", "c", "e", "f"}},
        {"to the end", {1, 3}, -1, {"a", "c", "e", "f", "b", "d"}},
        {"onto a moved row", {1, 2, 4}, 2, {"a", "b", "c", "e", "d", "f"}},
        {"onto a moved row in a run to the end", {4, 5}, 5, {"a", "b", "c", "d", "e", "f"}},
        {"onto a moved first row", {0, 3}, 0, {"a", "d", "b", "c", "e", "f"}},
        {"in place", {1}, 2, {"a", "b", "c", "d", "e", "f"}},
    };
    for (const Case &c : cases) {
        PictureListModel m;
        for (const char *n : {"a", "b", "c", "d", "e", "f"})
            m.AddPicture(n);
        // Rows were added in order, so these ids are already ascending. Sorting the ids after the
        // move checks that the move kept the same set of ids.
        const auto idsBefore = m.rowIds();
        m.moveRowsBefore(c.moved, c.target);
        EXPECT_EQ(captions(m), c.result) << c.what;
        // Each record goes with its row.
        for (int i = 0; i < m.count(); ++i)
            EXPECT_EQ(m.record(i).FileName, m.caption(i)) << c.what;
        auto idsAfter = m.rowIds();
        std::sort(idsAfter.begin(), idsAfter.end());
        EXPECT_EQ(idsAfter, idsBefore) << c.what;
    }
}

TEST_F(ModelWithRows, MovingTheCurrentRowClearsCurrent)
{
    add({"a", "b", "c"});
    model.setCurrentId(model.record(0).Id);
    // Moving another row leaves the current row alone. Moving the current row itself, even to the
    // end, clears current to -1.
    model.moveRowsBefore({2}, 1);
    EXPECT_EQ(model.currentId(), model.record(0).Id);
    model.moveRowsBefore({0}, -1);
    EXPECT_EQ(model.currentId(), -1);
}

TEST_F(ModelWithRows, IdBasedOperationsFollowTheRowAndIgnoreUnknownIds)
{
    add({"a", "b"});
    const int32_t id = model.record(1).Id;
    model.moveRowsBefore({1}, 0);
    ASSERT_EQ(model.rowIds(), (std::vector<int32_t>{id, model.record(1).Id}));

    // Counts the dataChanged signals sent by the setters below.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setCell(id, PictureListModel::SubItemFileSize, "12.5 KB"));
    EXPECT_TRUE(model.setCell(id, PictureListModel::SubItemState, "Failed"));
    EXPECT_TRUE(model.setStateReason(id, "HTTP 413: file too large"));
    EXPECT_TRUE(model.setCell(id, PictureListModel::SubItemLink, "http://example.test/b"));
    // Each of the four setters, setStateReason included, sends one signal. The first one points at
    // row 0's file-size cell, because b has moved to row 0.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model.index(0, PictureListModel::ColFileSize));
    EXPECT_EQ(model.state(id), "Failed");
    EXPECT_EQ(model.link(id), "http://example.test/b");
    // The state reason shows as the tooltip of the state column; shownText turns the tooltip into
    // the text a reader would see.
    EXPECT_EQ(tovrel::test::shownText(
                  model.data(model.index(0, PictureListModel::ColState), Qt::ToolTipRole).toString())
                  .text,
              QStringLiteral("HTTP 413: file too large"));

    EXPECT_TRUE(model.setProgressMax(id, 400));
    EXPECT_TRUE(model.addProgress(id, 100));
    // Progress 100 of a maximum of 400 gives 25 through PercentRole.
    EXPECT_EQ(
        model.data(model.index(0, PictureListModel::ColProgress), PictureListModel::PercentRole).toInt(), 25);
    EXPECT_FALSE(model.setProgressMax(id, -1)); // refused, bar unchanged
    EXPECT_EQ(model.FindById(id)->MaxValue, 400);
    EXPECT_TRUE(model.resetProgress(id));
    EXPECT_EQ(model.FindById(id)->Progress, 0);

    const int32_t unknown = 999;
    EXPECT_FALSE(model.setCell(unknown, 0, "x"));
    // Sub-item 4 is refused for a known id, just as any sub-item is refused for an unknown one.
    EXPECT_FALSE(model.setCell(id, 4, "x"));
    EXPECT_FALSE(model.addProgress(unknown, 1));
    EXPECT_FALSE(model.resetProgress(unknown));
    EXPECT_FALSE(model.isChecked(unknown));
    EXPECT_FALSE(model.fileName(unknown).has_value());
    EXPECT_FALSE(model.link(unknown).has_value());
    EXPECT_EQ(model.fileName(id), "/pictures/b");
}

TEST_F(ModelWithRows, ColumnsAndCheckBoxes)
{
    add({"a"});
    const QStringList expected = {QStringLiteral("File name"), QStringLiteral("File size"),
                                  QStringLiteral("Upload progress"), QStringLiteral("State"),
                                  QStringLiteral("Link")};
    // The view sees five columns with these headers, in this order.
    ASSERT_EQ(model.columnCount(), expected.size());
    for (int c = 0; c < expected.size(); ++c)
        EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), expected[c]);
    // Column 0 carries the check box; column 3 has none.
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(model.index(0, 3)) & Qt::ItemIsUserCheckable);
    // The progress column has no display text; its value is read through PercentRole.
    EXPECT_EQ(model.data(model.index(0, PictureListModel::ColProgress), Qt::DisplayRole).toString(),
              QString());
}

// Rows are found by id through an index kept beside the rows; after any sequence of adds,
// moves, deletes and loads every id must still lead to its own row and no gone id to any.
TEST_F(ModelWithRows, EveryIdLeadsToItsRowAfterMovesAndDeletes)
{
    add({"a", "b", "c", "d", "e", "f", "g"});
    const int32_t gone = model.record(1).Id;
    // Every row's id must lead back to its position, and the deleted id must lead to -1.
    auto expectIndexTrue = [&] {
        for (int r = 0; r < model.count(); ++r)
            EXPECT_EQ(model.rowOfId(model.record(r).Id), r) << "row " << r;
        EXPECT_EQ(model.rowOfId(gone), -1);
    };
    // f and g move to the front (f g a b c d e), then f moves to the end (g a b c d e f). Deleting
    // b and c then leaves g a d e f.
    model.moveRowsBefore({5, 6}, 0);
    model.moveRowsBefore({0}, -1);
    model.setChecked(model.rowOfId(gone), true);
    model.setChecked(3, true);
    model.DeleteChecked();
    EXPECT_EQ(captions(model), (std::vector<std::string>{"g", "a", "d", "e", "f"}));
    expectIndexTrue();
    add({"h", "i"});
    // Positions need not be given in ascending order; only the row count and the id index are
    // checked after this move.
    model.moveRowsBefore({model.count() - 1, 1}, 3);
    expectIndexTrue();
    EXPECT_EQ(captions(model).size(), 7u);
}

// A file name, a host's reason and a link come from outside: their tooltips show them as the
// characters they are, never as markup that hides text or loads a local file.
TEST(PictureListModelToolTips, TextFromOutsideShowsAsItIs)
{
    // Each hostile text is used at once as part of a file name, as a state reason and as a link.
    for (const QString &hostile : tovrel::test::hostileTexts()) {
        PictureListModel model;
        const std::string text = hostile.toStdString();
        const int32_t id = model.AddPicture("/pictures/" + text);
        model.setStateReason(id, text);
        model.setCell(id, PictureListModel::SubItemLink, text);
        for (const auto &[column, expected] :
             {std::pair{int(PictureListModel::ColFileName), QStringLiteral("/pictures/") + hostile},
              std::pair{int(PictureListModel::ColState), hostile},
              std::pair{int(PictureListModel::ColLink), hostile}}) {
            const auto shown =
                tovrel::test::shownText(model.data(model.index(0, column), Qt::ToolTipRole).toString());
            EXPECT_EQ(shown.text, expected) << column;
            // Beyond matching the text, the tooltip must not load any resource while it is shown.
            EXPECT_TRUE(shown.loaded.isEmpty())
                << column << " loaded " << shown.loaded.join(u' ').toStdString();
        }
    }
}
