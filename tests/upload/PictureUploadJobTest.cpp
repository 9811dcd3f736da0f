// The job's own course, with pictures made up by a stand-in for the imaging steps.

#include "upload/PictureUploadJob.h"
#include "FakeRows.h"
#include "TestHost.h"
#include "upload/HostLibrary.h"
#include "upload/RetryPolicy.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace tovrel;

namespace
{

std::vector<uint8_t> patternBytes(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i % 251);
    return bytes;
}

// "size:N" gives N bytes under the same name, "error:TEXT" throws, any other name is a
// file no reader loads.
Prepared madeUpPicture(const std::string &fileName, const UploadOptions &)
{
    // Keeps only the text after the last slash. With no slash, rfind gives npos and npos + 1 wraps
    // to 0, so the whole name is kept. For example, "/p/size:4" becomes "size:4". The prefix
    // checks below match against this base name, but the returned picture keeps the full path.
    const std::string base = fileName.substr(fileName.rfind('/') + 1);
    // std::stoul reads the count after "size:". "size:25601" gives a picture of 25601 bytes, and
    // "size:0" gives an empty one. A count that is not a number makes stoul throw, just as the
    // "error:" case does.
    if (base.starts_with("size:"))
        return PreparedPicture{fileName, patternBytes(std::stoul(base.substr(5)))};
    // The message is the rest of the base name. "error:Out of memory" throws "Out of memory", and
    // the tests expect that text as the row's reason with no prefix added.
    if (base.starts_with("error:"))
        throw std::runtime_error(base.substr(6));
    // Gives a three-byte picture that carries the text after "note:" as its third member. The note
    // test expects that text to reach both the row's reason and the history record of a picture
    // that was sent.
    if (base.starts_with("note:"))
        return PreparedPicture{fileName, patternBytes(3), base.substr(5)};
    // The failure text names the base name twice. The tests expect it bare in the job's
    // unloaded-pictures report, and prefixed with "Cant Load picture: " in the row's reason.
    return Prepared::failure("PNG: not " + base + "; BMP: not " + base);
}

// The history as the job sees it: every attempt, in the order they ended.
class FakeAttemptLog : public AttemptLog
{
public:
    // The job may call record from a thread other than the test's, so every touch of the vector
    // goes through the mutex.
    void record(const UploadAttempt &attempt) override
    {
        std::lock_guard lock(mutex_);
        attempts_.push_back(attempt);
    }
    // Returns a copy taken under the lock, so a test can read the history while a job may still be
    // adding to it.
    std::vector<UploadAttempt> attempts()
    {
        std::lock_guard lock(mutex_);
        return attempts_;
    }

private:
    std::mutex mutex_;
    std::vector<UploadAttempt> attempts_;
};

using namespace std::chrono_literals;

// RTLD_NOLOAD makes dlopen hand back a handle only for a library that is already mapped, and never
// loads it. dlclose then drops the extra reference that the check took, so asking does not keep
// the library alive.
bool isLoaded(const std::string &path)
{
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

class UploadJobTest : public ::testing::Test
{
protected:
    // Each test begins with the host library from the TestHost's path. Tests that need other
    // behaviour configure the control and load the host again.
    void SetUp() override { setHost(HostLibrary::load(control.path())); }

    // The job reads options on its own thread through the snapshot function in makeJob, so every
    // write to them takes the same mutex.
    void setHost(std::shared_ptr<HostLibrary> host)
    {
        std::lock_guard lock(mutex);
        options.host = std::move(host);
    }
    // The job gets the rows, a function that copies the options under the mutex, a prepare
    // function, and the history. Options are copied on each call, so a host set during a run can
    // serve the later pictures of that same run.
    std::unique_ptr<PictureUploadJob> makeJob()
    {
        return std::make_unique<PictureUploadJob>(
            rows,
            [this] {
                // Returns by value, so the job holds a copy of the options and never a reference
                // into the fixture.
                std::lock_guard lock(mutex);
                return options;
            },
            [this](const std::string &fileName, const UploadOptions &o) {
                // onPrepare is optional. Tests set it to watch, or to act, at the moment each
                // picture is prepared, before madeUpPicture builds it.
                if (onPrepare)
                    onPrepare(fileName);
                return madeUpPicture(fileName, o);
            },
            &log);
    }
    // A job whose pauses before retries are only noted, so the tests do not sleep.
    std::unique_ptr<PictureUploadJob> makeQuickJob()
    {
        auto job = makeJob();
        // The pause before a retry is only recorded under the mutex, because it runs on the job's
        // thread. The retry tests compare these lengths with the pauses they expect.
        job->setPause([this](std::chrono::milliseconds length) {
            std::lock_guard lock(mutex);
            pauses.push_back(length);
        });
        return job;
    }
    void runQuickly()
    {
        auto job = makeQuickJob();
        // ASSERT_TRUE in a void helper returns only from the helper, so a failed start skips the
        // wait here while the test body goes on.
        ASSERT_TRUE(job->start());
        job->wait();
    }
    void useSecondEdition(testhost::Behaviour b)
    {
        // The Behaviour is taken by value, so setting the edition here does not change the
        // caller's copy. Loading the host again is what lets the library answer as the second
        // edition.
        b.edition = 2;
        control.configure(b);
        // The edition is asked for when the library is opened.
        setHost(HostLibrary::load(control.path()));
    }
    // Waits (bounded) until the row shows `state`.
    bool waitForState(int32_t id, const std::string &state)
    {
        // Polls at most 1000 times with 5 ms sleeps, so about five seconds in all. It returns
        // false instead of hanging when the state never shows.
        for (int i = 0; i < 1000 && rows.row(id).state != state; ++i)
            std::this_thread::sleep_for(5ms);
        return rows.row(id).state == state;
    }
    void runOnce()
    {
        auto job = makeJob();
        ASSERT_TRUE(job->start());
        job->wait();
        // After wait the run must be over, so isRunning is checked to be false.
        EXPECT_FALSE(job->isRunning());
    }

    // Steers the host library's behaviour and reports what reached it: uploads, resets, stops, and
    // the most transfers at once.
    TestHost control;
    FakeRows rows;
    std::mutex mutex;
    UploadOptions options;
    std::function<void(const std::string &)> onPrepare; // job thread, after the snapshot
    FakeAttemptLog log;
    // Filled by the pause set in makeQuickJob on the job's thread, so it is read and cleared under
    // the mutex.
    std::vector<std::chrono::milliseconds> pauses;
};

TEST_F(UploadJobTest, SendsTheCheckedRowsInListOrder)
{
    const int32_t a = rows.add("/pictures/size:25601");
    // This unchecked row lies between two checked ones. It must get no states at all, which shows
    // that unchecked rows are skipped, not merely sent late.
    const int32_t skipped = rows.add("/pictures/size:10", false);
    const int32_t b = rows.add("/pictures/size:0");
    runOnce();

    const auto record = control.record();
    ASSERT_EQ(record.uploads.size(), 2u);
    const auto &first = record.uploads[0];
    EXPECT_EQ(first.fileName, "/pictures/size:25601");
    EXPECT_EQ(first.bytes, patternBytes(25601));
    // The 25601-byte picture reaches the host as two parts, and the second part, numbered 1, holds
    // a single byte. The zero-byte picture checked below arrives with no parts at all.
    ASSERT_EQ(first.parts.size(), 2u);
    EXPECT_EQ(first.parts[1].number, 1);
    EXPECT_EQ(first.parts[1].size, 1);
    // The host is reset once before this upload, and its entry fields are checked to show what the
    // job handed over: no link yet, outcome 0, zero in each reserved field, and callbacks present.
    EXPECT_EQ(first.resetsBefore, 1);
    EXPECT_EQ(first.id, a);
    EXPECT_TRUE(first.linkNullOnEntry);
    EXPECT_EQ(first.outcomeOnEntry, 0);
    EXPECT_EQ(first.reserved1, 0);
    EXPECT_EQ(first.reserved6, 0);
    EXPECT_EQ(first.reserved7, 0);
    EXPECT_TRUE(first.callbacksPresent);
    EXPECT_TRUE(record.uploads[1].parts.empty());
    EXPECT_EQ(record.uploads[1].id, b);

    for (int32_t id : {a, b}) {
        const FakeRow row = rows.row(id);
        EXPECT_EQ(row.states, (std::vector<std::string>{"Uploading", "Done"}));
        EXPECT_EQ(row.link, "https://example.test/picture");
        EXPECT_EQ(row.reason, "");
    }
    // Sizes are shown rounded down to whole units: 25601 bytes reads as "25 KB", and 0 bytes reads
    // as "0 B".
    EXPECT_EQ(rows.row(a).fileSize, "25 KB");
    EXPECT_EQ(rows.row(b).fileSize, "0 B");
    EXPECT_TRUE(rows.row(skipped).states.empty());
    // When every checked picture loads, the job makes no unloaded-pictures report.
    EXPECT_TRUE(rows.unloadedReports().empty());
}

TEST_F(UploadJobTest, ProgressReachesRowsById)
{
    const int32_t other = rows.add("/p/size:1", false);
    const int32_t sent = rows.add("/p/size:1");
    // A progress value left over from an earlier run is set here. The expectations show that it is
    // reset before the upload and then replaced by the host's reports.
    rows.edit(sent, [](FakeRow &r) { r.progress = 40; }); // left over from an earlier run
    testhost::Behaviour b;
    // The host's reports are scripted here. The expectations show that a report with id 0 reaches
    // the row being sent, a report naming the unchecked row reaches that row, and reports for 999,
    // which names no row, change nothing that is checked.
    b.progress = {{true, true, 0, 200},     {false, true, 0, 50},  {true, true, 0, -5},
                  {false, false, other, 7}, {true, false, 999, 3}, {false, false, 999, 1}};
    control.configure(b);
    runOnce();

    EXPECT_EQ(rows.row(sent).maximum, 200); // the negative maximum was ignored
    EXPECT_EQ(rows.row(sent).progress, 50); // reset to 0 before the upload
    EXPECT_EQ(rows.row(other).progress, 7);
    // The maximum of the unchecked row stays at 100, because no scripted report set one for it.
    EXPECT_EQ(rows.row(other).maximum, 100);
}

TEST_F(UploadJobTest, OutcomeDecidesDoneOrFailed)
{
    const struct {
        int32_t outcome;
        bool setLink;
        const char *link;
        const char *state, *linkCell, *reason;
    } cases[] = {
        {0, true, "https://x.test/a\r\nb\n", "Done", "https://x.test/ab", ""},
        {0, false, "", "Failed", "old link", "The host reported the picture sent but gave no link"},
        {413, true, "HTTP 413:\nfile too large", "Failed", "old link", "HTTP 413:file too large"},
        {7, false, "", "Failed", "old link", "The host reported a failure (7)"},
    };
    // Each case is a fresh host configuration and a fresh row. Of the four cases, only the one
    // with outcome 0 and a link ends Done.
    for (const auto &c : cases) {
        control.reset();
        testhost::Behaviour b;
        b.outcome = c.outcome;
        b.setLink = c.setLink;
        b.link = c.link;
        control.configure(b);
        const int32_t id = rows.add("/p/size:3");
        // The old link is set before each run, so the failing cases show that a failure leaves the
        // link cell as it was.
        rows.edit(id, [](FakeRow &r) { r.link = "old link"; });
        runOnce();
        // Unchecking the row keeps the next case's run to its own new row.
        rows.setChecked(id, false);
        const FakeRow row = rows.row(id);
        EXPECT_EQ(row.state, c.state) << c.link;
        EXPECT_EQ(row.link, c.linkCell) << c.link;
        EXPECT_EQ(row.reason, c.reason) << c.link;
        EXPECT_EQ(row.fileSize, "3 B");
    }
    // Each failed row adds one status text, so three of the four cases give three texts. The
    // second is the 413 case: the base name, a colon, and the reason with its line break removed.
    const auto status = rows.statusTexts();
    ASSERT_EQ(status.size(), 3u);
    EXPECT_EQ(status[1], "size:3: HTTP 413:file too large");
}

// What the history is given: one attempt per row, as the row ended.
// A picture sent with something to know about it (its metadata kept) says so in its row and
// in the history alike.
TEST_F(UploadJobTest, ASentPicturesNoteReachesTheRowAndTheHistory)
{
    const int32_t id = rows.add("/p/note:Sent with its metadata: EPS files are sent as they are");
    // A picture with a note still ends Done. Only the reason carries the note.
    runOnce();
    EXPECT_EQ(rows.row(id).state, "Done");
    EXPECT_EQ(rows.row(id).reason, "Sent with its metadata: EPS files are sent as they are");
    const std::vector<UploadAttempt> attempts = log.attempts();
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].state, RowState::Done);
    EXPECT_EQ(attempts[0].reason, "Sent with its metadata: EPS files are sent as they are");
}

TEST_F(UploadJobTest, EveryRowEndsAsOneAttemptInTheLog)
{
    options.hostName = "Test host";
    testhost::Behaviour b;
    b.edition = 2;
    b.link = "https://x.test/p";
    b.thumbnail = "https://x.test/t";
    b.deletion = "https://x.test/d";
    control.configure(b);
    // Edition 2 is configured before this load, so the host that the job sees reports thumbnail
    // and deletion addresses.
    setHost(HostLibrary::load(control.path())); // asks for the second edition as it loads
    const int32_t first = rows.add("/p/size:4");
    // This picture fails while it is being prepared, so its attempt is recorded without anything
    // having been sent.
    const int32_t second = rows.add("/p/unreadable");
    // Taken before the run, as a lower bound for the time stamped on the attempt.
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    {
        // The job lives in its own scope, so it is destroyed before the second configuration
        // below.
        auto job = makeJob();
        ASSERT_TRUE(job->start());
        job->wait();
    }
    // The second run uses the same loaded host with fresh behaviour: outcome 413, with the link
    // text reported as the failure.
    b = {};
    b.outcome = 413;
    b.link = "HTTP 413: too large";
    control.configure(b);
    // The rows from the first run are unchecked, so the second run sends only the new six-byte
    // picture.
    rows.setChecked(first, false);
    rows.setChecked(second, false);
    rows.add("/p/size:6");
    {
        auto job = makeJob();
        ASSERT_TRUE(job->start());
        job->wait();
    }

    const std::vector<UploadAttempt> attempts = log.attempts();
    // Two attempts come from the first run and one from the second, in the order the rows ended.
    ASSERT_EQ(attempts.size(), 3u);
    const UploadAttempt &done = attempts[0];
    EXPECT_EQ(done.fileName, "/p/size:4");
    EXPECT_EQ(done.state, RowState::Done);
    EXPECT_EQ(done.bytesSent, 4u);
    EXPECT_EQ(done.host, "Test host");
    EXPECT_EQ(done.link, "https://x.test/p");
    EXPECT_EQ(done.thumbnail, "https://x.test/t");
    EXPECT_EQ(done.deletion, "https://x.test/d");
    EXPECT_EQ(done.reason, "");
    EXPECT_GE(done.time, before);

    EXPECT_EQ(attempts[1].fileName, "/p/unreadable");
    EXPECT_EQ(attempts[1].state, RowState::Failed);
    EXPECT_EQ(attempts[1].bytesSent, 0u) << "nothing was sent";
    EXPECT_EQ(attempts[1].reason.rfind("Cant Load picture: ", 0), 0u) << attempts[1].reason;

    EXPECT_EQ(attempts[2].state, RowState::Failed);
    EXPECT_EQ(attempts[2].bytesSent, 6u);
    EXPECT_EQ(attempts[2].reason, "HTTP 413: too large");
    // A failed attempt records no link, even though the host gave link text. That text became the
    // reason instead.
    EXPECT_EQ(attempts[2].link, "");
}

// The picture is on the server once the host says so: an extra address the program cannot
// use is left out, and the row and the history say so, but the link is kept.
TEST_F(UploadJobTest, AnUnusableExtraAddressIsLeftOutAndTheLinkKept)
{
    const std::string thumbnailNote = "the host's thumbnail address is not a web address and was left out";
    const std::string deletionNote = "the host's deletion address is not a web address and was left out";
    const struct {
        const char *thumbnail, *deletion;
        const char *keptThumbnail, *keptDeletion;
        std::string note;
    } cases[] = {
        {"https://x.test/t", "https://x.test/d", "https://x.test/t", "https://x.test/d", ""},
        {"", "", "", "", ""},
        // An own server's file keeps where it lies as its deletion address.
        {"", "sftp://files.test/var/www/p.jpg", "", "sftp://files.test/var/www/p.jpg", ""},
        {"", "ftps://files.test:2121/p.jpg", "", "ftps://files.test:2121/p.jpg", ""},
        {"/t/p.jpg", "https://x.test/d", "", "https://x.test/d", thumbnailNote},
        {"sftp://files.test/t.jpg", "", "", "", thumbnailNote},
        {"https://x.test/t", "javascript:alert(1)", "https://x.test/t", "", deletionNote},
        {"https://x.test/t", "file:///home/me/p.jpg", "https://x.test/t", "", deletionNote},
        {"https://x.test/t", "https:///no-host", "https://x.test/t", "", deletionNote},
        {"data:image/png;base64,AAAA", "delete me", "", "",
         "the host's thumbnail and deletion addresses are not web addresses and were left out"},
    };
    // Each case loads a second-edition host with one pair of extra addresses and sends one
    // four-byte picture.
    for (const auto &c : cases) {
        control.reset();
        testhost::Behaviour b;
        b.link = "https://x.test/p";
        b.thumbnail = c.thumbnail;
        b.deletion = c.deletion;
        useSecondEdition(b);
        // The history keeps growing across the cases, so each case counts only the attempt it
        // added.
        const size_t attemptsBefore = log.attempts().size();
        const int32_t id = rows.add("/p/size:4");
        runOnce();
        // Unchecking the row stops it from being sent again in the next case's run.
        rows.setChecked(id, false);

        const FakeRow row = rows.row(id);
        EXPECT_EQ(row.state, "Done") << c.thumbnail << " " << c.deletion;
        EXPECT_EQ(row.link, "https://x.test/p");
        EXPECT_EQ(row.reason, c.note) << c.thumbnail << " " << c.deletion;
        const std::vector<UploadAttempt> attempts = log.attempts();
        ASSERT_EQ(attempts.size(), attemptsBefore + 1);
        const UploadAttempt &done = attempts.back();
        EXPECT_EQ(done.state, RowState::Done);
        EXPECT_EQ(done.link, "https://x.test/p");
        EXPECT_EQ(done.thumbnail, c.keptThumbnail);
        EXPECT_EQ(done.deletion, c.keptDeletion);
        EXPECT_EQ(done.reason, c.note);
    }
}

TEST_F(UploadJobTest, RowFailsWithoutAUsableHost)
{
    // An empty path means no host is set at all. The named library is one that lacks SendPart, and
    // the row's reason is expected to say so.
    for (const char *path : {"", "Hosts/testhost_nosend.so"}) {
        setHost(*path ? HostLibrary::load(path) : nullptr);
        const int32_t id = rows.add("/p/size:5");
        runOnce();
        rows.setChecked(id, false);
        const FakeRow row = rows.row(id);
        EXPECT_EQ(row.state, "Failed") << path;
        EXPECT_EQ(row.reason,
                  *path ? "No upload host: Hosts/testhost_nosend.so lacks SendPart" : "No upload host")
            << path;
        EXPECT_EQ(row.link, "");
        // The file size is still shown as "5 B", so the picture is prepared before the missing
        // host fails the row.
        EXPECT_EQ(row.fileSize, "5 B");
    }
    // Neither case reaches the host, so the library records no uploads.
    EXPECT_TRUE(control.record().uploads.empty());
    EXPECT_EQ(rows.statusTexts().back(), "size:5: No upload host: Hosts/testhost_nosend.so lacks SendPart");
}

TEST_F(UploadJobTest, BadPicturesFailTheirRowAndTheRunGoesOn)
{
    const int32_t unreadable = rows.add("/p/unreadable");
    const int32_t broken = rows.add("/p/error:Out of memory");
    const int32_t good = rows.add("/p/size:2");
    runOnce();

    EXPECT_EQ(rows.row(unreadable).states, (std::vector<std::string>{"Uploading", "Failed"}));
    EXPECT_EQ(rows.row(unreadable).reason, "Cant Load picture: PNG: not unreadable; BMP: not unreadable");
    // The one unreadable picture makes one report with one entry. The picture that threw is not
    // part of that report.
    ASSERT_EQ(rows.unloadedReports().size(), 1u);
    ASSERT_EQ(rows.unloadedReports()[0].size(), 1u);
    EXPECT_EQ(rows.unloadedReports()[0][0].fileName, "/p/unreadable");
    EXPECT_EQ(rows.row(broken).states, (std::vector<std::string>{"Uploading", "Failed"}));
    EXPECT_EQ(rows.row(broken).reason, "Out of memory");
    // The picture that threw while being prepared never got a size, so its file-size cell stays
    // empty.
    EXPECT_EQ(rows.row(broken).fileSize, "");
    EXPECT_EQ(rows.row(good).state, "Done");
    EXPECT_EQ(control.record().uploads.size(), 1u);
    // Status texts come in list order, one for each failed row. Each is the base name, a colon and
    // a space, then the row's reason.
    EXPECT_EQ(
        rows.statusTexts(),
        (std::vector<std::string>{"unreadable: Cant Load picture: PNG: not unreadable; BMP: not unreadable",
                                  "error:Out of memory: Out of memory"}));
}

// Fifty unreadable pictures are one report, made when the run has walked its rows: each
// picture in list order with its own reason, and every row Failed with that reason.
TEST_F(UploadJobTest, ARunOverManyUnreadablePicturesReportsThemOnceAtItsEnd)
{
    std::vector<int32_t> unreadable;
    for (int i = 0; i < 50; ++i) {
        unreadable.push_back(rows.add("/p/broken" + std::to_string(i) + ".jpg"));
        // One readable picture is placed after the 26th unreadable one, so the failures are not
        // all next to each other.
        if (i == 25)
            rows.add("/p/size:3");
    }
    // The value 99 stays if the callback never fires, so the check below would fail instead of
    // passing by chance.
    size_t reportsWhenTheLastRowFailed = 99;
    // Captures how many reports exist at the moment the last unreadable row turns Failed. The
    // expectation of zero shows that the report is made only after the run has walked every row.
    rows.onState([&](int32_t id, const std::string &state) {
        if (id == unreadable.back() && state == "Failed")
            reportsWhenTheLastRowFailed = rows.unloadedReports().size();
    });
    runOnce();

    EXPECT_EQ(reportsWhenTheLastRowFailed, 0u);
    const auto reports = rows.unloadedReports();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].size(), 50u);
    for (size_t i = 0; i < 50; ++i) {
        const std::string name = "broken" + std::to_string(i) + ".jpg";
        EXPECT_EQ(reports[0][i].fileName, "/p/" + name);
        EXPECT_EQ(reports[0][i].reason, "PNG: not " + name + "; BMP: not " + name);
        EXPECT_EQ(rows.row(unreadable[i]).state, "Failed");
        // The row's reason is the report's reason with "Cant Load picture: " in front of it.
        EXPECT_EQ(rows.row(unreadable[i]).reason, "Cant Load picture: " + reports[0][i].reason);
    }
    EXPECT_EQ(control.record().uploads.size(), 1u);
}

TEST_F(UploadJobTest, RowsChangedDuringARunAreTakenAsTheyAreWhenReached)
{
    const int32_t first = rows.add("/p/size:1");
    const int32_t deleted = rows.add("/p/size:2");
    const int32_t checkedLater = rows.add("/p/size:3", false);
    const int32_t uncheckedLater = rows.add("/p/size:4");
    int32_t added = -1;
    // Runs on the job's thread when the first row enters Uploading, which is in the middle of the
    // run. The expectations show which changes the run sees: the removed row is not sent, and the
    // newly checked row is sent. The newly unchecked row is not sent, and the row added after the
    // start is not sent either.
    rows.onState([&](int32_t id, const std::string &state) {
        if (id != first || state != "Uploading")
            return;
        rows.remove(deleted);
        rows.setChecked(checkedLater, true);
        rows.setChecked(uncheckedLater, false);
        added = rows.add("/p/size:5");
    });
    runOnce();

    const auto uploads = control.record().uploads;
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].id, first);
    EXPECT_EQ(uploads[1].id, checkedLater);
    EXPECT_TRUE(rows.row(added).states.empty());
    EXPECT_TRUE(rows.row(uncheckedLater).states.empty());
}

TEST_F(UploadJobTest, HostChosenDuringARunServesTheNextPicture)
{
    // The first picture's host is held by nobody but the job once another one is chosen.
    const std::string oldPath = "Hosts/testhost_same_name.so";
    setHost(HostLibrary::load(oldPath));
    const int32_t first = rows.add("/p/size:1");
    const int32_t second = rows.add("/p/size:2");
    testhost::Behaviour b;
    b.link = "from the new host";
    control.configure(b);
    // The prepare step runs after the job has taken its options snapshot, so a host chosen while
    // the first picture is prepared serves only the second picture.
    onPrepare = [&](const std::string &fileName) {
        if (fileName == "/p/size:1")
            setHost(HostLibrary::load(control.path()));
    };
    bool oldLoadedAtDone = false;
    rows.onState([&](int32_t id, const std::string &state) {
        // Records whether the old library is still mapped when the first row is Done. The job's
        // own reference must keep it loaded until then.
        if (id == first && state == "Done")
            oldLoadedAtDone = isLoaded(oldPath);
    });
    runOnce();

    EXPECT_TRUE(oldLoadedAtDone);
    EXPECT_FALSE(isLoaded(oldPath)); // let go with the run
    // The first picture used the old library's default link, and the second used the newly chosen
    // host.
    EXPECT_EQ(rows.row(first).link, "https://example.test/picture");
    EXPECT_EQ(rows.row(second).link, "from the new host");
}

TEST_F(UploadJobTest, StartDoesNothingWhileARunIsInProgress)
{
    const int32_t first = rows.add("/p/size:1");
    rows.add("/p/size:2");
    // The callback blocks the job's thread on release until the test opens it, which holds the run
    // in the first picture's Uploading state.
    Gate reached, release;
    rows.onState([&](int32_t id, const std::string &state) {
        if (id == first && state == "Uploading") {
            reached.open();
            release.waitOpen();
        }
    });
    int finished = 0;
    auto job = makeJob();
    job->setFinishedHandler([&] { ++finished; });
    ASSERT_TRUE(job->start());
    reached.waitOpen();
    EXPECT_TRUE(job->isRunning());
    // A second start while the run is in progress returns false and starts nothing.
    EXPECT_FALSE(job->start());
    release.open();
    job->wait();
    EXPECT_EQ(control.record().uploads.size(), 2u);
    // The finished handler ran once, for the single run.
    EXPECT_EQ(finished, 1);

    // A later start is a new run over the rows as they are then.
    rows.onState({});
    // The new run sends the still-checked second row and the new third row, so the upload count
    // goes from 2 to 4.
    rows.setChecked(first, false);
    rows.add("/p/size:3");
    ASSERT_TRUE(job->start());
    job->wait();
    EXPECT_EQ(control.record().uploads.size(), 4u);
    EXPECT_EQ(finished, 2);
}

TEST_F(UploadJobTest, StopEndsTheRunAfterTheCurrentPicture)
{
    const int32_t first = rows.add("/p/size:1");
    const int32_t second = rows.add("/p/size:2");
    Gate reached, release;
    rows.onState([&](int32_t id, const std::string &state) {
        if (id == first && state == "Uploading") {
            reached.open();
            release.waitOpen();
        }
    });
    auto job = makeJob();
    ASSERT_TRUE(job->start());
    reached.waitOpen();
    // The stop is asked for while the first picture is held in Uploading, and then the hold is
    // released.
    job->requestStop();
    release.open();
    job.reset(); // waits for the run

    EXPECT_EQ(rows.row(first).state, "Done");
    // The run ended after the current picture, so the second row was never touched.
    EXPECT_TRUE(rows.row(second).states.empty());
}

TEST_F(UploadJobTest, ClosingDuringAnUploadWaitsForIt)
{
    testhost::Behaviour b;
    // The 20 ms delay keeps the host busy when the job is destroyed.
    b.delayMs = 20;
    control.configure(b);
    const int32_t first = rows.add("/p/size:1");
    const int32_t second = rows.add("/p/size:2");
    Gate reached;
    rows.onState([&](int32_t id, const std::string &state) {
        if (id == first && state == "Uploading")
            reached.open();
    });
    auto job = makeJob();
    ASSERT_TRUE(job->start());
    reached.waitOpen();
    job.reset(); // asks for a stop and waits while the host is still busy

    EXPECT_EQ(rows.row(first).state, "Done");
    // The second row may be untouched or already ended, but it must not be left in Uploading.
    EXPECT_NE(rows.row(second).state, "Uploading");
}

TEST_F(UploadJobTest, NoCheckedRowsChangeNothing)
{
    const int32_t id = rows.add("/p/size:1", false);
    runOnce();
    EXPECT_TRUE(rows.row(id).states.empty());
    EXPECT_EQ(rows.row(id).fileSize, "");
    // With nothing to send, the host is never even reset.
    EXPECT_EQ(control.record().resets, 0);
}

TEST(RetryPolicy, PausesGrowAndHonourTheHostUpToTheCap)
{
    const struct {
        int retry;
        int32_t retryAfter;
        std::chrono::milliseconds pause;
    } cases[] = {
        {1, 0, 1s}, {2, 0, 2s}, {3, 0, 4s},   {4, 0, 8s},   {7, 0, 60s}, {1000, 0, 60s},
        {1, 5, 5s}, {3, 5, 5s}, {1, 60, 60s}, {1, 61, 60s}, {1, -4, 1s}, {0, 0, 1s},
    };
    // Without a hint from the host, the pause doubles from 1 s for each retry: 1, 2, 4 and 8 s. At
    // retry 7 the doubling would pass 60 s, so the pause is capped at 60 s. A positive retry-after
    // replaces the doubling, so retry 3 with 5 s waits 5 s, and 61 s is capped to 60 s. A negative
    // retry-after is ignored, and retry 0 pauses 1 s.
    for (const auto &c : cases)
        EXPECT_EQ(RetryPause(c.retry, c.retryAfter), c.pause) << c.retry << " " << c.retryAfter;
    // The retry text counts the retry being made out of the retries the settings allow.
    EXPECT_EQ(RetryingText(1, 2), "Retrying (1 of 2)");
}

// A failure is tried again only when the host calls it transient (only a second-edition
// host can) and tries are left; the pause the host asks for is the one waited.
TEST_F(UploadJobTest, TransientFailuresAreRetriedUpToTheSettingsCount)
{
    using Reply = testhost::ScriptedReply;
    // The expectations show what each reply holds: the outcome, the text reported, whether the
    // failure is transient, and a retry-after in seconds. For example, 7 gives a 7 s pause, and
    // 3600 gives a pause capped at 60 s.
    const Reply unavailable{TOVREL_UPLOAD_FAILED, "HTTP 503: busy", true, 0};
    const Reply done{TOVREL_UPLOAD_DONE, "https://x.test/ok", false, 0};
    const struct {
        const char *what;
        int edition;
        int retries;
        std::vector<Reply> replies;
        std::vector<std::string> states;
        std::vector<std::chrono::milliseconds> pauses;
        const char *reason;
    } cases[] = {
        {"503 then 200",
         2,
         2,
         {unavailable, done},
         {"Uploading", "Retrying (1 of 2)", "Uploading", "Done"},
         {1s},
         ""},
        {"400 is final",
         2,
         2,
         {{TOVREL_UPLOAD_FAILED, "HTTP 400: bad", false, 0}},
         {"Uploading", "Failed"},
         {},
         "HTTP 400: bad"},
        {"tries run out",
         2,
         2,
         {unavailable, unavailable, unavailable, done},
         {"Uploading", "Retrying (1 of 2)", "Uploading", "Retrying (2 of 2)", "Uploading", "Failed"},
         {1s, 2s},
         "HTTP 503: busy"},
        {"no retries set", 2, 0, {unavailable, done}, {"Uploading", "Failed"}, {}, "HTTP 503: busy"},
        {"retry after",
         2,
         1,
         {{TOVREL_UPLOAD_FAILED, "HTTP 429", true, 7}, done},
         {"Uploading", "Retrying (1 of 1)", "Uploading", "Done"},
         {7s},
         ""},
        {"retry after capped",
         2,
         1,
         {{TOVREL_UPLOAD_FAILED, "HTTP 429", true, 3600}, done},
         {"Uploading", "Retrying (1 of 1)", "Uploading", "Done"},
         {60s},
         ""},
        {"first edition failures are final", 1, 2, {}, {"Uploading", "Failed"}, {}, "HTTP 503: busy"},
    };
    for (const auto &c : cases) {
        control.reset();
        testhost::Behaviour b;
        b.replies = c.replies;
        // The first-edition case scripts no replies. Its host reports outcome 503 with the failure
        // text, and the job does not retry it even with two retries set.
        if (c.edition == 1) {
            b.outcome = 503;
            b.link = "HTTP 503: busy";
            control.configure(b);
            setHost(HostLibrary::load(control.path()));
        } else {
            useSecondEdition(b);
        }
        {
            // The job reads the retries through the snapshot function, so they are set under the
            // mutex, and the pauses from the earlier case are cleared.
            std::lock_guard lock(mutex);
            options.retries = c.retries;
            pauses.clear();
        }
        const size_t attemptsBefore = log.attempts().size();
        std::string reasonWhileRetrying;
        const int32_t id = rows.add("/p/size:4");
        // Captures the reason shown while the row reads "Retrying", which is the text of the first
        // failed reply.
        rows.onState([&](int32_t row, const std::string &state) {
            if (row == id && state.starts_with("Retrying"))
                reasonWhileRetrying = rows.row(id).reason;
        });
        runQuickly();
        rows.setChecked(id, false);

        const FakeRow row = rows.row(id);
        EXPECT_EQ(row.states, c.states) << c.what;
        EXPECT_EQ(row.reason, c.reason) << c.what;
        EXPECT_EQ(pauses, c.pauses) << c.what;
        if (!c.pauses.empty())
            EXPECT_EQ(reasonWhileRetrying, c.replies[0].text) << c.what;
        // One upload and one history record per try.
        const size_t tries = c.pauses.size() + 1;
        // In "tries run out", three failures and two pauses give three uploads. The fourth
        // scripted reply is never used.
        EXPECT_EQ(control.record().uploads.size(), tries) << c.what;
        const auto attempts = log.attempts();
        ASSERT_EQ(attempts.size() - attemptsBefore, tries) << c.what;
        // The last attempt in the history matches how the row ended.
        EXPECT_EQ(attempts.back().state, row.state == "Done" ? RowState::Done : RowState::Failed) << c.what;
        EXPECT_EQ(attempts.back().reason, c.reason) << c.what;
    }
}

TEST_F(UploadJobTest, EveryAttemptIsRecordedWithWhatTheHostReported)
{
    testhost::Behaviour b;
    // After this one transient failure, the host answers with its configured link, so the single
    // retry ends Done.
    b.replies = {{TOVREL_UPLOAD_FAILED, "HTTP 502", true, 0}};
    b.link = "https://x.test/p";
    b.thumbnail = "https://x.test/t";
    b.deletion = "https://x.test/d";
    useSecondEdition(b);
    {
        std::lock_guard lock(mutex);
        options.retries = 1;
        options.hostName = "Pictures";
    }
    rows.add("/p/size:1234");
    // Seconds since the epoch, as a lower bound for each attempt's time.
    const int64_t before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    runQuickly();

    const auto attempts = log.attempts();
    ASSERT_EQ(attempts.size(), 2u);
    for (const UploadAttempt &a : attempts) {
        EXPECT_EQ(a.fileName, "/p/size:1234");
        EXPECT_EQ(a.bytesSent, 1234u);
        EXPECT_EQ(a.host, "Pictures");
        EXPECT_GE(a.time, before);
    }
    EXPECT_EQ(attempts[0].state, RowState::Failed);
    EXPECT_EQ(attempts[0].reason, "HTTP 502");
    // Like the row, the failed attempt keeps no link.
    EXPECT_EQ(attempts[0].link, "");
    EXPECT_EQ(attempts[1].state, RowState::Done);
    EXPECT_EQ(attempts[1].link, "https://x.test/p");
    EXPECT_EQ(attempts[1].thumbnail, "https://x.test/t");
    EXPECT_EQ(attempts[1].deletion, "https://x.test/d");
    EXPECT_EQ(attempts[1].reason, "");
}

// A stop ends a stalled transfer of a host that can be stopped at once, and a pause before
// a retry at once; the row goes back to "Ready", the rows after it are not touched, even
// the ones already prepared.
TEST_F(UploadJobTest, StopEndsAStalledTransferOrAPauseAtOnce)
{
    const struct {
        const char *what;
        bool waitForStop;
        const char *stateWhenStopped;
    } cases[] = {
        {"stalled transfer", true, "Uploading"},
        {"pause before a retry", false, "Retrying (1 of 2)"},
    };
    for (const auto &c : cases) {
        control.reset();
        testhost::Behaviour b;
        // With waitForStop set, the host blocks mid-transfer until a stop reaches it. Without it,
        // the first try fails transiently and the job waits the capped pause before retrying.
        b.waitForStop = c.waitForStop;
        b.outcome = 1;
        b.transient = true;
        b.retryAfterSeconds = 3600; // capped at a minute: far longer than the test waits
        b.link = "HTTP 503";
        useSecondEdition(b);
        {
            std::lock_guard lock(mutex);
            options.retries = 2;
        }
        const int32_t first = rows.add("/p/size:1");
        const int32_t second = rows.add("/p/size:2");
        const int32_t third = rows.add("/p/size:3");
        auto job = makeJob(); // the real pause
        ASSERT_TRUE(job->start());
        // Waits until the first row shows the state in which the stop must land: the transfer, or
        // the pause.
        ASSERT_TRUE(waitForState(first, c.stateWhenStopped)) << c.what;

        const auto stopped = std::chrono::steady_clock::now();
        job->requestStop();
        job->wait();
        // Stopping must take under a second, although the pause would have been 60 s.
        EXPECT_LT(std::chrono::steady_clock::now() - stopped, 1s) << c.what;

        // The interrupted row goes back to Ready with the reason "stopped", instead of ending Done
        // or Failed.
        EXPECT_EQ(rows.row(first).state, "Ready") << c.what;
        EXPECT_EQ(rows.row(first).reason, "stopped") << c.what;
        EXPECT_TRUE(rows.row(second).states.empty()) << c.what;
        EXPECT_TRUE(rows.row(third).states.empty()) << c.what;
        // The host sees a stop only when the stop lands during its transfer.
        EXPECT_EQ(control.record().stopsSeen, c.waitForStop ? 1 : 0) << c.what;
        EXPECT_EQ(control.record().uploads.size(), 1u) << c.what;
        // A stalled transfer is recorded as Ready. In the pause case, the try that failed before
        // the pause is the last attempt recorded.
        EXPECT_EQ(log.attempts().back().state, c.waitForStop ? RowState::Ready : RowState::Failed) << c.what;
        // Unchecking all three rows keeps the next case's run to the rows it adds.
        for (int32_t id : {first, second, third})
            rows.setChecked(id, false);
    }
}

// A first-edition host cannot be stopped midway: its picture is finished and kept.
TEST_F(UploadJobTest, StopLetsAFirstEditionHostFinishItsPicture)
{
    testhost::Behaviour b;
    b.delayMs = 200;
    control.configure(b);
    const int32_t first = rows.add("/p/size:1");
    const int32_t second = rows.add("/p/size:2");
    auto job = makeJob();
    ASSERT_TRUE(job->start());
    // Polls for about a second at most, until the upload has reached the host, so the stop arrives
    // while the 200 ms transfer is under way.
    for (int i = 0; i < 1000 && control.record().uploads.empty(); ++i)
        std::this_thread::sleep_for(1ms);
    job->requestStop();
    job->wait();

    // The stopped run still finishes and keeps the picture that was being sent, and then goes no
    // further.
    EXPECT_EQ(rows.row(first).state, "Done");
    EXPECT_EQ(rows.row(first).link, "https://example.test/picture");
    EXPECT_TRUE(rows.row(second).states.empty());
    EXPECT_EQ(control.record().uploads.size(), 1u);
}

// Several transfers at once only to a host that says it can take them, never more than the
// settings allow; each row's progress stays its own.
TEST_F(UploadJobTest, ParallelTransfersOnlyToAConcurrentHost)
{
    const struct {
        bool concurrent;
        int parallel;
        // These are the lower and upper bounds on the most transfers the host saw at once. A host
        // that is not concurrent gets one at a time, whatever the settings allow.
        int mostAtOnceMin, mostAtOnceMax;
    } cases[] = {
        {true, 3, 2, 3},
        {true, 1, 1, 1},
        {false, 4, 1, 1},
    };
    for (const auto &c : cases) {
        control.reset();
        testhost::Behaviour b;
        b.concurrent = c.concurrent;
        b.delayMs = 40;
        b.progress = {{true, true, 0, 10}, {false, true, 0, 10}};
        // The host is reloaded as the second edition for each case, with its concurrency flag and
        // a 40 ms delay per transfer.
        useSecondEdition(b);
        {
            std::lock_guard lock(mutex);
            options.parallelUploads = c.parallel;
        }
        std::vector<int32_t> ids;
        for (int i = 0; i < 8; ++i)
            ids.push_back(rows.add("/p/size:" + std::to_string(i + 1)));
        runOnce();

        const auto record = control.record();
        EXPECT_GE(record.mostAtOnce, c.mostAtOnceMin) << c.concurrent << c.parallel;
        EXPECT_LE(record.mostAtOnce, c.mostAtOnceMax) << c.concurrent << c.parallel;
        ASSERT_EQ(record.uploads.size(), ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            const FakeRow row = rows.row(ids[i]);
            EXPECT_EQ(row.states, (std::vector<std::string>{"Uploading", "Done"}));
            // Each row ends with its own scripted progress of 10 out of 10, even when transfers
            // overlap.
            EXPECT_EQ(row.progress, 10);
            EXPECT_EQ(row.maximum, 10);
            EXPECT_EQ(row.fileSize, std::to_string(i + 1) + " B");
            // One at a time, they go in list order.
            if (c.mostAtOnceMax == 1)
                EXPECT_EQ(record.uploads[i].id, ids[i]);
            // Unchecking each row keeps the next case's eight rows separate from these.
            rows.setChecked(ids[i], false);
        }
    }
}

// While a picture is sent the next ones are prepared, but no more than the number of
// transfers plus one are waiting, and a prepared row is not touched before its turn.
TEST_F(UploadJobTest, PicturesArePreparedAheadWithinABound)
{
    testhost::Behaviour b;
    b.delayMs = 20;
    control.configure(b);
    std::map<std::string, int32_t> idOf;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "/p/size:" + std::to_string(100 + i);
        idOf[name] = rows.add(name);
    }
    // Atomics are used because onPrepare and the state callback may run on different threads.
    std::atomic<int> prepared = 0, ended = 0, mostAhead = 0;
    std::atomic<bool> touchedEarly = false;
    rows.onState([&](int32_t, const std::string &state) {
        if (state == "Done")
            ++ended;
    });
    onPrepare = [&](const std::string &fileName) {
        // A row being prepared must have no states yet, because it is not touched before its turn.
        if (!rows.row(idOf[fileName]).states.empty())
            touchedEarly = true;
        // One being sent, the rest prepared or being prepared.
        const int ahead = ++prepared - ended;
        int most = mostAhead;
        // A compare-exchange loop keeps the largest ahead count seen. A failed exchange reloads
        // most, and the loop ends once ahead is no longer larger than it.
        while (ahead > most && !mostAhead.compare_exchange_weak(most, ahead)) {
        }
    };
    runOnce();

    EXPECT_EQ(prepared, 10);
    EXPECT_EQ(ended, 10);
    EXPECT_FALSE(touchedEarly);
    EXPECT_GE(mostAhead, 2); // the next picture was prepared during a transfer
    EXPECT_LE(mostAhead, 3); // the one sent and two waiting
}

// "Retry failed" names its rows: they are sent in the order given, checked or not.
TEST_F(UploadJobTest, StartRowsSendsTheGivenRowsCheckedOrNot)
{
    const int32_t a = rows.add("/p/size:1", false);
    rows.add("/p/size:2");
    const int32_t c = rows.add("/p/size:3", false);
    auto job = makeJob();
    // The rows are sent in the order given, c then a, even though both are unchecked. Id 999 names
    // no row and produces no upload, and the checked row in between is not sent.
    ASSERT_TRUE(job->startRows({c, a, 999}));
    job->wait();
    const auto uploads = control.record().uploads;
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].id, c);
    EXPECT_EQ(uploads[1].id, a);
    EXPECT_EQ(rows.row(a).state, "Done");
}

} // namespace
