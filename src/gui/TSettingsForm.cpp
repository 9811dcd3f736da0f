#include "gui/TSettingsForm.h"

#include "gui/MemoText.h"
#include "gui/PictureFileDialog.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace tovrel
{

using namespace Qt::StringLiterals;

namespace
{

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}
std::string ss(const QString &s)
{
    return s.toStdString();
}

QRadioButton *radio(const QString &caption, const char *name, QButtonGroup *group, int id)
{
    auto *button = new QRadioButton(caption);
    button->setObjectName(QLatin1StringView(name));
    group->addButton(button, id);
    return button;
}

QSpinBox *spin(const char *name, int min, int max, int value)
{
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1StringView(name));
    box->setRange(min, max);
    box->setSingleStep(1);
    box->setValue(value);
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

QToolButton *openFolderButton(QWidget *owner, const char *name)
{
    auto *b = new QToolButton;
    b->setObjectName(QLatin1StringView(name));
    b->setIcon(owner->style()->standardIcon(QStyle::SP_DirOpenIcon));
    return b;
}

void setChecked(QButtonGroup *group, int id)
{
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

const QString TSettingsForm::WatermarkFilter =
    u"All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;JPEG Image File (*.jpg);;"
    u"JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;"
    u"Metafiles (*.wmf)"_s;
// "All" means every file, also one without an extension, so "*" rather than "*.*".
const QString TSettingsForm::BorderFilter = u"Bitmaps (*.bmp);;All (*)"_s;

TSettingsForm::TSettingsForm(TSettings::Paths paths, Hooks hooks, QWidget *parent)
    : QDialog(parent), pickFile_(std::move(hooks.pickFile))
{
    if (!pickFile_)
        pickFile_ = pickPictureWithPreview;
    buildForm();
    message_ = std::move(hooks.message);
    if (!message_)
        message_ = [this](const std::string &caption, const std::string &text) {
            showMessage(caption, text);
        };
    FormCreate(std::move(paths),
               [this](const std::string &caption, const std::string &text) { message_(caption, text); });
}

TSettingsForm::~TSettingsForm() = default;

void TSettingsForm::showMessage(const std::string &caption, const std::string &text)
{
    // At program start the dialog is still hidden; the box then stands on its own.
    QMessageBox box(QMessageBox::NoIcon, qs(caption), qs(text), QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.exec();
}

void TSettingsForm::FormCreate(TSettings::Paths paths, TSettings::MessageHandler message)
{
    model_ = std::make_unique<TSettings>(std::move(paths), std::move(message));
    connect(model_.get(), &TSettings::recordChanged, this, &TSettingsForm::refreshRecord);
    connect(model_.get(), &TSettings::linkFormatsChanged, this, &TSettingsForm::refreshLinkFormats);
    connect(model_.get(), &TSettings::hostsChanged, this, &TSettingsForm::refreshHosts);
    connectControls();
    model_->LoadSettings();
    model_->ApplySettings();
    ExpandAllNodes();
    ShowPanel(0);
    tree_->setCurrentItem(nullptr);
    tree_->clearSelection();
    setHelpPages({}, {});
}

void TSettingsForm::buildForm()
{
    setWindowTitle(u"Settings"_s);
    setFont(QFont(u"Tahoma"_s, 8));
    // The client area; with the frame of the platform the form was laid out for, the
    // window measures 600 by 440, and it cannot be resized.
    setFixedSize(592, 413);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(u"SettingsTreeView"_s);
    tree_->setGeometry(8, 8, 150, 366);
    tree_->setHeaderHidden(true);
    tree_->setIndentation(19);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setFocusPolicy(Qt::NoFocus);
    QPalette palette = tree_->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    tree_->setPalette(palette);

    auto addNode = [this](QTreeWidgetItem *parentNode, const QString &text) {
        auto *item =
            parentNode ? new QTreeWidgetItem(parentNode, {text}) : new QTreeWidgetItem(tree_, {text});
        nodes_.push_back(item);
        return item;
    };
    addNode(nullptr, u"Connection"_s);
    addNode(nullptr, u"Link Format"_s);
    QTreeWidgetItem *modify = addNode(nullptr, u"Modify Picture"_s);
    addNode(modify, u"Resize"_s);
    addNode(modify, u"Watermark"_s);
    addNode(modify, u"Border"_s);
    addNode(modify, u"Quality"_s);

    pages_ = {buildConnectionPage(), buildLinkFormatPage(), buildModifyPage(), buildResizePage(),
              buildWatermarkPage(),  buildBorderPage(),     buildQualityPage()};

    auto *ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"OptionsOKButton"_s);
    ok->setGeometry(426, 382, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TSettingsForm::OptionsOKButtonClick);
    auto *cancel = new QPushButton(u"Cancel"_s, this);
    cancel->setObjectName(u"OptionsCancelButton"_s);
    cancel->setGeometry(509, 382, 75, 25);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A page: a panel with a lowered bevel beside the tree; its frames from the top, then the
// help button at the right edge just below them.
static QFrame *newPage(QWidget *owner, const char *name, QVBoxLayout *&layout)
{
    auto *page = new QFrame(owner);
    page->setObjectName(QLatin1StringView(name));
    page->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    page->setGeometry(164, 8, 420, 366);
    page->hide();
    layout = new QVBoxLayout(page);
    return page;
}

namespace
{

// The help buttons' picture: a closed blue book with a question mark on its cover. Drawn
// here because the style's help icon is missing on desktops without an icon theme.
QIcon helpBookIcon()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xf2, 0xf2));
    p.drawRect(5, 15, 13, 3); // the pages under the cover
    p.setBrush(QColor(0x2b, 0x5c, 0xa8));
    p.drawRoundedRect(QRectF(3, 1, 14, 15), 2, 2);
    p.setBrush(QColor(0x1b, 0x3d, 0x72));
    p.drawRect(3, 1, 3, 15); // the spine
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRect(6, 1, 11, 15), Qt::AlignCenter, u"?"_s);
    return QIcon(pixmap);
}

} // namespace

QToolButton *TSettingsForm::addHelpButton(QWidget *page, const char *name, int tag)
{
    auto *button = new QToolButton(page);
    button->setObjectName(QLatin1StringView(name));
    button->setFixedSize(28, 28);
    button->setIcon(helpBookIcon());
    button->setProperty("tag", tag);
    connect(button, &QToolButton::clicked, this, [this, tag] { HelpButtonClick(tag); });
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->addWidget(button, 0, Qt::AlignRight);
    layout->addStretch(1);
    helpButtons_.push_back(button);
    return button;
}

QWidget *TSettingsForm::buildConnectionPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "ConnectionPanel", layout);
    QGroupBox *box = group(u"Host settings:"_s, "HostGroupBox");
    auto *grid = new QVBoxLayout(box);
    grid->addWidget(label(u"Select picture upload host:"_s, "HostStaticText"));
    hostCombo_ = dropDownList("HostComboBox");
    grid->addWidget(hostCombo_);
    hostSettingsButton_ = new QPushButton(u"Host settings..."_s);
    hostSettingsButton_->setObjectName(u"HostSettingsButton"_s);
    hostSettingsButton_->setEnabled(false);
    grid->addWidget(hostSettingsButton_, 0, Qt::AlignLeft);
    layout->addWidget(box);
    addHelpButton(page, "ConnectionHelpBitBtn", ConnectionHelpTag);
    return page;
}

QWidget *TSettingsForm::buildLinkFormatPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "LinkFormatPanel", layout);
    QGroupBox *box = group(u"Link format settings:"_s, "LinkFormatGroupBox");
    auto *v = new QVBoxLayout(box);
    v->addWidget(label(u"Select link format:"_s, "LinkFormatStaticText"));
    linkFormatCombo_ = new LinkFormatComboBox;
    linkFormatCombo_->setObjectName(u"LinkFormatComboBox"_s);
    linkFormatCombo_->setInsertPolicy(QComboBox::NoInsert);
    v->addWidget(linkFormatCombo_);
    linkFormatMemo_ = new QPlainTextEdit;
    linkFormatMemo_->setObjectName(u"LinkFormatMemo"_s);
    v->addWidget(linkFormatMemo_);
    auto *buttons = new QHBoxLayout;
    const std::pair<const char *, QString> names[] = {{"RenameLinkFormatButton", u"Rename"_s},
                                                      {"DeleteLinkFormatButton", u"Delete"_s},
                                                      {"NewLinkFormatButton", u"New"_s}};
    for (const auto &[name, caption] : names) {
        auto *b = new QPushButton(caption);
        b->setObjectName(QLatin1StringView(name));
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    v->addLayout(buttons);
    layout->addWidget(box);
    addHelpButton(page, "LinkFormatHelpBitBtn", LinkFormatHelpTag);
    return page;
}

QWidget *TSettingsForm::buildModifyPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "ModifyPicturePanel", layout);
    QGroupBox *box = group(u"Modify picture:"_s, "ModifyPictureRadioGroup");
    auto *v = new QVBoxLayout(box);
    modifyGroup_ = new QButtonGroup(this);
    v->addWidget(radio(u"Yes"_s, "ModifyPictureYesRadioButton", modifyGroup_, 0));
    v->addWidget(radio(u"No"_s, "ModifyPictureNoRadioButton", modifyGroup_, 1));
    layout->addWidget(box);
    addHelpButton(page, "ModifyHelpBitBtn", ModifyHelpTag);
    return page;
}

QWidget *TSettingsForm::buildResizePage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "ResizePanel", layout);
    QGroupBox *box = group(u"Picture resize settings:"_s, "ResizeGroupBox");
    auto *grid = new QGridLayout(box);
    resizeGroup_ = new QButtonGroup(this);
    grid->addWidget(radio(u"Original size"_s, "OriginalSizeRadioButton", resizeGroup_, 0), 0, 0);
    grid->addWidget(radio(u"Predefided width x height:"_s, "PredefinedSizeRadioButton", resizeGroup_, 1), 1,
                    0);
    predefinedCombo_ = dropDownList("PredefinedSizeComboBox");
    grid->addWidget(predefinedCombo_, 1, 1);
    grid->addWidget(radio(u"Custom width:"_s, "CustomSizeRadioButton", resizeGroup_, 2), 2, 0);
    customSpin_ = spin("CustomSizeEdit", 1, 5000, 1);
    grid->addWidget(customSpin_, 2, 1);
    grid->addWidget(radio(u"Percentage of original:"_s, "PercentageSizeRadioButton", resizeGroup_, 3), 3, 0);
    percentageSpin_ = spin("PercentageSizeEdit", 1, 100, 1);
    grid->addWidget(percentageSpin_, 3, 1);
    layout->addWidget(box);

    QGroupBox *algorithm = group(u"Picture resize algorithm:"_s, "ResizeAlgorithmGroupBox");
    auto *v = new QVBoxLayout(algorithm);
    v->addWidget(label(u"Select picture resize algorithm:"_s, "ResizeAlgorithmStaticText"));
    algorithmCombo_ = dropDownList("ResizeAlgorithmComboBox");
    for (const char *name : ResizeAlgorithmNames)
        algorithmCombo_->addItem(QString::fromUtf8(name));
    algorithmCombo_->setCurrentIndex(2);
    v->addWidget(algorithmCombo_);
    layout->addWidget(algorithm);
    addHelpButton(page, "ResizeHelpBitBtn", ResizeHelpTag);
    return page;
}

QWidget *TSettingsForm::buildWatermarkPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "WatermarkPanel", layout);
    QGroupBox *box = group(u"Picture watermark settings:"_s, "WatermarkGroupBox");
    auto *v = new QVBoxLayout(box);
    watermarkGroup_ = new QButtonGroup(this);
    v->addWidget(radio(u"No watermark"_s, "NoWatermarkRadioButton", watermarkGroup_, 0));
    v->addWidget(radio(u"Use selected watermark:"_s, "UseWatermarkRadioButton", watermarkGroup_, 1));
    auto *fileRow = new QHBoxLayout;
    watermarkEdit_ = new QLineEdit;
    watermarkEdit_->setObjectName(u"WatermarkEdit"_s);
    watermarkEdit_->setFixedWidth(300);
    watermarkButton_ = openFolderButton(this, "WatermarkBitBtn");
    fileRow->addWidget(watermarkEdit_);
    fileRow->addWidget(watermarkButton_);
    fileRow->addStretch(1);
    v->addLayout(fileRow);
    layout->addWidget(box);

    QGroupBox *position = group(u"Watermark position:"_s, "WatermarkPositionRadioGroup");
    auto *grid = new QGridLayout(position);
    grid->addWidget(label(u"Select watermark offset point:"_s, "WatermarkOffsetStaticText"), 0, 0);
    cornerCombo_ = dropDownList("WatermarkOffsetComboBox");
    for (const char *name : WatermarkCornerNames)
        cornerCombo_->addItem(QString::fromUtf8(name));
    cornerCombo_->setCurrentIndex(-1);
    grid->addWidget(cornerCombo_, 0, 1);
    grid->addWidget(label(u"Select X offset:"_s, "WatermarkXOffsetStaticText"), 1, 0);
    xOffsetSpin_ = spin("WatermarkXOffsetEdit", -100, 100, -5);
    grid->addWidget(xOffsetSpin_, 1, 1);
    grid->addWidget(label(u"Select Y offset:"_s, "WatermarkYOffsetStaticText"), 2, 0);
    yOffsetSpin_ = spin("WatermarkYOffsetEdit", -100, 100, -5);
    grid->addWidget(yOffsetSpin_, 2, 1);
    layout->addWidget(position);
    addHelpButton(page, "WatermarkHelpBitBtn", WatermarkHelpTag);
    return page;
}

QWidget *TSettingsForm::buildBorderPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "BorderPanel", layout);
    QGroupBox *box = group(u"Picture border settings:"_s, "BorderGroupBox");
    auto *v = new QVBoxLayout(box);
    borderGroup_ = new QButtonGroup(this);
    v->addWidget(radio(u"No border"_s, "NoBorderRadioButton", borderGroup_, 0));
    v->addWidget(radio(u"Use selected border:"_s, "UseBorderRadioButton", borderGroup_, 1));
    auto *fileRow = new QHBoxLayout;
    borderEdit_ = new QLineEdit;
    borderEdit_->setObjectName(u"BorderEdit"_s);
    borderEdit_->setFixedWidth(300);
    borderButton_ = openFolderButton(this, "BorderBitBtn");
    fileRow->addWidget(borderEdit_);
    fileRow->addWidget(borderButton_);
    fileRow->addStretch(1);
    v->addLayout(fileRow);
    layout->addWidget(box);
    addHelpButton(page, "BorderHelpBitBtn", BorderHelpTag);
    return page;
}

QWidget *TSettingsForm::buildQualityPage()
{
    QVBoxLayout *layout;
    QFrame *page = newPage(this, "QualityPanel", layout);
    QGroupBox *box = group(u"Picture quality settings:"_s, "QualityGroupBox");
    auto *v = new QVBoxLayout(box);
    v->addWidget(label(u"Select picture quality:"_s, "QualityStaticText"));
    qualitySlider_ = new QSlider(Qt::Horizontal);
    qualitySlider_->setObjectName(u"QualityTrackBar"_s);
    qualitySlider_->setRange(5, 100);
    qualitySlider_->setSingleStep(1);
    qualitySlider_->setPageStep(5);
    qualitySlider_->setTickInterval(5);
    qualitySlider_->setTickPosition(QSlider::TicksBothSides);
    qualitySlider_->setValue(5);
    v->addWidget(qualitySlider_);
    layout->addWidget(box);
    addHelpButton(page, "QualityHelpBitBtn", QualityHelpTag);
    return page;
}

void TSettingsForm::edit(const std::function<void(SettingsRecord &)> &change)
{
    if (!refreshing_)
        model_->editRecord(change);
}

void TSettingsForm::connectControls()
{
    connect(tree_, &QTreeWidget::itemClicked, this, [this] { SettingsTreeViewClick(); });

    connect(hostCombo_, &QComboBox::activated, this, [this](int i) { model_->HostComboBoxSelect(i); });
    connect(hostSettingsButton_, &QPushButton::clicked, this, [this] { model_->HostSettingsButtonClick(); });

    linkFormatCombo_->onDropDown = [this] { model_->LinkFormatComboBoxDropDown(); };
    connect(linkFormatCombo_, &QComboBox::activated, this,
            [this](int i) { model_->LinkFormatComboBoxSelect(i); });
    connect(linkFormatMemo_, &QPlainTextEdit::textChanged, this, [this] {
        if (!refreshing_)
            model_->setLinkFormatMemoText(storedText(linkFormatMemo_->toPlainText()));
    });
    connect(findChild<QPushButton *>(u"RenameLinkFormatButton"_s), &QPushButton::clicked, this,
            [this] { model_->RenameLinkFormatButtonClick(); });
    connect(findChild<QPushButton *>(u"DeleteLinkFormatButton"_s), &QPushButton::clicked, this,
            [this] { model_->DeleteLinkFormatButtonClick(); });
    connect(findChild<QPushButton *>(u"NewLinkFormatButton"_s), &QPushButton::clicked, this,
            [this] { model_->NewLinkFormatButtonClick(); });

    auto bindChoice = [this](QButtonGroup *g, int32_t SettingsRecord::*member) {
        connect(g, &QButtonGroup::idToggled, this, [this, member](int id, bool checked) {
            if (checked)
                edit([&](SettingsRecord &r) { r.*member = id; });
        });
    };
    bindChoice(modifyGroup_, &SettingsRecord::modifyPicture);
    bindChoice(resizeGroup_, &SettingsRecord::resizeOption);
    bindChoice(watermarkGroup_, &SettingsRecord::watermarkOption);
    bindChoice(borderGroup_, &SettingsRecord::borderOption);

    auto bindIndex = [this](QComboBox *c, int32_t SettingsRecord::*member) {
        connect(c, &QComboBox::currentIndexChanged, this,
                [this, member](int i) { edit([&](SettingsRecord &r) { r.*member = i; }); });
    };
    bindIndex(predefinedCombo_, &SettingsRecord::predefinedIndex);
    bindIndex(algorithmCombo_, &SettingsRecord::resizeAlgorithm);
    bindIndex(cornerCombo_, &SettingsRecord::watermarkCorner);
    connect(cornerCombo_, &QComboBox::activated, this, &TSettingsForm::WatermarkOffsetComboBoxSelect);

    auto bindNumber = [this](QSpinBox *s, int32_t SettingsRecord::*member) {
        connect(s, &QSpinBox::valueChanged, this,
                [this, member](int v) { edit([&](SettingsRecord &r) { r.*member = v; }); });
    };
    bindNumber(customSpin_, &SettingsRecord::customWidth);
    bindNumber(percentageSpin_, &SettingsRecord::percentage);
    bindNumber(xOffsetSpin_, &SettingsRecord::watermarkXOffset);
    bindNumber(yOffsetSpin_, &SettingsRecord::watermarkYOffset);
    connect(qualitySlider_, &QSlider::valueChanged, this,
            [this](int v) { edit([&](SettingsRecord &r) { r.jpegQuality = v; }); });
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
    const SettingsRecord r = model_->record();
    refreshing_ = true;
    setChecked(modifyGroup_, r.modifyPicture);
    setChecked(resizeGroup_, r.resizeOption);
    if (predefinedCombo_->count() != static_cast<int>(PredefinedWidths.size())) {
        predefinedCombo_->clear();
        for (int32_t w : PredefinedWidths)
            predefinedCombo_->addItem(QString::number(w));
    }
    predefinedCombo_->setCurrentIndex(r.predefinedIndex);
    customSpin_->setValue(r.customWidth);
    percentageSpin_->setValue(r.percentage);
    algorithmCombo_->setCurrentIndex(r.resizeAlgorithm);
    setChecked(watermarkGroup_, r.watermarkOption);
    if (watermarkEdit_->text() != qs(r.watermarkFile))
        watermarkEdit_->setText(qs(r.watermarkFile));
    cornerCombo_->setCurrentIndex(r.watermarkCorner);
    xOffsetSpin_->setValue(r.watermarkXOffset);
    yOffsetSpin_->setValue(r.watermarkYOffset);
    setChecked(borderGroup_, r.borderOption);
    if (borderEdit_->text() != qs(r.borderFile))
        borderEdit_->setText(qs(r.borderFile));
    qualitySlider_->setValue(r.jpegQuality);
    refreshing_ = false;
    applyResizeRule(r.resizeOption);
    applyWatermarkRule(r.watermarkOption);
    applyBorderRule(r.borderOption);
}

// The enabling rules run when a radio button of their group is checked; with none checked
// the controls stay as they were.
void TSettingsForm::applyResizeRule(int option)
{
    if (option < 0 || option > 3)
        return;
    predefinedCombo_->setEnabled(option == 1);
    customSpin_->setEnabled(option == 2);
    percentageSpin_->setEnabled(option == 3);
    algorithmCombo_->setEnabled(option != 0);
}

void TSettingsForm::applyWatermarkRule(int option)
{
    if (option != 0 && option != 1)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{watermarkEdit_, watermarkButton_, cornerCombo_,
                                                       xOffsetSpin_, yOffsetSpin_})
        w->setEnabled(option == 1);
}

void TSettingsForm::applyBorderRule(int option)
{
    if (option != 0 && option != 1)
        return;
    borderEdit_->setEnabled(option == 1);
    borderButton_->setEnabled(option == 1);
}

void TSettingsForm::refreshLinkFormats()
{
    const LinkFormatList &list = model_->linkFormats();
    refreshing_ = true;
    QStringList names;
    for (const std::string &n : list.names())
        names << qs(n);
    const bool becameEditable = list.editMode() && !linkFormatCombo_->isEditable();
    if (linkFormatCombo_->isEditable() != list.editMode()) {
        linkFormatCombo_->setEditable(list.editMode());
        if (list.editMode()) {
            connect(linkFormatCombo_->lineEdit(), &QLineEdit::textEdited, this,
                    [this](const QString &t) { model_->LinkFormatComboBoxChange(ss(t)); });
        }
    }
    QStringList shown;
    for (int i = 0; i < linkFormatCombo_->count(); ++i)
        shown << linkFormatCombo_->itemText(i);
    if (shown != names) {
        linkFormatCombo_->clear();
        linkFormatCombo_->addItems(names);
    }
    linkFormatCombo_->setCurrentIndex(list.selected());
    if (list.editMode()) {
        const QString text = list.renameIndex() >= 0 ? qs(list.renameText()) : QString();
        if (linkFormatCombo_->lineEdit()->text() != text)
            linkFormatCombo_->lineEdit()->setText(text);
    }
    const QString memo = memoText(list.memoText());
    if (storedText(linkFormatMemo_->toPlainText()) != list.memoText())
        linkFormatMemo_->setPlainText(memo);
    refreshing_ = false;
    if (becameEditable) {
        linkFormatCombo_->setFocus();
        linkFormatCombo_->lineEdit()->selectAll();
    }
}

void TSettingsForm::refreshHosts()
{
    refreshing_ = true;
    QStringList names;
    for (const HostEntry &h : model_->hosts())
        names << qs(h.displayName);
    QStringList shown;
    for (int i = 0; i < hostCombo_->count(); ++i)
        shown << hostCombo_->itemText(i);
    if (shown != names) {
        hostCombo_->clear();
        hostCombo_->addItems(names);
    }
    hostCombo_->setCurrentIndex(model_->selectedHost());
    hostSettingsButton_->setEnabled(model_->hostSettingsEnabled());
    refreshing_ = false;
}

void TSettingsForm::ShowPanel(int index)
{
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        if (pages_[static_cast<std::size_t>(i)])
            pages_[static_cast<std::size_t>(i)]->setVisible(i == index);
    }
}

void TSettingsForm::ExpandAllNodes()
{
    tree_->expandAll();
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
    const QString folder = qs(model_->programDir()) + u"watermarks"_s;
    const QString path = pickFile_(this, u"Open"_s, folder, WatermarkFilter);
    if (!path.isEmpty())
        watermarkEdit_->setText(QFileInfo(path).absoluteFilePath());
}

void TSettingsForm::BorderBitBtnClick()
{
    const QString folder = qs(model_->programDir()) + u"borders"_s;
    const QString path = pickFile_(this, u"Open"_s, folder, BorderFilter);
    if (!path.isEmpty())
        borderEdit_->setText(QFileInfo(path).absoluteFilePath());
}

void TSettingsForm::WatermarkOffsetComboBoxSelect(int index)
{
    if (index < 0 || index >= static_cast<int>(CornerOffsets.size()))
        return;
    const CornerOffset offset = CornerOffsets[static_cast<std::size_t>(index)];
    edit([&](SettingsRecord &r) {
        r.watermarkXOffset = offset.x;
        r.watermarkYOffset = offset.y;
    });
}

void TSettingsForm::showQualityTip(int value)
{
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
    QToolTip::showText(qualitySlider_->mapToGlobal(QPoint(handle.center().x(), handle.top() - 24)),
                       QString::number(value), qualitySlider_);
}

void TSettingsForm::OptionsOKButtonClick()
{
    try {
        model_->ApplySettings();
        model_->SaveSettings();
    } catch (const std::exception &e) {
        // The edits stay in effect and in the dialog; only the file missed some of them.
        message_(TSettings::Title(), e.what());
    }
    accept();
}

void TSettingsForm::HelpButtonClick(int tag)
{
    if (showHelp_)
        showHelp_(tag);
}

void TSettingsForm::setHelpPages(std::function<QString(int)> address, std::function<void(int)> show)
{
    showHelp_ = std::move(show);
    for (QToolButton *button : helpButtons_) {
        const int tag = button->property("tag").toInt();
        const QString hint = address ? address(tag) : QString();
        button->setProperty("hint", hint);
        // Only the Connection page's button shows its hint.
        button->setToolTip(tag == ConnectionHelpTag ? hint : QString());
    }
}

bool TSettingsForm::execSettings()
{
    const bool ok = exec() == QDialog::Accepted;
    if (!ok)
        reloadAfterCancel();
    return ok;
}

void TSettingsForm::reloadAfterCancel()
{
    model_->LoadSettings();
    model_->ApplySettings();
}

} // namespace tovrel
