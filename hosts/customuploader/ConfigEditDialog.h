#pragma once

#include "ConfigStore.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace customuploader
{

// Edits one stored configuration as .sxcu text, with its secrets in masked fields
// beside it; "Show" reveals one secret at a click. Save checks the text first.
class ConfigEditDialog : public QDialog
{
    Q_OBJECT
public:
    ConfigEditDialog(ConfigStore &store, const StoredConfig &stored, QWidget *parent = nullptr);

    // Checks and stores the edit; false keeps the dialog open with the reason shown.
    bool saveEdit();

private:
    struct SecretRow {
        std::string field;
        QLineEdit *edit = nullptr;
    };

    ConfigStore &store_;
    std::string fileName_;
    QPlainTextEdit *text_ = nullptr;
    QLabel *error_ = nullptr;
    std::vector<SecretRow> secrets_;
};

} // namespace customuploader
