// The program composed whole: start order, and the commands wired across subsystems
// ("Upload checked" through the test plug-in, "Copy checked links", the title).
#include "support/FakeNotificationServer.h"
#include "support/PrivateBus.h"
#include "support/ShownText.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/DesktopPresence.h"
#include "app/TovrelProgram.h"
#include "capture/CaptureOptions.h"
#include "gui/CantLoadPictureBox.h"
#include "gui/DesktopNotifier.h"
#include "gui/HistoryWindow.h"
#include "gui/TMain.h"
#include "gui/TPictureView.h"
#include "gui/TSettingsForm.h"
#include "gui/TrayIcon.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryTableModel.h"
#include "picturelist/PictureListModel.h"
#include "picturelist/RunSummary.h"
#include "platform/BuildConfig.h"
#include "settings/SettingsDB.h"
#include "upload/FileSize.h"
#include "upload/PictureUploadJob.h"
#include "upload/TestHost.h"

namespace
{

using namespace tovrel;

// Each test gets a temporary folder that serves as both the config and the shared folder. It holds
// the settings file, a picture and copies of the default assets, and the TestHost's behaviour is
// configured per test.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The default watermark and border beside the executable, as the program folder has them.
        const QString source = QStringLiteral(TOVREL_SOURCE_DIR "/assets/");
        QDir(dir.path()).mkpath(QStringLiteral("watermarks"));
        QDir(dir.path()).mkpath(QStringLiteral("borders"));
        QFile::copy(source + QStringLiteral("watermarks/kestrin.png"), path("watermarks/kestrin.png"));
        QFile::copy(source + QStringLiteral("borders/black1white15.bmp"), path("borders/black1white15.bmp"));
        // The base settings name the test host, set PictureModify=1 and use LinkFormat=None; tests
        // needing other values overwrite this file before building a program.
        writeSettings("[Settings]\r\nHostName=\\Test host\\\r\nPictureModify=1\r\nLinkFormat=None\r\n");

        // A solid 40x30 picture saved as PNG gives the tests a real file to load and send.
        QImage picture(40, 30, QImage::Format_RGB888);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(path("photo.png")));
    }

    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Replaces the whole settings file. It has to run before a TovrelProgram is built, as every
    // test here does, for the program to read the new text.
    void writeSettings(const char *text)
    {
        QFile file(path("setings.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Each test's own history: test processes run side by side, and must not share one.
    std::string history() const { return path("history.sqlite").toStdString(); }
    // Both folders point at the temporary folder, so the settings file that writeSettings wrote is
    // the one the program reads.
    SettingsPaths paths() const
    {
        SettingsPaths p;
        p.configDir = p.sharedDir = dir.path().toStdString();
        return p;
    }

    // A history file of the test's own, so tests running side by side never share one.
    std::string ownHistory() const { return path("history.sqlite").toStdString(); }

    // Polls in 5 ms event slices with a 10-second bound, so a stuck upload shows up as failed
    // assertions rather than a hung test.
    static void waitForUpload(TovrelProgram &program)
    {
        QElapsedTimer timer;
        timer.start();
        while (program.Upload().isRunning() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The rows' updates arrive as queued calls after the thread has finished.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    // The test plug-in's control. configure sets how the next uploads behave, record reports what
    // it received, and reset clears that record between passes.
    TestHost host;
};

// The history opens beside the start: what opening it came to (here a broken file put aside)
// is told once the event loop runs, and a picture sent meanwhile is recorded in the new one.
TEST_F(ProgramTest, TheHistorysOpeningIsToldAndLosesNothing)
{
    {
        // A file that is not a database, placed where the history belongs, makes opening the
        // history take its broken-file path.
        QFile broken(path("history.sqlite"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a database\n");
    }
    testhost::Behaviour behaviour;
    behaviour.link = "https://pictures.test/p/1";
    host.configure(behaviour);

    TovrelProgram program(paths(), ownHistory());
    QStringList warnings;
    // The hook is installed after construction, yet the test expects it to receive the warning,
    // because the warning is only told once the event loop runs.
    program.Main().ShowWarning = [&warnings](const QString &text) { warnings << text; };
    PictureListModel &pictures = *program.Main().FPictureView->pictures();
    program.Main().AddPictureFiles({path("photo.png")});
    pictures.setChecked(0, true);
    program.Main().UploadChecked();
    waitForUpload(program);
    QElapsedTimer timer;
    timer.start();
    while (warnings.isEmpty() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    // Exactly one warning is expected, mentioning the copy that was kept aside. The upload made
    // meanwhile is expected to be the single entry in the new history.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("It was kept as"))) << warnings[0].toStdString();
    const std::vector<HistoryEntry> entries = program.History().entries({}, 0, 10);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].attempt.link, "https://pictures.test/p/1");
}

TEST_F(ProgramTest, UploadCheckedSendsThroughTheStoredHostAndFillsTheRow)
{
    testhost::Behaviour behaviour;
    behaviour.link = "https://pictures.test/p/1";
    host.configure(behaviour);

    TovrelProgram program(paths(), history());
    PictureListModel &pictures = *program.Main().FPictureView->pictures();
    // Two rows of the same file with only the first checked: exactly one upload is expected,
    // carrying the file's full path.
    program.Main().AddPictureFiles({path("photo.png"), path("photo.png")});
    pictures.setChecked(0, true);

    program.Main().UploadChecked();
    waitForUpload(program);

    EXPECT_EQ(pictures.subItem(0, PictureListModel::SubItemState), "Done");
    EXPECT_EQ(pictures.subItem(0, PictureListModel::SubItemLink), "https://pictures.test/p/1");
    EXPECT_FALSE(pictures.subItem(0, PictureListModel::SubItemFileSize).empty());
    // The unchecked row is left as it was.
    EXPECT_EQ(pictures.subItem(1, PictureListModel::SubItemState), "Ready");

    const testhost::Record record = host.record();
    ASSERT_EQ(record.uploads.size(), 1u);
    EXPECT_EQ(record.uploads[0].fileName, path("photo.png").toStdString());
}

TEST_F(ProgramTest, UploadCheckedAsksFirstWhenTheSettingsSaySo)
{
    // Runs two passes, without and with ConfirmUpload=1. Each pass rewrites the settings, clears
    // the host's record and builds a fresh program, so counts start from zero.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirming" : "not confirming");
        writeSettings(confirm ? "[Settings]\r\nHostName=\\Test host\\\r\nConfirmUpload=1\r\n"
                              : "[Settings]\r\nHostName=\\Test host\\\r\n");
        host.reset();
        TovrelProgram program(paths(), history());
        PictureListModel &pictures = *program.Main().FPictureView->pictures();
        program.Main().AddPictureFiles({path("photo.png"), path("photo.png"), path("photo.png")});
        pictures.setChecked(0, true);
        // Rows 0 and 2 of three are checked, so each run that goes ahead sends two pictures.
        pictures.setChecked(2, true);
        QStringList questions;
        bool answer = false;
        // Records each question and returns answer, which is false for the first UploadChecked and
        // true for the second.
        program.Main().AskToUpload = [&](const QString &question) {
            questions << question;
            return answer;
        };

        program.Main().UploadChecked(); // "No" when asked
        waitForUpload(program);
        // Without confirming, both runs send, giving 2 and then 4 uploads. With confirming, the
        // refused run sends nothing and the accepted run sends 2.
        EXPECT_EQ(host.record().uploads.size(), confirm ? 0u : 2u);
        answer = true;
        program.Main().UploadChecked();
        waitForUpload(program);
        EXPECT_EQ(host.record().uploads.size(), confirm ? 2u : 4u);

        // The size in the question covers both checked files together: twice photo.png's size on
        // disk, formatted by FormatFileSize. When confirming, both runs are asked the same text.
        const QString size = QString::fromStdString(FormatFileSize(2 * QFileInfo(path("photo.png")).size()));
        const QString question = QStringLiteral("Upload 2 pictures (%1) to Test host?").arg(size);
        const QStringList asked = confirm ? QStringList{question, question} : QStringList{};
        EXPECT_EQ(questions, asked);
    }
}

// Each upload lands in the history, which "History..." shows; its files go back to the list.
TEST_F(ProgramTest, UploadsAreRecordedAndTheHistoryWindowShowsThem)
{
    testhost::Behaviour behaviour;
    behaviour.link = "https://pictures.test/p/7";
    host.configure(behaviour);

    TovrelProgram program(paths(), history());
    PictureListModel &pictures = *program.Main().FPictureView->pictures();
    program.Main().AddPictureFiles({path("photo.png")});
    pictures.setChecked(0, true);
    program.Main().UploadChecked();
    waitForUpload(program);

    const std::vector<HistoryEntry> entries = program.History().entries({}, 0, 10);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].attempt.fileName, path("photo.png").toStdString());
    EXPECT_EQ(entries[0].attempt.link, "https://pictures.test/p/7");
    EXPECT_EQ(entries[0].attempt.host, "Test host");

    // Opening the history through the main window makes the program's history window visible with
    // the one row. AddToList on the selected row then appends that row's file as a second list
    // row.
    program.Main().History();
    HistoryWindow &window = program.historyWindow();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(window.model()->rowCount(), 1);
    EXPECT_EQ(window.model()->data(window.model()->index(0, HistoryTableModel::Link)).toString(),
              QStringLiteral("https://pictures.test/p/7"));
    window.Table->selectRow(0);
    window.AddToList();
    EXPECT_EQ(pictures.count(), 2);
    EXPECT_EQ(pictures.record(1).FileName, path("photo.png").toStdString());
    window.close();
}

// Fifty unreadable pictures make one "Cant Load picture" box when the run ends, listing
// them with the reason of each; every row is Failed with its reason, and the picture that
// loads is still sent.
TEST_F(ProgramTest, ARunOverManyUnreadablePicturesShowsOneBox)
{
    TovrelProgram program(paths(), history());
    PictureListModel &pictures = *program.Main().FPictureView->pictures();
    QStringList files;
    // Fifty files holding plain text. photo.png is inserted at index 20, so rows 0 to 19 are
    // broken0 to broken19, row 20 is the photo, and rows 21 to 50 are broken20 to broken49; the
    // loop below maps i back to its row the same way.
    for (int i = 0; i < 50; ++i) {
        files << path("broken%1.jpg").arg(i);
        QFile file(files.back());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    files.insert(20, path("photo.png"));
    program.Main().AddPictureFiles(files);
    pictures.CheckAll();

    program.Main().UploadChecked();
    waitForUpload(program);

    // All fifty failures are expected to be collected into a single box, shown once the run ends.
    const auto boxes = program.Main().findChildren<CantLoadPictureBox *>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_EQ(boxes[0]->windowTitle(), QStringLiteral("Cant Load picture"));
    const QString listed = boxes[0]->informativeText();
    // The short text names the first ten failures (broken0 to broken9) and then 50 - 10 = 40 more.
    // That is why broken10, the eleventh, must not appear.
    EXPECT_TRUE(
        listed.startsWith(QStringLiteral("These 50 pictures could not be loaded:\nbroken0.jpg: PNG: ")))
        << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("\nbroken9.jpg: PNG: ")));
    EXPECT_FALSE(listed.contains(QStringLiteral("broken10.jpg")));
    EXPECT_TRUE(listed.endsWith(QStringLiteral("... and 40 more (Show Details lists them all)")));
    for (int i = 0; i < 50; ++i) {
        const int row = i < 20 ? i : i + 1;
        // The details list each failure as its full path, a newline and then the reason indented
        // by four spaces.
        EXPECT_TRUE(boxes[0]->detailedText().contains(path("broken%1.jpg\n    PNG: ").arg(i))) << i;
        EXPECT_EQ(pictures.subItem(row, PictureListModel::SubItemState), "Failed") << i;
        EXPECT_TRUE(
            tovrel::test::shownText(
                pictures.data(pictures.index(row, PictureListModel::ColState), Qt::ToolTipRole).toString())
                .text.startsWith(QStringLiteral("Cant Load picture: PNG: ")))
            << i;
    }
    // The one readable picture among the failures is still sent, so exactly one upload reaches the
    // host.
    EXPECT_EQ(pictures.subItem(20, PictureListModel::SubItemState), "Done");
    EXPECT_EQ(host.record().uploads.size(), 1u);
}

TEST_F(ProgramTest, CopyCheckedLinksUsesTheStoredLinkFormat)
{
    TovrelProgram program(paths(), history());
    PictureListModel &pictures = *program.Main().FPictureView->pictures();
    program.Main().AddPictureFiles({path("photo.png"), path("photo.png")});
    // Links are put straight into the rows without any upload, and only row 1 is checked. With
    // LinkFormat=None the copied text is that link alone followed by CR LF.
    pictures.setCell(pictures.rowIds()[0], PictureListModel::SubItemLink, "https://a.test/1");
    pictures.setCell(pictures.rowIds()[1], PictureListModel::SubItemLink, "https://a.test/2");
    pictures.setChecked(1, true);

    // Presetting the clipboard means a copy that did nothing would show up as "before".
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    program.Main().CopyCheckedLinks();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://a.test/2\r\n"));
}

// A comment typed in the memo over several lines is copied with CR LF like the template's own
// lines: the text never mixes LF and CR LF.
TEST_F(ProgramTest, CopiedLinksUseCrLfThroughoutTypedCommentsIncluded)
{
    writeSettings("[Settings]\r\nHostName=\\Test host\\\r\nLinkFormat=Forum\r\n");
    TovrelProgram program(paths(), history());
    PictureListModel &pictures = *program.Main().FPictureView->pictures();
    program.Main().AddPictureFiles({path("photo.png")});
    QCoreApplication::processEvents(); // the added row becomes current
    pictures.setCell(pictures.rowIds()[0], PictureListModel::SubItemLink, "https://a.test/1");
    pictures.setChecked(0, true);
    QPlainTextEdit *memo = program.Main().CommentMemo;
    QTest::keyClicks(memo, QStringLiteral("first line"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("second line"));

    program.Main().CopyCheckedLinks();
    const QString copied = QGuiApplication::clipboard()->text();
    // The Forum format wraps the link in [IMG] tags, and each typed memo line follows as its own
    // CR LF line.
    EXPECT_EQ(copied, QStringLiteral("[IMG]https://a.test/1[/IMG]\r\nfirst line\r\nsecond line\r\n"));
    // Equal counts mean every LF is part of a CR LF pair.
    EXPECT_EQ(copied.count(u'\n'), copied.count(QStringLiteral("\r\n")));
}

TEST_F(ProgramTest, LoadingAListPutsTheSettingsTitleInTheCaption)
{
    TovrelProgram program(paths(), history());
    program.Main().AddPictureFiles({path("photo.png")});
    // Saving the one-row list and loading it back makes the caption the fixed title, then " - ",
    // then the list's path.
    program.Main().FPictureView->pictures()->SaveToFile(path("list.pli").toStdString());

    program.Main().LoadPictureListFiles({path("list.pli")});
    EXPECT_EQ(program.Main().windowTitle(), QStringLiteral("Kestrin Tovrel DEMO - ") + path("list.pli"));
}

// The stored settings are in effect from the start, before the dialog is made (it is made
// when first opened, and then shows them); the host's plug-in is loaded once the window has
// painted (an upload before that loads it itself).
TEST_F(ProgramTest, TheDialogEditsTheSettingsTheUploadReads)
{
    writeSettings("[Settings]\r\nHostName=\\Test host\\\r\nJPEGQuality=57\r\n");
    TovrelProgram program(paths(), history());
    // The dialog is not built yet, but the stored quality of 57 is already in the upload options,
    // and no host library is loaded yet.
    EXPECT_EQ(program.Main().findChild<TSettingsForm *>(), nullptr);
    EXPECT_EQ(program.SettingsModel().uploadOptions().quality, 57);
    EXPECT_EQ(program.SettingsModel().hostLibrary(), nullptr);
    program.Main().show();
    // Showing the window is expected to load the host's plug-in within 5 seconds without any
    // upload.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.SettingsModel().hostLibrary() != nullptr; }, 5000));
    EXPECT_EQ(program.SettingsModel().uploadOptions().hostName, "Test host");
    auto *quality = program.SettingsForm().findChild<QSlider *>(QStringLiteral("QualityTrackBar"));
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->value(), 57);
    // Moving the slider is expected to change the model's upload options at once, with no accept
    // step.
    quality->setValue(42);
    EXPECT_EQ(program.SettingsModel().uploadOptions().quality, 42);
}

TEST_F(ProgramTest, ClosingDuringAnEndlessUploadDoesNotWaitForTheHost)
{
    testhost::Behaviour behaviour;
    // A 3-second delay keeps the picture with the host. The loop below waits until the record
    // shows resets, which the test takes as the picture having reached the host.
    behaviour.delayMs = 3000;
    host.configure(behaviour);

    TovrelProgram program(paths(), history());
    program.Main().AddPictureFiles({path("photo.png")});
    program.Main().FPictureView->pictures()->setChecked(0, true);
    program.Main().UploadChecked();
    // Wait until the picture is with the host: a stop is only looked at between pictures.
    QElapsedTimer timer;
    timer.start();
    while (host.record().resets == 0 && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    timer.restart();
    // With 0.2 as its limit, stopUpload is expected to give up and return false in well under 2
    // seconds, even though the host holds the picture for 3. With 10.0 it is expected to return
    // true once the upload ends.
    EXPECT_FALSE(program.stopUpload(0.2));
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(program.stopUpload(10.0));
}

// A host that can be stopped holds neither "Stop upload" nor the closing window.
TEST_F(ProgramTest, StopUploadEndsAStalledTransferAndClosingDoesNotWait)
{
    testhost::Behaviour behaviour;
    // Edition 2 with waitForStop makes the host hold a transfer until it is told to stop. Each of
    // the two passes builds a fresh program with two checked rows.
    behaviour.edition = 2;
    behaviour.waitForStop = true;
    host.configure(behaviour);
    for (bool closing : {false, true}) {
        TovrelProgram program(paths(), history());
        PictureListModel &rows = *program.Main().FPictureView->pictures();
        program.Main().AddPictureFiles({path("photo.png"), path("photo.png")});
        rows.CheckAll();
        QAction *stop = program.Main().findChild<QAction *>(QStringLiteral("StopUploadItem"));
        EXPECT_FALSE(stop->isEnabled());
        program.Main().UploadChecked();
        EXPECT_TRUE(stop->isEnabled());
        // Uploads left in the record by the earlier pass are counted first, so the loop waits for
        // this pass's own transfer to reach the host.
        const size_t before = host.record().uploads.size();
        QElapsedTimer timer;
        timer.start();
        while (host.record().uploads.size() == before && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

        // When closing, stopUpload must return true within 5 seconds. Otherwise the Stop command
        // must end the run, disable itself and put both rows back to Ready, with the second row's
        // size still empty.
        if (closing) {
            EXPECT_TRUE(program.stopUpload(5.0));
        } else {
            stop->trigger();
            waitForUpload(program);
            EXPECT_FALSE(program.Upload().isRunning());
            EXPECT_FALSE(stop->isEnabled());
            EXPECT_EQ(rows.subItem(0, PictureListModel::SubItemState), "Ready");
            EXPECT_EQ(rows.subItem(1, PictureListModel::SubItemState), "Ready");
            EXPECT_EQ(rows.subItem(1, PictureListModel::SubItemFileSize), "");
        }
    }
    // One stop is expected per pass, two in all.
    EXPECT_EQ(host.record().stopsSeen, 2);
}

// "Retry failed" sends again the rows that failed, checked or not, and only them.
TEST_F(ProgramTest, RetryFailedSendsTheFailedRowsAgain)
{
    testhost::Behaviour failing;
    // Outcome 5 with the link text "HTTP 500" makes every upload fail, so checked rows 0 and 2 end
    // Failed.
    failing.outcome = 5;
    failing.link = "HTTP 500";
    host.configure(failing);
    TovrelProgram program(paths(), history());
    PictureListModel &rows = *program.Main().FPictureView->pictures();
    program.Main().AddPictureFiles({path("photo.png"), path("photo.png"), path("photo.png")});
    rows.setChecked(0, true);
    rows.setChecked(2, true);
    program.Main().UploadChecked();
    waitForUpload(program);
    ASSERT_EQ(rows.subItem(0, PictureListModel::SubItemState), "Failed");
    QAction *retry = program.Main().findChild<QAction *>(QStringLiteral("RetryFailedItem"));
    EXPECT_TRUE(retry->isEnabled());

    // An empty configuration restores uploads that succeed. After UncheckAll, Retry still sends
    // rows 0 and 2, giving 2 failed plus 2 retried = 4 uploads, and leaves row 1 Ready.
    host.configure({});
    rows.UncheckAll();
    retry->trigger();
    waitForUpload(program);
    EXPECT_EQ(rows.subItem(0, PictureListModel::SubItemState), "Done");
    EXPECT_EQ(rows.subItem(1, PictureListModel::SubItemState), "Ready");
    EXPECT_EQ(rows.subItem(2, PictureListModel::SubItemState), "Done");
    EXPECT_EQ(host.record().uploads.size(), 4u);
    // Once no row is Failed, the Retry command is disabled again.
    EXPECT_FALSE(retry->isEnabled());
}

TEST_F(ProgramTest, FilesGivenAtStartOpenInTheirOrderAndDescriptionsAreOffered)
{
    QTemporaryDir store;
    // The uploader-description store is pointed at a temporary folder, so an imported description
    // lands where the test can look for it.
    qputenv("TOVREL_CUSTOMUPLOADER_DIR", QFile::encodeName(store.path()));
    qputenv("TOVREL_CUSTOMUPLOADER_NO_KEYRING", "1");
    {
        PictureListModel list;
        list.AddPicture("/pictures/listed.jpg");
        list.SaveToFile(path("l.pli").toStdString());
        QFile description(path("host.sxcu"));
        ASSERT_TRUE(description.open(QIODevice::WriteOnly));
        description.write(R"({"Version":"15.0.0","Name":"Pictures","RequestURL":"https://pictures.test/api",)"
                          R"("Body":"MultipartFormData","FileFormName":"file","URL":"{json:url}"})");
    }
    TovrelProgram program(paths(), history());
    QStringList warnings, questions;
    program.Main().ShowWarning = [&warnings](const QString &text) { warnings << text; };
    program.ConfirmDescriptionImport = [&questions](const QString &question) {
        questions << question;
        return true;
    };

    using Kind = OpenedFile::Kind;
    // Opened in the given order: the picture, the list's one picture, then the last picture give
    // three rows. The missing list gives one warning naming it. The description is asked about
    // once, stored under its own name and reported in the status bar.
    program.openFiles({{Kind::Picture, path("photo.png")},
                       {Kind::PictureList, path("l.pli")},
                       {Kind::PictureList, path("missing.pli")},
                       {Kind::UploaderDescription, path("host.sxcu")},
                       {Kind::Picture, QStringLiteral("/pictures/last.jpg")}});

    const PictureListModel &rows = *program.Main().FPictureView->pictures();
    ASSERT_EQ(rows.count(), 3);
    EXPECT_EQ(rows.caption(0), "photo.png");
    EXPECT_EQ(rows.caption(1), "listed.jpg");
    EXPECT_EQ(rows.caption(2), "last.jpg");
    // The caption ends with the list that loaded, not with the missing one that came after it.
    EXPECT_TRUE(program.Main().windowTitle().endsWith(path("l.pli")));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(path("missing.pli")));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("https://pictures.test")));
    EXPECT_TRUE(QFile::exists(QDir(store.path()).filePath(QStringLiteral("Pictures.sxcu"))));
    EXPECT_TRUE(program.Main().Info->currentMessage().contains(QStringLiteral("Pictures")));
    qunsetenv("TOVREL_CUSTOMUPLOADER_DIR");
}

// What a run does when it ends: the desktop told through a notification server of the test's
// own on a private bus, the links copied as the settings say, the tray kept up to date.
class RunEndTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Without a private dbus-daemon the run-end tests are skipped. Otherwise a "server"
        // connection on that bus answers as the notification server.
        if (bus.address().isEmpty())
            GTEST_SKIP() << "dbus-daemon could not be started";
        server = bus.connect(QStringLiteral("server"));
        ASSERT_TRUE(test::serveNotifications(server, notifications));
    }
    std::unique_ptr<TovrelProgram> start()
    {
        // A history of its own: parallel test processes never share one database.
        auto program = std::make_unique<TovrelProgram>(paths(), path("history.sqlite").toStdString());
        // The program's notifier uses its own connection on the same private bus, so its
        // notifications reach the fake server rather than the desktop.
        program->Desktop().setNotifier(
            std::make_unique<DesktopNotifier>(bus.connect(QStringLiteral("program"))));
        return program;
    }
    std::vector<int32_t> addPictures(TovrelProgram &program, int count)
    {
        PictureListModel &pictures = *program.Main().FPictureView->pictures();
        const int before = pictures.count();
        // Adds the photo once per call and returns only the ids of the new rows, those after the
        // count taken before.
        for (int i = 0; i < count; ++i)
            program.Main().AddPictureFiles({path("photo.png")});
        const std::vector<int32_t> ids = pictures.rowIds();
        return {ids.begin() + before, ids.end()};
    }
    void waitForNotifications(qsizetype count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return notifications.calls.size() >= count; }, 5000));
    }

    // The id the server gave the program's last notification, once the program has it.
    static uint shownId(TovrelProgram &program)
    {
        // Waits up to 5 seconds for the server's reply to reach the notifier. Until then lastId is
        // 0, which no action can be sent to.
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.Desktop().Notifier().lastId() != 0; }, 5000));
        return program.Desktop().Notifier().lastId();
    }

    PrivateBus bus;
    QDBusConnection server{QString()};
    test::FakeNotificationServer notifications;
};

TEST_F(RunEndTest, AOneStepRunCopiesItsOwnLinksInListOrderAndSaysSo)
{
    writeSettings("[Settings]\r\nHostName=\\Test host\\\r\nPictureModify=1\r\nLinkFormat=Forum\r\n");
    testhost::Behaviour behaviour;
    behaviour.link = "https://pictures.test/p";
    host.configure(behaviour);
    auto program = start();
    PictureListModel &pictures = *program->Main().FPictureView->pictures();
    // An earlier row, sent and checked, is no part of the run.
    const int32_t earlier = addPictures(*program, 1).front();
    pictures.setCell(earlier, PictureListModel::SubItemState, "Done");
    pictures.setCell(earlier, PictureListModel::SubItemLink, "https://pictures.test/old");
    pictures.setChecked(0, true);
    const std::vector<int32_t> ids = addPictures(*program, 2);
    std::vector<RunSummary> ended;
    program->RunEnded = [&](const RunSummary &run) { ended.push_back(run); };

    ASSERT_TRUE(program->startOneStepRun(ids));
    waitForUpload(*program);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].sent.size(), 2u);
    EXPECT_TRUE(ended[0].allSent());
    // The stored link format, the run's rows alone, in list order.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "[IMG]https://pictures.test/p[/IMG]\r\n\r\n[IMG]https://pictures.test/p[/IMG]\r\n\r\n");
    waitForNotifications(1);
    EXPECT_EQ(notifications.calls.value(0).summary, QStringLiteral("2 pictures uploaded, links copied"));
    EXPECT_EQ(notifications.calls.value(0).body, QStringLiteral("https://pictures.test/p"));

    // "Copy again" puts the same links back after something else was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    // Sending the "Copy again" action for the notification the server gave is expected to put the
    // run's links back in place of "something else".
    test::invokeAction(server, shownId(*program), DesktopNotifier::CopyAgainAction);
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QGuiApplication::clipboard()->text().startsWith(u"[IMG]"); }, 5000));
}

TEST_F(RunEndTest, UploadCheckedCopiesOnlyWhenTheSettingSaysSo)
{
    host.configure({});
    // Two passes, with CopyLinksAfterCheckedRun at 0 and then 1. The clipboard must change only
    // when the value is 1, while both passes notify, giving two calls in all.
    for (const char *copy : {"0", "1"}) {
        SCOPED_TRACE(copy);
        writeSettings(
            (std::string("[Settings]\r\nHostName=\\Test host\\\r\nPictureModify=1\r\nLinkFormat=None\r\n"
                         "CopyLinksAfterCheckedRun=") +
             copy + "\r\n")
                .c_str());
        auto program = start();
        addPictures(*program, 1);
        program->Main().FPictureView->pictures()->setChecked(0, true);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        program->Main().UploadChecked();
        waitForUpload(*program);
        EXPECT_EQ(QGuiApplication::clipboard()->text() != QStringLiteral("before"), copy == std::string("1"));
    }
    waitForNotifications(2);
    // The first pass did not copy, so its summary has no "links copied" part.
    EXPECT_EQ(notifications.calls.value(0).summary, QStringLiteral("1 picture uploaded"));
}

TEST_F(RunEndTest, AFailedRunNamesTheFileAndShowBringsUpItsRow)
{
    testhost::Behaviour failing;
    failing.outcome = 5;
    failing.link = "HTTP 413: file too large";
    host.configure(failing);
    auto program = start();
    const std::vector<int32_t> ids = addPictures(*program, 2);
    PictureListModel &pictures = *program->Main().FPictureView->pictures();
    // Making the second row current first is what lets the Show action's move to the failed row be
    // seen.
    pictures.setCurrentId(ids[1]);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ASSERT_TRUE(program->startOneStepRun({ids[0]}));
    waitForUpload(*program);
    waitForNotifications(1);
    EXPECT_EQ(notifications.calls.value(0).summary, QStringLiteral("1 picture failed"));
    // The host's link text becomes the failure reason, and the body gives it after the file's
    // name. A failed run must leave the clipboard alone.
    EXPECT_EQ(notifications.calls.value(0).body, QStringLiteral("photo.png: HTTP 413: file too large"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // The window is hidden first, so the Show action has to bring it back as well as select the
    // row.
    program->Main().hide();
    test::invokeAction(server, shownId(*program), DesktopNotifier::ShowAction);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.currentId() == ids[0]; }, 5000));
    EXPECT_TRUE(program->Main().isVisible());
}

TEST_F(RunEndTest, AStoppedRunSaysSoAndNotifyingCanBeTurnedOff)
{
    testhost::Behaviour behaviour;
    behaviour.edition = 2;
    behaviour.waitForStop = true;
    host.configure(behaviour);
    auto program = start();
    const std::vector<int32_t> ids = addPictures(*program, 2);
    const size_t before = host.record().uploads.size();
    ASSERT_TRUE(program->startOneStepRun(ids));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.record().uploads.size() > before; }, 5000));
    program->Main().findChild<QAction *>(QStringLiteral("StopUploadItem"))->trigger();
    waitForUpload(*program);
    waitForNotifications(1);
    // Stopping while the first picture is held gives a summary that says the run stopped, with 0
    // uploaded.
    EXPECT_EQ(notifications.calls.value(0).summary, QStringLiteral("Upload stopped: 0 pictures uploaded"));

    // With run-end notifications turned off, a run that finishes normally must add no call;
    // waiting 100 ms gives a late call time to arrive.
    program->SettingsModel().editRecord([](SettingsRecord &r) { r.notifyWhenRunEnds = false; });
    host.configure({});
    ASSERT_TRUE(program->startOneStepRun(ids));
    waitForUpload(*program);
    QTest::qWait(100);
    EXPECT_EQ(notifications.calls.size(), 1);
}

// With a tray, closing the window hides it (said once) and Quit ends the program; the tray
// counts a run's progress and offers its links.
TEST_F(RunEndTest, TheTrayKeepsTheProgramAndOffersTheLastLinks)
{
    testhost::Behaviour behaviour;
    behaviour.link = "https://pictures.test/t";
    host.configure(behaviour);
    auto program = start();
    TMain &window = program->Main();
    QSignalSpy closed(&window, &TMain::closed);
    window.show();
    // Tray availability is forced on, so the tray can be shown whatever the test machine's desktop
    // offers.
    program->Desktop().Tray().setAvailable([] { return true; });
    program->Desktop().applyTraySetting();
    ASSERT_TRUE(program->Desktop().Tray().isShown());
    window.close();
    EXPECT_FALSE(window.isVisible());
    // Closing with the tray shown only hides the window, and the closed signal is not emitted.
    EXPECT_EQ(closed.size(), 0);

    const std::vector<int32_t> ids = addPictures(*program, 2);
    ASSERT_TRUE(program->startOneStepRun(ids));
    // Right after the start the tray counts the run's two rows as 0 sent, and after the run it
    // shows the plain window title again.
    EXPECT_EQ(program->Desktop().Tray().toolTip(), QStringLiteral("0 of 2 sent"));
    waitForUpload(*program);
    EXPECT_EQ(program->Desktop().Tray().toolTip(), QStringLiteral(TOVREL_WINDOW_TITLE));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto *link = program->Desktop().Tray().menu()->findChild<QAction *>(QStringLiteral("TrayLinkItem1"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("https://pictures.test/t"));
    // The first link entry in the tray menu holds the last run's link. Triggering it copies that
    // link followed by CR LF.
    link->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://pictures.test/t\r\n"));
    // The window's own screenshot and paste commands are offered there too.
    for (const char *name : {"TrayTakeScreenshotItem", "TrayPasteItem"})
        EXPECT_NE(program->Desktop().Tray().menu()->findChild<QAction *>(QString::fromLatin1(name)), nullptr)
            << name;

    // Quit from the tray is what finally emits closed, exactly once.
    program->Desktop().Tray().menu()->findChild<QAction *>(QStringLiteral("TrayQuitItem"))->trigger();
    EXPECT_EQ(closed.size(), 1);

    // Turned off: closing closes, as without a tray.
    auto second = start();
    // With showInTray off, even an available tray leaves closing as a real close that emits
    // closed.
    second->SettingsModel().editRecord([](SettingsRecord &r) { r.showInTray = false; });
    second->Desktop().Tray().setAvailable([] { return true; });
    second->Desktop().applyTraySetting();
    QSignalSpy secondClosed(&second->Main(), &TMain::closed);
    second->Main().show();
    second->Main().close();
    EXPECT_EQ(secondClosed.size(), 1);
    // Sets the application-wide quit-on-last-window-closed flag back to true, so later tests in
    // this process start with it on.
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

} // namespace

namespace
{

// A request to send at once: its rows go after the run going now, checked or not, other
// rows' check marks stay, and the request is told whether all its pictures were sent.
TEST_F(ProgramTest, UploadAtOnceWaitsForTheRunGoingAndTouchesNoCheckMark)
{
    // Two passes: uploads that succeed, then uploads that fail. A 100 ms delay keeps the checked
    // run going while the request arrives.
    for (const int32_t outcome : {0, 1}) {
        SCOPED_TRACE(outcome == 0 ? "sent" : "failing");
        testhost::Behaviour behaviour;
        behaviour.outcome = outcome;
        behaviour.delayMs = 100;
        host.configure(behaviour);
        TovrelProgram program(paths(), ownHistory());
        PictureListModel &pictures = *program.Main().FPictureView->pictures();
        program.Main().AddPictureFiles({path("photo.png"), path("photo.png")});
        pictures.setChecked(0, true);
        program.Main().UploadChecked();
        ASSERT_TRUE(program.Upload().isRunning());

        std::optional<bool> told;
        // The request's row is added at once as a third row, and it is sent after the checked run.
        // The callback must report whether everything was sent, matching the pass's outcome.
        program.handleRequest({{OpenedFile::Kind::Picture, path("photo.png")}}, {false, false, true},
                              [&told](bool allSent) { told = allSent; });
        ASSERT_EQ(pictures.count(), 3);
        QElapsedTimer timer;
        timer.start();
        while (!told && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_TRUE(told.has_value());
        EXPECT_EQ(*told, outcome == 0);
        EXPECT_EQ(pictures.subItem(2, PictureListModel::SubItemState), outcome == 0 ? "Done" : "Failed");
        // The unchecked row is left Ready and unchecked, so only the checked row and the request's
        // row are uploaded, two in all.
        EXPECT_EQ(pictures.subItem(1, PictureListModel::SubItemState), "Ready");
        EXPECT_FALSE(pictures.checked(1));
        EXPECT_EQ(host.record().uploads.size(), 2u);
        host.reset();
    }
}

// A pasted picture is written into the screenshots folder and listed checked and highlighted;
// with "upload at once" on it is sent straight away.
TEST_F(ProgramTest, PastedPictureIsListedAndSentAtOnceWhenSet)
{
    host.configure({});
    writeSettings("[Settings]\r\nHostName=\\Test host\\\r\n");
    {
        // Capture options are written into the same settings file before the program is built: a
        // shots folder, a pattern for pasted files and upload-at-once turned on.
        TSettingsDBIni store("setings.ini", dir.path().toStdString() + "/");
        CaptureOptions options = CaptureOptions::defaults();
        options.folder = path("shots");
        options.pastedPattern = QStringLiteral("Pasted HH.png");
        options.uploadAtOnce = true;
        options.save(store);
    }
    TovrelProgram program(paths(), ownHistory());
    PictureListModel &pictures = *program.Main().FPictureView->pictures();
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    program.paste();
    ASSERT_EQ(pictures.count(), 1);
    const QString file = QString::fromStdString(pictures.record(0).FileName);
    // The pasted picture is expected in the shots folder under a name starting "Pasted ", with the
    // same pixels once both are in RGB32.
    EXPECT_TRUE(file.startsWith(path("shots/Pasted "))) << file.toStdString();
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_TRUE(pictures.checked(0));
    // The new row is checked and current, and because upload-at-once is on it is sent without any
    // command.
    EXPECT_EQ(pictures.currentId(), pictures.rowIds().front());
    waitForUpload(program);
    EXPECT_EQ(pictures.subItem(0, PictureListModel::SubItemState), "Done");

    // Nothing pastable: a message, no row.
    QString warning;
    program.Main().ShowWarning = [&warning](const QString &text) { warning = text; };
    program.Main().show();
    QApplication::clipboard()->setText(QStringLiteral("just words"));
    program.paste();
    // Text alone on the clipboard must add no row and give a warning mentioning that there is no
    // picture.
    EXPECT_EQ(pictures.count(), 1);
    EXPECT_TRUE(warning.contains(QStringLiteral("no picture"))) << warning.toStdString();
}

} // namespace

namespace
{

// The settings dialog's capture controls write the capture section at once.
TEST_F(ProgramTest, CaptureSettingsAreEditedInTheDialog)
{
    TovrelProgram program(paths(), ownHistory());
    auto *atOnce =
        program.SettingsForm().findChild<QCheckBox *>(QStringLiteral("UploadCapturedAtOnceCheckBox"));
    auto *hide = program.SettingsForm().findChild<QCheckBox *>(QStringLiteral("HideWhileCapturingCheckBox"));
    auto *folder = program.SettingsForm().findChild<QLineEdit *>(QStringLiteral("CaptureFolderEdit"));
    ASSERT_TRUE(atOnce && hide && folder);
    // Defaults as the dialog first shows them: upload-at-once off and hide-while-capturing on.
    EXPECT_FALSE(atOnce->isChecked());
    EXPECT_TRUE(hide->isChecked());
    atOnce->setChecked(true);
    hide->setChecked(false);
    folder->setText(path("shots"));
    // The folder is taken only when editing finishes, so the signal is emitted by hand, as leaving
    // the field would.
    emit folder->editingFinished();
    TSettingsDBIni store("setings.ini", dir.path().toStdString() + "/");
    // Read back through a new store on the same file, which shows the changes were written at
    // once.
    const CaptureOptions stored = CaptureOptions::load(store);
    EXPECT_TRUE(stored.uploadAtOnce);
    EXPECT_FALSE(stored.hideWindow);
    EXPECT_EQ(stored.folder, path("shots"));

    // Cancel puts back what the dialog was opened with.
    QTimer::singleShot(0, &program.SettingsForm(), [&] {
        atOnce->setChecked(false);
        program.SettingsForm().reject();
    });
    program.SettingsForm().execSettings();
    EXPECT_TRUE(
        CaptureOptions::load(TSettingsDBIni("setings.ini", dir.path().toStdString() + "/")).uploadAtOnce);
    EXPECT_TRUE(atOnce->isChecked());
}

} // namespace
