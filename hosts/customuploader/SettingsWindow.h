#pragma once

#include "ConfigStore.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class QLabel;
class QListWidget;
class QPushButton;

namespace customuploader
{

// The plug-in's settings window: import .sxcu files, list them, choose the active one,
// edit, test and remove them. Secrets stay masked until the user asks to see them.
class SettingsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsWindow(const StoreFolders &folders, QWidget *parent = nullptr);
    ~SettingsWindow() override;

    // Asked with the question's text before an import replaces a stored description of the
    // same name; true replaces it. By default a message box asks the user.
    using ReplaceConfirmation = std::function<bool(const QString &question)>;
    void setReplaceConfirmation(ReplaceConfirmation confirm) { confirmReplace_ = std::move(confirm); }

    // Imports the files and reports what was refused or kept; used by the Import button.
    void importFiles(const QStringList &paths);
    void refresh();

private:
    std::string selectedFileName() const;
    void makeActive();
    void editSelected();
    void testSelected();
    QString runTest(const SxcuConfig &config, const NetworkSettings &network);
    void removeSelected();
    void updateButtons();
    void showStatus(const QString &text);

    ConfigStore store_;
    QListWidget *list_ = nullptr;
    QLabel *status_ = nullptr;
    QLabel *secretsNote_ = nullptr;
    QPushButton *activeButton_ = nullptr;
    QPushButton *editButton_ = nullptr;
    QPushButton *testButton_ = nullptr;
    QPushButton *removeButton_ = nullptr;
    ReplaceConfirmation confirmReplace_;
    std::thread testThread_;
    std::atomic<bool> testRunning_{false};
    std::atomic<bool> stopTest_{false}; // the window closes: a running test ends at once
};

// Shows the window modally for the configurations in `folders`.
void showSettingsWindow(const StoreFolders &folders);

} // namespace customuploader
