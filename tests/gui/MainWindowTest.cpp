#include "gui/PictureFileDialog.h"
#include "gui/TMain.h"
#include "gui/TPictureView.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <sys/stat.h>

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
        main.ChooseSaveFile = [this] {
            ++saveDialogs;
            return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
        };
        main.ChooseListFiles = [this] {
            return loadAnswers.isEmpty() ? QStringList() : loadAnswers.takeFirst();
        };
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
        m.SaveToFile(path(name).toStdString());
        return path(name);
    }
    int countIn(const QString &file)
    {
        return tovrel::IniFile::open(file.toStdString()).value().readInteger("Header", "PictureCount", -1);
    }
};

} // namespace

TEST_F(MainWindow, MenusAndToolBarHoldTheCommandsInOrder)
{
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kestrin tovrel"));
    const std::vector<std::pair<QString, QStringList>> menus = {
        {QStringLiteral("File"),
         {QStringLiteral("Add Picture(s)..."),
          {},
          QStringLiteral("Save picture list"),
          QStringLiteral("Save picture list as..."),
          {},
          QStringLiteral("Load picture list...")}},
        {QStringLiteral("Picture"),
         {QStringLiteral("Upload checked"),
          QStringLiteral("Delete checked"),
          {},
          QStringLiteral("Copy checked links")}},
        {QStringLiteral("Select"),
         {QStringLiteral("Select all"), QStringLiteral("Unselect all"), QStringLiteral("Invert selection")}},
        {QStringLiteral("Tools"), {QStringLiteral("Settings...")}},
        {QStringLiteral("Help"), {QStringLiteral("Help pages"), {}, QStringLiteral("About...")}},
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

    const QStringList buttons = {
        QStringLiteral("LoadPictureListTool:Load picture list..."),
        QStringLiteral("SavePictureListTool:Save picture list"),
        QStringLiteral("AddPictureTool:Add Picture(s)..."),
        QStringLiteral("ToolButton10"),
        QStringLiteral("UploadSelectedTool:Upload checked"),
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
        EXPECT_EQ(button->size(), QSize(32, 32));
        EXPECT_EQ(button->defaultAction(), a); // the menu item's own action: one routine for both
    }
    EXPECT_EQ(seen, buttons);
}

TEST_F(MainWindow, CheckAndDeleteCommands)
{
    action("SelectAllItem")->trigger(); // empty list: nothing happens
    main.AddPictureFiles({path("a.jpg"), path("b.jpg"), path("c.jpg")});
    rows().setChecked(1, true);
    action("InvertSelectionItem")->trigger();
    EXPECT_TRUE(rows().checked(0) && !rows().checked(1) && rows().checked(2));
    action("UnselectAllItem")->trigger();
    EXPECT_FALSE(rows().checked(0) || rows().checked(1) || rows().checked(2));
    action("SelectAllItem")->trigger();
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
    EXPECT_EQ(uploads + copies * 10 + settings * 100, 111);
}

TEST_F(MainWindow, SaveBeforeAnyLoadAsksLikeSaveAsAndKeepsTheCaption)
{
    main.AddPictureFiles({path("a.jpg")});
    saveAnswers << path("first.pli");
    action("SavePictureListItem")->trigger();
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(countIn(path("first.pli")), 1);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kestrin tovrel"));
    EXPECT_TRUE(main.FPictureListFile.isEmpty());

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
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("[Header]\r\nFileVersion=002\r\nPictureCount=1\r\n");
    }
    loadAnswers << QStringList{one, path("bad.pli"), two};
    action("LoadPictureListItem")->trigger();

    ASSERT_EQ(rows().count(), 4);
    EXPECT_EQ(rows().caption(0), "existing.jpg");
    EXPECT_EQ(rows().caption(1), "x.jpg");
    EXPECT_EQ(rows().caption(3), "z.jpg");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(path("bad.pli")));
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Not a picture list"))) << warnings[0].toStdString();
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
    EXPECT_EQ(main.FPictureListFile, two);
    main.LoadPictureListFiles({one});
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Custom - ") + one);
}

TEST_F(MainWindow, SaveToAnUnwritablePlaceReportsTheFile)
{
    main.AddPictureFiles({path("a.jpg")});
    saveAnswers << path("missing-folder/list.pli");
    EXPECT_THROW(main.SavePictureListAs(), tovrel::WriteError);
    EXPECT_FALSE(QFile::exists(path("missing-folder/list.pli")));
}

TEST_F(MainWindow, AddPicturesAddsTheChosenFilesInOrder)
{
    pictureAnswers = {path("b.png"), path("a.png"), path("b.png")};
    action("AddPictureItem")->trigger();
    ASSERT_EQ(rows().count(), 3);
    EXPECT_EQ(rows().caption(0), "b.png");
    EXPECT_EQ(rows().caption(1), "a.png");
    EXPECT_NE(rows().record(0).Id, rows().record(2).Id);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.FPictureView->CurrentItem(), 2); // the last added row is current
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
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    std::vector<bool> previewed;
    QTimer::singleShot(0, &main, [&] {
        auto *dialog = qobject_cast<tovrel::PictureFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog->preview(), dialog->findChild<QLabel *>(QStringLiteral("PicturePreview")));
        for (const QString &file : {picture, text, pipe, picture}) {
            emit dialog->currentChanged(file);
            previewed.push_back(!dialog->preview()->pixmap().isNull());
        }
        dialog->selectFile(picture);
        static_cast<QDialog *>(dialog)->accept(); // as the Open button does
    });
    main.AddPictures();
    EXPECT_EQ(previewed, (std::vector<bool>{true, false, false, true}));
    ASSERT_EQ(main.FPictureView->pictures()->count(), 1);
    EXPECT_EQ(main.FPictureView->pictures()->record(0).FileName, QDir::cleanPath(picture).toStdString());
}
