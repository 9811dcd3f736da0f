#pragma once

#include <QComboBox>
#include <QDialog>

#include <functional>
#include <vector>

#include "gui/Help.h"
#include "settings/TSettings.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tovrel
{

// The link-format combo box: tells before its list opens, so a pending rename and the memo's
// edits are taken in before another entry can be picked.
class LinkFormatComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    void showPopup() override
    {
        if (onDropDown)
            onDropDown();
        QComboBox::showPopup();
    }
};

// What the settings dialog is given besides its model (outside the class, so that a default
// argument may use its member defaults).
struct SettingsFormHooks {
    // Asks for a file to open: parent, caption, initial folder, Qt filter; empty when cancelled.
    using FilePicker = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    TSettings::MessageHandler message; // empty: a message box with an OK button
    FilePicker pickFile;               // empty: a file dialog with a picture preview
    bool modelLoaded = false;          // the model's settings are loaded and applied
};

// The settings dialog, on the settings model the program owns. Creating it loads and applies
// the stored settings, unless the model has done so already (Hooks::modelLoaded: the program
// loads them at start and makes the dialog when it is first opened). Its controls mirror the
// model: every edit goes into the model at once, and the model's change signals refresh the
// controls.
class TSettingsForm : public QDialog
{
    Q_OBJECT

public:
    using FilePicker = SettingsFormHooks::FilePicker;
    using Hooks = SettingsFormHooks;

    // A report of the model's while no dialog is open (at program start): a box of its own.
    static void showMessageWithoutDialog(const std::string &caption, const std::string &text);

    static QString WatermarkFilter();
    static QString BorderFilter();

    // The model must outlive the dialog.
    explicit TSettingsForm(TSettings &model, Hooks hooks = {}, QWidget *parent = nullptr);
    ~TSettingsForm() override;

    // `address` gives a help page's address (its button's hint); `show` opens the page.
    void setHelpPages(std::function<QString(HelpPage)> address, std::function<void(HelpPage)> show);

    // Shows the dialog modally. Any close but OK reloads and re-applies the stored settings,
    // discarding the edits. True when closed with OK.
    bool execSettings();
    void reloadAfterCancel();

    void ShowPanel(int index);
    void ExpandAllNodes();

private:
    void buildForm();
    QWidget *buildConnectionPage();
    QWidget *buildLinkFormatPage();
    QWidget *buildModifyPage();
    QWidget *buildResizePage();
    QWidget *buildWatermarkPage();
    QWidget *buildBorderPage();
    QWidget *buildQualityPage();
    QWidget *buildUploadPage();
    QToolButton *addHelpButton(QWidget *page, const char *name, HelpPage help, const QString &spokenName);
    void addPageShortcuts();
    void connectControls();
    void FormCreate(bool modelLoaded);
    int shownPanel() const;
    void focusFirstControl(QWidget *page);
    void showAdjacentPage(int step);

    void refreshRecord();
    void refreshLinkFormats();
    void refreshHosts();
    void applyResizeRule(ResizeOption option);
    void applyWatermarkRule(StepSwitch option);
    void applyBorderRule(StepSwitch option);
    void edit(const std::function<void(SettingsRecord &)> &change);
    void showMessage(const std::string &caption, const std::string &text);

    // The handlers of the Connection and Link Format pages; the model does the work.
    void HostComboBoxSelect(int index);
    void HostSettingsButtonClick();
    void LinkFormatComboBoxSelect(int index);
    void LinkFormatComboBoxDropDown();
    void LinkFormatComboBoxChange(const QString &text);
    void NewLinkFormatButtonClick();
    void DeleteLinkFormatButtonClick();
    void RenameLinkFormatButtonClick();

    void SettingsTreeViewClick();
    void SettingsTreeViewChange(QTreeWidgetItem *current);
    void WatermarkBitBtnClick();
    void BorderBitBtnClick();
    void WatermarkOffsetComboBoxSelect(int index);
    void OptionsOKButtonClick();
    void HelpButtonClick(HelpPage help);
    void showQualityTip(int value);

    QGroupBox *captureGroup();
    TSettings &model_;
    FilePicker pickFile_;
    TSettings::MessageHandler message_;
    std::function<void(HelpPage)> showHelp_;
    bool refreshing_ = false;

    QTreeWidget *tree_ = nullptr;
    std::vector<QTreeWidgetItem *> nodes_;
    std::vector<QWidget *> pages_;
    std::vector<QToolButton *> helpButtons_;

    QComboBox *hostCombo_ = nullptr;
    QPushButton *hostSettingsButton_ = nullptr;
    LinkFormatComboBox *linkFormatCombo_ = nullptr;
    QPlainTextEdit *linkFormatMemo_ = nullptr;
    QButtonGroup *modifyGroup_ = nullptr;
    QButtonGroup *resizeGroup_ = nullptr;
    QComboBox *predefinedCombo_ = nullptr;
    QSpinBox *customSpin_ = nullptr;
    QSpinBox *percentageSpin_ = nullptr;
    QComboBox *algorithmCombo_ = nullptr;
    QButtonGroup *watermarkGroup_ = nullptr;
    QLineEdit *watermarkEdit_ = nullptr;
    QToolButton *watermarkButton_ = nullptr;
    QComboBox *cornerCombo_ = nullptr;
    QSpinBox *xOffsetSpin_ = nullptr;
    QSpinBox *yOffsetSpin_ = nullptr;
    QButtonGroup *borderGroup_ = nullptr;
    QLineEdit *borderEdit_ = nullptr;
    QToolButton *borderButton_ = nullptr;
    QSlider *qualitySlider_ = nullptr;
    QComboBox *outputFormatCombo_ = nullptr;
    QSpinBox *webpQualitySpin_ = nullptr;
    QSpinBox *avifQualitySpin_ = nullptr;
    QCheckBox *convertUnshownCheck_ = nullptr;
    QSpinBox *retriesSpin_ = nullptr;
    QSpinBox *parallelSpin_ = nullptr;
    QCheckBox *removeMetadataCheck_ = nullptr;
    QCheckBox *autoOrientCheck_ = nullptr;
    QCheckBox *confirmUploadCheck_ = nullptr;
    QCheckBox *copyAfterCheckedCheck_ = nullptr;
    QCheckBox *copyAfterOneStepCheck_ = nullptr;
    QCheckBox *notifyCheck_ = nullptr;
    QCheckBox *trayCheck_ = nullptr;
    QSpinBox *clipboardKeepSpin_ = nullptr;
    QComboBox *languageCombo_ = nullptr;
};

} // namespace tovrel
