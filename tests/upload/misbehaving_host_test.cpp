// A plug-in that misbehaves cannot crash the program, hang it or make a row lie: wild
// progress calls, an enormous link, and an UploadPicture that does not come back.

#include "FakeRows.h"
#include "TestHost.h"
#include "upload/HostLibrary.h"
#include "upload/PictureUploadJob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>

using namespace tovrel;

namespace
{

// FakeRows with a 64-bit sum, so that steps near the 32-bit limits are no overflow of the
// test's own.
class WideRows : public FakeRows
{
public:
    void addProgress(int32_t id, int32_t step) override
    {
        edit(id, [&](FakeRow &r) {
            r.progress = int32_t(std::clamp<int64_t>(int64_t(r.progress) + step, 0, r.maximum));
        });
    }
};

class MisbehavingHost : public ::testing::Test
{
protected:
    void SetUp() override { options.host = HostLibrary::load(control.path()); }

    std::unique_ptr<PictureUploadJob> makeJob()
    {
        return std::make_unique<PictureUploadJob>(
            rows, [this] { return options; },
            [](const std::string &fileName, const UploadOptions &) {
                return Prepared(PreparedPicture{fileName, std::vector<uint8_t>(10, 7)});
            });
    }
    void runOnce()
    {
        auto job = makeJob();
        ASSERT_TRUE(job->start());
        job->wait();
    }

    TestHost control;
    WideRows rows;
    UploadOptions options; // read on the upload thread only while no test thread writes it
};

TEST_F(MisbehavingHost, WildProgressCallsLeaveTheBarsInRange)
{
    const int32_t other = rows.add("/p/other.png", false);
    const int32_t sent = rows.add("/p/sent.png");
    testhost::Behaviour b;
    b.progress = {
        {true, true, 0, INT32_MAX}, {false, true, 0, INT32_MAX},      {false, true, 0, INT32_MAX},
        {true, true, 0, INT32_MIN}, {false, true, 0, INT32_MIN},      {false, true, 0, 5},
        {true, false, -1, 10},      {false, false, INT32_MAX, 10},    {false, false, INT32_MIN, 10},
        {true, false, other, 0},    {false, false, other, INT32_MAX},
    };
    control.configure(b);
    runOnce();

    const FakeRow row = rows.row(sent);
    EXPECT_EQ(row.maximum, INT32_MAX); // the negative maximum was ignored
    EXPECT_GE(row.progress, 0);
    EXPECT_LE(row.progress, row.maximum);
    EXPECT_EQ(row.state, "Done");
    EXPECT_EQ(rows.row(other).maximum, 0);
    EXPECT_EQ(rows.row(other).progress, 0);
}

TEST_F(MisbehavingHost, AnEnormousLinkIsKeptAsOneLineAndAFailureNeverShowsALink)
{
    const std::string huge =
        "https://host.test/" + std::string(2 << 20, 'a') + "\r\n" + std::string(1000, 'b');
    struct Case {
        int32_t outcome;
        std::string link;
        std::string state, linkCell;
    } cases[] = {
        {0, huge, "Done", "https://host.test/" + std::string(2 << 20, 'a') + std::string(1000, 'b')},
        {-1, "https://host.test/looks-like-a-link", "Failed", "old"},
        {INT32_MIN, huge, "Failed", "old"},
    };
    for (const Case &c : cases) {
        control.reset();
        testhost::Behaviour b;
        b.outcome = c.outcome;
        b.link = c.link;
        control.configure(b);
        const int32_t id = rows.add("/p/a.png");
        rows.edit(id, [](FakeRow &r) { r.link = "old"; });
        runOnce();
        rows.setChecked(id, false);
        const FakeRow row = rows.row(id);
        EXPECT_EQ(row.state, c.state) << c.outcome;
        EXPECT_TRUE(row.link == c.linkCell) << c.outcome << ": link of " << row.link.size() << " bytes";
        if (c.state == "Failed") {
            EXPECT_FALSE(row.reason.empty());
        }
    }
}

// "Done" without a link sent the picture where nobody can find it: the row fails and says so,
// in either edition; a link made only of controls is no link either.
TEST_F(MisbehavingHost, DoneWithoutALinkIsAFailure)
{
    struct Case {
        const char *what;
        int32_t edition;
        bool setLink;
        std::string link;
    } cases[] = {
        {"first edition, link left null", 1, false, {}},
        {"first edition, empty link", 1, true, ""},
        {"first edition, only controls", 1, true, "\r\n\x1b\x07"},
        {"second edition, no link", 2, true, ""},
    };
    for (const Case &c : cases) {
        control.reset();
        testhost::Behaviour b;
        b.edition = c.edition;
        b.setLink = c.setLink;
        b.link = c.link;
        if (c.edition == 2)
            b.replies = {{0, c.link}};
        control.configure(b);
        options.host = HostLibrary::load(control.path());
        const int32_t id = rows.add("/p/a.png");
        runOnce();
        rows.setChecked(id, false);
        const FakeRow row = rows.row(id);
        EXPECT_EQ(row.state, "Failed") << c.what;
        EXPECT_EQ(row.reason, "The host reported the picture sent but gave no link") << c.what;
        EXPECT_EQ(row.link, "") << c.what;
    }
}

// A plug-in stuck in UploadPicture (a dead server without a timeout): a stop request is
// taken at once and the job reports that it is still running, so the program can give up
// waiting and end (the program's own close is tested with the whole program).
TEST_F(MisbehavingHost, AStopRequestDoesNotWaitForAStuckUpload)
{
    testhost::Behaviour b;
    b.delayMs = 1500;
    control.configure(b);
    const int32_t id = rows.add("/p/stuck.png");
    Gate reached;
    rows.onState([&](int32_t row, const std::string &state) {
        if (row == id && state == "Uploading")
            reached.open();
    });
    auto job = makeJob();
    ASSERT_TRUE(job->start());
    reached.waitOpen();
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // inside UploadPicture now

    job->requestStop();
    EXPECT_TRUE(job->isRunning());
    job->wait();
    EXPECT_FALSE(job->isRunning());
}

} // namespace
