/*
 * Builds a fixed-size settings dialog by hand. A tree of eight nodes selects which of eight page
 * frames is shown, with OK and Cancel below. Each control writes to the TSettings model as soon as
 * it changes, through edit(). The model's change signals call the refresh methods, which push its
 * state back into the controls while refreshing_ is set, so those writes do not echo back. The
 * capture group writes its keys to the store directly. OK applies and saves, and Cancel, in
 * execSettings, reloads the settings and restores the capture keys. While the dialog exists, the
 * model's messages go through message_.
 */
#include "gui/TSettingsForm.h"

#include "capture/CaptureOptions.h"
#include "gui/AccessibleNames.h"
#include "gui/HandLayout.h"
#include "gui/Icons.h"
#include "gui/PlainTextBoxes.h"

#include "gui/MemoText.h"
#include "gui/PictureFileDialog.h"
#include "language/Catalogues.h"
#include "picturelist/RowReason.h"
#include "settings/SettingsOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace tovrel
{

using namespace Qt::StringLiterals;

namespace
{

// Conversions between the model's std::string values and Qt strings, used throughout.
QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}
std::string ss(const QString &s)
{
    return s.toStdString();
}

// A radio button of a group whose id is the choice it stands for. A caption that only reads
// well beside its group box ("Yes", "Custom width:") is spoken with what it means.
template <typename Choice>
QRadioButton *radio(const QString &caption, const char *name, QButtonGroup *group, Choice choice,
                    const QString &detail = {})
{
    auto *button = new QRadioButton(caption);
    button->setObjectName(QLatin1StringView(name));
    // The button's id in the group is the choice's value as an int, so idToggled's id casts
    // straight back to the choice in connectControls.
    group->addButton(button, static_cast<int>(choice));
    // A spoken name is given only when a detail is passed. Otherwise the caption alone names the
    // button.
    if (!detail.isEmpty())
        nameControl(button, captionedName(caption, detail));
    return button;
}

// A number's control takes its range and its first value from the key's row of the table.
QSpinBox *spin(const char *name, const char *key)
{
    const OptionKey &option = optionKey(key);
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1StringView(name));
    // Range and starting value come from the settings table's row for the key. refreshRecord later
    // replaces the value with the record's.
    box->setRange(option.min, option.max);
    box->setSingleStep(1);
    box->setValue(option.defaultValue);
    return box;
}

QLabel *label(const QString &caption, const char *name)
{
    auto *l = new QLabel(caption);
    l->setObjectName(QLatin1StringView(name));
    return l;
}

QGroupBox *group(const QString &caption, const char *name)
{
    auto *g = new QGroupBox(caption);
    g->setObjectName(QLatin1StringView(name));
    return g;
}

QComboBox *dropDownList(const char *name)
{
    auto *c = new QComboBox;
    c->setObjectName(QLatin1StringView(name));
    return c;
}

QToolButton *openFolderButton(QWidget *owner, const char *name, const QString &spokenName)
{
    auto *b = new QToolButton;
    b->setObjectName(QLatin1StringView(name));
    b->setIcon(owner->style()->standardIcon(QStyle::SP_DirOpenIcon));
    nameControl(b, spokenName);
    return b;
}

template <typename Choice> void setChecked(QButtonGroup *group, Choice choice)
{
    const int id = static_cast<int>(choice);
    if (id < 0) {
        // Nothing checked: only possible before any load set the choice.
        group->setExclusive(false);
        for (QAbstractButton *b : group->buttons())
            b->setChecked(false);
        group->setExclusive(true);
    } else if (QAbstractButton *b = group->button(id)) {
        b->setChecked(true);
    }
}

} // namespace

QString TSettingsForm::WatermarkFilter()
{
    // Qt's filter format: entries separated by ";;", each a description followed by its patterns
    // in brackets.
    return tr("All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;"
              "JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;"
              "Metafiles (*.wmf)");
}

// "All" means every file, also one without an extension, so "*" rather than "*.*".
QString TSettingsForm::BorderFilter()
{
    return tr("Bitmaps (*.bmp);;All (*)");
}

TSettingsForm::TSettingsForm(TSettings &model, Hooks hooks, QWidget *parent)
    : QDialog(parent), model_(model), pickFile_(std::move(hooks.pickFile))
{
    // Without a picker from the caller, the dialog falls back to the picker with a preview.
    if (!pickFile_)
        pickFile_ = pickPictureWithPreview;
    buildForm();
    // message_ must be set before FormCreate installs the model's handler, which forwards to it.
    message_ = std::move(hooks.message);
    if (!message_)
        message_ = [this](const std::string &caption, const std::string &text) {
            showMessage(caption, text);
        };
    // modelLoaded says whether the model already holds loaded settings.
    FormCreate(hooks.modelLoaded);
}

TSettingsForm::~TSettingsForm()
{
    // The model outlives the dialog; its reports must not reach a dialog that is gone.
    model_.setMessageHandler({});
}

void TSettingsForm::showMessage(const std::string &caption, const std::string &text)
{
    // A hidden dialog cannot own a visible box, so the message appears without a parent.
    if (!isVisible())
        return showMessageWithoutDialog(caption, text);
    execPlainMessageBox(this, QMessageBox::NoIcon, qs(caption), qs(text));
}

void TSettingsForm::showMessageWithoutDialog(const std::string &caption, const std::string &text)
{
    execPlainMessageBox(nullptr, QMessageBox::NoIcon, qs(caption), qs(text));
}

void TSettingsForm::FormCreate(bool modelLoaded)
{
    model_.setMessageHandler(
        [this](const std::string &caption, const std::string &text) { message_(caption, text); });
    // The three model signals are what keep the controls in step with every later model change.
    connect(&model_, &TSettings::recordChanged, this, &TSettingsForm::refreshRecord);
    connect(&model_, &TSettings::linkFormatsChanged, this, &TSettingsForm::refreshLinkFormats);
    connect(&model_, &TSettings::hostsChanged, this, &TSettingsForm::refreshHosts);
    // The controls are connected before the first refresh or load. Refreshes set refreshing_, so
    // filling the controls writes nothing back.
    connectControls();
    if (modelLoaded) {
        // With the model already loaded, the three refreshes fill the controls directly. Otherwise
        // the model is loaded and applied here, with the connections above already in place.
        refreshRecord();
        refreshLinkFormats();
        refreshHosts();
    } else {
        model_.LoadSettings();
        model_.ApplySettings();
    }
    ExpandAllNodes();
    ShowPanel(0);
    // The tree marks no node at first, though the Connection page shows. The resulting null
    // current item is ignored by SettingsTreeViewChange.
    tree_->setCurrentItem(nullptr);
    tree_->clearSelection();
    // Help buttons start without hints or a show handler until the caller provides them.
    setHelpPages({}, {});
}

void TSettingsForm::buildForm()
{
    setWindowTitle(tr("Settings"));
    setFont(QFont(u"Tahoma"_s, 8));
    // The client area; with the frame of the platform the form was laid out for, the
    // window measures 600 by 440, and it cannot be resized.
    setFixedSize(592, 413);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(u"SettingsTreeView"_s);
    // Geometry is fixed by hand: the tree sits at x 8, 150 wide, and the pages start at x 164.
    placeByHand(tree_, {8, 8, 150, 366});
    tree_->setHeaderHidden(true);
    tree_->setIndentation(19);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Out of the Tab order, yet a click gives it the keyboard, whose arrows then move through
    // the pages.
    tree_->setFocusPolicy(Qt::ClickFocus);
    nameControl(tree_, tr("Settings pages"));
    QPalette palette = tree_->palette();
    // Inactive highlight colours copy the active ones, so the shown page's node stays marked after
    // the keyboard moves into a page.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    tree_->setPalette(palette);

    // Every node is recorded in creation order. That order is the index into pages_, whatever the
    // node's depth in the tree.
    auto addNode = [this](QTreeWidgetItem *parentNode, const QString &text) {
        auto *item =
            parentNode ? new QTreeWidgetItem(parentNode, {text}) : new QTreeWidgetItem(tree_, {text});
        nodes_.push_back(item);
        return item;
    };
    addNode(nullptr, tr("Connection"));
    addNode(nullptr, tr("Link Format"));
    QTreeWidgetItem *modify = addNode(nullptr, tr("Modify Picture"));
    addNode(modify, tr("Resize"));
    addNode(modify, tr("Watermark"));
    addNode(modify, tr("Border"));
    addNode(modify, tr("Quality"));
    addNode(nullptr, tr("Upload"));

    // Same order as nodes_: Connection 0, Link Format 1, Modify Picture 2, Resize 3, Watermark 4,
    // Border 5, Quality 6, Upload 7. The four sub-nodes of Modify Picture still take their own
    // flat indexes.
    pages_ = {buildConnectionPage(), buildLinkFormatPage(), buildModifyPage(),  buildResizePage(),
              buildWatermarkPage(),  buildBorderPage(),     buildQualityPage(), buildUploadPage()};

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(u"OptionsOKButton"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TSettingsForm::OptionsOKButtonClick);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(u"OptionsCancelButton"_s);
    // At the right edge, 75 wide unless a caption needs more.
    const int cancelWidth = std::max(75, cancel->sizeHint().width());
    const int okWidth = std::max(75, ok->sizeHint().width());
    // Both buttons end at x 584, the right edge of the pages. With hints below 75, Cancel starts
    // at 509 and OK at 509 - 8 - 75 = 426.
    placeByHand(cancel, {584 - cancelWidth, 382, cancelWidth, 25});
    placeByHand(ok, {584 - cancelWidth - 8 - okWidth, 382, okWidth, 25});
    // Cancel only closes the dialog; undoing the edits happens in execSettings.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    addPageShortcuts();
}

// The keys of Qt's tabbed dialogs move between the pages from any control: Ctrl+Tab and
// Ctrl+PageDown to the next, with Shift or PageUp to the previous. A shortcut rather than a key
// handler, since the focused spin box or list would take Ctrl+PageUp for itself.
void TSettingsForm::addPageShortcuts()
{
    // Each key is paired with the page step it takes: +1 for the next page, -1 for the previous.
    const std::pair<QKeyCombination, int> keys[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        // With Shift held, the platform reports Tab as Backtab.
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto &[key, step] : keys) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        // The init-capture copies the structured binding's step into the lambda.
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { showAdjacentPage(step); });
    }
}

// A page: a panel with a lowered bevel beside the tree; its frames from the top, then the
// help button at the right edge just below them.
static QFrame *newPage(QWidget *owner, const char *name, QVBoxLayout *&layout)
{
    // Each page is a child of the dialog and stays hidden until ShowPanel shows it.
    auto *page = new QFrame(owner);
    page->setObjectName(QLatin1StringView(name));
    page->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    placeByHand(page, {164, 8, 420, 366});
    page->hide();
    // The layout is handed back through the reference. addHelpButton later reads it again from
    // page->layout().
    layout = new QVBoxLayout(page);
    return page;
}

QToolButton *TSettingsForm::addHelpButton(QWidget *page, const char *name, HelpPage help,
                                          const QString &spokenName)
{
    auto *button = new QToolButton(page);
    button->setObjectName(QLatin1StringView(name));
    nameControl(button, spokenName);
    button->setFixedSize(28, 28);
    button->setIcon(helpBookIcon());
    // The help page's id is kept on the button as "tag", which lets setHelpPages recover it.
    button->setProperty("tag", static_cast<int>(help));
    connect(button, &QToolButton::clicked, this, [this, help] { HelpButtonClick(help); });
    // Every page passed here has a QVBoxLayout: either the one newPage makes or the Upload page's
    // scroll content.
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->addWidget(button, 0, Qt::AlignRight);
    // The stretch after the button pushes the frames and the button to the top of the page.
    layout->addStretch(1);
    helpButtons_.push_back(button);
    return button;
}

QWidget *TSettingsForm::buildConnectionPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "ConnectionPanel", layout);
    QGroupBox *box = group(tr("Host settings:"), "HostGroupBox");
    auto *grid = new QVBoxLayout(box);
    QLabel *hostCaption = label(tr("Select picture upload host:"), "HostStaticText");
    grid->addWidget(hostCaption);
    hostCombo_ = dropDownList("HostComboBox");
    tieLabel(hostCaption, hostCombo_);
    grid->addWidget(hostCombo_);
    hostSettingsButton_ = new QPushButton(tr("Host settings..."));
    hostSettingsButton_->setObjectName(u"HostSettingsButton"_s);
    // Disabled until refreshHosts reads whether the selected host has settings.
    hostSettingsButton_->setEnabled(false);
    grid->addWidget(hostSettingsButton_, 0, Qt::AlignLeft);
    layout->addWidget(box);
    addHelpButton(page, "ConnectionHelpBitBtn", HelpPage::SettingsConnection, tr("Help on connection"));
    return page;
}

QWidget *TSettingsForm::buildLinkFormatPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "LinkFormatPanel", layout);
    QGroupBox *box = group(tr("Link format settings:"), "LinkFormatGroupBox");
    auto *v = new QVBoxLayout(box);
    QLabel *caption = label(tr("Select link format:"), "LinkFormatStaticText");
    v->addWidget(caption);
    // The subclass provides the onDropDown hook that connectControls sets.
    linkFormatCombo_ = new LinkFormatComboBox;
    linkFormatCombo_->setObjectName(u"LinkFormatComboBox"_s);
    // Text typed while the list is editable never becomes a new item. Names change only through
    // the model's rename.
    linkFormatCombo_->setInsertPolicy(QComboBox::NoInsert);
    tieLabel(caption, linkFormatCombo_);
    v->addWidget(linkFormatCombo_);
    linkFormatMemo_ = new QPlainTextEdit;
    linkFormatMemo_->setObjectName(u"LinkFormatMemo"_s);
    nameControl(linkFormatMemo_, tr("Link format template"));
    // Tab moves on to the buttons below rather than typing into the template.
    linkFormatMemo_->setTabChangesFocus(true);
    v->addWidget(linkFormatMemo_);
    auto *buttons = new QHBoxLayout;
    // connectControls finds these buttons by their object names, so the names here must stay in
    // step with it.
    const struct {
        const char *name;
        QString caption;
        QString spokenName;
    } commands[] = {{"RenameLinkFormatButton", tr("Rename"), tr("Rename link format")},
                    {"DeleteLinkFormatButton", tr("Delete"), tr("Delete link format")},
                    {"NewLinkFormatButton", tr("New"), tr("New link format")}};
    for (const auto &command : commands) {
        auto *b = new QPushButton(command.caption);
        b->setObjectName(QLatin1StringView(command.name));
        nameControl(b, command.spokenName);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    v->addLayout(buttons);
    layout->addWidget(box);
    addHelpButton(page, "LinkFormatHelpBitBtn", HelpPage::SettingsLinkFormat, tr("Help on link formats"));
    return page;
}

QWidget *TSettingsForm::buildModifyPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "ModifyPicturePanel", layout);
    QGroupBox *box = group(tr("Modify picture:"), "ModifyPictureRadioGroup");
    auto *v = new QVBoxLayout(box);
    modifyGroup_ = new QButtonGroup(this);
    v->addWidget(radio(tr("Yes"), "ModifyPictureYesRadioButton", modifyGroup_, ModifyPicture::Yes,
                       tr("modify pictures")));
    v->addWidget(radio(tr("No"), "ModifyPictureNoRadioButton", modifyGroup_, ModifyPicture::No,
                       tr("send pictures unmodified")));
    layout->addWidget(box);
    addHelpButton(page, "ModifyHelpBitBtn", HelpPage::SettingsModifyPicture,
                  tr("Help on modifying pictures"));
    return page;
}

QWidget *TSettingsForm::buildResizePage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "ResizePanel", layout);
    QGroupBox *box = group(tr("Picture resize settings:"), "ResizeGroupBox");
    auto *grid = new QGridLayout(box);
    resizeGroup_ = new QButtonGroup(this);
    grid->addWidget(radio(tr("Original size"), "OriginalSizeRadioButton", resizeGroup_,
                          ResizeOption::Original, tr("keep the size as it is")),
                    0, 0);
    grid->addWidget(radio(tr("Predefided width x height:"), "PredefinedSizeRadioButton", resizeGroup_,
                          ResizeOption::Predefined, tr("resize to a predefined size")),
                    1, 0);
    predefinedCombo_ = dropDownList("PredefinedSizeComboBox");
    nameControl(predefinedCombo_, tr("Predefined width"));
    grid->addWidget(predefinedCombo_, 1, 1);
    grid->addWidget(radio(tr("Custom width:"), "CustomSizeRadioButton", resizeGroup_, ResizeOption::Custom,
                          tr("resize to a width of your own")),
                    2, 0);
    // The custom width's range and first value come from the "PictureResizeCustom" row of the
    // table.
    customSpin_ = spin("CustomSizeEdit", "PictureResizeCustom");
    nameControl(customSpin_, tr("Custom width"));
    grid->addWidget(customSpin_, 2, 1);
    grid->addWidget(radio(tr("Percentage of original:"), "PercentageSizeRadioButton", resizeGroup_,
                          ResizeOption::Percentage, tr("resize by a percentage")),
                    3, 0);
    percentageSpin_ = spin("PercentageSizeEdit", "PictureResizePercentage");
    nameControl(percentageSpin_, tr("Percentage of original"));
    grid->addWidget(percentageSpin_, 3, 1);
    layout->addWidget(box);

    QGroupBox *algorithm = group(tr("Picture resize algorithm:"), "ResizeAlgorithmGroupBox");
    auto *v = new QVBoxLayout(algorithm);
    QLabel *algorithmCaption = label(tr("Select picture resize algorithm:"), "ResizeAlgorithmStaticText");
    v->addWidget(algorithmCaption);
    algorithmCombo_ = dropDownList("ResizeAlgorithmComboBox");
    tieLabel(algorithmCaption, algorithmCombo_);
    // Names are added in the order of ResizeAlgorithm's values, since bindIndex casts the item
    // index straight to the enum.
    for (const char *name : ResizeAlgorithmNames)
        algorithmCombo_->addItem(QString::fromUtf8(name));
    // Hermite is shown until refreshRecord selects the record's algorithm.
    algorithmCombo_->setCurrentIndex(static_cast<int>(ResizeAlgorithm::Hermite));
    v->addWidget(algorithmCombo_);
    layout->addWidget(algorithm);
    addHelpButton(page, "ResizeHelpBitBtn", HelpPage::SettingsResize, tr("Help on resizing"));
    return page;
}

QWidget *TSettingsForm::buildWatermarkPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "WatermarkPanel", layout);
    QGroupBox *box = group(tr("Picture watermark settings:"), "WatermarkGroupBox");
    auto *v = new QVBoxLayout(box);
    watermarkGroup_ = new QButtonGroup(this);
    v->addWidget(radio(tr("No watermark"), "NoWatermarkRadioButton", watermarkGroup_, StepSwitch::Off));
    v->addWidget(
        radio(tr("Use selected watermark:"), "UseWatermarkRadioButton", watermarkGroup_, StepSwitch::On));
    auto *fileRow = new QHBoxLayout;
    watermarkEdit_ = new QLineEdit;
    watermarkEdit_->setObjectName(u"WatermarkEdit"_s);
    watermarkEdit_->setFixedWidth(300);
    nameControl(watermarkEdit_, tr("Watermark file"));
    watermarkButton_ = openFolderButton(this, "WatermarkBitBtn", tr("Choose watermark file"));
    fileRow->addWidget(watermarkEdit_);
    fileRow->addWidget(watermarkButton_);
    fileRow->addStretch(1);
    v->addLayout(fileRow);
    layout->addWidget(box);

    QGroupBox *position = group(tr("Watermark position:"), "WatermarkPositionRadioGroup");
    auto *grid = new QGridLayout(position);
    QLabel *cornerCaption = label(tr("Select watermark offset point:"), "WatermarkOffsetStaticText");
    // The page is no wider than it is: a longer caption takes two lines.
    cornerCaption->setWordWrap(true);
    grid->addWidget(cornerCaption, 0, 0);
    cornerCombo_ = dropDownList("WatermarkOffsetComboBox");
    tieLabel(cornerCaption, cornerCombo_);
    for (const char *name : WatermarkCornerNames)
        cornerCombo_->addItem(QString::fromUtf8(name));
    // No corner is selected until refreshRecord sets the record's corner.
    cornerCombo_->setCurrentIndex(-1);
    grid->addWidget(cornerCombo_, 0, 1);
    QLabel *xCaption = label(tr("Select X offset:"), "WatermarkXOffsetStaticText");
    grid->addWidget(xCaption, 1, 0);
    xOffsetSpin_ = spin("WatermarkXOffsetEdit", "WatermarkXOffset");
    tieLabel(xCaption, xOffsetSpin_);
    grid->addWidget(xOffsetSpin_, 1, 1);
    QLabel *yCaption = label(tr("Select Y offset:"), "WatermarkYOffsetStaticText");
    grid->addWidget(yCaption, 2, 0);
    yOffsetSpin_ = spin("WatermarkYOffsetEdit", "WatermarkYOffset");
    tieLabel(yCaption, yOffsetSpin_);
    grid->addWidget(yOffsetSpin_, 2, 1);
    layout->addWidget(position);
    addHelpButton(page, "WatermarkHelpBitBtn", HelpPage::SettingsWatermark, tr("Help on watermarks"));
    return page;
}

QWidget *TSettingsForm::buildBorderPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "BorderPanel", layout);
    QGroupBox *box = group(tr("Picture border settings:"), "BorderGroupBox");
    auto *v = new QVBoxLayout(box);
    borderGroup_ = new QButtonGroup(this);
    v->addWidget(radio(tr("No border"), "NoBorderRadioButton", borderGroup_, StepSwitch::Off));
    v->addWidget(radio(tr("Use selected border:"), "UseBorderRadioButton", borderGroup_, StepSwitch::On));
    auto *fileRow = new QHBoxLayout;
    borderEdit_ = new QLineEdit;
    borderEdit_->setObjectName(u"BorderEdit"_s);
    borderEdit_->setFixedWidth(300);
    nameControl(borderEdit_, tr("Border file"));
    borderButton_ = openFolderButton(this, "BorderBitBtn", tr("Choose border file"));
    fileRow->addWidget(borderEdit_);
    fileRow->addWidget(borderButton_);
    fileRow->addStretch(1);
    v->addLayout(fileRow);
    layout->addWidget(box);
    addHelpButton(page, "BorderHelpBitBtn", HelpPage::SettingsBorder, tr("Help on borders"));
    return page;
}

QWidget *TSettingsForm::buildQualityPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "QualityPanel", layout);
    QGroupBox *box = group(tr("Picture quality settings:"), "QualityGroupBox");
    auto *v = new QVBoxLayout(box);
    QLabel *caption = label(tr("Select picture quality:"), "QualityStaticText");
    v->addWidget(caption);
    qualitySlider_ = new QSlider(Qt::Horizontal);
    qualitySlider_->setObjectName(u"QualityTrackBar"_s);
    tieLabel(caption, qualitySlider_);
    // The slider's range and first value come from the "JPEGQuality" row, like the spin boxes.
    const OptionKey &quality = optionKey("JPEGQuality");
    qualitySlider_->setRange(quality.min, quality.max);
    qualitySlider_->setSingleStep(1);
    // Page Up/Down and the tick marks both move in steps of 5.
    qualitySlider_->setPageStep(5);
    qualitySlider_->setTickInterval(5);
    qualitySlider_->setTickPosition(QSlider::TicksBothSides);
    qualitySlider_->setValue(quality.defaultValue);
    v->addWidget(qualitySlider_);
    layout->addWidget(box);

    QGroupBox *output = group(tr("Format of modified pictures:"), "OutputFormatGroupBox");
    auto *grid = new QGridLayout(output);
    QLabel *formatCaption = label(tr("Send modified pictures as:"), "OutputFormatStaticText");
    grid->addWidget(formatCaption, 0, 0);
    outputFormatCombo_ = dropDownList("OutputFormatComboBox");
    tieLabel(formatCaption, outputFormatCombo_);
    // Item order follows OutputFormat's values, since bindIndex casts the index straight to the
    // enum.
    for (const char *name : OutputFormatNames)
        outputFormatCombo_->addItem(QString::fromUtf8(name));
    grid->addWidget(outputFormatCombo_, 0, 1);
    QLabel *webpCaption = label(tr("WebP quality:"), "WebPQualityStaticText");
    grid->addWidget(webpCaption, 1, 0);
    webpQualitySpin_ = spin("WebPQualityEdit", "WebPQuality");
    tieLabel(webpCaption, webpQualitySpin_);
    grid->addWidget(webpQualitySpin_, 1, 1);
    QLabel *avifCaption = label(tr("AVIF quality:"), "AVIFQualityStaticText");
    grid->addWidget(avifCaption, 2, 0);
    avifQualitySpin_ = spin("AVIFQualityEdit", "AVIFQuality");
    tieLabel(avifCaption, avifQualitySpin_);
    grid->addWidget(avifQualitySpin_, 2, 1);
    convertUnshownCheck_ = new QCheckBox(tr("Convert pictures hosts may not show (HEIC, AVIF, JPEG XL)"));
    convertUnshownCheck_->setObjectName(u"ConvertUnshownCheckBox"_s);
    grid->addWidget(convertUnshownCheck_, 3, 0, 1, 2);
    layout->addWidget(output);
    addHelpButton(page, "QualityHelpBitBtn", HelpPage::SettingsQuality, tr("Help on picture quality"));
    return page;
}

QWidget *TSettingsForm::buildUploadPage()
{
    QVBoxLayout *pageLayout;
    QFrame *page = newPage(this, "UploadPanel", pageLayout);
    // More groups than the page's height holds: they scroll, each at the size it needs,
    // rather than being squeezed until their captions overlap.
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(u"UploadScrollBox"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content is stretched to the area's width, so the groups use the full width and only
    // scroll vertically.
    scroll->setWidgetResizable(true);
    // Tab goes through its controls, and the area keeps the focused one in view.
    scroll->setFocusPolicy(Qt::NoFocus);
    nameControl(scroll, tr("Upload"));
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(content);
    pageLayout->addWidget(scroll);
    QGroupBox *box = group(tr("Upload settings:"), "UploadGroupBox");
    auto *grid = new QGridLayout(box);
    QLabel *retriesCaption = label(tr("Tries again after a passing failure:"), "UploadRetriesStaticText");
    grid->addWidget(retriesCaption, 0, 0);
    retriesSpin_ = spin("UploadRetriesEdit", "UploadRetries");
    tieLabel(retriesCaption, retriesSpin_);
    grid->addWidget(retriesSpin_, 0, 1);
    QLabel *parallelCaption = label(tr("Pictures sent at once:"), "ParallelUploadsStaticText");
    grid->addWidget(parallelCaption, 1, 0);
    parallelSpin_ = spin("ParallelUploadsEdit", "ParallelUploads");
    tieLabel(parallelCaption, parallelSpin_);
    grid->addWidget(parallelSpin_, 1, 1);
    QLabel *parallelNote = label(tr("Only hosts that allow it are sent more than one picture at a time."),
                                 "ParallelUploadsNote");
    parallelNote->setWordWrap(true);
    grid->addWidget(parallelNote, 2, 0, 1, 2);
    layout->addWidget(box);

    QGroupBox *before = group(tr("Before a picture is sent:"), "BeforeUploadGroupBox");
    auto *v = new QVBoxLayout(before);
    auto checkBox = [v](const QString &caption, const char *name) {
        auto *c = new QCheckBox(caption);
        c->setObjectName(QLatin1StringView(name));
        v->addWidget(c);
        return c;
    };
    removeMetadataCheck_ =
        checkBox(tr("Remove location, camera and owner details (metadata)"), "RemoveMetadataCheckBox");
    autoOrientCheck_ = checkBox(tr("Turn modified photos upright"), "AutoOrientCheckBox");
    confirmUploadCheck_ = checkBox(tr("Ask before uploading"), "ConfirmUploadCheckBox");
    layout->addWidget(before);
    layout->addWidget(captureGroup());

    QGroupBox *after = group(tr("When a run ends:"), "AfterRunGroupBox");
    auto *a = new QGridLayout(after);
    auto afterCheck = [a, after](const QString &caption, const char *name) {
        // Each check box goes on the row after the last one in use and spans both columns.
        auto *c = new QCheckBox(caption, after);
        c->setObjectName(QLatin1StringView(name));
        a->addWidget(c, a->rowCount(), 0, 1, 2);
        return c;
    };
    copyAfterOneStepCheck_ = afterCheck(
        tr("Copy links of pictures sent at once (command line, file manager)"), "CopyAfterOneStepCheckBox");
    copyAfterCheckedCheck_ =
        afterCheck(tr("Copy links after \"Upload checked\""), "CopyAfterCheckedCheckBox");
    notifyCheck_ = afterCheck(tr("Notify when a run ends"), "NotifyCheckBox");
    trayCheck_ = afterCheck(tr("Show in the tray"), "ShowInTrayCheckBox");
    QLabel *keepCaption = label(tr("Keep copied links after quitting (minutes):"), "ClipboardKeepStaticText");
    clipboardKeepSpin_ = spin("ClipboardKeepEdit", "ClipboardKeepMinutes");
    tieLabel(keepCaption, clipboardKeepSpin_);
    // The caption and its spin box share the row below the check boxes.
    const int keepRow = a->rowCount();
    a->addWidget(keepCaption, keepRow, 0);
    a->addWidget(clipboardKeepSpin_, keepRow, 1);
    layout->addWidget(after);

    QGroupBox *language = group(tr("Language:"), "LanguageGroupBox");
    auto *languageLayout = new QVBoxLayout(language);
    QLabel *languageCaption =
        label(tr("Language of the program (from its next start):"), "LanguageStaticText");
    languageCombo_ = new QComboBox;
    languageCombo_->setObjectName(u"LanguageComboBox"_s);
    // Item data is the language code. An empty code stands for the system's language, and English
    // comes with its code built in.
    languageCombo_->addItem(tr("The system's language"), QString());
    languageCombo_->addItem(u"English"_s, u"en"_s);
    for (const QString &code : availableLanguages(translationsFolder())) {
        const QLocale locale(code);
        // Each catalogue's language is named in that language itself.
        QString name = locale.nativeLanguageName();
        // Only a catalogue named for a country says which variant it is ("pt_BR").
        if (code.contains(u'_'))
            name += u" ("_s + locale.nativeTerritoryName() + u')';
        languageCombo_->addItem(name, code);
    }
    tieLabel(languageCaption, languageCombo_);
    languageLayout->addWidget(languageCaption);
    languageLayout->addWidget(languageCombo_);
    layout->addWidget(language);
    // The help button is added to the scroll content, so it scrolls with the groups rather than
    // sitting on the page's frame.
    addHelpButton(content, "UploadHelpBitBtn", HelpPage::SettingsUpload, tr("Help on upload settings"));
    return page;
}

// The capture settings live in their own section of the settings file: each control writes
// its key at once, as the record's controls do.
QGroupBox *TSettingsForm::captureGroup()
{
    QGroupBox *box = group(tr("Screenshots and pasted pictures:"), "CaptureGroupBox");
    auto *v = new QVBoxLayout(box);
    // Read once for the controls' first states; later writes go through change below.
    const CaptureOptions options = CaptureOptions::load(model_.store());
    // Each change reloads the stored options, alters one field and saves them all. A control
    // therefore writes only its own field and keeps the others as stored.
    auto change = [this](const std::function<void(CaptureOptions &)> &edit) {
        CaptureOptions stored = CaptureOptions::load(model_.store());
        edit(stored);
        stored.save(model_.store());
    };
    auto *folderLabel = new QLabel(tr("Folder:"));
    auto *folder = new QLineEdit(options.folder);
    folder->setObjectName(u"CaptureFolderEdit"_s);
    // An empty field shows the default folder as a hint.
    folder->setPlaceholderText(CaptureOptions::defaultFolder());
    folderLabel->setBuddy(folder);
    auto *row = new QHBoxLayout;
    row->addWidget(folderLabel);
    row->addWidget(folder, 1);
    v->addLayout(row);
    // Written when editing ends (Enter or focus leaving), with surrounding spaces trimmed, rather
    // than on every keystroke.
    connect(folder, &QLineEdit::editingFinished, this, [change, folder] {
        change([folder](CaptureOptions &o) { o.folder = folder->text().trimmed(); });
    });
    auto *hide = new QCheckBox(tr("Hide the window while capturing"));
    hide->setObjectName(u"HideWhileCapturingCheckBox"_s);
    hide->setChecked(options.hideWindow);
    connect(hide, &QCheckBox::toggled, this,
            [change](bool on) { change([on](CaptureOptions &o) { o.hideWindow = on; }); });
    v->addWidget(hide);
    auto *atOnce = new QCheckBox(tr("Upload captured and pasted pictures at once"));
    atOnce->setObjectName(u"UploadCapturedAtOnceCheckBox"_s);
    atOnce->setChecked(options.uploadAtOnce);
    connect(atOnce, &QCheckBox::toggled, this,
            [change](bool on) { change([on](CaptureOptions &o) { o.uploadAtOnce = on; }); });
    v->addWidget(atOnce);
    return box;
}

void TSettingsForm::edit(const std::function<void(SettingsRecord &)> &change)
{
    // While a refresh is putting the model's values into the controls, their change signals arrive
    // here and are dropped. Without this, each refresh would write the same values back into the
    // model.
    if (!refreshing_)
        model_.editRecord(change);
}

void TSettingsForm::connectControls()
{
    // A click shows the selected node's page even when the current item did not change, as in a
    // click on the node already current.
    connect(tree_, &QTreeWidget::itemClicked, this, [this] { SettingsTreeViewClick(); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, &TSettingsForm::SettingsTreeViewChange);

    connect(hostCombo_, &QComboBox::activated, this, &TSettingsForm::HostComboBoxSelect);
    connect(hostSettingsButton_, &QPushButton::clicked, this, &TSettingsForm::HostSettingsButtonClick);

    // Called just before the list opens; see LinkFormatComboBoxDropDown.
    linkFormatCombo_->onDropDown = [this] { LinkFormatComboBoxDropDown(); };
    connect(linkFormatCombo_, &QComboBox::activated, this, &TSettingsForm::LinkFormatComboBoxSelect);
    connect(linkFormatMemo_, &QPlainTextEdit::textChanged, this, [this] {
        if (!refreshing_) {
            const std::string text = storedText(linkFormatMemo_->toPlainText());
            // The memo's text is converted by storedText and written into the link-format list
            // unless a refresh is filling it.
            model_.editLinkFormats([&](LinkFormatList &list) { list.setMemoText(text); });
        }
    });
    // Found by the object names given in buildLinkFormatPage.
    connect(findChild<QPushButton *>(u"RenameLinkFormatButton"_s), &QPushButton::clicked, this,
            &TSettingsForm::RenameLinkFormatButtonClick);
    connect(findChild<QPushButton *>(u"DeleteLinkFormatButton"_s), &QPushButton::clicked, this,
            &TSettingsForm::DeleteLinkFormatButtonClick);
    connect(findChild<QPushButton *>(u"NewLinkFormatButton"_s), &QPushButton::clicked, this,
            &TSettingsForm::NewLinkFormatButtonClick);

    auto bindChoice = [this]<typename Choice>(QButtonGroup *g, Choice SettingsRecord::*member) {
        // idToggled fires for the button losing its check as well. Only the newly checked one
        // writes, with its id cast back to the choice.
        connect(g, &QButtonGroup::idToggled, this, [this, member](int id, bool checked) {
            if (checked)
                edit([&](SettingsRecord &r) { r.*member = static_cast<Choice>(id); });
        });
    };
    bindChoice(modifyGroup_, &SettingsRecord::modifyPicture);
    bindChoice(resizeGroup_, &SettingsRecord::resizeOption);
    bindChoice(watermarkGroup_, &SettingsRecord::watermarkOption);
    bindChoice(borderGroup_, &SettingsRecord::borderOption);

    // A list's item index is its choice's value (-1: none selected).
    auto bindIndex = [this]<typename Value>(QComboBox *c, Value SettingsRecord::*member) {
        // This also fires on programmatic changes, including the -1 from clearing a list. Those
        // happen inside a refresh and are dropped by edit.
        connect(c, &QComboBox::currentIndexChanged, this, [this, member](int i) {
            edit([&](SettingsRecord &r) { r.*member = static_cast<Value>(i); });
        });
    };
    bindIndex(predefinedCombo_, &SettingsRecord::predefinedIndex);
    bindIndex(algorithmCombo_, &SettingsRecord::resizeAlgorithm);
    bindIndex(cornerCombo_, &SettingsRecord::watermarkCorner);
    bindIndex(outputFormatCombo_, &SettingsRecord::outputFormat);
    // Only a user's pick of a corner resets the offsets. A refresh setting the index does not emit
    // activated, so the stored offsets stay.
    connect(cornerCombo_, &QComboBox::activated, this, &TSettingsForm::WatermarkOffsetComboBoxSelect);

    // Each spin box writes its value to its int32_t member on every change, typed or stepped.
    auto bindNumber = [this](QSpinBox *s, int32_t SettingsRecord::*member) {
        connect(s, &QSpinBox::valueChanged, this,
                [this, member](int v) { edit([&](SettingsRecord &r) { r.*member = v; }); });
    };
    bindNumber(customSpin_, &SettingsRecord::customWidth);
    bindNumber(percentageSpin_, &SettingsRecord::percentage);
    bindNumber(xOffsetSpin_, &SettingsRecord::watermarkXOffset);
    bindNumber(yOffsetSpin_, &SettingsRecord::watermarkYOffset);
    bindNumber(retriesSpin_, &SettingsRecord::uploadRetries);
    bindNumber(parallelSpin_, &SettingsRecord::parallelUploads);
    bindNumber(clipboardKeepSpin_, &SettingsRecord::clipboardKeepMinutes);
    bindNumber(webpQualitySpin_, &SettingsRecord::webpQuality);
    bindNumber(avifQualitySpin_, &SettingsRecord::avifQuality);
    auto bindSwitch = [this](QCheckBox *c, bool SettingsRecord::*member) {
        connect(c, &QCheckBox::toggled, this,
                [this, member](bool on) { edit([&](SettingsRecord &r) { r.*member = on; }); });
    };
    bindSwitch(removeMetadataCheck_, &SettingsRecord::removeMetadata);
    bindSwitch(autoOrientCheck_, &SettingsRecord::autoOrient);
    bindSwitch(confirmUploadCheck_, &SettingsRecord::confirmUpload);
    bindSwitch(copyAfterCheckedCheck_, &SettingsRecord::copyLinksAfterCheckedRun);
    bindSwitch(copyAfterOneStepCheck_, &SettingsRecord::copyLinksAfterOneStepRun);
    bindSwitch(notifyCheck_, &SettingsRecord::notifyWhenRunEnds);
    bindSwitch(trayCheck_, &SettingsRecord::showInTray);
    bindSwitch(convertUnshownCheck_, &SettingsRecord::convertUnshown);
    connect(languageCombo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The record keeps the code, empty for the system's language, not the displayed name.
        const std::string code = ss(languageCombo_->itemData(i).toString());
        edit([&](SettingsRecord &r) { r.language = code; });
    });
    connect(qualitySlider_, &QSlider::valueChanged, this,
            [this](int v) { edit([&](SettingsRecord &r) { r.jpegQuality = v; }); });
    // While the handle is dragged, a tooltip shows the value; releasing the handle hides it.
    connect(qualitySlider_, &QSlider::sliderMoved, this, &TSettingsForm::showQualityTip);
    connect(qualitySlider_, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });

    auto bindPath = [this](QLineEdit *e, std::string SettingsRecord::*member) {
        connect(e, &QLineEdit::textChanged, this,
                [this, member](const QString &t) { edit([&](SettingsRecord &r) { r.*member = ss(t); }); });
    };
    bindPath(watermarkEdit_, &SettingsRecord::watermarkFile);
    bindPath(borderEdit_, &SettingsRecord::borderFile);
    connect(watermarkButton_, &QToolButton::clicked, this, &TSettingsForm::WatermarkBitBtnClick);
    connect(borderButton_, &QToolButton::clicked, this, &TSettingsForm::BorderBitBtnClick);
}

void TSettingsForm::refreshRecord()
{
    // A copy of the record, so the setters below work from one consistent state even if the model
    // changes meanwhile.
    const SettingsRecord r = model_.record();
    // From here until refreshing_ is cleared, every control signal the setters fire is dropped by
    // edit.
    refreshing_ = true;
    setChecked(modifyGroup_, r.modifyPicture);
    setChecked(resizeGroup_, r.resizeOption);
    // The predefined widths are filled in only when the list's count differs from the table's.
    if (predefinedCombo_->count() != static_cast<int>(PredefinedWidths.size())) {
        predefinedCombo_->clear();
        for (int32_t w : PredefinedWidths)
            predefinedCombo_->addItem(QString::number(w));
    }
    predefinedCombo_->setCurrentIndex(r.predefinedIndex);
    customSpin_->setValue(r.customWidth);
    percentageSpin_->setValue(r.percentage);
    algorithmCombo_->setCurrentIndex(static_cast<int>(r.resizeAlgorithm));
    setChecked(watermarkGroup_, r.watermarkOption);
    // setText is skipped when the text is already equal. Replacing it would move the cursor to the
    // end while the user types in the field.
    if (watermarkEdit_->text() != qs(r.watermarkFile))
        watermarkEdit_->setText(qs(r.watermarkFile));
    cornerCombo_->setCurrentIndex(static_cast<int>(r.watermarkCorner));
    xOffsetSpin_->setValue(r.watermarkXOffset);
    yOffsetSpin_->setValue(r.watermarkYOffset);
    setChecked(borderGroup_, r.borderOption);
    if (borderEdit_->text() != qs(r.borderFile))
        borderEdit_->setText(qs(r.borderFile));
    qualitySlider_->setValue(r.jpegQuality);
    outputFormatCombo_->setCurrentIndex(static_cast<int>(r.outputFormat));
    webpQualitySpin_->setValue(r.webpQuality);
    avifQualitySpin_->setValue(r.avifQuality);
    convertUnshownCheck_->setChecked(r.convertUnshown);
    retriesSpin_->setValue(r.uploadRetries);
    parallelSpin_->setValue(r.parallelUploads);
    removeMetadataCheck_->setChecked(r.removeMetadata);
    autoOrientCheck_->setChecked(r.autoOrient);
    confirmUploadCheck_->setChecked(r.confirmUpload);
    copyAfterCheckedCheck_->setChecked(r.copyLinksAfterCheckedRun);
    copyAfterOneStepCheck_->setChecked(r.copyLinksAfterOneStepRun);
    notifyCheck_->setChecked(r.notifyWhenRunEnds);
    trayCheck_->setChecked(r.showInTray);
    clipboardKeepSpin_->setValue(r.clipboardKeepMinutes);
    // A language whose catalogue is gone shows as the system's, and is kept until changed.
    languageCombo_->setCurrentIndex(std::max(0, languageCombo_->findData(qs(r.language))));
    // Cleared before the enabling rules, which change only enabled states and write nothing.
    refreshing_ = false;
    applyResizeRule(r.resizeOption);
    applyWatermarkRule(r.watermarkOption);
    applyBorderRule(r.borderOption);
}

// The enabling rules run when a radio button of their group is checked; with none checked
// the controls stay as they were.
void TSettingsForm::applyResizeRule(ResizeOption option)
{
    // With no choice checked yet, the controls keep their enabled state.
    if (option == ResizeOption::Unset)
        return;
    predefinedCombo_->setEnabled(option == ResizeOption::Predefined);
    customSpin_->setEnabled(option == ResizeOption::Custom);
    percentageSpin_->setEnabled(option == ResizeOption::Percentage);
    // The algorithm matters for every resizing choice except keeping the original size.
    algorithmCombo_->setEnabled(option != ResizeOption::Original);
}

void TSettingsForm::applyWatermarkRule(StepSwitch option)
{
    if (option == StepSwitch::Unset)
        return;
    // The file field, its button, the corner list and both offsets are usable only while the
    // watermark is on.
    for (QWidget *w : std::initializer_list<QWidget *>{watermarkEdit_, watermarkButton_, cornerCombo_,
                                                       xOffsetSpin_, yOffsetSpin_})
        w->setEnabled(option == StepSwitch::On);
}

void TSettingsForm::applyBorderRule(StepSwitch option)
{
    if (option == StepSwitch::Unset)
        return;
    // The file field and its button are usable only while the border is on.
    borderEdit_->setEnabled(option == StepSwitch::On);
    borderButton_->setEnabled(option == StepSwitch::On);
}

void TSettingsForm::refreshLinkFormats()
{
    const LinkFormatList &list = model_.linkFormats();
    refreshing_ = true;
    QStringList names;
    for (const std::string &n : list.names())
        names << qs(n);
    // Worked out before the switch below, so the focus step at the end knows that the list has
    // just become editable.
    const bool becameEditable = list.editMode() && !linkFormatCombo_->isEditable();
    if (linkFormatCombo_->isEditable() != list.editMode()) {
        // Each time the list becomes editable it gets a new line edit, so the connection for typed
        // names is made each time. textEdited reports only what the user types.
        linkFormatCombo_->setEditable(list.editMode());
        if (list.editMode()) {
            connect(linkFormatCombo_->lineEdit(), &QLineEdit::textEdited, this,
                    &TSettingsForm::LinkFormatComboBoxChange);
        }
    }
    QStringList shown;
    for (int i = 0; i < linkFormatCombo_->count(); ++i)
        shown << linkFormatCombo_->itemText(i);
    // Items are rebuilt only when the names differ, since clear() also resets the current index
    // and the edit text.
    if (shown != names) {
        linkFormatCombo_->clear();
        linkFormatCombo_->addItems(names);
    }
    // Setting even the same index would put the entry's name back into the edit field.
    if (linkFormatCombo_->currentIndex() != list.selected())
        linkFormatCombo_->setCurrentIndex(list.selected());
    if (list.editMode()) {
        // The edit field holds the rename text only while a rename is in progress (renameIndex 0
        // or above), and is empty otherwise.
        const QString text = list.renameIndex() >= 0 ? qs(list.renameText()) : QString();
        if (linkFormatCombo_->lineEdit()->text() != text)
            linkFormatCombo_->lineEdit()->setText(text);
    }
    const QString memo = memoText(list.memoText());
    // Compared in stored form, so a memo that differs only in its line breaks is left alone and
    // keeps its cursor.
    if (storedText(linkFormatMemo_->toPlainText()) != list.memoText())
        linkFormatMemo_->setPlainText(memo);
    refreshing_ = false;
    // Done after refreshing_ is cleared: the name field gets the keyboard with its text selected,
    // so typing replaces it.
    if (becameEditable) {
        linkFormatCombo_->setFocus();
        linkFormatCombo_->lineEdit()->selectAll();
    }
}

void TSettingsForm::refreshHosts()
{
    refreshing_ = true;
    QStringList names;
    for (const HostEntry &h : model_.hosts())
        names << qs(h.displayName);
    QStringList shown;
    for (int i = 0; i < hostCombo_->count(); ++i)
        shown << hostCombo_->itemText(i);
    if (shown != names) {
        hostCombo_->clear();
        hostCombo_->addItems(names);
    }
    // The model's selected host index chooses the shown item.
    hostCombo_->setCurrentIndex(model_.selectedHost());
    // Enabled only when the model says the selected host has settings of its own.
    hostSettingsButton_->setEnabled(model_.hostSettingsEnabled());
    refreshing_ = false;
}

void TSettingsForm::HostComboBoxSelect(int index)
{
    // activated comes only from the user, so a refresh setting the index does not select a host
    // again.
    model_.selectHost(index);
}

void TSettingsForm::HostSettingsButtonClick()
{
    model_.showHostSettings();
}

void TSettingsForm::LinkFormatComboBoxSelect(int index)
{
    model_.editLinkFormats([index](LinkFormatList &list) { list.ShowLinkFormat(index); });
}

// The list is about to open: a pending rename takes effect and the memo's edits go into the
// template of the entry selected until now, before another one can be picked.
void TSettingsForm::LinkFormatComboBoxDropDown()
{
    model_.EndLinkFormatRename();
    model_.StoreLinkFormatText();
}

void TSettingsForm::LinkFormatComboBoxChange(const QString &text)
{
    model_.editLinkFormats([name = ss(text)](LinkFormatList &list) { list.setRenameText(name); });
}

void TSettingsForm::NewLinkFormatButtonClick()
{
    // Each button passes a LinkFormatList member function as the edit to apply.
    model_.editLinkFormats(&LinkFormatList::addLinkFormat);
}

void TSettingsForm::DeleteLinkFormatButtonClick()
{
    model_.editLinkFormats(&LinkFormatList::deleteLinkFormat);
}

void TSettingsForm::RenameLinkFormatButtonClick()
{
    model_.editLinkFormats(&LinkFormatList::BeginLinkFormatRename);
}

void TSettingsForm::ShowPanel(int index)
{
    QWidget *focus = focusWidget();
    // Records whether the keyboard was inside any page before the pages switch.
    const bool focusOnPage = focus && std::any_of(pages_.begin(), pages_.end(), [focus](QWidget *p) {
                                 return p && p->isAncestorOf(focus);
                             });
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        // Null pages are skipped. Only the page at index is made visible.
        if (pages_[static_cast<std::size_t>(i)])
            pages_[static_cast<std::size_t>(i)]->setVisible(i == index);
    }
    // The focus must not stay behind on a hidden page, where the keyboard could not see or
    // leave it; it goes to the first control of the page shown, as in a tabbed dialog.
    if (focusOnPage && index >= 0 && index < static_cast<int>(pages_.size()) &&
        pages_[static_cast<std::size_t>(index)])
        focusFirstControl(pages_[static_cast<std::size_t>(index)]);
}

int TSettingsForm::shownPanel() const
{
    // isHidden rather than isVisible, so the answer is right even before the dialog itself is
    // shown. With every page hidden the result is 0.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i] && !pages_[i]->isHidden())
            return static_cast<int>(i);
    }
    return 0;
}

void TSettingsForm::focusFirstControl(QWidget *page)
{
    // Walks the focus chain from the page until it comes back round. It stops at the first
    // descendant that takes Tab focus, is enabled and is not hidden. If there is none, the focus
    // stays where it was.
    for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TSettingsForm::showAdjacentPage(int step)
{
    const int count = static_cast<int>(nodes_.size());
    // The double modulo wraps both ways. With 8 nodes, shown 0 and step -1, ((-1 % 8) + 8) % 8 =
    // 7, the Upload page. With shown 7 and step +1, the result is 0.
    const int next = ((shownPanel() + step) % count + count) % count;
    // Through the tree's current item, so the tree always marks the page shown.
    tree_->setCurrentItem(nodes_[static_cast<std::size_t>(next)]);
}

void TSettingsForm::ExpandAllNodes()
{
    tree_->expandAll();
}

// The current node moved, by a click or by the keyboard: its page follows.
void TSettingsForm::SettingsTreeViewChange(QTreeWidgetItem *current)
{
    // Items that are not nodes, and the null item, change nothing.
    const auto node = std::find(nodes_.begin(), nodes_.end(), current);
    if (current && node != nodes_.end())
        ShowPanel(static_cast<int>(node - nodes_.begin()));
}

void TSettingsForm::SettingsTreeViewClick()
{
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    if (selected.isEmpty())
        return;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i] == selected.front())
            ShowPanel(static_cast<int>(i));
    }
}

void TSettingsForm::WatermarkBitBtnClick()
{
    // "watermarks" is appended to sharedDir without a separator.
    const QString folder = qs(model_.sharedDir()) + u"watermarks"_s;
    const QString path = pickFile_(this, tr("Open"), folder, WatermarkFilter());
    // An empty path means the picker was cancelled, so the field is left alone. Otherwise the
    // absolute path goes into the field, and bindPath writes it to the record.
    if (!path.isEmpty())
        watermarkEdit_->setText(QFileInfo(path).absoluteFilePath());
}

void TSettingsForm::BorderBitBtnClick()
{
    const QString folder = qs(model_.sharedDir()) + u"borders"_s;
    const QString path = pickFile_(this, tr("Open"), folder, BorderFilter());
    if (!path.isEmpty())
        borderEdit_->setText(QFileInfo(path).absoluteFilePath());
}

void TSettingsForm::WatermarkOffsetComboBoxSelect(int index)
{
    // Index -1 (no corner) and indexes beyond the table are ignored.
    if (index < 0 || index >= static_cast<int>(CornerOffsets.size()))
        return;
    // CornerOffsets is indexed like the corner names in the list.
    const CornerOffset offset = CornerOffsets[static_cast<std::size_t>(index)];
    // Both offsets are written in one edit. The spin boxes show them once the model reports the
    // change.
    edit([&](SettingsRecord &r) {
        r.watermarkXOffset = offset.x;
        r.watermarkYOffset = offset.y;
    });
}

void TSettingsForm::showQualityTip(int value)
{
    // Builds the style option the slider would use, with the dragged value as the handle's
    // position. The style then reports where the handle is drawn for that value.
    QStyleOptionSlider option;
    option.initFrom(qualitySlider_);
    option.orientation = qualitySlider_->orientation();
    option.minimum = qualitySlider_->minimum();
    option.maximum = qualitySlider_->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.tickPosition = qualitySlider_->tickPosition();
    option.subControls = QStyle::SC_SliderHandle;
    const QRect handle = qualitySlider_->style()->subControlRect(QStyle::CC_Slider, &option,
                                                                 QStyle::SC_SliderHandle, qualitySlider_);
    // The tooltip sits 24 pixels above the handle's centre, in screen coordinates.
    QToolTip::showText(qualitySlider_->mapToGlobal(QPoint(handle.center().x(), handle.top() - 24)),
                       QString::number(value), qualitySlider_);
}

void TSettingsForm::OptionsOKButtonClick()
{
    try {
        // The settings are applied before they are saved. Any exception from either is reported
        // and the dialog still closes.
        model_.ApplySettings();
        model_.SaveSettings();
    } catch (const std::exception &e) {
        // The edits stay in effect and in the dialog; only the file missed some of them.
        message_(TSettings::Title(), RowReason::shown(e.what()));
    }
    accept();
}

void TSettingsForm::HelpButtonClick(HelpPage help)
{
    // Without a show handler, the help buttons do nothing.
    if (showHelp_)
        showHelp_(help);
}

void TSettingsForm::setHelpPages(std::function<QString(HelpPage)> address, std::function<void(HelpPage)> show)
{
    showHelp_ = std::move(show);
    for (QToolButton *button : helpButtons_) {
        const auto help = static_cast<HelpPage>(button->property("tag").toInt());
        // Without an address function, every button's hint becomes empty.
        const QString hint = address ? address(help) : QString();
        button->setProperty("hint", hint);
        // Only the Connection page's button shows its hint.
        button->setToolTip(help == HelpPage::SettingsConnection ? hint : QString());
    }
}

bool TSettingsForm::execSettings()
{
    // A snapshot taken before the dialog runs, since the capture controls write their keys the
    // moment they change.
    const CaptureOptions capture = CaptureOptions::load(model_.store());
    const bool ok = exec() == QDialog::Accepted;
    if (!ok) {
        // The dialog's edits went into the model at once; reloading from the store and applying
        // drops them.
        reloadAfterCancel();
        // The capture controls wrote their keys at once: Cancel puts them back too.
        capture.save(model_.store());
        // Signals are blocked so putting the snapshot back into the controls does not run their
        // handlers, which would save the keys again.
        const QSignalBlocker blockFolder(findChild<QLineEdit *>(u"CaptureFolderEdit"_s));
        const QSignalBlocker blockHide(findChild<QCheckBox *>(u"HideWhileCapturingCheckBox"_s));
        const QSignalBlocker blockAtOnce(findChild<QCheckBox *>(u"UploadCapturedAtOnceCheckBox"_s));
        findChild<QLineEdit *>(u"CaptureFolderEdit"_s)->setText(capture.folder);
        findChild<QCheckBox *>(u"HideWhileCapturingCheckBox"_s)->setChecked(capture.hideWindow);
        findChild<QCheckBox *>(u"UploadCapturedAtOnceCheckBox"_s)->setChecked(capture.uploadAtOnce);
    }
    return ok;
}

void TSettingsForm::reloadAfterCancel()
{
    // Reads the settings back from the store and makes them the ones in effect.
    model_.LoadSettings();
    model_.ApplySettings();
}

} // namespace tovrel
