// The History window on the offscreen platform: what it lists, what its commands take from
// the selection, its thumbnails, and how a screen reader and the keyboard meet it.
#include "gui/HistoryWindow.h"
#include "gui/HistoryThumbnails.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryTableModel.h"
#include "settings/TSettings.h"
#include "support/AccessibilityAudit.h"
#include "support/ModalBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

using namespace tovrel;
using namespace accessibilitytest;
using namespace Qt::StringLiterals;

namespace
{

// Spins the event loop in 10 ms slices for up to 5 s. It returns a final check, so a condition
// that becomes true right at the deadline still counts.
template <typename Condition> bool waitFor(Condition done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class HistoryWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile ini(dir.filePath(QStringLiteral("setings.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Two link formats: Plain is the link alone, and Named is the file name, '|' and the link.
        // Named is the selected one, so the window starts with it.
        ini.write(
            "[Settings]\r\nLinkFormat=Named\r\n[LinkFormat]\r\nPlain=[LINK]\r\nNamed=[FILE]|[LINK]\r\n");
        ini.close();
        settings = std::make_unique<TSettings>(paths());
        settings->LoadLinkFormats();
        settings->LoadSelectedLinkFormat();

        // Only a.png is made as a real 120×60 picture. gone.png and c.png never exist, which the
        // AddToList and thumbnail tests rely on.
        QImage picture(120, 60, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(file("a.png")));

        UploadAttempt a;
        // Times 3, 2 and 1 make a the newest entry, so it is listed first and c last.
        a.time = 3;
        a.fileName = file("a.png").toStdString();
        a.host = "Test host";
        a.state = RowState::Done;
        a.link = "https://i.test/a";
        a.deletion = "https://i.test/d/a";
        UploadAttempt b = a;
        b.time = 2;
        b.fileName = file("gone.png").toStdString();
        // b's link has a non-web scheme, so CopyLinks copies it while OpenLinks must skip it.
        b.link = "javascript:alert(1)";
        b.deletion.clear();
        UploadAttempt c = a;
        c.time = 1;
        c.fileName = file("c.png").toStdString();
        // c failed with a reason and has neither a link nor a deletion address.
        c.state = RowState::Failed;
        c.link.clear();
        c.deletion.clear();
        c.reason = "HTTP 503";
        ASSERT_TRUE(history.recordAll({c, b, a}));

        window = std::make_unique<HistoryWindow>(history, *settings);
        // The hooks stand in for the window's dialogs and desktop calls. Each records what it got;
        // ConfirmDelete answers with confirm, and ChooseCsvFile answers with csvFile, where an
        // empty name acts as a cancelled dialog.
        window->AddFiles = [this](const QStringList &files) { added << files; };
        window->OpenAddress = [this](const QUrl &url) { opened << url.toString(); };
        window->ConfirmDelete = [this](const QString &question) {
            questions << question;
            return confirm;
        };
        window->ChooseCsvFile = [this] { return csvFile; };
        window->ShowWarning = [this](const QString &text) { warnings << text; };
    }

    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    SettingsPaths paths() const
    {
        SettingsPaths p;
        p.configDir = p.sharedDir = dir.path().toStdString();
        return p;
    }
    QString cell(int row, int column) const
    {
        // Reads the display text of one cell through the window's model.
        return window->model()->data(window->model()->index(row, column)).toString();
    }
    void selectAll() { window->Table->selectAll(); }

    QTemporaryDir dir;
    std::unique_ptr<TSettings> settings; // made once its file is written
    // history is built from dir, which is declared and so constructed earlier.
    HistoryDatabase history{dir.filePath(QStringLiteral("history.sqlite")).toStdString()};
    // The window is declared after history, so it is destroyed before the database it reads.
    std::unique_ptr<HistoryWindow> window;
    QStringList added, opened, questions, warnings;
    bool confirm = false;
    QString csvFile;
};

TEST_F(HistoryWindowTest, ListsNewestFirstAndTheSearchNarrowsIt)
{
    ASSERT_EQ(window->model()->rowCount(), 3);
    EXPECT_EQ(cell(0, HistoryTableModel::File), QStringLiteral("a.png"));
    EXPECT_EQ(cell(2, HistoryTableModel::State), QStringLiteral("Failed"));
    EXPECT_EQ(cell(2, HistoryTableModel::Reason), QStringLiteral("HTTP 503"));
    EXPECT_EQ(window->Status->text(), QStringLiteral("3 entries"));

    // The search matches regardless of case: "GONE" finds gone.png. Filtering is asynchronous,
    // hence the wait.
    QTest::keyClicks(window->Search, QStringLiteral("GONE"));
    ASSERT_TRUE(waitFor([&] { return window->model()->rowCount() == 1; }));
    EXPECT_EQ(cell(0, HistoryTableModel::File), QStringLiteral("gone.png"));
    EXPECT_EQ(window->Status->text(), QStringLiteral("1 entry"));
}

TEST_F(HistoryWindowTest, DatesAndSizesFollowTheLanguage)
{
    UploadAttempt sent;
    sent.time = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).toSecsSinceEpoch();
    sent.fileName = file("sized.png").toStdString();
    sent.host = "Test host";
    sent.state = RowState::Done;
    // 1536 × 1024 bytes is 1.5 MiB, written with the locale's decimal separator, for example "1,5"
    // in German.
    sent.bytesSent = 1536 * 1024;
    ASSERT_TRUE(history.recordAll({sent}));
    // A new window is made so the extra row is read. Its 2024 timestamp is far above 3, so it
    // becomes row 0.
    window = std::make_unique<HistoryWindow>(history, *settings);
    ASSERT_TRUE(waitFor([this] { return cell(0, HistoryTableModel::File) == u"sized.png"_s; }));

    struct Case {
        QLocale locale;
        QString time;
        QString size;
    } cases[] = {
        {QLocale(QLocale::English), u"2024-03-05 14:07:09"_s, u"1.5 MiB"_s},
        {QLocale(QLocale::German), u"05.03.2024 14:07:09"_s, u"1,5 MiB"_s},
        {QLocale(QLocale::Japanese), u"2024/03/05 14:07:09"_s, u"1.5 MiB"_s},
    };
    for (const Case &c : cases) {
        // Cells are formatted from the default locale each time they are read, so changing the
        // default is enough without rebuilding the window.
        QLocale::setDefault(c.locale);
        EXPECT_EQ(cell(0, HistoryTableModel::Time), c.time) << c.locale.name().toStdString();
        EXPECT_EQ(cell(0, HistoryTableModel::Size), c.size) << c.locale.name().toStdString();
    }
    // The C locale is restored so later tests do not inherit the last case's locale.
    QLocale::setDefault(QLocale::c());
}

TEST_F(HistoryWindowTest, CommandsNeedASelection)
{
    // With nothing selected, every command that works on the selection is disabled, while export
    // works on whatever is listed.
    for (QPushButton *b : {window->CopyLinksButton, window->OpenLinkButton, window->OpenDeletionButton,
                           window->AddToListButton, window->DeleteButton})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(window->ExportButton->isEnabled());
    window->Table->selectRow(1);
    EXPECT_TRUE(window->CopyLinksButton->isEnabled());
    EXPECT_TRUE(window->DeleteButton->isEnabled());
}

TEST_F(HistoryWindowTest, CopiesTheSelectedLinksInTheChosenFormat)
{
    EXPECT_EQ(window->LinkFormat->currentText(), QStringLiteral("Named"))
        << "the user's selected format first";
    // Every row is selected, but c has no link, so only two lines are copied, each ending in CR
    // LF.
    selectAll();
    window->CopyLinks();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("a.png|https://i.test/a\r\ngone.png|javascript:alert(1)\r\n"));
    // Switches to the Plain format and keeps only row 0 selected, so just the link is copied.
    window->LinkFormat->setCurrentIndex(window->LinkFormat->findText(QStringLiteral("Plain")));
    window->Table->selectRow(0);
    window->CopyLinks();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("https://i.test/a\r\n"));
}

TEST_F(HistoryWindowTest, OpensOnlyWebAddressesAndAddsBackOnlyFilesThatExist)
{
    selectAll();
    // Only a's https link is opened, and b's non-web link is left out. Only a has a deletion
    // address.
    window->OpenLinks();
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://i.test/a")});
    opened.clear();
    window->OpenDeletionAddresses();
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://i.test/d/a")});

    // Only a.png exists on disk, so it alone is added back. The status line names gone.png, which
    // could not be added.
    window->AddToList();
    EXPECT_EQ(added, QStringList{file("a.png")});
    EXPECT_TRUE(window->Status->text().contains(QStringLiteral("gone.png")))
        << window->Status->text().toStdString();
}

TEST_F(HistoryWindowTest, DeletesOnlyWhenTheUserSaysSo)
{
    window->Table->selectRow(1);
    // confirm is still false, so the question is asked and the count stays at 3.
    window->DeleteSelected();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("gone.png"))) << questions[0].toStdString();
    EXPECT_EQ(history.count({}), 3);

    confirm = true;
    // The second part goes through the Delete key, which needs the window active and the table
    // focused.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Table->setFocus();
    window->Table->selectRow(1); // opening the window reads the history afresh
    QTest::keyClick(window->Table, Qt::Key_Delete);
    EXPECT_EQ(questions.size(), 2);
    // Row 1, gone.png, is removed, so c.png moves up to row 1.
    EXPECT_EQ(history.count({}), 2);
    EXPECT_EQ(window->model()->rowCount(), 2);
    EXPECT_EQ(cell(1, HistoryTableModel::File), QStringLiteral("c.png"));
}

// A search runs in the background: the window says so and keeps the rows it had until the
// new ones arrive.
TEST_F(HistoryWindowTest, SaysASearchRunsAndKeepsItsRowsMeanwhile)
{
    // setSearch is called directly so the state can be seen before the background search ends.
    window->model()->setSearch(QStringLiteral("gone"));
    EXPECT_EQ(window->Status->text(), QStringLiteral("Searching\u2026"));
    EXPECT_EQ(window->model()->rowCount(), 3);
    EXPECT_EQ(cell(0, HistoryTableModel::File), QStringLiteral("a.png"));
    ASSERT_TRUE(waitFor([&] { return !window->model()->fetching(); }));
    EXPECT_EQ(window->model()->rowCount(), 1);
    EXPECT_EQ(window->Status->text(), QStringLiteral("1 entry"));
}

TEST_F(HistoryWindowTest, ExportsWhatTheSearchShows)
{
    // csvFile is still empty here, which the hook returns like a cancelled dialog.
    window->ExportCsv(); // cancelled: nothing written, nothing said
    EXPECT_TRUE(warnings.isEmpty());

    csvFile = file("out.csv");
    window->Search->setText(QStringLiteral("c.png"));
    ASSERT_TRUE(waitFor([&] { return window->model()->rowCount() == 1; }));
    window->ExportCsv();
    QFile out(csvFile);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = out.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // header, one entry, and the end after the last CR LF
    EXPECT_TRUE(lines[1].contains("c.png,")) << lines[1].toStdString();

    // A path inside a folder that does not exist cannot be written, and the single warning names
    // the file.
    csvFile = file("no-such-folder/out.csv");
    window->ExportCsv();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(csvFile)) << warnings[0].toStdString();
}

TEST_F(HistoryWindowTest, EveryControlHasANameAndTabGoesDownTheWindow)
{
    // Each audit returns a list of problems; the list is joined into the failure message so every
    // problem shows.
    EXPECT_TRUE(namingProblems(window.get()).isEmpty())
        << namingProblems(window.get()).join(u'\n').toStdString();
    EXPECT_TRUE(labelInNameProblems(window.get()).isEmpty())
        << labelInNameProblems(window.get()).join(u'\n').toStdString();
    window->Table->selectRow(0); // the commands are enabled, so Tab reaches them
    EXPECT_TRUE(focusOrderProblems(window.get()).isEmpty())
        << focusOrderProblems(window.get()).join(u'\n').toStdString();
    const QList<QWidget *> order = tabOrder(window.get());
    EXPECT_TRUE(order.contains(window->Search));
    EXPECT_TRUE(order.contains(window->Table));
    EXPECT_TRUE(order.contains(window->LinkFormat));
}

TEST_F(HistoryWindowTest, ThumbnailsAreMadeInTheBackgroundFromFilesThatExist)
{
    // A HistoryThumbnails of its own, separate from the window's.
    HistoryThumbnails thumbnails;
    QSignalSpy ready(&thumbnails, &HistoryThumbnails::ready);
    EXPECT_TRUE(thumbnails.thumbnail(file("a.png")).isNull()) << "never made while asked";
    EXPECT_TRUE(thumbnails.thumbnail(file("gone.png")).isNull());
    // Each of the two requests, including the one for the missing file, ends with one ready
    // signal.
    ASSERT_TRUE(waitFor([&] { return ready.size() == 2; }));
    const QImage made = thumbnails.thumbnail(file("a.png"));
    // The 120×60 picture keeps its 2:1 shape within a Side-square, giving Side by Side/2.
    EXPECT_EQ(made.size(), QSize(HistoryThumbnails::Side, HistoryThumbnails::Side / 2));
    EXPECT_TRUE(thumbnails.thumbnail(file("gone.png")).isNull());
    // Pending events are processed after the repeated request, so a fresh ready emission for
    // gone.png would show up in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(ready.size(), 2) << "a file that gives no picture is not read again";
}

// A file name and a host's reason come from outside: the tooltips, the status line and the
// boxes show them as the characters they are, never as markup that hides text or loads a file.
TEST(HistoryWindowText, TextFromOutsideShowsAsItIs)
{
    QTemporaryDir dir;
    SettingsPaths paths;
    paths.configDir = paths.sharedDir = dir.path().toStdString();
    TSettings settings(paths);
    HistoryDatabase history(dir.filePath(QStringLiteral("history.sqlite")).toStdString());
    std::vector<UploadAttempt> attempts;
    for (const QString &hostile : test::hostileTexts()) {
        UploadAttempt a;
        // Distinct times 1, 2, … keep one row per text in a fixed order.
        a.time = int64_t(attempts.size()) + 1;
        a.fileName = "/p/" + hostile.toStdString();
        a.host = "Test host";
        a.state = RowState::Failed;
        a.reason = hostile.toStdString();
        attempts.push_back(a);
    }
    ASSERT_TRUE(history.recordAll(attempts));
    HistoryTableModel model(history);
    ASSERT_EQ(model.rowCount(), int(attempts.size()));
    for (int row = 0; row < model.rowCount(); ++row) {
        const UploadAttempt &a = model.entry(row).attempt;
        // For these failed rows the State tooltip and the Reason tooltip both carry the reason.
        for (const auto &[column, expected] : {std::pair{int(HistoryTableModel::File), a.fileName},
                                               std::pair{int(HistoryTableModel::State), a.reason},
                                               std::pair{int(HistoryTableModel::Reason), a.reason}}) {
            const auto shown =
                test::shownText(model.data(model.index(row, column), Qt::ToolTipRole).toString());
            EXPECT_EQ(shown.text.toStdString(), expected) << column;
            EXPECT_TRUE(shown.loaded.isEmpty())
                << column << " loaded " << shown.loaded.join(u' ').toStdString();
        }
    }

    HistoryWindow window(history, settings);
    // The status label is found by its object name.
    auto *status = window.findChild<QLabel *>(QStringLiteral("Status"));
    ASSERT_NE(status, nullptr);
    for (const QString &hostile : test::hostileTexts()) {
        status->setText(hostile);
        EXPECT_EQ(test::shownIn(status).text, hostile);
        // boxShownBy runs the call, catches the message box it opens and closes it. The second use
        // answers with No.
        const test::SeenBox warning = test::boxShownBy([&] { window.ShowWarning(hostile); });
        ASSERT_TRUE(warning.seen);
        EXPECT_EQ(warning.text.text, hostile);
        EXPECT_TRUE(warning.text.loaded.isEmpty());
        bool confirmed = true;
        const test::SeenBox question =
            test::boxShownBy([&] { confirmed = window.ConfirmDelete(hostile); }, QMessageBox::No);
        EXPECT_EQ(question.text.text, hostile);
        // Answering No must make ConfirmDelete return false.
        EXPECT_FALSE(confirmed);
    }
}

} // namespace
