/*
 * Builds the upload-history dialog: a table over a HistoryTableModel read from the
 * HistoryDatabase, a search field whose typing reaches the model only after a 200 ms pause, and
 * buttons and keys for commands on the selected rows. Each command first turns the selected rows,
 * in table order, into a HistorySelection and asks it what to act on. Anything outside the window
 * is reached only through the std::function members that the constructor fills with defaults and
 * the owner may replace. refresh reloads the link formats and the rows; it runs at construction
 * and each time the window is shown.
 */
#include "gui/HistoryWindow.h"

#include "gui/AccessibleNames.h"
#include "gui/HistoryThumbnails.h"
#include "gui/PlainTextBoxes.h"
#include "history/HistoryCsv.h"
#include "history/HistoryDatabase.h"
#include "history/HistorySelection.h"
#include "history/HistoryTableModel.h"
#include "settings/TSettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tovrel
{

using namespace Qt::StringLiterals;

namespace
{

// The Picture column: the file's thumbnail, asked for only when its row is painted.
class ThumbnailDelegate : public QStyledItemDelegate
{
public:
    // The thumbnails object is not owned here: the window creates it as its own child, and the
    // delegate itself is a child of the table.
    ThumbnailDelegate(HistoryThumbnails *thumbnails, QObject *parent)
        : QStyledItemDelegate(parent), thumbnails_(thumbnails)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base paint comes first so the selection background and focus frame lie under the
        // picture.
        QStyledItemDelegate::paint(painter, option, index);
        // A null image leaves the plain cell; the thumbnails' ready signal repaints the viewport
        // (see buildLayout), which calls this again.
        const QImage image = thumbnails_->thumbnail(index.data(HistoryTableModel::FilePathRole).toString());
        if (image.isNull())
            return;
        // Centred in the cell at the image's own size, following the layout direction; the image
        // is not scaled here.
        const QRect target =
            QStyle::alignedRect(option.direction, Qt::AlignCenter, image.size(), option.rect);
        painter->drawImage(target, image);
    }

private:
    HistoryThumbnails *thumbnails_;
};

// The platform's key for a standard action, or ours where it binds none.
QList<QKeySequence> keysFor(QKeySequence::StandardKey standard, const QKeySequence &fallback)
{
    // Some platforms bind no key to a standard action, which leaves this list empty.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (keys.isEmpty())
        keys << fallback;
    return keys;
}

} // namespace

// Order matters: the model and thumbnails must exist before buildLayout uses them, buildKeys needs
// Table and Search, and refresh reads LinkFormat and Status.
HistoryWindow::HistoryWindow(HistoryDatabase &history, const TSettings &settings, QWidget *parent)
    : QDialog(parent), history_(history), settings_(settings)
{
    setObjectName(u"HistoryWindow"_s);
    setWindowTitle(tr("Upload history"));
    setSizeGripEnabled(true);

    // Adding files does nothing until the owner sets AddFiles.
    AddFiles = [](const QStringList &) {};
    // No is the default button, so pressing Return alone never confirms a deletion.
    ConfirmDelete = [this](const QString &question) {
        return execPlainMessageBox(this, QMessageBox::Question, windowTitle(), question,
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    // A cancelled dialog returns an empty name, which makes ExportCsv stop.
    ChooseCsvFile = [this] {
        return QFileDialog::getSaveFileName(this, tr("Export history as CSV"), u"history.csv"_s,
                                            tr("CSV (*.csv);;All (*)"));
    };
    OpenAddress = [](const QUrl &address) { QDesktopServices::openUrl(address); };
    ShowWarning = [this](const QString &text) {
        execPlainMessageBox(this, QMessageBox::Warning, windowTitle(), text);
    };

    model_ = new HistoryTableModel(history_, this);
    thumbnails_ = new HistoryThumbnails(this);
    buildLayout();
    buildKeys();
    refresh();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::buildLayout()
{
    auto *layout = new QVBoxLayout(this);

    auto *searchRow = new QHBoxLayout;
    auto *searchLabel = new QLabel(tr("&Search:"), this);
    Search = new QLineEdit(this);
    Search->setObjectName(u"Search"_s);
    Search->setPlaceholderText(tr("File name, host or link"));
    Search->setClearButtonEnabled(true);
    tieLabel(searchLabel, Search);
    searchRow->addWidget(searchLabel);
    // Stretch 1 gives the field all the row's spare width.
    searchRow->addWidget(Search, 1);
    layout->addLayout(searchRow);

    Table = new QTableView(this);
    Table->setObjectName(u"HistoryTable"_s);
    nameControl(Table, tr("Upload history"));
    Table->setModel(model_);
    // Whole rows are selected, several at once, and nothing can be edited in place.
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setWordWrap(false);
    // Tab leaves the table instead of moving from cell to cell.
    Table->setTabKeyNavigation(false);
    Table->setItemDelegateForColumn(HistoryTableModel::Picture, new ThumbnailDelegate(thumbnails_, Table));
    // Fixed row heights: the view never measures rows, so 100,000 of them cost nothing.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the thumbnail's side plus 4 pixels.
    Table->verticalHeader()->setDefaultSectionSize(HistoryThumbnails::Side + 4);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Table->horizontalHeader()->setStretchLastSection(true);
    const std::pair<int, int> widths[] = {
        {HistoryTableModel::Picture, HistoryThumbnails::Side + 8},
        {HistoryTableModel::Time, 140},
        {HistoryTableModel::File, 160},
        {HistoryTableModel::Size, 70},
        {HistoryTableModel::Host, 110},
        {HistoryTableModel::State, 60},
        {HistoryTableModel::Link, 220},
        {HistoryTableModel::Deletion, 160},
    };
    // Never narrower than the column's caption in the program's language.
    for (const auto &[column, width] : widths)
        Table->setColumnWidth(column, std::max(width, Table->horizontalHeader()->sectionSizeHint(column)));
    layout->addWidget(Table, 1);
    // Repaints the whole visible table whenever a thumbnail is ready, so it appears without the
    // user scrolling.
    connect(thumbnails_, &HistoryThumbnails::ready, Table->viewport(), qOverload<>(&QWidget::update));

    auto *linkRow = new QHBoxLayout;
    auto *formatLabel = new QLabel(tr("Link &format:"), this);
    LinkFormat = new QComboBox(this);
    LinkFormat->setObjectName(u"LinkFormat"_s);
    tieLabel(formatLabel, LinkFormat);
    // autoDefault is off so that no button becomes the default on focus; Return is then left to
    // the table's shortcut.
    const auto button = [this](const QString &text, const char *name, auto routine) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, routine);
        return b;
    };
    CopyLinksButton = button(tr("&Copy links"), "CopyLinks", &HistoryWindow::CopyLinks);
    OpenLinkButton = button(tr("&Open link"), "OpenLink", &HistoryWindow::OpenLinks);
    OpenDeletionButton =
        button(tr("Open &deletion address"), "OpenDeletion", &HistoryWindow::OpenDeletionAddresses);
    AddToListButton = button(tr("&Add to list"), "AddToList", &HistoryWindow::AddToList);
    linkRow->addWidget(formatLabel);
    linkRow->addWidget(LinkFormat);
    for (QPushButton *b : {CopyLinksButton, OpenLinkButton, OpenDeletionButton, AddToListButton})
        linkRow->addWidget(b);
    linkRow->addStretch(1);
    layout->addLayout(linkRow);

    auto *bottomRow = new QHBoxLayout;
    Status = new QLabel(this);
    Status->setObjectName(u"Status"_s);
    Status->setTextInteractionFlags(Qt::NoTextInteraction);
    // The status shows file names and error texts that come from outside, so it is never read as
    // markup.
    makePlainLabel(*Status);
    DeleteButton = button(tr("D&elete..."), "Delete", &HistoryWindow::DeleteSelected);
    ExportButton = button(tr("E&xport CSV..."), "ExportCsv", &HistoryWindow::ExportCsv);
    CloseButton = button(tr("Close"), "Close", &QDialog::close);
    bottomRow->addWidget(Status, 1);
    for (QPushButton *b : {DeleteButton, ExportButton, CloseButton})
        bottomRow->addWidget(b);
    layout->addLayout(bottomRow);

    // Debounce: each keystroke restarts the single-shot timer, so typing "cat" quickly gives one
    // search for "cat" rather than three.
    searchDelay_ = new QTimer(this);
    searchDelay_->setSingleShot(true);
    searchDelay_->setInterval(200);
    connect(Search, &QLineEdit::textChanged, searchDelay_, qOverload<>(&QTimer::start));
    connect(searchDelay_, &QTimer::timeout, this, [this] { model_->setSearch(Search->text()); });
    // The table stays usable with the rows of the search before while a search runs.
    connect(model_, &HistoryTableModel::fetchingChanged, this, &HistoryWindow::showCount);
    // Buttons acting on the selection follow both selection changes and model resets.
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HistoryWindow::updateButtons);
    connect(model_, &QAbstractItemModel::modelReset, this, &HistoryWindow::updateButtons);

    resize(980, 520);
}

void HistoryWindow::buildKeys()
{
    // WidgetShortcut makes these keys fire only while the table has focus, so Delete or Ctrl+C in
    // the search field still edit its text.
    const auto key = [this](QWidget *where, const QList<QKeySequence> &keys,
                            void (HistoryWindow::*routine)()) {
        auto *action = new QAction(where);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, routine);
        where->addAction(action);
    };
    key(Table, keysFor(QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_C)), &HistoryWindow::CopyLinks);
    key(Table, keysFor(QKeySequence::Delete, QKeySequence(Qt::Key_Delete)), &HistoryWindow::DeleteSelected);
    // Both the main Return key and the keypad Enter open the links.
    key(Table, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, &HistoryWindow::OpenLinks);
    // Added to the dialog with the default window context, so the find key works from any control.
    auto *find = new QAction(this);
    find->setShortcuts(keysFor(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F)));
    connect(find, &QAction::triggered, Search, [this] {
        Search->setFocus(Qt::ShortcutFocusReason);
        Search->selectAll();
    });
    addAction(find);
}

void HistoryWindow::showEvent(QShowEvent *event)
{
    // Refreshing before the base class shows the window means it first appears with current data.
    refresh();
    QDialog::showEvent(event);
}

void HistoryWindow::refresh()
{
    // The chosen format is kept by name across the rebuild; if that name is gone, the settings'
    // selected index is used instead.
    const QString chosen = LinkFormat->currentText();
    LinkFormat->clear();
    const LinkFormatList &formats = settings_.linkFormats();
    for (const std::string &name : formats.names())
        LinkFormat->addItem(QString::fromStdString(name));
    const int again = LinkFormat->findText(chosen);
    LinkFormat->setCurrentIndex(again >= 0 ? again : formats.selected());
    model_->refresh();
    showCount();
    // The database's open notice replaces the entry count only while the database is not open.
    if (!history_.openNotice().empty() && !history_.isOpen())
        Status->setText(QString::fromStdString(history_.openNotice()));
}

void HistoryWindow::showCount()
{
    // While a search is fetching rows, fetchingChanged calls this again when it ends, and the
    // count replaces this text.
    if (model_->fetching()) {
        Status->setText(tr("Searching…"));
        return;
    }
    const int rows = model_->rowCount();
    // The count is written with locale grouping, for example 12345 as "12,345" in English.
    Status->setText(rows == 1 ? tr("1 entry") : tr("%1 entries").arg(QLocale().toString(rows)));
}

void HistoryWindow::updateButtons()
{
    // Export and Close stay enabled because they do not depend on the selection.
    const bool any = Table->selectionModel()->hasSelection();
    for (QPushButton *b :
         {CopyLinksButton, OpenLinkButton, OpenDeletionButton, AddToListButton, DeleteButton})
        b->setEnabled(any);
}

HistorySelection HistoryWindow::selection() const
{
    QList<int> rows;
    // selectedRows gives rows in the order they were selected; sorting puts them in table order,
    // so links are copied top to bottom.
    for (const QModelIndex &index : Table->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    std::vector<HistoryEntry> entries;
    entries.reserve(static_cast<size_t>(rows.size()));
    for (int row : rows)
        entries.push_back(model_->entry(row));
    return HistorySelection(std::move(entries));
}

void HistoryWindow::CopyLinks()
{
    const HistorySelection chosen = selection();
    const int format = LinkFormat->currentIndex();
    const std::vector<std::string> &templates = settings_.linkFormats().templates();
    // The combo index is checked against the template list: with no formats it is -1, and it may
    // not match the template count.
    if (format < 0 || format >= static_cast<int>(templates.size())) {
        Status->setText(tr("No link format to copy the links with; add one in the settings."));
        return;
    }
    if (chosen.linkCount() == 0) {
        Status->setText(tr("The selected entries have no link."));
        return;
    }
    // The clipboard changes only after both checks have passed; either notice leaves it as it was.
    QApplication::clipboard()->setText(
        QString::fromStdString(chosen.linksText(templates[static_cast<size_t>(format)])));
    Status->setText(
        tr("%1 link(s) copied.").arg(QLocale().toString(static_cast<qulonglong>(chosen.linkCount()))));
}

void HistoryWindow::openAddresses(int which)
{
    // which is an int cast back to HistorySelection::Address; OpenLinks and OpenDeletionAddresses
    // pass its two values.
    const auto kind = static_cast<HistorySelection::Address>(which);
    const std::vector<std::string> addresses = selection().addressesToOpen(kind);
    if (addresses.empty()) {
        Status->setText(kind == HistorySelection::Address::Link
                            ? tr("The selected entries have no web link to open.")
                            : tr("The selected entries have no web deletion address to open."));
        return;
    }
    for (const std::string &address : addresses)
        OpenAddress(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

void HistoryWindow::OpenLinks()
{
    openAddresses(static_cast<int>(HistorySelection::Address::Link));
}

void HistoryWindow::OpenDeletionAddresses()
{
    openAddresses(static_cast<int>(HistorySelection::Address::Deletion));
}

void HistoryWindow::AddToList()
{
    std::vector<std::string> missing;
    // Files that fail the isFile test are collected in missing instead of being returned.
    const std::vector<std::string> files = selection().filesToAdd(
        [](const std::string &file) { return QFileInfo(QString::fromStdString(file)).isFile(); }, &missing);
    QStringList paths;
    for (const std::string &file : files)
        paths << QString::fromStdString(file);
    if (!paths.isEmpty())
        AddFiles(paths);
    QString text = tr("%1 file(s) added to the picture list.").arg(QLocale().toString(paths.size()));
    if (!missing.empty()) {
        const QString gone = QString::fromStdString(missing.front());
        // With three missing files this reads " Gone: <first> and 2 more."
        text += missing.size() > 1
                    ? tr(" Gone: %1 and %2 more.")
                          .arg(gone, QLocale().toString(static_cast<qulonglong>(missing.size() - 1)))
                    : tr(" Gone: %1.").arg(gone);
    }
    Status->setText(text);
}

void HistoryWindow::DeleteSelected()
{
    const HistorySelection chosen = selection();
    // An empty selection or a No answer returns before anything is removed.
    if (chosen.empty() || !ConfirmDelete(QString::fromStdString(chosen.deleteQuestion())))
        return;
    if (const Outcome removed = history_.remove(chosen.ids()); !removed)
        ShowWarning(tr("The entries were not deleted: %1").arg(QString::fromStdString(removed.error())));
    // The table reloads even after a failed removal, so it shows what the database still holds.
    model_->refresh();
    showCount();
}

void HistoryWindow::ExportCsv()
{
    const QString file = ChooseCsvFile();
    if (file.isEmpty())
        return;
    // Exports the rows that match the model's current search, not the selection; an empty error
    // string means success.
    const std::string error = exportHistoryCsv(history_, model_->search().toStdString(), file.toStdString());
    if (!error.empty())
        ShowWarning(tr("The history was not exported: %1").arg(QString::fromStdString(error)));
    else
        Status->setText(tr("Exported to %1.").arg(file));
}

} // namespace tovrel
