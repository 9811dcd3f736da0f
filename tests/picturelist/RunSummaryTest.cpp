/*
 * Checks how RunSummary::of turns a PictureListModel and the ids of one run's rows into sent rows
 * (link, caption, comment), failed rows (file name, reason), an unsent count, the stopped flag,
 * total() and allSent(). fill builds the rows through AddItem and setStateReason and hands back
 * their ids. links reads the links of the sent rows in the order the summary holds them.
 */
#include "picturelist/RunSummary.h"

#include <gtest/gtest.h>

namespace tovrel
{
namespace
{

struct RowSpec {
    std::string file;
    std::string state;
    std::string link;
    std::string reason;
};

// A list whose rows end as given; returns their ids in list order.
std::vector<int32_t> fill(PictureListModel &model, const std::vector<RowSpec> &rows)
{
    std::vector<int32_t> ids;
    for (const RowSpec &row : rows) {
        // Each row's comment is "note " plus its file, so "/p/a.jpg" gives "note /p/a.jpg" and a
        // test can tell the comment was carried into the summary.
        const int32_t id = model.AddItem(row.file, row.state, row.link, "note " + row.file);
        model.setStateReason(id, row.reason);
        ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> links(const RunSummary &summary)
{
    std::vector<std::string> out;
    for (const RunSummary::Row &row : summary.sent)
        out.push_back(row.link);
    return out;
}

TEST(RunSummary, SpeaksOfTheRunsRowsAloneInListOrder)
{
    PictureListModel model;
    // The first row, "/p/old.png", is Done, but its id is never handed to the summary, so it
    // stands for a row from an earlier run.
    const auto ids = fill(model, {{"/p/old.png", "Done", "https://h/old", ""},
                                  {"/p/a.jpg", "Done", "https://h/a", ""},
                                  {"/p/b.png", "Failed", "", "HTTP 413: file too large"},
                                  {"/p/c.gif", "Done", "https://h/c", ""}});
    // Given out of order, as a caller that collected them as they ended would.
    const RunSummary summary = RunSummary::of(model, {ids[3], ids[1], ids[2]}, false);
    // The ids arrive as c, a, b, yet the sent links come out a then c: rows follow the list, not
    // the order they were given in.
    EXPECT_EQ(links(summary), (std::vector<std::string>{"https://h/a", "https://h/c"}));
    // The caption is the file name without its folders: "/p/a.jpg" gives "a.jpg".
    EXPECT_EQ(summary.sent.front().caption, "a.jpg");
    EXPECT_EQ(summary.sent.front().comment, "note /p/a.jpg");
    EXPECT_TRUE(summary.sent.front().reason.empty());
    ASSERT_EQ(summary.failed.size(), 1u);
    EXPECT_EQ(summary.failed[0].caption, "b.png");
    EXPECT_EQ(summary.failed[0].fileName, "/p/b.png");
    EXPECT_EQ(summary.failed[0].reason, "HTTP 413: file too large");
    // Three ids were handed over, so total() is 3; the Done row outside the run is not counted.
    EXPECT_EQ(summary.total(), 3);
    EXPECT_FALSE(summary.allSent());
}

TEST(RunSummary, OutcomesOfWholeRuns)
{
    struct Case {
        const char *name;
        std::vector<RowSpec> rows;
        bool stopped;
        size_t sent, failed;
        int unsent;
        bool allSent;
    };
    // A Ready row with the reason "stopped" counts as unsent, not failed. An empty run reports
    // allSent() true with nothing sent.
    const std::vector<Case> cases = {
        {"all sent", {{"a", "Done", "l1", ""}, {"b", "Done", "l2", ""}}, false, 2, 0, 0, true},
        {"stopped midway", {{"a", "Done", "l1", ""}, {"b", "Ready", "", "stopped"}}, true, 1, 0, 1, false},
        {"stopped before the first", {{"a", "Ready", "", "stopped"}}, true, 0, 0, 1, false},
        {"all failed", {{"a", "Failed", "", "x"}, {"b", "Failed", "", "y"}}, false, 0, 2, 0, false},
        {"empty run", {}, false, 0, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PictureListModel model;
        const RunSummary summary = RunSummary::of(model, fill(model, c.rows), c.stopped);
        EXPECT_EQ(summary.sent.size(), c.sent);
        EXPECT_EQ(summary.failed.size(), c.failed);
        EXPECT_EQ(summary.unsent, c.unsent);
        EXPECT_EQ(summary.stopped, c.stopped);
        EXPECT_EQ(summary.allSent(), c.allSent);
    }
}

TEST(RunSummary, RowsDeletedSinceTheRunAreLeftOut)
{
    PictureListModel model;
    const auto ids = fill(model, {{"/p/a", "Done", "la", ""}, {"/p/b", "Done", "lb", ""}});
    // Deleting row 0 drops "/p/a" from the list while its id stays in ids; of skips the id it can
    // no longer find, so total() is 1.
    model.deleteRows({0});
    const RunSummary summary = RunSummary::of(model, ids, false);
    EXPECT_EQ(links(summary), (std::vector<std::string>{"lb"}));
    EXPECT_EQ(summary.total(), 1);
}

} // namespace
} // namespace tovrel
