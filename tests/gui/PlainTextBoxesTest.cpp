// Text from outside (a host's reply, a file name, a description) in the window's boxes: each
// shows it as the characters it holds, never as markup that hides text or loads a file.
#include "gui/CantLoadPictureBox.h"
#include "gui/DescriptionImportBox.h"
#include "gui/TMain.h"
#include "support/ModalBox.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace tovrel;

namespace
{

// Checks both halves of what a box showed: its characters equal the input exactly, and its list of
// things loaded while showing is empty, otherwise printed after the failure; where names the box
// in the output.
void expectShownAsItIs(const test::Shown &shown, const QString &expected, const char *where)
{
    EXPECT_EQ(shown.text, expected) << where;
    EXPECT_TRUE(shown.loaded.isEmpty()) << where << " loaded " << shown.loaded.join(u' ').toStdString();
}

// Each hostile text goes through both the warning and the upload question on one main window; the
// question is answered No, so AskToUpload must hand that answer back as false.
TEST(PlainTextBoxes, TheMainWindowsWarningAndQuestion)
{
    TMain main;
    for (const QString &hostile : test::hostileTexts()) {
        const test::SeenBox warning = test::boxShownBy([&] { main.ShowWarning(hostile); });
        ASSERT_TRUE(warning.seen);
        expectShownAsItIs(warning.text, hostile, "warning");
        // Starts true so that the EXPECT_FALSE below can only pass if AskToUpload returned the No
        // answer.
        bool upload = true;
        const test::SeenBox question =
            test::boxShownBy([&] { upload = main.AskToUpload(hostile); }, QMessageBox::No);
        ASSERT_TRUE(question.seen);
        expectShownAsItIs(question.text, hostile, "question");
        EXPECT_FALSE(upload);
    }
}

// The box is asked with no parent window and answered Yes, so the function must report an import
// for every text.
TEST(PlainTextBoxes, TheDescriptionImportQuestion)
{
    for (const QString &hostile : test::hostileTexts()) {
        bool imported = true;
        const test::SeenBox box =
            test::boxShownBy([&] { imported = askToImportDescription(nullptr, hostile); }, QMessageBox::Yes);
        ASSERT_TRUE(box.seen);
        expectShownAsItIs(box.text, hostile, "question");
        EXPECT_TRUE(imported);
    }
}

// Each hostile text becomes one entry whose path is "/p/" plus the text and whose reason is the
// text itself; the list must show each entry as its file name as QFileInfo takes it from the path,
// then ": ", then the reason.
TEST(PlainTextBoxes, TheCantLoadBoxListsNamesAndReasonsAsTheyAre)
{
    std::vector<UnloadedPicture> pictures;
    for (const QString &hostile : test::hostileTexts())
        pictures.push_back({"/p/" + hostile.toStdString(), hostile.toStdString()});
    CantLoadPictureBox box(pictures);
    const test::SeenBox seen = test::seenBox(&box);
    // The shown informative text is compared with what the box itself reports, so nothing changes
    // it between the box and the screen.
    expectShownAsItIs(seen.informative, box.informativeText(), "list");
    for (const QString &hostile : test::hostileTexts())
        EXPECT_TRUE(seen.informative.text.contains(QFileInfo(QStringLiteral("/p/") + hostile).fileName() +
                                                   QStringLiteral(": ") + hostile));
}

} // namespace
