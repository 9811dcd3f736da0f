// The job driving the real picture list model through PictureListRows, with the model on
// the test's (user-interface) thread.

#include "app/PictureListRows.h"
#include "picturelist/PictureListModel.h"
#include "platform/PlainText.h"
#include "upload/FakeRows.h"
#include "upload/PictureUploadJob.h"
#include "upload/TestHost.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

using namespace tovrel;
using Model = PictureListModel;

namespace
{

// Stands in for the real picture preparation. A name ending in ".missing" fails with a fixed
// reason. Any other name yields 1536 bytes of value 1, which the first test expects to be shown as
// "1.5 KB" (1536 / 1024 = 1.5).
Prepared madeUpPicture(const std::string &fileName, const UploadOptions &)
{
    if (fileName.ends_with(".missing"))
        return Prepared::failure("file: no such file");
    return PreparedPicture{fileName, std::vector<uint8_t>(1536, 1)};
}

class PictureListRowsTest : public ::testing::Test
{
protected:
    // Makes one QCoreApplication for the whole suite, and only when none exists yet. argc and argv
    // are static because QCoreApplication needs them to stay valid for as long as it lives.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "upload_rows_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = new QCoreApplication(argc, argv);
    }

    // Each test loads the host library from its own TestHost's path, so every job made later sees
    // a freshly loaded host in options.
    void SetUp() override { options.host = HostLibrary::load(control.path()); }

    std::unique_ptr<PictureUploadJob> makeJob()
    {
        // The job reads options through the lambda and runs onPrepare first when one is set. The
        // test of edits made during a run uses that hook to hold the upload thread inside the
        // first row.
        return std::make_unique<PictureUploadJob>(
            rows,
            [this] {
                if (onPrepare)
                    onPrepare();
                return options;
            },
            madeUpPicture);
    }
    // Lets the queued updates reach the model until the job has ended and they are all in.
    void finish(PictureUploadJob &job)
    {
        // Pumps events in 5 ms slices for at most 10 seconds while the job runs. wait() then joins
        // the job, and one last processEvents delivers the updates queued just before it ended.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (job.isRunning() && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        job.wait();
        QCoreApplication::processEvents();
    }
    // Adds a row, then checks it at the row that the id returned by AddPicture is found at.
    int32_t addChecked(const std::string &fileName)
    {
        const int32_t id = model.AddPicture(fileName);
        model.setChecked(model.rowOfId(id), true);
        return id;
    }

    static inline QCoreApplication *app = nullptr;
    TestHost control;
    Model model;
    // rows is declared after model, so it is built from a model that is already constructed and
    // destroyed before that model is.
    PictureListRows rows{model};
    UploadOptions options; // read on the upload thread only while no test code writes it
    std::function<void()> onPrepare;
};

TEST_F(PictureListRowsTest, RowsShowSizeProgressStateAndLink)
{
    const int32_t sent = addChecked("/p/a.png");
    const int32_t failed = addChecked("/p/b.missing");
    const int32_t unchecked = model.AddPicture("/p/c.png");
    testhost::Behaviour b;
    b.link = "https://x.test/a";
    // Two progress reports. The assertions below expect the sent row to keep 10 as its maximum and
    // 4 as its progress, so the second report does not reset the maximum.
    b.progress = {{true, true, 0, 10}, {false, true, 0, 4}};
    control.configure(b);
    QSignalSpy boxes(&rows, &PictureListRows::unloadedPicturesReported);
    QSignalSpy status(&rows, &PictureListRows::statusRequested);

    auto job = makeJob();
    ASSERT_TRUE(job->start());
    finish(*job);

    EXPECT_EQ(model.cell(sent, Model::SubItemFileSize), "1.5 KB");
    EXPECT_EQ(model.state(sent), "Done");
    EXPECT_EQ(model.link(sent), "https://x.test/a");
    EXPECT_EQ(model.FindById(sent)->MaxValue, 10);
    EXPECT_EQ(model.FindById(sent)->Progress, 4);
    EXPECT_EQ(model.state(failed), "Failed");
    EXPECT_EQ(model.data(model.index(model.rowOfId(failed), Model::ColState), Qt::ToolTipRole).toString(),
              tovrel::plainToolTip(QStringLiteral("Cant Load picture: file: no such file")));
    // The unchecked row is expected untouched. The failed row is reported exactly once, both in
    // the unloaded-picture list and as a status text that starts with the file's name without its
    // folder.
    EXPECT_EQ(model.state(unchecked), "Ready");
    ASSERT_EQ(boxes.count(), 1);
    const auto listed = boxes[0][0].value<std::vector<UnloadedPicture>>();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].fileName, "/p/b.missing");
    EXPECT_EQ(listed[0].reason, "file: no such file");
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status[0][0].toString(), QStringLiteral("b.missing: Cant Load picture: file: no such file"));
}

TEST_F(PictureListRowsTest, RowsEditedOnTheModelDuringARun)
{
    const int32_t first = addChecked("/p/1.png");
    const int32_t deleted = addChecked("/p/2.png");
    const int32_t checkedLater = model.AddPicture("/p/3.png");
    // reached tells the test that the upload thread is inside onPrepare, and release keeps that
    // thread there until the model edits are done.
    Gate reached, release;
    bool once = false; // touched by the upload thread only
    onPrepare = [&] {
        // std::exchange makes only the first call block; the rows after it pass straight through.
        if (!std::exchange(once, true)) {
            reached.open();
            release.waitOpen();
        }
    };
    auto job = makeJob();
    ASSERT_TRUE(job->start());
    reached.waitOpen();
    // On the model's thread while the job is inside the first row.
    model.setChecked(model.rowOfId(first), false);
    // The first row was just unchecked and the third is not checked yet, so only the second row is
    // deleted here.
    model.DeleteChecked();
    model.setChecked(model.rowOfId(checkedLater), true);
    const int32_t added = addChecked("/p/4.png");
    release.open();
    finish(*job);

    EXPECT_EQ(model.FindById(deleted), nullptr);
    EXPECT_EQ(model.state(first), "Done");
    EXPECT_EQ(model.state(checkedLater), "Done");
    // The row added during the run is expected to stay Ready, while the row checked during the run
    // is sent. That gives two uploads: the first row and the row checked later.
    EXPECT_EQ(model.state(added), "Ready");
    EXPECT_EQ(control.record().uploads.size(), 2u);
}

TEST_F(PictureListRowsTest, ClosingDuringARunNeitherHangsNorLeavesARowUploading)
{
    testhost::Behaviour b;
    // A 30 ms delay per upload lets the loop below catch the first row in "Uploading" before the
    // job is destroyed.
    b.delayMs = 30;
    control.configure(b);
    const int32_t first = addChecked("/p/1.png");
    const int32_t second = addChecked("/p/2.png");
    auto job = makeJob();
    ASSERT_TRUE(job->start());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (model.state(first) != "Uploading" && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    job.reset(); // the window closing: the upload thread never waits for this thread
    QCoreApplication::processEvents();

    // The row being sent when the job went away is expected to end Done, and the second row is
    // never left showing "Uploading".
    EXPECT_EQ(model.state(first), "Done");
    EXPECT_NE(model.state(second), "Uploading");
}

} // namespace
