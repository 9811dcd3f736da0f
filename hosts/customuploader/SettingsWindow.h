#pragma once

#include "ConfigStore.h"

#include <QDialog>

#include <atomic>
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
    explicit SettingsWindow(const std::string &folder, QWidget *parent = nullptr);
    ~SettingsWindow() override;

    // Imports the files and reports what was refused; used by the Import button.
    void importFiles(const QStringList &paths);
    void refresh();

private:
    std::string selectedFileName() const;
    void makeActive();
    void editSelected();
    void testSelected();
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
    std::thread testThread_;
    std::atomic<bool> testRunning_{false};
};

// Shows the window modally for the configurations in `folder`.
void showSettingsWindow(const std::string &folder);

} // namespace customuploader
