/*
 * Tests the picture list view by building a shown window, in the fixture, that holds a
 * TPictureView wired to a preview, a status bar and a comment memo, then driving it through the
 * model (rows()), the selection (focus()) and synthetic events. The current row decides what the
 * memo, the preview and the status bar show, and memo edits are written back into that row's
 * Comment. Other tests cover column widths and header drags, reordering rows by drag and drop,
 * files dropped from outside, the row details box and the painted progress bar. After each change
 * the tests process events so the view's pending updates are handled before anything is checked.
 */
#include "gui/TListViewEx.h"
#include "gui/TPictureView.h"
#include "gui/TPreviewImage.h"
#include "support/ModalBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using tovrel::PictureListModel;
using tovrel::TListViewEx;
using tovrel::TPictureView;

namespace
{

// A 32 x 32 PNG from the test data; the preview test below expects exactly that size back.
const QString kPicture = QStringLiteral(TOVREL_TESTDATA_DIR "/pngsuite/basn2c08.png"); // 32 x 32 RGB

// A shown view with its preview, status bar and memo, as the main window wires them.
struct PictureView : ::testing::Test {
    // The window is declared first, so it is constructed before the members below use it as their
    // parent. As the parent it owns them, so they are deleted with it.
    QWidget window;
    TPictureView *view = new TPictureView(&window);
    tovrel::TPreviewImage *preview = new tovrel::TPreviewImage(&window);
    QStatusBar *status = new QStatusBar(&window);
    QPlainTextEdit *memo = new QPlainTextEdit(&window);
    // Holds the files the tests write; the folder is removed when the fixture is destroyed.
    QTemporaryDir dir;

    // Makes the view 500 x 300 and places the preview beside it, then shows the window and
    // processes events so layout and showing are done before any test measures widths or
    // visibility.
    PictureView()
    {
        view->PreviewImage = preview;
        view->StatusBar = status;
        view->SetCommentMemo(memo);
        view->setGeometry(0, 0, 500, 300);
        preview->setGeometry(500, 0, 100, 100);
        window.resize(700, 400);
        window.show();
        QApplication::processEvents();
    }
    PictureListModel &rows() { return *view->pictures(); }
    // The first test shows that a row added this way becomes the current row.
    void add(const QString &file)
    {
        view->AddPicture(file);
        QApplication::processEvents();
    }
    // Makes the row current and selects it whole, clearing any earlier selection, as a click on
    // the row would.
    void focus(int row)
    {
        view->selectionModel()->setCurrentIndex(rows().index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
    }
    // A failed open only flags the test. The file is closed when f is destroyed on return, so the
    // content is on disk before the caller uses the path.
    QString file(const char *name, const QByteArray &content)
    {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    }
};

// The button stays LeftButton while buttons gives the held state, so a release is sent with
// Qt::NoButton as the held state. sendEvent delivers the event at once.
void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(PictureView, CurrentRowFollowsFocusAndCarriesTheComment)
{
    const QString missing = dir.filePath(QStringLiteral("gone.jpg"));
    const QString notPicture = file("notes.jpg", "this is text, not a picture");
    add(kPicture);
    add(missing);
    ASSERT_EQ(view->CurrentItem(), 1); // the last added row
    EXPECT_TRUE(rows().data(rows().index(1, 0), PictureListModel::CurrentRole).toBool());
    // For a missing file the status bar names the file only, not its full path, and the preview is
    // hidden.
    EXPECT_EQ(status->currentMessage(), PictureListModel::FileMissingText().arg(QStringLiteral("gone.jpg")));
    EXPECT_FALSE(preview->isVisible());

    // The memo works with LF; the comment keeps CR LF, as link copying puts it out.
    memo->setPlainText(QStringLiteral("first line\nsecond line"));
    EXPECT_EQ(rows().record(1).Comment, "first line\r\nsecond line");

    // Row 0 has no comment yet, so the memo empties; its readable picture shows in the preview at
    // 32 x 32, and the status bar gives the full path.
    focus(0);
    EXPECT_EQ(view->CurrentItem(), 0);
    EXPECT_FALSE(rows().data(rows().index(1, 0), PictureListModel::CurrentRole).toBool());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->picture().size(), QSize(32, 32));
    EXPECT_EQ(status->currentMessage(), PictureListModel::PreviewText().arg(kPicture));
    memo->setPlainText(QStringLiteral("for the picture"));

    // Coming back to row 1 loads its stored CR LF comment into the memo with LF breaks.
    focus(1);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("first line\nsecond line"));
    EXPECT_EQ(rows().record(0).Comment, "for the picture");

    // A .jpg that holds text cannot be decoded: the status bar reports the failure and the preview
    // hides.
    add(notPicture);
    EXPECT_EQ(view->CurrentItem(), 2);
    EXPECT_EQ(status->currentMessage(), PictureListModel::PreviewFailedText().arg(notPicture));
    EXPECT_FALSE(preview->isVisible());

    // Deleting every row leaves no current row; memo edits then go nowhere.
    rows().CheckAll();
    // With no rows left CurrentItem is -1, so the text typed next is stored nowhere, and the row
    // added afterwards starts with an empty comment.
    view->DeleteChecked();
    EXPECT_EQ(view->CurrentItem(), -1);
    memo->setPlainText(QStringLiteral("typed afterwards"));
    add(missing);
    EXPECT_EQ(rows().record(0).Comment, "");
}

// Whatever breaks a comment holds when it is loaded, the memo shows one break per line, and
// what is typed is kept with CR LF throughout.
TEST_F(PictureView, CommentsKeepCrLfAndTheMemoShowsOneBreakPerLine)
{
    // The comment mixes CR LF, a lone LF and a lone CR; each counts as one break, giving four memo
    // lines.
    rows().AddItem("/p/a.jpg", "Ready", "", "one\r\ntwo\nthree\rfour");
    QApplication::processEvents();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("one\ntwo\nthree\nfour"));
    EXPECT_EQ(memo->document()->blockCount(), 4);
    memo->moveCursor(QTextCursor::End);
    // Return and "five" typed at the end add a fifth line, and the stored comment uses CR LF for
    // every break, including the ones that were LF or CR.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("five"));
    EXPECT_EQ(rows().record(0).Comment, "one\r\ntwo\r\nthree\r\nfour\r\nfive");
}

// A reason longer than the status bar is read whole in the row's details, which its context
// menu offers.
TEST_F(PictureView, TheRowsDetailsShowTheWholeReason)
{
    add(dir.filePath(QStringLiteral("a.jpg")));
    const int32_t id = rows().record(0).Id;
    // The 300 x's make the reason longer than the status bar can show.
    const std::string reason =
        "Cant Load picture: PNG: Not a PNG file; by extension: " + std::string(300, 'x') +
        "; BMP: Not a BMP file; system decoder: Not a picture the system decoder reads";
    rows().setStateReason(id, reason);
    rows().setCell(id, PictureListModel::SubItemState, "Failed");

    // The zero timer runs the next time the event loop runs, after the context menu event below
    // has been sent, so it finds the menu that event opened as the active popup. It then checks
    // that the menu has one action, "Details...", triggers it and closes the menu.
    QTimer::singleShot(0, view, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Details..."));
        menu->actions()[0]->trigger();
        menu->close();
    });
    // The centre of column 1 lies inside row 0, so the context menu belongs to that row.
    const QPoint inRow = view->visualRect(rows().index(0, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inRow, view->viewport()->mapToGlobal(inRow));
    QApplication::sendEvent(view->viewport(), &event);
    QApplication::processEvents();

    // The details box is a child of the view named "RowDetails". Its title is the file name, its
    // text is the full path, and its informative text is the state followed by the whole reason.
    auto *details = view->findChild<QMessageBox *>(QStringLiteral("RowDetails"));
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(details->windowTitle(), QStringLiteral("a.jpg"));
    EXPECT_EQ(details->text(), dir.filePath(QStringLiteral("a.jpg")));
    EXPECT_EQ(details->informativeText(), QStringLiteral("Failed: ") + QString::fromStdString(reason));
}

// A host's reason and link come from outside: the details show them as they are.
TEST_F(PictureView, TheRowsDetailsShowTextFromOutsideAsItIs)
{
    add(dir.filePath(QStringLiteral("a.jpg")));
    const int32_t id = rows().record(0).Id;
    rows().setCell(id, PictureListModel::SubItemState, "Failed");
    // Each text is set both as the reason and as the link, and the box must show it literally in
    // both places. arg() fills both %1 markers with the same text.
    for (const QString &hostile : tovrel::test::hostileTexts()) {
        rows().setStateReason(id, hostile.toStdString());
        rows().setCell(id, PictureListModel::SubItemLink, hostile.toStdString());
        QTimer::singleShot(0, view, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            menu->actions()[0]->trigger();
            menu->close();
        });
        const QPoint inRow = view->visualRect(rows().index(0, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inRow, view->viewport()->mapToGlobal(inRow));
        QApplication::sendEvent(view->viewport(), &event);
        QApplication::processEvents();

        auto *details = view->findChild<QMessageBox *>(QStringLiteral("RowDetails"));
        ASSERT_NE(details, nullptr);
        const tovrel::test::SeenBox seen = tovrel::test::seenBox(details);
        EXPECT_EQ(seen.informative.text, QStringLiteral("Failed: %1\nLink: %1").arg(hostile));
        EXPECT_TRUE(seen.informative.loaded.isEmpty());
        // Deleting the box makes the next pass find the newly opened box rather than this one.
        delete details;
    }
}

TEST_F(PictureView, DeletingTheCurrentRowHandsCurrentToARemainingRow)
{
    for (const char *n : {"a", "b", "c"})
        add(dir.filePath(QString::fromUtf8(n)));
    // Before the focus moves, c, the last row added, is the current row and receives this comment.
    memo->setPlainText(QStringLiteral("comment of c")); // c, the last added, is current
    focus(1);
    memo->setPlainText(QStringLiteral("comment of b"));
    // Only b is checked, so only b, the current row, is deleted.
    rows().setChecked(1, true);
    view->DeleteChecked();
    ASSERT_EQ(rows().count(), 2);
    // The focus moved to a neighbour, which is now current and shows its own comment.
    const int current = view->CurrentItem();
    ASSERT_GE(current, 0);
    EXPECT_EQ(memo->toPlainText(), QString::fromStdString(rows().record(current).Comment));
    memo->setPlainText(QStringLiteral("edited"));
    EXPECT_EQ(rows().record(current).Comment, "edited");
    // a and c remain. If a (0) is current, the other row is c with "comment of c". If c (1) is
    // current, the other row is a, which never got a comment.
    EXPECT_EQ(rows().record(1 - current).Comment, 1 - current == 1 ? "comment of c" : "");
}

TEST_F(PictureView, PreviewKeepsProportionsAndNeverEnlarges)
{
    // In the 100 x 60 preview, the 40 x 20 picture is not enlarged and is centred at ((100-40)/2,
    // (60-20)/2) = (30, 20). The 400 x 100 picture is shrunk by 1/4 to 100 x 25, at y = (60-25)/2,
    // which is 17 after truncation.
    preview->resize(100, 60);
    preview->setPicture(QImage(40, 20, QImage::Format_RGB32));
    EXPECT_EQ(preview->pictureRect(), QRect(30, 20, 40, 20));
    preview->setPicture(QImage(400, 100, QImage::Format_RGB32));
    EXPECT_EQ(preview->pictureRect(), QRect(0, 17, 100, 25));
}

// The file names take the width the other columns leave; those are as wide as what they
// show, whatever the list's width; a width the user drags is kept, and a double click on
// the divider gives the column back.
TEST_F(PictureView, TheFileNameTakesTheFreeWidthAndTheOthersFitTheirContents)
{
    QHeaderView *header = view->header();
    const QFontMetrics metrics(view->font());
    // Adds up the widths of columns 1 to 4, everything except the file names.
    const auto othersWidth = [&] {
        int sum = 0;
        for (int c = 1; c < 5; ++c)
            sum += header->sectionSize(c);
        return sum;
    };
    std::vector<int> others;
    // Widths that differ by a few pixels or by a lot: each time, column 0 must fill what columns 1
    // to 4 leave of the viewport. Those columns must be at least their size hints and must not
    // change from one width to the next.
    for (int width : {500, 503, 777, 1200}) {
        view->resize(width, 300);
        QApplication::processEvents();
        const int client = view->viewport()->width();
        EXPECT_EQ(header->sectionSize(0), client - othersWidth()) << width;
        std::vector<int> sizes;
        for (int c = 1; c < 5; ++c) {
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << width << " " << c;
            sizes.push_back(header->sectionSize(c));
        }
        if (!others.empty())
            EXPECT_EQ(sizes, others) << width;
        others = sizes;
    }
    // Measured in the view's own font, these sample values must fit the size and state columns.
    EXPECT_GT(header->sectionSize(PictureListModel::ColFileSize),
              metrics.horizontalAdvance(QStringLiteral("1023.9 KB")));
    EXPECT_GT(header->sectionSize(PictureListModel::ColState),
              metrics.horizontalAdvance(QStringLiteral("Retrying (5 of 5)")));

    // Dragged wider, "State" stays so when the list is resized; the file names give way.
    for (int c = 0; c < 5; ++c)
        view->AddColumn(PictureListModel::columnCaption(c)); // as the main window does
    const int state = header->sectionSize(PictureListModel::ColState);
    // The divider is the last pixel of the State section; pressing there and moving 40 pixels
    // right widens State by 40.
    const int divider = header->sectionViewportPosition(PictureListModel::ColState) + state - 1;
    const int y = header->height() / 2;
    sendMouse(header->viewport(), QEvent::MouseButtonPress, {divider, y}, Qt::LeftButton);
    sendMouse(header->viewport(), QEvent::MouseMove, {divider + 40, y}, Qt::LeftButton);
    sendMouse(header->viewport(), QEvent::MouseButtonRelease, {divider + 40, y}, Qt::NoButton);
    EXPECT_EQ(header->sectionSize(PictureListModel::ColState), state + 40);
    view->resize(900, 300);
    QApplication::processEvents();
    EXPECT_EQ(header->sectionSize(PictureListModel::ColState), state + 40);
    EXPECT_EQ(header->sectionSize(0), view->viewport()->width() - othersWidth());
    // Only the width the user dragged is recorded; the other columns stay at 0.
    EXPECT_EQ(view->chosenColumnWidths(), (std::vector<int>{0, 0, 0, state + 40, 0}));

    // Emitting the signal directly stands in for a double click on the divider. State returns to
    // its fitted width and the recorded width is cleared.
    emit header->sectionHandleDoubleClicked(PictureListModel::ColState);
    EXPECT_EQ(header->sectionSize(PictureListModel::ColState), state);
    EXPECT_EQ(view->chosenColumnWidths(), (std::vector<int>(5, 0)));
}

// Links are as wide as the longest one shown, but never take more than a third of the list.
TEST_F(PictureView, TheLinkColumnGrowsWithItsLinksUpToAThird)
{
    view->resize(900, 300);
    add(file("a.png", "x"));
    QApplication::processEvents();
    QHeaderView *header = view->header();
    // Width of the link column while the row has no link, the base the longer links are compared
    // with.
    const int empty = header->sectionSize(PictureListModel::ColLink);
    const auto setLink = [&](const std::string &link) {
        rows().setCell(rows().record(0).Id, PictureListModel::SubItemLink, link);
        QApplication::processEvents();
    };
    setLink("https://i.test/a.png");
    const int shortLink = header->sectionSize(PictureListModel::ColLink);
    EXPECT_GT(shortLink, empty);
    EXPECT_GE(shortLink,
              QFontMetrics(view->font()).horizontalAdvance(QStringLiteral("https://i.test/a.png")));
    setLink("https://i.test/" + std::string(300, 'x') + ".png");
    // The long link is capped at a third of the viewport width, with integer division.
    EXPECT_EQ(header->sectionSize(PictureListModel::ColLink), view->viewport()->width() / 3);
}

TEST_F(PictureView, DraggingADividerRaisesBeginResizeAndEnd)
{
    for (int c = 0; c < 5; ++c)
        view->AddColumn(PictureListModel::columnCaption(c));
    std::vector<std::string> events;
    // Returns a callback that records "what column width", so the order and the values of the
    // events can be compared as strings.
    auto record = [&events](const char *what) {
        return [&events, what](TListViewEx *, int column, int width) {
            events.push_back(std::string(what) + " " + std::to_string(column) + " " + std::to_string(width));
        };
    };
    view->OnBeginColumnResize = record("begin");
    view->OnColumnResize = record("resize");
    // The handler the view already set is kept and called after recording, so its arrangement
    // still runs at the end of the drag.
    const auto arrange = view->OnEndColumnResize;
    view->OnEndColumnResize = [&](TListViewEx *sender, int column, int width) {
        record("end")(sender, column, width);
        arrange(sender, column, width);
    };

    QHeaderView *header = view->header();
    const int start = header->sectionSize(1);
    const int divider = header->sectionViewportPosition(1) + start - 1;
    const int y = header->height() / 2;
    sendMouse(header->viewport(), QEvent::MouseButtonPress, {divider, y}, Qt::LeftButton);
    sendMouse(header->viewport(), QEvent::MouseMove, {divider + 10, y}, Qt::LeftButton);
    sendMouse(header->viewport(), QEvent::MouseMove, {divider + 25, y}, Qt::LeftButton);
    sendMouse(header->viewport(), QEvent::MouseButtonRelease, {divider + 25, y}, Qt::NoButton);

    // Each move may raise a resize, so only the first two and the last events are pinned: begin
    // with the start width, the first resize at +10, and end at +25.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "begin 1 " + std::to_string(start));
    EXPECT_EQ(events[1], "resize 1 " + std::to_string(start + 10));
    EXPECT_EQ(events.back(), "end 1 " + std::to_string(start + 25));
    EXPECT_EQ(header->sectionSize(1), start + 25);

    // A press inside a section, away from any divider, is no resize.
    events.clear();
    // Half a section from its edges is away from any divider, so the press starts no resize.
    const int middle = header->sectionViewportPosition(3) + header->sectionSize(3) / 2;
    sendMouse(header->viewport(), QEvent::MouseButtonPress, {middle, y}, Qt::LeftButton);
    sendMouse(header->viewport(), QEvent::MouseButtonRelease, {middle, y}, Qt::NoButton);
    EXPECT_TRUE(events.empty());
}

TEST(ListViewEx, ColumnIndexFollowsTheHeaderTextCaption)
{
    // The header texts are A, B, X, B, while the columns added to the view are captioned A, C, D,
    // B.
    QStandardItemModel model(0, 4);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("B")});
    TListViewEx view;
    view.setModel(&model);
    for (const char *caption : {"A", "C", "D", "B"})
        view.AddColumn(QString::fromUtf8(caption));
    // Each section maps to the added column whose caption equals the section's header text.
    // Section 1 ("B") maps to 3; section 2 ("X") matches nothing and gives -1.
    EXPECT_EQ(view.columnIndexOfSection(0), 0);  // its own caption
    EXPECT_EQ(view.columnIndexOfSection(1), 3);  // "B" is the caption of column 3
    EXPECT_EQ(view.columnIndexOfSection(2), -1); // no column is captioned "X"
    EXPECT_EQ(view.columnIndexOfSection(3), 3);
}

TEST_F(PictureView, DropMovesTheSelectedRowsBeforeTheTarget)
{
    for (const char *n : {"a", "b", "c", "d", "e"})
        add(dir.filePath(QString::fromUtf8(n)));
    view->selectionModel()->clearSelection();
    focus(3); // d is current and selected
    // d (current) and e are selected; dropping them on b puts them, in their order, just before b.
    view->selectionModel()->select(rows().index(4, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QPoint onB = view->visualRect(rows().index(1, 0)).center();

    // A drop whose source is not this view changes nothing.
    view->ViewDragDrop(nullptr, onB); // not from this view: nothing moves
    EXPECT_EQ(rows().caption(3), "d");

    view->ViewDragDrop(view, onB);
    std::vector<std::string> order;
    for (int i = 0; i < rows().count(); ++i)
        order.push_back(rows().caption(i));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "e", "b", "c"}));
    // After the move no row is current and none is selected.
    EXPECT_EQ(view->CurrentItem(), -1);
    EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());

    // Dropped below the last row: to the end, in order.
    view->selectionModel()->select(rows().index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(rows().index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->ViewDragDrop(view, QPoint(5, view->viewport()->height() - 2));
    order.clear();
    for (int i = 0; i < rows().count(); ++i)
        order.push_back(rows().caption(i));
    EXPECT_EQ(order, (std::vector<std::string>{"d", "b", "c", "a", "e"}));
}

TEST_F(PictureView, FilesDroppedFromTheFileManagerAreAdded)
{
    QMimeData mime;
    // Of the three URLs, only the local picture file becomes a row.
    mime.setUrls({QUrl::fromLocalFile(kPicture), QUrl::fromLocalFile(dir.path()),
                  QUrl(QStringLiteral("http://x.test/a.jpg"))});
    // The test expects data holding URLs to be taken and plain text with no URLs to be refused,
    // adding nothing.
    EXPECT_TRUE(view->ViewDropFiles(&mime));
    QApplication::processEvents();
    ASSERT_EQ(rows().count(), 1); // the folder and the web address are no picture files
    EXPECT_EQ(rows().record(0).FileName, kPicture.toStdString());
    QMimeData text;
    text.setText(QStringLiteral("just text"));
    EXPECT_FALSE(view->ViewDropFiles(&text));
    EXPECT_EQ(rows().count(), 1);
}

TEST_F(PictureView, ProgressBarIsPaintedInItsCell)
{
    add(dir.filePath(QStringLiteral("a.jpg")));
    const int32_t id = rows().record(0).Id;
    // One step of four is 25%. The selection is then cleared so no selection highlight colours the
    // cell.
    rows().setProgressMax(id, 4);
    rows().addProgress(id, 1); // 25%
    view->selectionModel()->clearSelection();
    QApplication::processEvents();

    const QRect cell = view->GetCellRect(0, PictureListModel::ColProgress);
    const QImage shot = view->viewport()->grab().toImage();
    // Sampled just below the cell's top: the left edge is the dark border, an eighth in lies
    // inside the 25% bar, and an eighth from the right is light background. Three pixels past the
    // right edge must not be dark, so the bar stays inside its cell.
    const int y = cell.top() + 2;
    auto lightness = [&](int x) { return QColor(shot.pixel(x, y)).lightness(); };
    EXPECT_LT(lightness(cell.left()), 60);                      // border
    EXPECT_LT(lightness(cell.left() + cell.width() / 8), 60);   // bar
    EXPECT_GT(lightness(cell.right() - cell.width() / 8), 200); // background
    EXPECT_GT(lightness(cell.right() + 3), 60);                 // the next cell is not the bar's
    EXPECT_EQ(
        rows().data(rows().index(0, PictureListModel::ColProgress), PictureListModel::PercentRole).toInt(),
        25);
}
