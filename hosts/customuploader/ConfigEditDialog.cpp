/*
 * Builds a dialog that shows one stored description as editable .sxcu text, with a masked line
 * edit for each field that secretFieldsOf reports. Each edit is prefilled from the store's secret
 * lookup. Save reparses the text, copies every non-empty secret into the matching header,
 * parameter or argument, and hands the result to the store's save under the file name fixed at
 * construction. Renaming the description in the text therefore does not change which file is
 * written. A failure shows its reason in the red label and keeps the dialog open.
 */
#include "ConfigEditDialog.h"

#include "common/PlainText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace customuploader
{

ConfigEditDialog::ConfigEditDialog(ConfigStore &store, const StoredConfig &stored, QWidget *parent)
    : QDialog(parent), store_(store), fileName_(stored.fileName)
{
    setWindowTitle(tr("Edit %1").arg(QString::fromStdString(stored.config.name)));
    auto *layout = new QVBoxLayout(this);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("sxcuText"));
    text_->setAccessibleName(tr("Description text"));
    // Tab moves on to the secrets and buttons; the keyboard is never caught in the text.
    text_->setTabChangesFocus(true);
    // The text is regenerated from the parsed config by toSxcuJson, not copied from the file's
    // bytes.
    text_->setPlainText(QString::fromStdString(toSxcuJson(stored.config)));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(text_, 1);

    // Only the fields that secretFieldsOf lists get a row; with none, no secrets box is added at
    // all.
    const std::vector<std::string> fields = secretFieldsOf(stored.config);
    if (!fields.empty()) {
        auto *box = new QGroupBox(tr("Secrets (kept outside the file)"), this);
        auto *form = new QFormLayout(box);
        for (const std::string &field : fields) {
            const QString fieldName = QString::fromStdString(field);
            auto *edit = new QLineEdit(box);
            edit->setObjectName(QString::fromStdString("secret:" + field));
            edit->setAccessibleName(fieldName);
            edit->setEchoMode(QLineEdit::Password);
            edit->setPlaceholderText(tr("not set"));
            // A secret the store no longer holds leaves the edit empty, so the "not set"
            // placeholder shows.
            if (const auto value = store_.secrets().lookup(fileName_, field))
                edit->setText(QString::fromStdString(*value));
            auto *show = new QPushButton(tr("Show"), box);
            show->setCheckable(true);
            // Every row has its own "Show"; the spoken name says whose secret it reveals.
            show->setAccessibleName(tr("Show %1").arg(fieldName));
            // With edit as the context object, the connection ends when the row's widgets are
            // destroyed.
            connect(show, &QPushButton::toggled, edit, [edit, show](bool on) {
                edit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
                show->setText(on ? tr("Hide") : tr("Show"));
            });
            auto *row = new QHBoxLayout;
            row->addWidget(edit, 1);
            row->addWidget(show);
            // Tied to its field, the label would take a "&" of the field's name as a mnemonic.
            auto *caption = hostcommon::plainTextLabel(
                new QLabel(QString(fieldName).replace(u'&', QStringLiteral("&&")), box));
            caption->setBuddy(edit);
            form->addRow(caption, row);
            // saveEdit matches rows to entries by the field text, not by position.
            secrets_.push_back({field, edit});
        }
        layout->addWidget(box);
    }

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("editError"));
    hostcommon::plainTextLabel(error_);
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #b00020"));
    error_->hide();
    layout->addWidget(error_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    // accept() runs only after a successful save, so after a failure the dialog stays open with
    // the reason shown.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (saveEdit())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 520);
}

bool ConfigEditDialog::saveEdit()
{
    // The whole text is parsed again, and a parse error stops the save before any secret is read.
    SxcuParseResult parsed = parseSxcu(text_->toPlainText().toStdString());
    if (!parsed.ok) {
        error_->setText(tr("Not saved: %1").arg(QString::fromStdString(parsed.error)));
        error_->show();
        return false;
    }
    SxcuConfig &config = parsed.config;
    // Row fields have the form "<section>/<name>", the same form the store uses, for example
    // "Headers/Authorization".
    const std::pair<const char *, NameValueList *> sections[] = {
        {"Headers", &config.headers}, {"Parameters", &config.parameters}, {"Arguments", &config.arguments}};
    // An empty edit writes nothing, so the entry keeps the value from the text and the stored
    // secret is left alone. Every entry with a matching name gets the value, so a name repeated
    // within one section is filled at each place.
    for (const SecretRow &row : secrets_) {
        const std::string value = row.edit->text().toStdString();
        for (const auto &[section, list] : sections)
            for (auto &[name, v] : *list)
                if (row.field == std::string(section) + "/" + name && !value.empty())
                    v = value;
    }
    std::string error;
    // save puts secret-looking values into the secret store and blanks them in the file it writes,
    // under the file name this dialog opened.
    if (!store_.save(fileName_, std::move(config), error)) {
        error_->setText(tr("Not saved: %1").arg(QString::fromStdString(error)));
        error_->show();
        return false;
    }
    return true;
}

} // namespace customuploader
