// The main window and the about box as a screen reader and a keyboard user meet them.
#include "gui/TAboutBox.h"
#include "gui/TMain.h"
#include "gui/TPictureView.h"
#include "support/AccessibilityAudit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace accessibilitytest;

namespace
{

// Joins the audit's findings one per line, so a failed expectation prints every problem found.
std::string lines(const QStringList &problems)
{
    return problems.join(u'\n').toStdString();
}

// The faults the audit is there for: two edits known only by their group box, and a picture
// button without text.
TEST(AccessibilityAudit, FindsControlsWithoutANameOfTheirOwn)
{
    QWidget window;
    // The widgets join the window through the layouts and are destroyed with it, so none of them
    // is deleted here.
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QGroupBox(QStringLiteral("Picture resize settings:"));
    auto *inBox = new QVBoxLayout(box);
    auto *width = new QSpinBox;
    width->setObjectName(QStringLiteral("width"));
    auto *height = new QSpinBox;
    height->setObjectName(QStringLiteral("height"));
    inBox->addWidget(width);
    inBox->addWidget(height);
    layout->addWidget(box);
    // A tool button with no text and no icon gives the audit nothing to name it by.
    auto *picker = new QToolButton;
    picker->setObjectName(QStringLiteral("picker"));
    layout->addWidget(picker);

    // Each message names the control by its object name. Of two controls that share a name, the
    // second is reported, with the shared name quoted.
    const QStringList problems = namingProblems(&window);
    EXPECT_TRUE(problems.contains(QStringLiteral("picker: no name"))) << lines(problems);
    EXPECT_TRUE(
        problems.contains(QStringLiteral("height: same name as width (\"Picture resize settings:\")")))
        << lines(problems);
    EXPECT_TRUE(problems.contains(
        QStringLiteral("width: named only after its group box \"Picture resize settings:\"")))
        << lines(problems);

    // After all three are named, only the clash remains, because the audit counts "Width" and
    // "width:" as one name: case and the trailing colon are set aside.
    width->setAccessibleName(QStringLiteral("Width"));
    height->setAccessibleName(QStringLiteral("width:")); // sounds the same
    picker->setAccessibleName(QStringLiteral("Choose file"));
    EXPECT_EQ(namingProblems(&window),
              QStringList{QStringLiteral("height: same name as width (\"width:\")")});
}

// Label in name: the spoken name holds what the control shows, or what its label shows.
TEST(AccessibilityAudit, FindsNamesThatLeaveTheCaptionOut)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Sets the object name used in messages, and sets a spoken name only when one is passed. `{}`
    // is a null QString, so such a control keeps none. Returns the widget so it can become a
    // label's buddy.
    const auto add = [&](QWidget *w, const char *name, const QString &spokenName) {
        w->setObjectName(QLatin1StringView(name));
        if (!spokenName.isNull())
            w->setAccessibleName(spokenName);
        layout->addWidget(w);
        return w;
    };
    // "no", "save", "rename", "help", "corner" and "y" pass, which leaves the three problems
    // expected below.
    add(new QRadioButton(QStringLiteral("Yes")), "yes", QStringLiteral("Modify pictures"));
    add(new QRadioButton(QStringLiteral("No")), "no", QStringLiteral("No, send pictures unmodified"));
    add(new QRadioButton(QStringLiteral("Percentage of original:")), "percent",
        QStringLiteral("Resize to a percentage of the original"));
    // Passes: the name holds "&Save && close" once the mnemonic ampersand is dropped, the doubled
    // one is read as one, and case is ignored.
    add(new QPushButton(QStringLiteral("&Save && close")), "save", QStringLiteral("save & close the list"));
    add(new QPushButton(QStringLiteral("Rename")), "rename", {}); // named by its text
    auto *help = static_cast<QToolButton *>(add(new QToolButton, "help", QStringLiteral("Help on resizing")));
    help->setText(QStringLiteral("?")); // shows its icon only
    help->setIcon(window.style()->standardIcon(QStyle::SP_DialogHelpButton));
    auto *caption = new QLabel(QStringLiteral("Select &X offset:"));
    layout->addWidget(caption);
    caption->setBuddy(add(new QSpinBox, "x", QStringLiteral("X offset")));
    // A drop-down list is named by its item; its label is told as "labelled by".
    auto *cornerCaption = new QLabel(QStringLiteral("Select watermark offset point:"));
    layout->addWidget(cornerCaption);
    auto *corner = new QComboBox;
    corner->addItem(QStringLiteral("Left top corner"));
    cornerCaption->setBuddy(add(corner, "corner", {}));
    auto *richCaption = new QLabel(QStringLiteral("<b>Y</b> offset:"));
    layout->addWidget(richCaption);
    // Passes, so the label's markup and its trailing colon are left out of the caption that the
    // name must hold.
    richCaption->setBuddy(add(new QSpinBox, "y", QStringLiteral("Y offset, from the top")));

    EXPECT_EQ(
        labelInNameProblems(&window),
        (QStringList{
            QStringLiteral("yes: the name \"Modify pictures\" does not hold the caption \"Yes\""),
            QStringLiteral("percent: the name \"Resize to a percentage of the original\" does "
                           "not hold the caption \"Percentage of original:\""),
            QStringLiteral("x: the name \"X offset\" does not hold the caption \"Select &X offset:\"")}))
        << lines(labelInNameProblems(&window));
}

TEST(AccessibilityAudit, FindsATabOrderThatGoesBackUp)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QPushButton *buttons[3];
    for (QPushButton *&b : buttons) {
        b = new QPushButton(QStringLiteral("Button"));
        layout->addWidget(b);
    }
    buttons[0]->setObjectName(QStringLiteral("top"));
    buttons[1]->setObjectName(QStringLiteral("middle"));
    buttons[2]->setObjectName(QStringLiteral("bottom"));
    // In creation order the tab runs from top to bottom, so nothing is reported.
    EXPECT_TRUE(focusOrderProblems(&window).isEmpty()) << lines(focusOrderProblems(&window));

    // Chains top, bottom, middle. Only the step from bottom back to middle goes up the window, and
    // that step is the one reported.
    QWidget::setTabOrder(buttons[0], buttons[2]);
    QWidget::setTabOrder(buttons[2], buttons[1]);
    EXPECT_EQ(focusOrderProblems(&window), QStringList{QStringLiteral("bottom -> middle")});
}

TEST(MainWindowAccessibility, EveryControlHasANameOfItsOwn)
{
    tovrel::TMain main;
    EXPECT_TRUE(namingProblems(&main).isEmpty()) << lines(namingProblems(&main));
    EXPECT_TRUE(labelInNameProblems(&main).isEmpty()) << lines(labelInNameProblems(&main));
    EXPECT_EQ(main.FPictureView->accessibleName(), QStringLiteral("Picture list"));
    EXPECT_EQ(main.CommentMemo->accessibleName(), QStringLiteral("Picture comment"));
    // The label's buddy is the comment box, so the label's text is what names that box.
    EXPECT_EQ(main.CommentLable->buddy(), main.CommentMemo);
    EXPECT_EQ(main.CommentLable->text(), QStringLiteral("Picture comment:"));
}

TEST(MainWindowAccessibility, TabGoesFromTheListToTheCommentAndBack)
{
    tovrel::TMain main;
    // The focus starts on the list, and the expected cycle holds only these two controls, in this
    // order.
    main.FPictureView->setFocus();
    const QList<QWidget *> order = tabOrder(&main);
    EXPECT_EQ(order, (QList<QWidget *>{main.FPictureView, main.CommentMemo}));
    EXPECT_TRUE(focusOrderProblems(&main).isEmpty()) << lines(focusOrderProblems(&main));
}

TEST(AboutBoxAccessibility, EveryControlHasANameAndTheFocusStartsOnOk)
{
    tovrel::TAboutBox box;
    EXPECT_TRUE(namingProblems(&box).isEmpty()) << lines(namingProblems(&box));
    EXPECT_TRUE(labelInNameProblems(&box).isEmpty()) << lines(labelInNameProblems(&box));
    // The OK button is the only control the tab reaches in the about box.
    EXPECT_EQ(tabOrder(&box), QList<QWidget *>{box.OKButton});
}

} // namespace
