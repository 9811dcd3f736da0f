/*
 * Drives the settings dialog through its widgets, found by object name. It checks what the
 * controls show, what reaches the settings model at once, and what OK or Cancel leaves in the
 * settings file of a per-test program folder. The fixture builds a TSettings on that folder and a
 * TSettingsForm on the model, with hooks that record every message and, unless a real picker is
 * asked for, answer file picks from a field. Most tests edit controls, run the dialog modally with
 * a button press queued ahead of its loop, then read the store back or build the dialog anew to
 * see what was kept. One QApplication, made by a global gtest environment, serves every test.
 */
#include "gui/LinkCopy.h"
#include "gui/TSettingsForm.h"
#include "settings/SettingsOptions.h"
#include "settings/SettingsTestSupport.h"
#include "support/AccessibilityAudit.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

using namespace tovrel;
using namespace Qt::StringLiterals;
using settingstest::Messages;
using settingstest::ProgramFolder;

namespace
{

// One application for the whole run, gone before the program's static objects are, which
// Qt's own exit-time clean-up needs.
class ApplicationEnvironment : public testing::Environment
{
public:
    // QApplication keeps references to argc and argv for its whole life, so they live here as
    // members beside the application that uses them.
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    // The name's 20 characters and the closing null fill the 21 bytes exactly; argv needs writable
    // chars, so a string literal would not do.
    char name_[21] = "settings_dialog_test";
    char *argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Registering from a namespace-scope initializer adds the environment before the tests run, so
// SetUp makes the application ahead of the first test; gtest takes ownership of it, and the
// pointer only exists to make the call.
[[maybe_unused]] testing::Environment *const applicationEnvironment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// What one call of the fake picker was given: the folder it was told to open in and its file
// filter.
struct PickerCall {
    QString folder;
    QString filter;
};

// Each test gets a fresh fixture, so the program folder, the recorded messages and the picker's
// calls start empty; create() must run before control() or visiblePages(), which read form.
class SettingsDialog : public testing::Test
{
protected:
    // Builds a model and a dialog on what the folder holds now, so settings written before the
    // call are the ones loaded. With realPicker the pickFile hook stays unset and the form opens
    // its own file dialog; otherwise each pick is recorded and answered with pickerAnswer. Calling
    // it again reloads everything from the files.
    TSettingsForm &create(bool realPicker = false)
    {
        TSettingsForm::Hooks hooks;
        hooks.message = messages.handler();
        if (!realPicker)
            hooks.pickFile = [this](QWidget *, const QString &, const QString &folder,
                                    const QString &filter) {
                pickerCalls.push_back({folder, filter});
                return pickerAnswer;
            };
        // The old dialog is destroyed before the next line replaces the model, so it never
        // outlives the model it was built on.
        form.reset();
        model = std::make_unique<TSettings>(folder.paths());
        form = std::make_unique<TSettingsForm>(*model, std::move(hooks));
        return *form;
    }
    // A name that is not found is reported as a failure naming it, and the null is still returned
    // to the caller.
    template <typename T = QWidget> T *control(const char *name)
    {
        T *w = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Checks the eight page panels in tree order and keeps those visible relative to the form, so
    // a test expecting one page also proves every other panel hidden.
    std::vector<QString> visiblePages()
    {
        std::vector<QString> shown;
        for (const char *page : {"ConnectionPanel", "LinkFormatPanel", "ModifyPicturePanel", "ResizePanel",
                                 "WatermarkPanel", "BorderPanel", "QualityPanel", "UploadPanel"}) {
            if (control(page)->isVisibleTo(form.get()))
                shown.push_back(QString::fromLatin1(page));
        }
        return shown;
    }
    void clickNode(const QString &text)
    {
        auto *tree = control<QTreeWidget>("SettingsTreeView");
        // value(0) gives null when no item has exactly this text, which the assertion then
        // reports.
        QTreeWidgetItem *item = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        ASSERT_NE(item, nullptr) << text.toStdString();
        // Clicks the middle of the item's rectangle inside the viewport, so the page changes along
        // the same mouse path a user's click takes.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }
    // Runs the dialog modally and presses one of its buttons once it is up.
    bool execAndPress(const char *button)
    {
        // execSettings does not return until the dialog closes, so the press is queued on a zero
        // timer that fires from inside its loop; with the form as context, the call is dropped if
        // the form is gone first. Tests expect true after OK and false after Cancel.
        QTimer::singleShot(0, form.get(), [this, button] { control<QPushButton>(button)->click(); });
        return form->execSettings();
    }

    ProgramFolder folder;
    Messages messages;
    // One entry per fake pick, in call order.
    std::vector<PickerCall> pickerCalls;
    // Returned by the fake picker; an empty value stands for a cancelled pick.
    QString pickerAnswer;
    std::unique_ptr<TSettings> model; // outlives the dialog, as in the program
    std::unique_ptr<TSettingsForm> form;
};

} // namespace

// The Connection page shows first while no node is selected. The iterator walks the tree depth
// first, so the texts gathered are the eight pages in display order.
TEST_F(SettingsDialog, FirstShowingShowsTheConnectionPageWithEveryNodeExpanded)
{
    folder.withDefaultPictures();
    create();
    form->show();
    EXPECT_EQ(form->windowTitle(), u"Settings"_s);
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(visiblePages(), std::vector<QString>{u"ConnectionPanel"_s});
    auto *tree = control<QTreeWidget>("SettingsTreeView");
    EXPECT_TRUE(tree->selectedItems().isEmpty());
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        texts << (*it)->text(0);
        // Passes for every leaf; any node with children must be expanded.
        EXPECT_TRUE((*it)->childCount() == 0 || (*it)->isExpanded());
    }
    EXPECT_EQ(texts, (QStringList{u"Connection"_s, u"Link Format"_s, u"Modify Picture"_s, u"Resize"_s,
                                  u"Watermark"_s, u"Border"_s, u"Quality"_s, u"Upload"_s}));
    // With the default pictures present, building the dialog raises no message; without them it
    // raises two, as TheModelOutlivesTheDialogWithoutReportingToIt shows.
    EXPECT_TRUE(messages.seen.empty());
}

// Each click must leave exactly one panel visible, the clicked node's own.
TEST_F(SettingsDialog, ClickingANodeShowsOnlyItsPage)
{
    create();
    form->show();
    clickNode(u"Quality"_s);
    EXPECT_EQ(visiblePages(), std::vector<QString>{u"QualityPanel"_s});
    clickNode(u"Modify Picture"_s);
    EXPECT_EQ(visiblePages(), std::vector<QString>{u"ModifyPicturePanel"_s});
}

// Original size is chosen, so the custom width and the resize algorithm are disabled while still
// holding their defaults of 800 and Hermite.
TEST_F(SettingsDialog, DefaultsAppearInTheControls)
{
    folder.withDefaultPictures();
    create();
    EXPECT_TRUE(control<QRadioButton>("ModifyPictureYesRadioButton")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("OriginalSizeRadioButton")->isChecked());
    EXPECT_EQ(control<QComboBox>("PredefinedSizeComboBox")->currentText(), u"800"_s);
    EXPECT_EQ(control<QSpinBox>("CustomSizeEdit")->value(), 800);
    EXPECT_EQ(control<QSpinBox>("PercentageSizeEdit")->value(), 50);
    EXPECT_EQ(control<QComboBox>("ResizeAlgorithmComboBox")->currentText(), u"Hermite"_s);
    EXPECT_TRUE(control<QRadioButton>("NoWatermarkRadioButton")->isChecked());
    // folder.path() ends in a separator, which is why plain appending gives the file's full path
    // here and in the tests below.
    EXPECT_EQ(control<QLineEdit>("WatermarkEdit")->text().toStdString(),
              folder.path() + "watermarks/kestrin.png");
    EXPECT_EQ(control<QComboBox>("WatermarkOffsetComboBox")->currentText(), u"Left top corner"_s);
    EXPECT_EQ(control<QSpinBox>("WatermarkXOffsetEdit")->value(), 0);
    EXPECT_EQ(control<QSpinBox>("WatermarkYOffsetEdit")->value(), 0);
    EXPECT_TRUE(control<QRadioButton>("NoBorderRadioButton")->isChecked());
    EXPECT_EQ(control<QSlider>("QualityTrackBar")->value(), 95);
    EXPECT_EQ(control<QComboBox>("LinkFormatComboBox")->currentText(), u"Forum"_s);
    EXPECT_EQ(control<QPlainTextEdit>("LinkFormatMemo")->toPlainText(), u"[IMG][LINK][/IMG]\n[COMMENT]"_s);
    EXPECT_FALSE(control("CustomSizeEdit")->isEnabled());
    EXPECT_FALSE(control("ResizeAlgorithmComboBox")->isEnabled());
}

TEST_F(SettingsDialog, RadioButtonsEnableTheirControls)
{
    create();
    struct Rule {
        const char *radio;
        std::vector<std::pair<const char *, bool>> enabled;
    };
    const Rule rules[] = {
        {"PredefinedSizeRadioButton",
         {{"PredefinedSizeComboBox", true},
          {"CustomSizeEdit", false},
          {"PercentageSizeEdit", false},
          {"ResizeAlgorithmComboBox", true}}},
        {"CustomSizeRadioButton",
         {{"PredefinedSizeComboBox", false},
          {"CustomSizeEdit", true},
          {"PercentageSizeEdit", false},
          {"ResizeAlgorithmComboBox", true}}},
        {"PercentageSizeRadioButton",
         {{"PredefinedSizeComboBox", false},
          {"CustomSizeEdit", false},
          {"PercentageSizeEdit", true},
          {"ResizeAlgorithmComboBox", true}}},
        {"OriginalSizeRadioButton",
         {{"PredefinedSizeComboBox", false},
          {"CustomSizeEdit", false},
          {"PercentageSizeEdit", false},
          {"ResizeAlgorithmComboBox", false}}},
        {"UseWatermarkRadioButton",
         {{"WatermarkEdit", true},
          {"WatermarkBitBtn", true},
          {"WatermarkOffsetComboBox", true},
          {"WatermarkXOffsetEdit", true},
          {"WatermarkYOffsetEdit", true}}},
        {"NoWatermarkRadioButton",
         {{"WatermarkEdit", false},
          {"WatermarkBitBtn", false},
          {"WatermarkOffsetComboBox", false},
          {"WatermarkXOffsetEdit", false},
          {"WatermarkYOffsetEdit", false}}},
        {"UseBorderRadioButton", {{"BorderEdit", true}, {"BorderBitBtn", true}}},
        {"NoBorderRadioButton", {{"BorderEdit", false}, {"BorderBitBtn", false}}},
        // "No" leaves the other pages as they are.
        {"ModifyPictureNoRadioButton",
         {{"BorderEdit", false}, {"BorderBitBtn", false}, {"ResizeAlgorithmComboBox", false}}},
    };
    // Rules run in order, and each starts from the state the previous one left. After them the
    // last size choice is Original and the last border choice is none, so the "No" row expects its
    // three controls disabled either way.
    for (const Rule &rule : rules) {
        control<QRadioButton>(rule.radio)->click();
        for (const auto &[name, enabled] : rule.enabled)
            EXPECT_EQ(control(name)->isEnabled(), enabled) << rule.radio << " -> " << name;
    }
    // The record holds the last choice clicked in each group: ModifyPictureNo and NoBorder.
    EXPECT_EQ(model->record().modifyPicture, ModifyPicture::No);
    EXPECT_EQ(model->record().borderOption, StepSwitch::Off);
}

// The stored file selects the watermark, corner index 3 and offsets 7 and -8, and loading keeps
// those offsets. A corner the user picks replaces them with that corner's values: index 2 gives
// (5, -5), the first item (5, 5) and the last (-5, -5).
TEST_F(SettingsDialog, ChoosingACornerSetsItsOffsetsButLoadingOneDoesNot)
{
    folder.writeSettings({"[Settings]", "WatermarkOption=1", "WatermarkOffsetPoint=3", "WatermarkXOffset=7",
                          "WatermarkYOffset=-8"});
    create();
    auto *corner = control<QComboBox>("WatermarkOffsetComboBox");
    auto *x = control<QSpinBox>("WatermarkXOffsetEdit");
    auto *y = control<QSpinBox>("WatermarkYOffsetEdit");
    EXPECT_EQ(corner->currentIndex(), 3);
    EXPECT_EQ(std::pair(x->value(), y->value()), std::pair(7, -8));

    form->show();
    corner->setFocus();
    QTest::keyClick(corner, Qt::Key_Up); // the user picks "Left bottom corner"
    EXPECT_EQ(corner->currentIndex(), 2);
    EXPECT_EQ(std::pair(x->value(), y->value()), std::pair(5, -5));
    QTest::keyClick(corner, Qt::Key_Home);
    EXPECT_EQ(std::pair(x->value(), y->value()), std::pair(5, 5));
    QTest::keyClick(corner, Qt::Key_End);
    EXPECT_EQ(std::pair(x->value(), y->value()), std::pair(-5, -5));
    // The new offset is in the model record at once, before any OK.
    EXPECT_EQ(model->record().watermarkXOffset, -5);

    // Reloading reads the stored 7 and -8 again rather than keeping the last corner's values.
    form->reloadAfterCancel();
    EXPECT_EQ(std::pair(x->value(), y->value()), std::pair(7, -8));
}

// The first callback turns a page into the hint URL and the second opens it. Each button's hint
// holds that URL, only the Connection button shows it as a tooltip, and clicking the buttons in
// turn opens the eight pages in the same order.
TEST_F(SettingsDialog, OnlyTheConnectionHelpButtonShowsItsHint)
{
    create();
    std::vector<HelpPage> opened;
    form->setHelpPages(
        [](HelpPage page) {
            // Joins a fixed prefix with the page's entry in HelpPages, indexed by the enum value;
            // each expected hint below is built from a file name the same way.
            return u"http://help.test/%1"_s.arg(QLatin1StringView(HelpPages[std::size_t(page)]));
        },
        [&](HelpPage page) { opened.push_back(page); });
    const std::pair<const char *, const char *> buttons[] = {
        {"ConnectionHelpBitBtn", "settings_connection.html"},
        {"LinkFormatHelpBitBtn", "settings_link_format.html"},
        {"ModifyHelpBitBtn", "settings_modify_picture.html"},
        {"ResizeHelpBitBtn", "settings_resize.html"},
        {"WatermarkHelpBitBtn", "settings_watermark.html"},
        {"BorderHelpBitBtn", "settings_border.html"},
        {"QualityHelpBitBtn", "settings_quality.html"},
        {"UploadHelpBitBtn", "settings_upload.html"}};
    for (const auto &[name, file] : buttons) {
        auto *button = control<QToolButton>(name);
        // Every help button has the same fixed size of 28 by 28.
        EXPECT_EQ(button->size(), QSize(28, 28));
        EXPECT_EQ(button->property("hint").toString(), u"http://help.test/%1"_s.arg(QLatin1StringView(file)))
            << name;
        // Expects an empty tooltip on every button other than the Connection one.
        EXPECT_EQ(button->toolTip().isEmpty(), std::string(name) != "ConnectionHelpBitBtn") << name;
        button->click();
    }
    EXPECT_EQ(opened, (std::vector<HelpPage>{HelpPage::SettingsConnection, HelpPage::SettingsLinkFormat,
                                             HelpPage::SettingsModifyPicture, HelpPage::SettingsResize,
                                             HelpPage::SettingsWatermark, HelpPage::SettingsBorder,
                                             HelpPage::SettingsQuality, HelpPage::SettingsUpload}));
    // The tag is the page's index into the help page table.
    EXPECT_EQ(control<QToolButton>("ConnectionHelpBitBtn")->property("tag").toInt(), 12);
    EXPECT_EQ(control<QToolButton>("BorderHelpBitBtn")->property("tag").toInt(), 11);
    EXPECT_EQ(control<QToolButton>("ConnectionHelpBitBtn")->toolTip(),
              u"http://help.test/settings_connection.html"_s);
}

TEST_F(SettingsDialog, PickersStartInTheirFoldersAndFillTheEditWithTheFullPath)
{
    create();
    control<QRadioButton>("UseWatermarkRadioButton")->click();
    control<QRadioButton>("UseBorderRadioButton")->click();
    // Counts the entries in the program folder before picking, to show at the end that a pick adds
    // nothing to it.
    const auto before = std::distance(std::filesystem::directory_iterator(folder.path()), {});

    // A relative answer, which the form turns into an absolute path against the current directory.
    pickerAnswer = u"some/where/mark.png"_s;
    control<QToolButton>("WatermarkBitBtn")->click();
    ASSERT_EQ(pickerCalls.size(), 1u);
    EXPECT_EQ(pickerCalls[0].folder.toStdString(), folder.path() + "watermarks");
    EXPECT_EQ(pickerCalls[0].filter, TSettingsForm::WatermarkFilter());
    const QString expected = QDir::current().absoluteFilePath(pickerAnswer);
    EXPECT_EQ(control<QLineEdit>("WatermarkEdit")->text(), expected);
    // The full path reaches the model record as well as the edit.
    EXPECT_EQ(model->record().watermarkFile, expected.toStdString());

    pickerAnswer.clear(); // cancelled
    control<QToolButton>("BorderBitBtn")->click();
    EXPECT_EQ(pickerCalls[1].folder.toStdString(), folder.path() + "borders");
    EXPECT_EQ(pickerCalls[1].filter, u"Bitmaps (*.bmp);;All (*)"_s);
    // A cancelled pick leaves the border edit with its earlier value, the default border file in
    // the borders folder.
    EXPECT_EQ(control<QLineEdit>("BorderEdit")->text().toStdString(),
              folder.path() + "borders/black1white15.bmp");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), before)
        << "nothing copied";
}

// Uses the form's own file dialog. It opens in the borders folder, and the test picks a watermark
// picture under the All filter. The preview label must then hold a pixmap, and accepting puts the
// chosen path in the border edit.
TEST_F(SettingsDialog, ThePickerPreviewsThePictureAndGivesItsPath)
{
    folder.withDefaultPictures();
    create(true);
    control<QRadioButton>("UseBorderRadioButton")->click();
    const QString chosen = QString::fromStdString(folder.path() + "watermarks/kestrin.png");
    bool previewed = false;
    // Queued before the click; the click's modal file dialog runs the loop that fires this timer,
    // and that dialog is the active modal widget by then.
    QTimer::singleShot(0, form.get(), [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // directory() has no trailing slash, so one is added before comparing with the folder path
        // plus "borders/".
        EXPECT_EQ(dialog->directory().absolutePath().toStdString() + "/", folder.path() + "borders/");
        dialog->selectNameFilter(u"All (*)"_s);
        dialog->selectFile(chosen);
        // The preview is checked straight after this signal, so it must be filled from the signal
        // alone.
        emit dialog->currentChanged(chosen);
        auto *preview = dialog->findChild<QLabel *>(u"PicturePreview"_s);
        previewed = preview && !preview->pixmap().isNull();
        static_cast<QDialog *>(dialog)->accept(); // as the Open button does
    });
    control<QToolButton>("BorderBitBtn")->click();
    EXPECT_TRUE(previewed);
    EXPECT_EQ(control<QLineEdit>("BorderEdit")->text(), chosen);
}

// OK writes 1234 under PictureResizeCustom. After further edits, Cancel puts the controls back to
// what is stored: the saved 1234 and the quality's default 95, not the edited 999 and 30. The
// record keeps 1234 too.
TEST_F(SettingsDialog, OkSavesTheEditsAndCancelRestoresTheStoredValues)
{
    folder.withDefaultPictures();
    create();
    auto *custom = control<QSpinBox>("CustomSizeEdit");
    custom->setValue(1234);
    EXPECT_TRUE(execAndPress("OptionsOKButton"));
    EXPECT_EQ(folder.store().ReadInteger("", "PictureResizeCustom", 0), 1234);

    custom->setValue(999);
    control<QSlider>("QualityTrackBar")->setValue(30);
    EXPECT_FALSE(execAndPress("OptionsCancelButton"));
    EXPECT_EQ(custom->value(), 1234);
    EXPECT_EQ(control<QSlider>("QualityTrackBar")->value(), 95);
    EXPECT_EQ(model->record().customWidth, 1234);

    // Five reloads in a row must not add the predefined widths again: the list still holds its
    // eight entries, each once.
    for (int i = 0; i < 5; ++i)
        form->reloadAfterCancel();
    auto *widths = control<QComboBox>("PredefinedSizeComboBox");
    QStringList items;
    for (int i = 0; i < widths->count(); ++i)
        items << widths->itemText(i);
    EXPECT_EQ(items, (QStringList{u"1280"_s, u"1024"_s, u"800"_s, u"640"_s, u"448"_s, u"314"_s, u"160"_s,
                                  u"100"_s}));
    EXPECT_TRUE(messages.seen.empty());
}

// The edits arrive three ways, through keys, setValue and clicks, and all must reach the record
// alike; the checkboxes are stored as the integers 0 and 1.
TEST_F(SettingsDialog, UploadPageShowsTheStoredValuesAndWritesEachEditAtOnce)
{
    folder.withDefaultPictures();
    create();
    form->show();
    clickNode(u"Upload"_s);
    EXPECT_EQ(visiblePages(), std::vector<QString>{u"UploadPanel"_s});
    auto *retries = control<QSpinBox>("UploadRetriesEdit");
    auto *parallel = control<QSpinBox>("ParallelUploadsEdit");
    auto *removeMetadata = control<QCheckBox>("RemoveMetadataCheckBox");
    auto *autoOrient = control<QCheckBox>("AutoOrientCheckBox");
    auto *confirm = control<QCheckBox>("ConfirmUploadCheckBox");
    // The defaults, and the ranges of the key table.
    EXPECT_EQ(retries->value(), 2);
    EXPECT_EQ(parallel->value(), 1);
    EXPECT_TRUE(removeMetadata->isChecked());
    EXPECT_TRUE(autoOrient->isChecked());
    EXPECT_FALSE(confirm->isChecked());
    EXPECT_EQ(std::pair(retries->minimum(), retries->maximum()), std::pair(0, 5));
    EXPECT_EQ(std::pair(parallel->minimum(), parallel->maximum()), std::pair(1, 8));
    EXPECT_TRUE(control<QLabel>("ParallelUploadsNote")->text().contains(u"Only hosts that allow it"_s));

    // Each control goes into the record as it changes; the keyboard alone does it.
    QTest::keyClick(retries, Qt::Key_Up);
    QTest::keyClick(retries, Qt::Key_Up);
    EXPECT_EQ(model->record().uploadRetries, 4);
    parallel->setValue(3);
    QTest::keyClick(removeMetadata, Qt::Key_Space);
    autoOrient->click();
    confirm->click();
    const SettingsRecord edited = model->record();
    EXPECT_EQ(edited.parallelUploads, 3);
    EXPECT_FALSE(edited.removeMetadata);
    EXPECT_FALSE(edited.autoOrient);
    EXPECT_TRUE(edited.confirmUpload);
    // The upload options reflect the record's unsaved edits before any save.
    EXPECT_TRUE(model->uploadOptions().retries == 4 && !model->uploadOptions().removeMetadata);

    // OK writes them to the settings file; a dialog made anew reads them back.
    EXPECT_TRUE(execAndPress("OptionsOKButton"));
    const struct {
        const char *key;
        int value;
    } stored[] = {{"UploadRetries", 4},
                  {"ParallelUploads", 3},
                  {"RemoveMetadata", 0},
                  {"AutoOrient", 0},
                  {"ConfirmUpload", 1}};
    // The fallback of -1 is none of the expected values, so a key that was not written fails.
    for (const auto &[key, value] : stored)
        EXPECT_EQ(folder.store().ReadInteger("", key, -1), value) << key;
    // create() builds a new model from the folder, so these values come from the file and not from
    // the old model.
    create();
    EXPECT_EQ(control<QSpinBox>("UploadRetriesEdit")->value(), 4);
    EXPECT_EQ(control<QSpinBox>("ParallelUploadsEdit")->value(), 3);
    EXPECT_FALSE(control<QCheckBox>("RemoveMetadataCheckBox")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("AutoOrientCheckBox")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("ConfirmUploadCheckBox")->isChecked());

    // Cancel puts back what is stored.
    control<QCheckBox>("ConfirmUploadCheckBox")->click();
    control<QSpinBox>("UploadRetriesEdit")->setValue(0);
    EXPECT_FALSE(execAndPress("OptionsCancelButton"));
    // Cancel brings back the stored checked state and 4 retries, undoing the click and the 0 set
    // just before.
    EXPECT_TRUE(control<QCheckBox>("ConfirmUploadCheckBox")->isChecked());
    EXPECT_EQ(model->record().uploadRetries, 4);
    // No step, the save included, raised a message.
    EXPECT_TRUE(messages.seen.empty());
}

// Each of the four switches starts at its default, and one click flips both the box and the record
// field its member pointer names. OK then stores each switch as 0 or 1, and stores the keep time,
// changed from 10 to 3, under ClipboardKeepMinutes.
TEST_F(SettingsDialog, WhatARunDoesWhenItEndsIsStoredUnderNewKeys)
{
    create();
    // Defaults: a one-step run copies its links, "Upload checked" leaves the clipboard alone.
    const struct {
        const char *box;
        bool SettingsRecord::*member;
        const char *key;
        bool byDefault;
    } switches[] = {{"CopyAfterOneStepCheckBox", &SettingsRecord::copyLinksAfterOneStepRun,
                     "CopyLinksAfterOneStepRun", true},
                    {"CopyAfterCheckedCheckBox", &SettingsRecord::copyLinksAfterCheckedRun,
                     "CopyLinksAfterCheckedRun", false},
                    {"NotifyCheckBox", &SettingsRecord::notifyWhenRunEnds, "NotifyWhenRunEnds", true},
                    {"ShowInTrayCheckBox", &SettingsRecord::showInTray, "ShowInTray", true}};
    for (const auto &s : switches) {
        EXPECT_EQ(control<QCheckBox>(s.box)->isChecked(), s.byDefault) << s.box;
        control<QCheckBox>(s.box)->click();
        // Reads the record field through the member pointer, so the flip is seen before any save.
        EXPECT_EQ(model->record().*s.member, !s.byDefault) << s.box;
    }
    EXPECT_EQ(control<QSpinBox>("ClipboardKeepEdit")->value(), 10);
    control<QSpinBox>("ClipboardKeepEdit")->setValue(3);
    EXPECT_TRUE(execAndPress("OptionsOKButton"));
    for (const auto &s : switches)
        EXPECT_EQ(folder.store().ReadInteger("", s.key, -1), s.byDefault ? 0 : 1) << s.key;
    EXPECT_EQ(folder.store().ReadInteger("", "ClipboardKeepMinutes", -1), 3);
    create();
    EXPECT_EQ(control<QSpinBox>("ClipboardKeepEdit")->value(), 3);
    // Notify was on by default and was flipped, so the rebuilt dialog shows it off.
    EXPECT_FALSE(control<QCheckBox>("NotifyCheckBox")->isChecked());
}

// The language is stored by its code, empty for the system's; the program reads it at its
// next start.
TEST_F(SettingsDialog, TheLanguageIsStoredByItsCode)
{
    create();
    auto *language = control<QComboBox>("LanguageComboBox");
    ASSERT_GE(language->count(), 2);
    EXPECT_EQ(language->currentIndex(), 0);
    EXPECT_EQ(language->itemText(0), u"The system's language"_s);
    // findData looks an entry up by the code stored with it, not by its shown text, and the choice
    // reaches the record at once.
    const int english = language->findData(u"en"_s);
    ASSERT_GE(english, 0);
    language->setCurrentIndex(english);
    EXPECT_EQ(model->record().language, "en");
    EXPECT_TRUE(execAndPress("OptionsOKButton"));
    // The "?" fallback can never be a stored code, so the check fails if the key was not written;
    // StoredLanguage reads the same value from the folder without a dialog.
    EXPECT_EQ(folder.store().ReadString("", "Language", "?"), "en");
    EXPECT_EQ(TSettings::StoredLanguage(folder.path()), "en");

    create();
    EXPECT_EQ(control<QComboBox>("LanguageComboBox")->currentData().toString(), u"en"_s);
    // Choosing entry 0 again stores the system's choice over the earlier "en".
    control<QComboBox>("LanguageComboBox")->setCurrentIndex(0);
    EXPECT_TRUE(execAndPress("OptionsOKButton"));
    EXPECT_EQ(folder.store().ReadString("", "Language", "?"), "");
}

TEST_F(SettingsDialog, EveryNumberControlTakesItsRangeFromItsKeysRow)
{
    create();
    // Each number's control and the key it edits; the range a control allows is the one
    // loading clamps to, so neither can let through what the other refuses.
    const std::pair<const char *, const char *> controls[] = {
        {"CustomSizeEdit", "PictureResizeCustom"},
        {"PercentageSizeEdit", "PictureResizePercentage"},
        {"WatermarkXOffsetEdit", "WatermarkXOffset"},
        {"WatermarkYOffsetEdit", "WatermarkYOffset"},
        {"UploadRetriesEdit", "UploadRetries"},
        {"ParallelUploadsEdit", "ParallelUploads"},
        {"WebPQualityEdit", "WebPQuality"},
        {"AVIFQualityEdit", "AVIFQuality"},
        {"ClipboardKeepEdit", "ClipboardKeepMinutes"},
    };
    for (const auto &[name, key] : controls) {
        const OptionKey &row = optionKey(key);
        auto *box = control<QSpinBox>(name);
        EXPECT_EQ(std::pair(box->minimum(), box->maximum()), std::pair(row.min, row.max)) << name;
    }
    // The JPEG quality is edited by the slider, not a spin box, so it is checked on its own.
    auto *quality = control<QSlider>("QualityTrackBar");
    const OptionKey &row = optionKey("JPEGQuality");
    EXPECT_EQ(std::pair(quality->minimum(), quality->maximum()), std::pair(row.min, row.max));
    // Every clamped number of the table has a control here.
    const auto clamped = std::count_if(OptionKeys.begin(), OptionKeys.end(),
                                       [](const OptionKey &k) { return k.fit == OptionFit::Clamp; });
    // Nine spin boxes and the slider make ten; a clamped key added to the table without a control
    // here changes the count and fails.
    EXPECT_EQ(clamped, std::size(controls) + 1);
}

// With writes blocked while blocked lives, OK still returns true, one message names the settings
// file that could not be written, and the edited value stays in the control.
TEST_F(SettingsDialog, AFailedSaveIsShownAndTheDialogStillClosesWithOk)
{
    folder.withDefaultPictures();
    const auto blocked = folder.blockWrites();
    create();
    messages.seen.clear(); // the start already reported that the defaults could not be written
    control<QSpinBox>("PercentageSizeEdit")->setValue(33);
    EXPECT_TRUE(execAndPress("OptionsOKButton"));
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].second, "Unable to write to " + folder.settingsFile());
    EXPECT_EQ(control<QSpinBox>("PercentageSizeEdit")->value(), 33) << "the edits stay in effect";
}

// The failure in the program's language, with the file's name as it is.
TEST_F(SettingsDialog, AFailedSaveIsShownInTheProgramsLanguage)
{
    // The German translation is installed before the dialog is made, so its texts, the failure
    // message among them, come out translated; the file name is joined unchanged.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("tovrel_de"), QStringLiteral(TOVREL_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&german);
    folder.withDefaultPictures();
    const auto blocked = folder.blockWrites();
    create();
    messages.seen.clear();
    EXPECT_TRUE(execAndPress("OptionsOKButton"));
    // Taken out right after the save, so nothing after it runs in German.
    QCoreApplication::removeTranslator(&german);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].second, "Schreiben nicht möglich: " + folder.settingsFile());
}

// Typed text reaches the record as it is typed: "1500" becomes the custom width before any Return.
TEST_F(SettingsDialog, NumberEditsKeepTheLastValidValue)
{
    create();
    form->show();
    control<QRadioButton>("CustomSizeRadioButton")->click();
    auto *custom = control<QSpinBox>("CustomSizeEdit");
    custom->setFocus();
    custom->selectAll();
    QTest::keyClicks(custom, u"1500"_s);
    EXPECT_EQ(model->record().customWidth, 1500);
    custom->selectAll();
    // The x is refused and three 9s give 999; the fourth 9 would go past the box's maximum, so it
    // is refused as well.
    QTest::keyClicks(custom, u"x9999"_s);
    QTest::keyClick(custom, Qt::Key_Return);
    EXPECT_EQ(custom->value(), 999) << "typed digits within range are taken, the rest refused";
    custom->selectAll();
    // Letters are all refused, so Return leaves the last valid 999 in both the box and the record.
    QTest::keyClicks(custom, u"abc"_s);
    QTest::keyClick(custom, Qt::Key_Return);
    EXPECT_EQ(custom->value(), 999);
    EXPECT_EQ(model->record().customWidth, 999);
}

// While the slider is held down, moving it to 40 shows 40 as a tooltip; by the time it is let go,
// the record holds 40.
TEST_F(SettingsDialog, TheTrackBarShowsItsValueWhileDragged)
{
    create();
    form->show();
    clickNode(u"Quality"_s);
    auto *quality = control<QSlider>("QualityTrackBar");
    quality->setSliderDown(true);
    quality->setSliderPosition(40);
    EXPECT_EQ(QToolTip::text(), u"40"_s);
    quality->setSliderDown(false);
    EXPECT_EQ(model->record().jpegQuality, 40);
}

// The list holds three stored formats, so a new one lands at index 3. The memo's format then
// drives CopyCheckedLinks, which returns an empty string when it copies and a reason when it
// cannot, leaving the clipboard untouched in that case.
TEST_F(SettingsDialog, LinkFormatPageRenamesThroughTheComboBoxAndCopiesLinks)
{
    folder.withDefaultPictures();
    create();
    form->show();
    clickNode(u"Link Format"_s);
    auto *combo = control<LinkFormatComboBox>("LinkFormatComboBox");
    auto *memo = control<QPlainTextEdit>("LinkFormatMemo");
    EXPECT_FALSE(combo->isEditable());

    control<QPushButton>("NewLinkFormatButton")->click();
    ASSERT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->lineEdit()->text(), u"New Link Format 1"_s);
    EXPECT_EQ(memo->toPlainText(),
              QString::fromStdString(LinkFormatList::NewFormatTemplate).replace(u"\r\n"_s, u"\n"_s));
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), u"Plain"_s);
    memo->setPlainText(u"[FILE] [LINK]\n[COMMENT]"_s);
    combo->showPopup(); // opening the list ends the rename and keeps the memo's text
    combo->hidePopup();
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->itemText(3), u"Plain"_s);
    EXPECT_EQ(combo->currentIndex(), 3);

    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto copy = [clipboard](const QString &text) { clipboard->setText(text); };
    const std::vector<LinkRow> rows = {{"a.png", "http://h/a", "one"}, {"b.png", "", "two"}};
    EXPECT_EQ(CopyCheckedLinks(rows, *model, copy), QString());
    EXPECT_EQ(clipboard->text(), u"a.png http://h/a\r\none\r\nb.png \r\ntwo\r\n"_s);

    // A name already in use is refused with a message and the old name stays.
    control<QPushButton>("RenameLinkFormatButton")->click();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), u"html"_s);
    combo->showPopup();
    combo->hidePopup();
    EXPECT_EQ(combo->itemText(3), u"Plain"_s);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].first, "Rename link format");

    // Four presses remove the three stored formats and the new "Plain".
    for (int i = 0; i < 4; ++i)
        control<QPushButton>("DeleteLinkFormatButton")->click();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentIndex(), -1);
    clipboard->setText(u"kept"_s);
    EXPECT_FALSE(CopyCheckedLinks(rows, *model, copy).isEmpty()) << "says why nothing was copied";
    EXPECT_EQ(clipboard->text(), u"kept"_s);

    EXPECT_FALSE(execAndPress("OptionsCancelButton"));
    EXPECT_EQ(combo->count(), 3) << "Cancel brings the stored formats back";
    // After Cancel the stored formats are back, so copying works again; with no rows it sets the
    // clipboard to the empty text and reports nothing.
    EXPECT_EQ(CopyCheckedLinks({}, *model, copy), QString());
    EXPECT_EQ(clipboard->text(), QString()) << "no checked rows leave the empty text";
}

// Rename puts "Forum" into the edit. Typing "ru" at position 2 gives "Fo" + "ru" + "rum", that is
// "Forurum", with the cursor after the typed text at 4.
TEST_F(SettingsDialog, TypingAPendingNameEditsWhereTheCursorIs)
{
    create();
    form->show();
    clickNode(u"Link Format"_s);
    control<QPushButton>("RenameLinkFormatButton")->click();
    auto *combo = control<LinkFormatComboBox>("LinkFormatComboBox");
    ASSERT_TRUE(combo->isEditable());
    QLineEdit *edit = combo->lineEdit();
    edit->setCursorPosition(2);
    QTest::keyClicks(edit, u"ru"_s);
    EXPECT_EQ(edit->text(), u"Forum"_s.insert(2, u"ru"_s));
    EXPECT_EQ(edit->cursorPosition(), 4);
    EXPECT_EQ(combo->itemText(0), u"Forum"_s) << "the list shows the old name until the rename ends";
}

// Without the default pictures, building the dialog applies the settings and reports both missing
// pictures. Once the dialog is gone, applying again adds no message and leaves no watermark
// picture loaded.
TEST_F(SettingsDialog, TheModelOutlivesTheDialogWithoutReportingToIt)
{
    create(); // no default pictures: applying reports both
    ASSERT_EQ(messages.seen.size(), 2u);
    form.reset();
    model->ApplySettings();
    EXPECT_EQ(messages.seen.size(), 2u);
    EXPECT_EQ(model->watermarkPicture(), nullptr);
}

// The test folder holds no hosts, so the host list is empty and its settings button stays
// disabled, still showing its caption.
TEST_F(SettingsDialog, WithoutHostsTheHostSettingsButtonStaysDisabled)
{
    create();
    EXPECT_EQ(control<QComboBox>("HostComboBox")->count(), 0);
    EXPECT_FALSE(control("HostSettingsButton")->isEnabled());
    EXPECT_EQ(control<QPushButton>("HostSettingsButton")->text(), u"Host settings..."_s);
}

// Both audits of the form's names must report nothing, and chosen controls must then give their
// exact spoken names.
TEST_F(SettingsDialog, EveryControlHasANameOfItsOwnAndTheLabelsAreTiedToTheirFields)
{
    folder.withDefaultPictures();
    create();
    EXPECT_EQ(accessibilitytest::namingProblems(form.get()).join(u'\n').toStdString(), "");
    EXPECT_EQ(accessibilitytest::labelInNameProblems(form.get()).join(u'\n').toStdString(), "");
    const std::pair<const char *, QString> names[] = {
        {"SettingsTreeView", u"Settings pages"_s},
        {"CustomSizeEdit", u"Custom width"_s},
        {"PercentageSizeEdit", u"Percentage of original"_s},
        {"WatermarkEdit", u"Watermark file"_s},
        {"WatermarkBitBtn", u"Choose watermark file"_s},
        {"WatermarkXOffsetEdit", u"Select X offset"_s},
        {"WatermarkYOffsetEdit", u"Select Y offset"_s},
        {"BorderEdit", u"Border file"_s},
        {"BorderBitBtn", u"Choose border file"_s},
        {"ConnectionHelpBitBtn", u"Help on connection"_s},
        {"ResizeHelpBitBtn", u"Help on resizing"_s},
        {"QualityHelpBitBtn", u"Help on picture quality"_s},
        {"UploadRetriesEdit", u"Tries again after a passing failure"_s},
        {"ParallelUploadsEdit", u"Pictures sent at once"_s},
        // A caption that reads well only beside its group box is spoken with what it means,
        // after the caption as it is shown.
        {"ModifyPictureYesRadioButton", u"Yes, modify pictures"_s},
        {"ModifyPictureNoRadioButton", u"No, send pictures unmodified"_s},
        {"OriginalSizeRadioButton", u"Original size, keep the size as it is"_s},
        {"PredefinedSizeRadioButton", u"Predefided width x height, resize to a predefined size"_s},
        {"CustomSizeRadioButton", u"Custom width, resize to a width of your own"_s},
        {"PercentageSizeRadioButton", u"Percentage of original, resize by a percentage"_s},
        {"HostComboBox", u"Select picture upload host"_s},
        {"RemoveMetadataCheckBox", u"Remove location, camera and owner details (metadata)"_s},
        {"AutoOrientCheckBox", u"Turn modified photos upright"_s},
        {"ConfirmUploadCheckBox", u"Ask before uploading"_s},
        {"UploadHelpBitBtn", u"Help on upload settings"_s},
    };
    for (const auto &[name, spoken] : names) {
        // The spoken name is what the accessibility interface gives as Name, the text a screen
        // reader reads out.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control(name));
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), spoken.toStdString()) << name;
    }
    // The captions stay as they are; the label only points at its field.
    const struct {
        const char *label;
        QString caption;
        const char *field;
    } labels[] = {
        {"HostStaticText", u"Select picture upload host:"_s, "HostComboBox"},
        {"LinkFormatStaticText", u"Select link format:"_s, "LinkFormatComboBox"},
        {"ResizeAlgorithmStaticText", u"Select picture resize algorithm:"_s, "ResizeAlgorithmComboBox"},
        {"WatermarkOffsetStaticText", u"Select watermark offset point:"_s, "WatermarkOffsetComboBox"},
        {"WatermarkXOffsetStaticText", u"Select X offset:"_s, "WatermarkXOffsetEdit"},
        {"WatermarkYOffsetStaticText", u"Select Y offset:"_s, "WatermarkYOffsetEdit"},
        {"QualityStaticText", u"Select picture quality:"_s, "QualityTrackBar"},
        {"UploadRetriesStaticText", u"Tries again after a passing failure:"_s, "UploadRetriesEdit"},
        {"ParallelUploadsStaticText", u"Pictures sent at once:"_s, "ParallelUploadsEdit"},
    };
    for (const auto &l : labels) {
        auto *label = control<QLabel>(l.label);
        EXPECT_EQ(label->text(), l.caption);
        EXPECT_EQ(label->buddy(), control(l.field)) << l.label;
    }

    // Renaming turns the link-format list into an edit field; it keeps its name.
    form->show();
    clickNode(u"Link Format"_s);
    control<QPushButton>("RenameLinkFormatButton")->click();
    ASSERT_TRUE(control<QComboBox>("LinkFormatComboBox")->isEditable());
    // The same audits run again while the list is editable, so the edit field shown for renaming
    // needs a proper name too.
    EXPECT_EQ(accessibilitytest::namingProblems(form.get()).join(u'\n').toStdString(), "");
    EXPECT_EQ(accessibilitytest::labelInNameProblems(form.get()).join(u'\n').toStdString(), "");
}

// Ctrl+Tab and Ctrl+PageDown move forward, wrapping from Upload to Connection; Ctrl+Shift+Backtab,
// Ctrl+Shift+Tab and Ctrl+PageUp move back. Each key goes to whatever has focus, as a user's
// keystroke would.
TEST_F(SettingsDialog, KeysAloneMoveThroughEveryPageAndTheFocusGoesAlong)
{
    folder.withDefaultPictures();
    create();
    form->show();
    form->activateWindow();
    // Keys go to the focus widget, which exists only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto *tree = control<QTreeWidget>("SettingsTreeView");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString node;
        const char *page;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, u"Link Format"_s, "LinkFormatPanel"},
        {Qt::Key_Tab, Qt::ControlModifier, u"Modify Picture"_s, "ModifyPicturePanel"},
        {Qt::Key_PageDown, Qt::ControlModifier, u"Resize"_s, "ResizePanel"},
        {Qt::Key_Tab, Qt::ControlModifier, u"Watermark"_s, "WatermarkPanel"},
        {Qt::Key_Tab, Qt::ControlModifier, u"Border"_s, "BorderPanel"},
        {Qt::Key_PageDown, Qt::ControlModifier, u"Quality"_s, "QualityPanel"},
        {Qt::Key_Tab, Qt::ControlModifier, u"Upload"_s, "UploadPanel"},
        {Qt::Key_Tab, Qt::ControlModifier, u"Connection"_s, "ConnectionPanel"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, u"Upload"_s, "UploadPanel"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, u"Quality"_s, "QualityPanel"},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, u"Border"_s, "BorderPanel"},
        {Qt::Key_PageUp, Qt::ControlModifier, u"Watermark"_s, "WatermarkPanel"},
    };
    for (const auto &step : steps) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << step.page;
        // Sent to the current focus, so the shortcut must work from whichever control holds it
        // after the previous step.
        QTest::keyClick(focus, step.key, step.modifiers);
        EXPECT_EQ(visiblePages(), std::vector<QString>{QString::fromLatin1(step.page)});
        ASSERT_NE(tree->currentItem(), nullptr) << step.page;
        EXPECT_EQ(tree->currentItem()->text(0), step.node);
        // The focus went along to the page shown; a hidden control never keeps it.
        focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << step.page;
        EXPECT_TRUE(focus->isVisible()) << step.page << ": " << focus->objectName().toStdString();
        EXPECT_TRUE(control(step.page)->isAncestorOf(focus))
            << step.page << ": " << focus->objectName().toStdString();
    }
}

// After one click the tree keeps the keyboard. Down, Up, Home and End move the current node, and
// the page follows just as a click would show it.
TEST_F(SettingsDialog, ArrowKeysInTheTreeShowThePagesAsClicksDo)
{
    create();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto *tree = control<QTreeWidget>("SettingsTreeView");
    clickNode(u"Connection"_s);
    ASSERT_TRUE(tree->hasFocus()) << "one click gives the tree the keyboard";
    const std::pair<Qt::Key, const char *> steps[] = {
        {Qt::Key_Down, "LinkFormatPanel"}, {Qt::Key_Down, "ModifyPicturePanel"},
        {Qt::Key_Down, "ResizePanel"},     {Qt::Key_End, "UploadPanel"},
        {Qt::Key_Up, "QualityPanel"},      {Qt::Key_Up, "BorderPanel"},
        {Qt::Key_Home, "ConnectionPanel"},
    };
    for (const auto &[key, page] : steps) {
        QTest::keyClick(tree, key);
        EXPECT_EQ(visiblePages(), std::vector<QString>{QString::fromLatin1(page)});
        EXPECT_TRUE(tree->hasFocus()) << page;
    }
    // Ctrl+Tab from the tree moves the page and leaves the keyboard in the tree.
    QTest::keyClick(tree, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(visiblePages(), std::vector<QString>{u"LinkFormatPanel"_s});
    EXPECT_TRUE(tree->hasFocus());
}

// For each node made current, the form's tab order must leave the tree out, include OK and pass
// the focus order audit.
TEST_F(SettingsDialog, TabVisitsEachPageTopToBottomAndLeavesTheTreeOut)
{
    folder.withDefaultPictures();
    create();
    // The choices that enable the most controls, so the walk meets them.
    for (const char *choice :
         {"PredefinedSizeRadioButton", "UseWatermarkRadioButton", "UseBorderRadioButton"})
        control<QRadioButton>(choice)->setChecked(true);
    auto *tree = control<QTreeWidget>("SettingsTreeView");
    for (const char *node : {"Connection", "Link Format", "Modify Picture", "Resize", "Watermark", "Border",
                             "Quality", "Upload"}) {
        tree->setCurrentItem(
            tree->findItems(QString::fromLatin1(node), Qt::MatchExactly | Qt::MatchRecursive).value(0));
        const QList<QWidget *> order = accessibilitytest::tabOrder(form.get());
        EXPECT_FALSE(order.contains(tree)) << node;
        EXPECT_TRUE(order.contains(control("OptionsOKButton"))) << node;
        EXPECT_EQ(accessibilitytest::focusOrderProblems(form.get()).join(u'\n').toStdString(), "") << node;
    }
}
