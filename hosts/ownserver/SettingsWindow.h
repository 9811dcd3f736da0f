#pragma once

#include "DestinationStore.h"
#include "ServerTest.h"

#include <QDialog>
#include <QMessageBox>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace ownserver
{

// The plug-in's settings window: the destinations (add, remove, make active), the selected
// one's fields for its kind, a live preview of the link, and "Test", which sends a small
// picture and asks for its link. An unknown SSH host key is shown with its fingerprint and
// trusted only when the user says so.
class SettingsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsWindow(const std::string &folder, QWidget *parent = nullptr);
    ~SettingsWindow() override;

    // Asked with the fingerprint's text when the server's key is unknown; true trusts it.
    // By default a message box asks the user.
    using HostKeyQuestion = std::function<bool(const QString &question)>;
    void setHostKeyQuestion(HostKeyQuestion ask) { askHostKey_ = std::move(ask); }
    void setKnownHostsFile(const std::string &path) { knownHostsFile_ = path; }
    // Asked on Close when the fields hold what was not saved: Save, Discard or Cancel. By
    // default a message box asks the user.
    using UnsavedQuestion = std::function<QMessageBox::StandardButton(const QString &question)>;
    void setUnsavedQuestion(UnsavedQuestion ask) { askUnsaved_ = std::move(ask); }
    // Chooses a file for "Browse..." (title, start folder); by default a file dialog.
    using FileChooser = std::function<QString(const QString &title, const QString &folder)>;
    void setFileChooser(FileChooser choose) { chooseFile_ = std::move(choose); }

    // The fields differ from what was last loaded or saved (a typed password counts).
    bool hasUnsavedChanges() const;
    void reject() override;

    // The destination the fields describe now.
    Destination editedDestination() const;
    void showDestination(const Destination &destination);
    QString linkPreview() const;
    QString statusText() const;
    bool testRunning() const { return testRunning_; }

    void addDestination();
    bool saveEdited();
    void removeSelected();
    void makeActive();
    void startTest(const std::string &acceptedFingerprint = {});
    void refresh();

signals:
    void testFinished();

private:
    std::string selectedFileName() const;
    void selectionChanged();
    void kindChanged();
    void updatePreview();
    void showStatus(const QString &text);
    void testDone(const ServerTestReport &report);
    QWidget *withBrowseButton(QLineEdit *edit, const QString &objectName, const QString &title,
                              const QString &folder);
    QString hostKeyQuestion(const HostKeyFinding &key) const;

    DestinationStore store_;
    std::string knownHostsFile_;
    std::string editing_; // the file name of the destination in the fields; empty: a new one
    QListWidget *list_ = nullptr;
    QLineEdit *name_ = nullptr;
    QComboBox *kind_ = nullptr;
    QLineEdit *host_ = nullptr;
    QSpinBox *port_ = nullptr;
    QLineEdit *user_ = nullptr;
    QLineEdit *password_ = nullptr;
    QLineEdit *keyFile_ = nullptr;
    QLineEdit *folder_ = nullptr;
    QCheckBox *noEncryption_ = nullptr;
    QLabel *clearWarning_ = nullptr;
    QLineEdit *caFile_ = nullptr;
    QLineEdit *davUrl_ = nullptr;
    QCheckBox *createShare_ = nullptr;
    QLineEdit *endpoint_ = nullptr;
    QLineEdit *region_ = nullptr;
    QLineEdit *bucket_ = nullptr;
    QCheckBox *pathStyle_ = nullptr;
    QCheckBox *publicRead_ = nullptr;
    QLineEdit *namePattern_ = nullptr;
    QLineEdit *linkTemplate_ = nullptr;
    QCheckBox *overwrite_ = nullptr;
    QLabel *preview_ = nullptr;
    QLabel *status_ = nullptr;
    QFormLayout *form_ = nullptr;
    QPushButton *testButton_ = nullptr;
    HostKeyQuestion askHostKey_;
    UnsavedQuestion askUnsaved_;
    FileChooser chooseFile_;
    Destination shown_; // what the fields held when last loaded or saved
    QWidget *keyFileRow_ = nullptr;
    QWidget *caFileRow_ = nullptr;
    std::thread testThread_;
    std::atomic<bool> testRunning_{false};
    std::atomic<bool> stopTest_{false}; // the window closes: a running test ends at once
};

// Shows the window modally for the destinations in `folder`.
void showSettingsWindow(const std::string &folder);

} // namespace ownserver
