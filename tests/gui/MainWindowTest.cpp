/*
 * Tests the main window TMain with its dialogs and warnings replaced by hooks, so every command
 * runs without a modal box. The MainWindow fixture answers save, list and picture dialogs from
 * queues and collects warnings. The tests cover the menus and toolbar, the check and delete
 * commands, commands wired in from outside, key routing, when the upload commands are enabled, and
 * how saving and loading picture lists set the remembered file and caption. They also cover
 * WindowLayout's first geometry and stored layout, and the preview in the add-pictures dialog.
 */
#include "gui/PictureFileDialog.h"
#include "gui/TMain.h"
#include "gui/TPictureView.h"
#include "gui/WindowLayout.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <sys/stat.h>

#include <cstdlib>

using tovrel::PictureListModel;
using tovrel::TMain;

namespace
{

// A main window whose dialogs answer from queues and whose warnings are collected.
struct MainWindow : ::testing::Test {
    TMain main;
    QTemporaryDir dir;
    QStringList saveAnswers;
    QList<QStringList> loadAnswers;
    QStringList pictureAnswers;
    QStringList warnings;
    int saveDialogs = 0;

    MainWindow()
    {
        // Counts each save dialog and takes one queued answer. An empty queue gives an empty name,
        // which acts as a cancelled dialog.
        main.ChooseSaveFile = [this] {
            ++saveDialogs;
            return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
        };
        // Each call takes one whole queued selection of list files.
        main.ChooseListFiles = [this] {
            return loadAnswers.isEmpty() ? QStringList() : loadAnswers.takeFirst();
        };
        // Unlike the other hooks, this one returns the same list on every call.
        main.ChoosePictures = [this] { return pictureAnswers; };
        main.ShowWarning = [this](const QString &text) { warnings << text; };
    }

    PictureListModel &rows() { return *main.FPictureView->pictures(); }
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    QAction *action(const char *name) { return main.findChild<QAction *>(QString::fromUtf8(name)); }

    // A valid list file with the given picture names.
    QString listFile(const char *name, std::initializer_list<const char *> pictures)
    {
        PictureListModel m;
        for (const char *p : pictures)
            m.AddPicture(std::string("/pictures/") + p);
        // The list is written by the model itself, so it is a valid list file to load.
        m.SaveToFile(path(name).toStdString());
        return path(name);
    }
    int countIn(const QString &file)
    {
        // Reads PictureCount from the Header section, giving −1 when the key is missing. value()
        // expects the file to open.
        return tovrel::IniFile::open(file.toStdString()).value().readInteger("Header", "PictureCount", -1);
    }
};

} // namespace

TEST_F(MainWindow, MenusAndToolBarHoldTheCommandsInOrder)
{
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kestrin tovrel"));
    // The menus' item texts, each with a mnemonic added.
    const std::vector<std::pair<QString, QStringList>> menus = {
        {QStringLiteral("&File"),
         {QStringLiteral("Add &Picture(s)..."),
          {},
          QStringLiteral("&Save picture list"),
          QStringLiteral("Save picture list &as..."),
          {},
          QStringLiteral("&Load picture list..."),
          {},
          QStringLiteral("&Quit")}},
        {QStringLiteral("&Edit"), {QStringLiteral("&Paste")}},
        {QStringLiteral("&Picture"),
         {QStringLiteral("Take scree&nshot..."),
          {},
          QStringLiteral("&Upload checked"),
          QStringLiteral("&Retry failed"),
          QStringLiteral("&Stop upload"),
          QStringLiteral("&Delete checked"),
          {},
          QStringLiteral("&Copy checked links")}},
        {QStringLiteral("&Select"),
         {QStringLiteral("&Select all"), QStringLiteral("&Unselect all"),
          QStringLiteral("&Invert selection")}},
        {QStringLiteral("&Tools"), {QStringLiteral("&Settings..."), QStringLiteral("&History...")}},
        {QStringLiteral("&Help"), {QStringLiteral("Help &pages"), {}, QStringLiteral("&About...")}},
    };
    const QList<QAction *> top = main.menuBar()->actions();
    ASSERT_EQ(top.size(), qsizetype(menus.size()));
    for (size_t m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(top[qsizetype(m)]->text(), menus[m].first);
        QStringList items;
        for (QAction *a : top[qsizetype(m)]->menu()->actions())
            items << (a->isSeparator() ? QString() : a->text());
        EXPECT_EQ(items, menus[m].second);
    }

    // Each button is written as objectName:toolTip. Separators appear by object name alone.
    const QStringList buttons = {
        QStringLiteral("LoadPictureListTool:Load picture list..."),
        QStringLiteral("SavePictureListTool:Save picture list"),
        QStringLiteral("AddPictureTool:Add Picture(s)..."),
        QStringLiteral("TakeScreenshotTool:Take screenshot..."),
        QStringLiteral("ToolButton10"),
        QStringLiteral("UploadSelectedTool:Upload checked"),
        QStringLiteral("RetryFailedTool:Retry failed"),
        QStringLiteral("StopUploadTool:Stop upload"),
        QStringLiteral("DeleteChechedTool:Delete checked"),
        QStringLiteral("CopyCheckedTool:Copy checked links"),
        QStringLiteral("ToolButton11"),
        QStringLiteral("SelectAllTool:Select all"),
        QStringLiteral("UnselectAllTool:Unselect all"),
        QStringLiteral("InvertSelectionTool:Invert selection"),
        QStringLiteral("OptionsTool:Settings..."),
        QStringLiteral("HelpPagesToolButton:Help pages"),
        QStringLiteral("ToolButton12"),
    };
    QStringList seen;
    for (QAction *a : main.ToolBar->actions()) {
        if (a->isSeparator()) {
            seen << a->objectName();
            continue;
        }
        auto *button = qobject_cast<QToolButton *>(main.ToolBar->widgetForAction(a));
        ASSERT_NE(button, nullptr);
        seen << button->objectName() + u':' + button->toolTip();
        EXPECT_FALSE(a->icon().isNull());
        // Every toolbar button must be 32×32.
        EXPECT_EQ(button->size(), QSize(32, 32));
        EXPECT_EQ(button->defaultAction(), a); // the menu item's own action: one routine for both
    }
    EXPECT_EQ(seen, buttons);
}

TEST_F(MainWindow, CheckAndDeleteCommands)
{
    action("SelectAllItem")->trigger(); // empty list: nothing happens
    main.AddPictureFiles({path("a.jpg"), path("b.jpg"), path("c.jpg")});
    // Row 1 is checked, so inverting leaves rows 0 and 2 checked.
    rows().setChecked(1, true);
    action("InvertSelectionItem")->trigger();
    EXPECT_TRUE(rows().checked(0) && !rows().checked(1) && rows().checked(2));
    action("UnselectAllItem")->trigger();
    EXPECT_FALSE(rows().checked(0) || rows().checked(1) || rows().checked(2));
    action("SelectAllItem")->trigger();
    // After select all, row 0 is unchecked, so rows 1 and 2 are deleted and only a.jpg remains.
    rows().setChecked(0, false);
    action("DeleteChechedItem")->trigger();
    ASSERT_EQ(rows().count(), 1);
    EXPECT_EQ(rows().record(0).FileName, path("a.jpg").toStdString());
}

TEST_F(MainWindow, CommandsOfOtherPartsRunTheirHooks)
{
    int uploads = 0, copies = 0, settings = 0;
    action("UploadSelectedItem")->trigger(); // before wiring: a note, nothing else
    EXPECT_FALSE(main.Info->currentMessage().isEmpty());
    main.setUploadCommand([&] { ++uploads; });
    main.setCopyLinksCommand([&] { ++copies; });
    main.setSettingsCommand([&] { ++settings; });
    action("UploadSelectedItem")->trigger();
    action("CopyCheckedItem")->trigger();
    action("OptionsItem")->trigger();
    // Weights of 1, 10 and 100 give 111 when each hook ran once. The call before wiring is not
    // counted.
    EXPECT_EQ(uploads + copies * 10 + settings * 100, 111);
}

// "Take screenshot..." (Print) and "Paste" (Ctrl+V) run the program's routines; Ctrl+V in the
// comment pastes text there instead.
TEST_F(MainWindow, CaptureAndPasteKeysRunTheirHooks)
{
    int captures = 0, pastes = 0;
    main.setCaptureCommand([&] { ++captures; });
    main.setPasteCommand([&] { ++pastes; });
    main.show();
    main.activateWindow();
    // Shortcuts need an active window, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.FPictureView->setFocus();
    QTest::keyClick(main.FPictureView, Qt::Key_Print);
    QTest::keyClick(main.FPictureView, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(pastes, 1);
    // Text on the clipboard gives the memo's own paste something to insert.
    QGuiApplication::clipboard()->setText(QStringLiteral("typed"));
    main.CommentMemo->setFocus();
    QTest::keyClick(main.CommentMemo, Qt::Key_V, Qt::ControlModifier);
    // The count is unchanged because Ctrl+V in the memo is handled by the memo.
    EXPECT_EQ(pastes, 1);
    EXPECT_EQ(main.CommentMemo->toPlainText(), QStringLiteral("typed"));
}

// "Stop upload" acts while a run goes; "Retry failed" when none does and a row has failed,
// whether it is checked or not. Esc stops only while the list has the focus.
TEST_F(MainWindow, UploadCommandsAreEnabledWhenTheyCanAct)
{
    int retries = 0, stops = 0;
    main.setRetryFailedCommand([&] { ++retries; });
    main.setStopUploadCommand([&] { ++stops; });
    main.AddPictureFiles({path("a.jpg"), path("b.jpg")});
    // setCell addresses rows by Id, so row 1's Id is kept.
    const int32_t b = rows().record(1).Id;
    QAction *retry = action("RetryFailedItem");
    QAction *stop = action("StopUploadItem");
    // Returns the pair (retry enabled, stop enabled).
    const auto enabled = [&] { return std::pair(retry->isEnabled(), stop->isEnabled()); };

    EXPECT_EQ(enabled(), std::pair(false, false));
    // A Failed state enables retry even though row 1 is not checked.
    rows().setCell(b, PictureListModel::SubItemState, "Failed");
    EXPECT_EQ(enabled(), std::pair(true, false));
    main.setUploadRunning(true);
    EXPECT_EQ(enabled(), std::pair(false, true));
    // The toolbar button follows its action's enabled state.
    EXPECT_FALSE(main.ToolBar->widgetForAction(retry)->isEnabled());

    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.CommentMemo->setFocus();
    // Esc in the memo must not stop the upload.
    QTest::keyClick(main.CommentMemo, Qt::Key_Escape);
    EXPECT_EQ(stops, 0);
    main.FPictureView->setFocus();
    QTest::keyClick(main.FPictureView, Qt::Key_Escape);
    EXPECT_EQ(stops, 1);
    stop->trigger();
    EXPECT_EQ(stops, 2);

    main.setUploadRunning(false);
    EXPECT_EQ(enabled(), std::pair(true, false));
    retry->trigger();
    EXPECT_EQ(retries, 1);
    rows().setCell(b, PictureListModel::SubItemState, "Done");
    EXPECT_EQ(enabled(), std::pair(false, false));
    rows().setCell(b, PictureListModel::SubItemState, "Failed");
    // Deleting the only failed row disables retry again.
    rows().deleteRows({1});
    EXPECT_EQ(enabled(), std::pair(false, false));
}

TEST_F(MainWindow, SaveBeforeAnyLoadAsksLikeSaveAsAndKeepsTheCaption)
{
    main.AddPictureFiles({path("a.jpg")});
    // The first Save, with no loaded file, asks like Save as. The file it writes is not
    // remembered, and the title stays unchanged.
    saveAnswers << path("first.pli");
    action("SavePictureListItem")->trigger();
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(countIn(path("first.pli")), 1);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kestrin tovrel"));
    EXPECT_TRUE(main.FPictureListFile.isEmpty());

    // The answer queue is empty now, so the dialog acts as cancelled.
    main.SavePictureList(); // cancelled dialog: nothing written
    EXPECT_EQ(saveDialogs, 2);
}

TEST_F(MainWindow, LoadAppendsSetsCaptionAndSaveGoesToTheLoadedFile)
{
    main.AddPictureFiles({path("existing.jpg")});
    const QString one = listFile("one.pli", {"x.jpg"});
    const QString two = listFile("two.pli", {"y.jpg", "z.jpg"});
    QFile::copy(path("two.pli"), path("bad.pli"));
    {
        QFile bad(path("bad.pli"));
        // The copy's contents are replaced by a header alone, which the loader rejects.
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("[Header]\r\nFileVersion=002\r\nPictureCount=1\r\n");
    }
    // One selection of three files: each is appended in order, and the bad one is warned about and
    // skipped.
    loadAnswers << QStringList{one, path("bad.pli"), two};
    action("LoadPictureListItem")->trigger();

    // The existing row, x.jpg, y.jpg and z.jpg make 4 rows.
    ASSERT_EQ(rows().count(), 4);
    EXPECT_EQ(rows().caption(0), "existing.jpg");
    EXPECT_EQ(rows().caption(1), "x.jpg");
    EXPECT_EQ(rows().caption(3), "z.jpg");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(path("bad.pli")));
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Not a picture list"))) << warnings[0].toStdString();
    // The last file that loaded becomes both the remembered file and part of the caption.
    EXPECT_EQ(main.FPictureListFile, two);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kestrin Tovrel DEMO - ") + two);

    // Save as elsewhere changes neither the remembered file nor the caption ...
    saveAnswers << path("copy.pli");
    main.SavePictureListAs();
    EXPECT_EQ(countIn(path("copy.pli")), 4);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kestrin Tovrel DEMO - ") + two);
    // ... and Save writes the loaded file without asking.
    main.SavePictureList();
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(countIn(two), 4);

    // Once the loaded file is gone, Save asks again.
    QFile::remove(two);
    saveAnswers << path("again.pli");
    main.SavePictureList();
    EXPECT_EQ(saveDialogs, 2);
    EXPECT_EQ(countIn(path("again.pli")), 4);

    // A failed load leaves caption and file alone; the title comes from the settings once wired.
    main.setTitleSource([] { return QStringLiteral("Custom"); });
    main.LoadPictureListFiles({path("bad.pli")});
    // A failed load leaves the remembered file at two.
    EXPECT_EQ(main.FPictureListFile, two);
    main.LoadPictureListFiles({one});
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Custom - ") + one);
}

TEST_F(MainWindow, SaveToAnUnwritablePlaceReportsTheFile)
{
    main.AddPictureFiles({path("a.jpg")});
    saveAnswers << path("missing-folder/list.pli");
    // The WriteError comes out of SavePictureListAs, and no file is created.
    EXPECT_THROW(main.SavePictureListAs(), tovrel::WriteError);
    EXPECT_FALSE(QFile::exists(path("missing-folder/list.pli")));
}

TEST_F(MainWindow, AddPicturesAddsTheChosenFilesInOrder)
{
    // A duplicate file is allowed: b.png gives two rows with distinct Ids.
    pictureAnswers = {path("b.png"), path("a.png"), path("b.png")};
    action("AddPictureItem")->trigger();
    ASSERT_EQ(rows().count(), 3);
    EXPECT_EQ(rows().caption(0), "b.png");
    EXPECT_EQ(rows().caption(1), "a.png");
    EXPECT_NE(rows().record(0).Id, rows().record(2).Id);
    // The current row is checked after pending events, since it is set once they run.
    QCoreApplication::processEvents();
    EXPECT_EQ(main.FPictureView->CurrentItem(), 2); // the last added row is current
}

TEST_F(MainWindow, EachKeyRunsOneCommand)
{
    // The desktop's standard keys as the generic Linux platform binds them, then ours.
    const std::pair<const char *, const char *> table[] = {
        {"Ctrl+O", "LoadPictureListItem"},
        {"Ctrl+S", "SavePictureListItem"},
        {"Ctrl+Shift+S", "SavePictureListAsItem"},
        {"Ctrl+Q", "QuitItem"},
        {"F1", "HelpPagesItem"},
        {"Del", "DeleteSelectedRows"},
        {"Ctrl+I", "AddPictureItem"},
        {"Ctrl+Return", "UploadSelectedItem"},
        {"Ctrl+Shift+C", "CopyCheckedItem"},
        {"Esc", "StopUploadInList"},
        {"Ctrl+H", "HistoryItem"},
    };
    // All actions in the window, including ones in no menu such as DeleteSelectedRows and
    // StopUploadInList.
    const QList<QAction *> actions = main.findChildren<QAction *>();
    for (const auto &[key, command] : table) {
        QStringList owners;
        for (QAction *a : actions)
            if (a->shortcuts().contains(QKeySequence(QString::fromLatin1(key))))
                owners << a->objectName();
        // Two owners would make the key ambiguous, and Qt then runs neither.
        EXPECT_EQ(owners, QStringList{QString::fromLatin1(command)}) << key;
    }
}

TEST_F(MainWindow, MnemonicsAreUniqueWithinEachMenu)
{
    auto mnemonic = [](const QString &text) {
        const qsizetype at = text.indexOf(u'&');
        // A mnemonic is the character after the first '&', lowercased. Text with no '&', or with
        // '&' at the end, gives a null character.
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    QList<QAction *> bars = main.menuBar()->actions();
    // The menu bar's titles form one group, and each menu's items form another.
    QList<QList<QAction *>> menus = {bars};
    for (QAction *bar : bars)
        menus << bar->menu()->actions();
    for (const QList<QAction *> &menu : menus) {
        QString seen;
        for (QAction *a : menu) {
            if (a->isSeparator())
                continue;
            const QChar key = mnemonic(a->text());
            EXPECT_FALSE(key.isNull()) << a->text().toStdString();
            EXPECT_FALSE(seen.contains(key)) << a->text().toStdString();
            seen += key;
        }
    }
}

TEST_F(MainWindow, KeysWorkInTheWindowAndDeleteOnlyInTheList)
{
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    pictureAnswers = {path("a.jpg"), path("b.jpg"), path("c.jpg")};
    QTest::keyClick(main.FPictureView, Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(rows().count(), 3);

    // Delete in the comment edits the comment; the rows stay.
    main.CommentMemo->setFocus();
    main.CommentMemo->setPlainText(QStringLiteral("xy"));
    // Delete with the focus in the memo edits the memo and leaves the rows alone.
    QTest::keyClick(main.CommentMemo, Qt::Key_Delete);
    EXPECT_EQ(rows().count(), 3);

    // Delete in the list removes the highlighted rows, whatever their check boxes say.
    main.FPictureView->setFocus();
    // Row 1 is checked but not selected. Rows 0 and 2 are selected, so Delete removes them and
    // b.jpg stays.
    rows().setChecked(1, true);
    main.FPictureView->selectionModel()->clearSelection();
    main.FPictureView->selectionModel()->select(rows().index(0, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    main.FPictureView->selectionModel()->select(rows().index(2, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(main.FPictureView, Qt::Key_Delete);
    ASSERT_EQ(rows().count(), 1);
    EXPECT_EQ(rows().caption(0), "b.jpg");

    // Ctrl+Q quits, which hides the window.
    QTest::keyClick(main.FPictureView, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(main.isVisible());
}

TEST_F(MainWindow, HoveringCommandsKeepsTheListsMessage)
{
    main.show();
    const QString message = QStringLiteral("Cannot show /pictures/broken.png");
    main.Info->showMessage(message);

    QWidget *button = main.ToolBar->widgetForAction(action("UploadSelectedItem"));
    QTest::mouseMove(button);
    // An empty status tip, as when the pointer leaves a button, followed by a menu item's tip.
    // Neither may replace the list's message.
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(button, &leave);
    QMenu *fileMenu = main.menuBar()->actions().first()->menu();
    QStatusTipEvent hover{QStringLiteral("Add Picture(s)...")};
    QCoreApplication::sendEvent(fileMenu, &hover);

    EXPECT_EQ(main.Info->currentMessage(), message);
}

// The first window takes most of the screen's free area, centred: enough for file names to
// be read, never more than there is.
TEST(WindowLayout, TheFirstWindowFitsTheScreen)
{
    const struct {
        QRect available;
        QSize size;
    } cases[] = {
        {{0, 0, 1920, 1040}, {1344, 728}},     {{0, 32, 1366, 736}, {1000, 640}},
        {{0, 0, 1024, 768}, {972, 640}},       {{0, 0, 800, 600}, {760, 540}},
        {{1920, 0, 3840, 2100}, {2688, 1470}},
    };
    for (const auto &c : cases) {
        const QRect first = tovrel::WindowLayout::firstGeometry(c.available);
        EXPECT_EQ(first.size(), c.size) << c.available.width();
        EXPECT_TRUE(c.available.contains(first)) << c.available.width();
        // The left and right margins differ by at most one pixel, leaving room for an odd
        // leftover. The same holds for top and bottom below.
        EXPECT_LE(std::abs((first.left() - c.available.left()) - (c.available.right() - first.right())), 1);
        EXPECT_LE(std::abs((first.top() - c.available.top()) - (c.available.bottom() - first.bottom())), 1);
    }
}

// What the user dragged (size, splitters, a column's width) comes back; the first start and a
// stored layout that is not one get the first size on the window's screen.
TEST(WindowLayout, WhatTheUserSetComesBackAndTheFirstStartFitsTheScreen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("window.ini"));

    TMain first;
    tovrel::WindowLayout(file).restore(first); // nothing stored yet
    EXPECT_EQ(first.geometry(), tovrel::WindowLayout::firstGeometry(first.screen()->availableGeometry()));

    first.resize(900, 600);
    first.show();
    first.Splitter2->setSizes({500, 390});
    first.Splitter1->setSizes({300, 200});
    // The fourth entry is the state column, set to 150 px, as the ColState check below shows.
    first.FPictureView->setChosenColumnWidths({0, 0, 0, 150, 0});
    const QList<int> split2 = first.Splitter2->sizes();
    const QList<int> split1 = first.Splitter1->sizes();
    // The layout is saved after closing, as when the program quits.
    first.close();
    tovrel::WindowLayout(file).save(first);

    TMain second;
    tovrel::WindowLayout(file).restore(second);
    second.show();
    EXPECT_EQ(second.size(), QSize(900, 600));
    EXPECT_EQ(second.Splitter2->sizes(), split2);
    EXPECT_EQ(second.Splitter1->sizes(), split1);
    EXPECT_EQ(second.FPictureView->chosenColumnWidths(), (std::vector<int>{0, 0, 0, 150, 0}));
    EXPECT_EQ(second.FPictureView->header()->sectionSize(PictureListModel::ColState), 150);
}

TEST(WindowLayout, AStoredLayoutThatIsNotOneIsIgnored)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("window.ini"));
    {
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        // Geometry and splitter hold unreadable data. The column widths are non-numeric, negative,
        // too large and more in number than there are columns.
        broken.write("[MainWindow]\nGeometry=@ByteArray(nonsense)\nSplitter2=@ByteArray(nonsense)\n"
                     "ColumnWidths=a, -5, 99999, 3, 4, 5, 6, 7\n");
    }
    TMain main;
    const QList<int> builtSplit = main.Splitter2->sizes();
    tovrel::WindowLayout(file).restore(main);
    EXPECT_EQ(main.geometry(), tovrel::WindowLayout::firstGeometry(main.screen()->availableGeometry()));
    EXPECT_EQ(main.Splitter2->sizes(), builtSplit);
    // The rejected column list comes back as five zeros.
    EXPECT_EQ(main.FPictureView->chosenColumnWidths(), std::vector<int>(5, 0));
}

// At the first start on a common screen a long file name is shown whole.
TEST(WindowLayout, AFileNameCanBeReadInTheFirstWindow)
{
    TMain main;
    main.setGeometry(tovrel::WindowLayout::firstGeometry(QRect(0, 0, 1920, 1040)));
    main.show();
    const QString name = QStringLiteral("2026-07-14 Holiday at the lake, evening light.jpg");
    main.FPictureView->AddPicture(QStringLiteral("/pictures/") + name);
    QApplication::processEvents();
    QHeaderView *header = main.FPictureView->header();
    const QRect cell = main.FPictureView->visualRect(main.FPictureView->pictures()->index(0, 0));
    EXPECT_GE(header->sectionSize(PictureListModel::ColFileName),
              QFontMetrics(main.FPictureView->font()).horizontalAdvance(name) + cell.height() + 8);
    int sum = 0;
    for (int c = 0; c < PictureListModel::ColumnCount; ++c)
        sum += header->sectionSize(c);
    // The columns together fill the viewport exactly.
    EXPECT_EQ(sum, main.FPictureView->viewport()->width());
}

// "Add Picture(s)..." opens the pickers' dialog: several files at once, and a preview of the
// picture under the cursor; a file that shows no picture, or a pipe, leaves it empty at once.
TEST(AddPicturesDialog, ShowsThePictureUnderTheCursor)
{
    TMain main;
    QTemporaryDir dir;
    const QString picture = QStringLiteral(TOVREL_TESTDATA_DIR "/pngsuite/basn2c08.png");
    const QString text = dir.filePath(QStringLiteral("notes.jpg")),
                  pipe = dir.filePath(QStringLiteral("pipe.jpg"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    // A named pipe with a picture extension: previewing it must give an empty preview at once.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    std::vector<bool> previewed;
    // A zero-time timer fires inside the modal dialog's event loop that AddPictures starts, so the
    // dialog can be inspected and accepted.
    QTimer::singleShot(0, &main, [&] {
        auto *dialog = qobject_cast<tovrel::PictureFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog->preview(), dialog->findChild<QLabel *>(QStringLiteral("PicturePreview")));
        for (const QString &file : {picture, text, pipe, picture}) {
            // Emitting currentChanged acts as the dialog does when the cursor moves to a file. The
            // preview is then checked right away.
            emit dialog->currentChanged(file);
            previewed.push_back(!dialog->preview()->pixmap().isNull());
        }
        dialog->selectFile(picture);
        static_cast<QDialog *>(dialog)->accept(); // as the Open button does
    });
    main.AddPictures();
    EXPECT_EQ(previewed, (std::vector<bool>{true, false, false, true}));
    ASSERT_EQ(main.FPictureView->pictures()->count(), 1);
    // The stored file name is the cleaned form of the path that was selected.
    EXPECT_EQ(main.FPictureView->pictures()->record(0).FileName, QDir::cleanPath(picture).toStdString());
}
