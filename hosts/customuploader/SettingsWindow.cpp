/*
 * Shows the plug-in's configurations in a modal dialog and lets the user import, activate, edit,
 * test and remove them. Each action goes through one ConfigStore built from the given folders, and
 * most end in refresh(), which rebuilds the list from the store. Each list item keeps its file
 * name under FileNameRole, so a selection maps back to the store. A test runs uploadFile on a
 * std::thread with a copy of the configuration and its secrets, and posts the result back to the
 * window's thread; the destructor raises stopTest_ and joins that thread.
 */
#include "SettingsWindow.h"

#include "ConfigEditDialog.h"
#include "Uploader.h"
#include "common/PlainText.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>
#include <system_error>

namespace customuploader
{
namespace
{

// The shown text is the configuration name, perhaps with "(active)" added, so the file name is
// kept apart under this role.
constexpr int FileNameRole = Qt::UserRole + 1;

// A small picture made here, so a test sends nothing of the user's.
std::string testPicture()
{
    // A 32 by 32 picture in one colour, encoded as PNG in memory; nothing is read from disk.
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0x2e, 0x86, 0xc1));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

} // namespace

SettingsWindow::SettingsWindow(const StoreFolders &folders, QWidget *parent)
    : QDialog(parent), store_(folders)
{
    setWindowTitle(tr("Custom uploader"));
    auto *layout = new QVBoxLayout(this);
    auto *intro =
        new QLabel(tr("Hosts described by .sxcu files. The active one receives the uploads.\nFolder: %1")
                       .arg(QString::fromStdString(store_.folder())),
                   this);
    hostcommon::plainTextLabel(intro);
    intro->setWordWrap(true);
    intro->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(intro);

    auto *middle = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("configurations"));
    list_->setAccessibleName(tr("Custom uploader descriptions"));
    middle->addWidget(list_, 1);
    auto *buttons = new QVBoxLayout;
    auto *importButton = new QPushButton(tr("Import..."), this);
    activeButton_ = new QPushButton(tr("Make active"), this);
    editButton_ = new QPushButton(tr("Edit..."), this);
    testButton_ = new QPushButton(tr("Test"), this);
    removeButton_ = new QPushButton(tr("Remove"), this);
    // The captions read well beside the list; a screen reader hears the buttons one by one.
    const std::pair<QPushButton *, QString> spokenNames[] = {
        {importButton, tr("Import descriptions")},
        {activeButton_, tr("Make the selected description active")},
        {editButton_, tr("Edit the selected description")},
        {testButton_, tr("Test the selected description")},
        {removeButton_, tr("Remove the selected description")},
    };
    for (const auto &[b, name] : spokenNames) {
        b->setAccessibleName(name);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    middle->addLayout(buttons);
    layout->addLayout(middle, 1);

    secretsNote_ = new QLabel(this);
    secretsNote_->setObjectName(QStringLiteral("secretsNote"));
    hostcommon::plainTextLabel(secretsNote_);
    secretsNote_->setWordWrap(true);
    // Which note appears depends on the backend the SecretStore reports once the store is built;
    // the window does not change it later.
    secretsNote_->setText(store_.secrets().backend() == SecretStore::Backend::Keyring
                              ? tr("API keys, tokens and passwords are kept in the desktop keyring.")
                              : tr("No desktop keyring answered: API keys, tokens and passwords are kept in "
                                   "%1, readable only by you.")
                                    .arg(QString::fromStdString(store_.secrets().filePath())));
    layout->addWidget(secretsNote_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    hostcommon::plainTextLabel(status_); // servers' replies, file and description names
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);

    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connect(importButton, &QPushButton::clicked, this, [this] {
        const QStringList paths = QFileDialog::getOpenFileNames(
            this, tr("Import custom uploader files"), QString(),
            tr("Custom uploader files (*.sxcu);;JSON files (*.json);;All files (*)"));
        if (!paths.isEmpty())
            importFiles(paths);
    });
    // importFiles asks through this before an import replaces a stored description; a false answer
    // keeps the stored one.
    confirmReplace_ = [this](const QString &question) {
        return hostcommon::askPlainQuestion(this, tr("Replace"), question);
    };
    connect(activeButton_, &QPushButton::clicked, this, &SettingsWindow::makeActive);
    connect(editButton_, &QPushButton::clicked, this, &SettingsWindow::editSelected);
    connect(testButton_, &QPushButton::clicked, this, &SettingsWindow::testSelected);
    connect(removeButton_, &QPushButton::clicked, this, &SettingsWindow::removeSelected);
    // Every change of row re-runs updateButtons, so the actions are enabled only while an item is
    // selected.
    connect(list_, &QListWidget::currentRowChanged, this, &SettingsWindow::updateButtons);
    connect(list_, &QListWidget::itemDoubleClicked, this, &SettingsWindow::editSelected);

    refresh();
    resize(560, 400);
}

SettingsWindow::~SettingsWindow()
{
    // The test thread uses this plug-in's code, which may be unloaded once the window is gone.
    stopTest_ = true;
    // stopTest_ is polled by the test upload's stop callback, so a running test ends early and the
    // join does not wait for the full upload.
    if (testThread_.joinable())
        testThread_.join();
}

void SettingsWindow::refresh()
{
    // The selection is remembered by file name, because clear() drops the items and the shown
    // names can change.
    const std::string keep = selectedFileName();
    std::vector<std::string> problems;
    const auto configs = store_.list(&problems);
    // Without an error pointer, a remembered active description that is gone or broken yields
    // nothing, and no item is marked active.
    const auto active = store_.active();
    list_->clear();
    for (const StoredConfig &c : configs) {
        const bool isActive = active && active->fileName == c.fileName;
        auto *item =
            new QListWidgetItem(isActive ? tr("%1 (active)").arg(QString::fromStdString(c.config.name))
                                         : QString::fromStdString(c.config.name),
                                list_);
        item->setData(FileNameRole, QString::fromStdString(c.fileName));
        item->setToolTip(
            hostcommon::plainToolTip(QString::fromStdString(c.fileName + " - " + c.config.requestUrl)));
        if (isActive) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        // The previous file is selected again if it is still listed, or the active one when
        // nothing was selected. If the selected file was removed, keep is not empty and matches
        // nothing, so no row is current and the buttons turn off.
        if (c.fileName == keep || (keep.empty() && isActive))
            list_->setCurrentItem(item);
    }
    if (!problems.empty()) {
        QString text = tr("Some files in the folder could not be read:");
        for (const std::string &p : problems)
            text += QStringLiteral("\n") + QString::fromStdString(p);
        showStatus(text);
    }
    updateButtons();
}

std::string SettingsWindow::selectedFileName() const
{
    const QListWidgetItem *item = list_->currentItem();
    return item ? item->data(FileNameRole).toString().toStdString() : std::string();
}

void SettingsWindow::updateButtons()
{
    const bool any = list_->currentItem() != nullptr;
    activeButton_->setEnabled(any);
    editButton_->setEnabled(any);
    // Test stays off while a test runs, so only one test thread exists at a time.
    testButton_->setEnabled(any && !testRunning_);
    removeButton_->setEnabled(any);
}

void SettingsWindow::showStatus(const QString &text)
{
    status_->setText(text);
}

void SettingsWindow::importFiles(const QStringList &paths)
{
    QStringList done, kept, refused;
    for (const QString &path : paths) {
        ImportCheck check = store_.checkImportFile(path.toStdString());
        // A replacement is asked about only after the check passed; declining stores nothing and
        // puts the file in the "kept" list.
        if (check.ok && check.candidate.replaces &&
            !confirmReplace_(QString::fromStdString(replaceNotice(check.candidate)) +
                             tr(".\n\nReplace it?"))) {
            kept << QString::fromStdString(check.candidate.fileName);
            continue;
        }
        // A failed check becomes an ImportResult that carries check.error, so refused files read
        // "name: reason" whatever step failed.
        const ImportResult r =
            check.ok ? store_.commitImport(std::move(check.candidate)) : ImportResult{false, {}, check.error};
        if (r.ok)
            done << QString::fromStdString(r.fileName);
        else
            refused << tr("%1: %2").arg(QFileInfo(path).fileName(), QString::fromStdString(r.error));
    }
    // refresh comes before the summary, so the summary replaces any unreadable-files text that
    // refresh has just shown.
    refresh();
    QStringList lines;
    if (!done.isEmpty())
        lines << tr("Imported: %1").arg(done.join(QStringLiteral(", ")));
    if (!kept.isEmpty())
        lines << tr("Kept as they were: %1").arg(kept.join(QStringLiteral(", ")));
    if (!refused.isEmpty())
        lines << tr("Refused:\n%1").arg(refused.join(u'\n'));
    showStatus(lines.join(u'\n'));
}

void SettingsWindow::makeActive()
{
    std::string error;
    if (!store_.setActive(selectedFileName(), error))
        showStatus(QString::fromStdString(error));
    // The list is rebuilt even when setActive fails, so the bold "(active)" item matches what is
    // stored.
    refresh();
}

void SettingsWindow::editSelected()
{
    std::string error;
    // The description is read anew from the store, with its secret values still empty; the dialog
    // receives the store and does its own saving.
    const auto stored = store_.load(selectedFileName(), &error);
    if (!stored) {
        showStatus(QString::fromStdString(error));
        return;
    }
    ConfigEditDialog dialog(store_, *stored, this);
    // Only an accepted dialog reports a save and rebuilds the list; a cancelled one leaves the
    // window as it was.
    if (dialog.exec() == QDialog::Accepted) {
        showStatus(tr("Saved %1.").arg(QString::fromStdString(stored->fileName)));
        refresh();
    }
}

void SettingsWindow::testSelected()
{
    std::string error;
    auto stored = store_.load(selectedFileName(), &error);
    // Secrets are filled on this thread; a failure from load or fillSecrets is reported the same
    // way and no thread starts.
    if (stored && !store_.fillSecrets(stored->config, stored->fileName, error))
        stored.reset();
    if (!stored) {
        showStatus(tr("Test not started: %1").arg(QString::fromStdString(error)));
        return;
    }
    // The earlier test thread has to be joined first: assigning to a joinable std::thread calls
    // std::terminate.
    if (testThread_.joinable())
        testThread_.join();
    testRunning_ = true;
    updateButtons();
    showStatus(tr("Sending a small test picture to %1...").arg(QString::fromStdString(stored->config.name)));
    try {
        // The thread captures copies of the configuration and the network settings, so it never
        // touches store_. std::thread throws std::system_error when it cannot start, which the
        // catch below reports.
        testThread_ = std::thread([this, config = stored->config, network = store_.networkSettings()] {
            const QString text = runTest(config, network);
            // The destructor joins this thread, so the window outlives it; the call is queued to its thread.
            QMetaObject::invokeMethod(
                this,
                [this, text] {
                    testRunning_ = false;
                    showStatus(text);
                    updateButtons();
                },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error &error) {
        testRunning_ = false;
        showStatus(tr("Test not started: %1").arg(QString::fromLocal8Bit(error.what())));
        updateButtons();
    }
}

QString SettingsWindow::runTest(const SxcuConfig &config, const NetworkSettings &network)
{
    // Runs on its own thread: nothing may escape it, or the whole program would end.
    try {
        // No progress callback is given; the stop callback reads stopTest_, which the destructor
        // sets.
        const UploadResult result =
            uploadFile(config, "test.png", testPicture(), network, {}, [this] { return stopTest_.load(); });
        if (!result.ok)
            return tr("Test upload failed: %1").arg(QString::fromStdString(result.reason));
        return tr("Test upload worked: %1").arg(QString::fromStdString(result.link));
    } catch (const std::bad_alloc &) {
        return tr("Test upload failed: not enough memory");
    } catch (const std::exception &error) {
        return tr("Test upload failed: internal error (%1)").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return tr("Test upload failed: internal error");
    }
}

void SettingsWindow::removeSelected()
{
    const std::string fileName = selectedFileName();
    // With nothing selected, the method returns without asking the user.
    if (fileName.empty())
        return;
    if (!hostcommon::askPlainQuestion(
            this, tr("Remove"),
            tr("Remove %1 and its stored secrets?").arg(QString::fromStdString(fileName))))
        return;
    std::string error;
    if (!store_.remove(fileName, error))
        showStatus(QString::fromStdString(error));
    else
        showStatus(tr("Removed %1.").arg(QString::fromStdString(fileName)));
    refresh();
}

void showSettingsWindow(const StoreFolders &folders)
{
    // exec() blocks until the dialog closes; the window's destructor then joins any test thread
    // before this function returns.
    SettingsWindow window(folders);
    window.exec();
}

} // namespace customuploader
