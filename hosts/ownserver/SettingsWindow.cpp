#include "SettingsWindow.h"

#include "common/PlainText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <ctime>

namespace ownserver
{
namespace
{

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

std::string s(const QLineEdit *edit)
{
    return edit->text().trimmed().toStdString();
}

constexpr Kind kindOrder[] = {Kind::Sftp, Kind::Scp, Kind::Ftp, Kind::WebDav, Kind::S3};

} // namespace

SettingsWindow::SettingsWindow(const std::string &folder, QWidget *parent) : QDialog(parent), store_(folder)
{
    setWindowTitle(tr("Own server settings"));
    auto *top = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    list_ = new QListWidget(this);
    left->addWidget(list_);
    auto *listButtons = new QHBoxLayout;
    auto *add = new QPushButton(tr("Add"), this);
    auto *remove = new QPushButton(tr("Remove"), this);
    auto *activate = new QPushButton(tr("Make active"), this);
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    listButtons->addWidget(activate);
    left->addLayout(listButtons);
    top->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    form_ = new QFormLayout;
    name_ = new QLineEdit(this);
    kind_ = new QComboBox(this);
    for (const char *label : {"SFTP", "SCP", "FTP (TLS unless switched off)", "WebDAV", "S3-compatible"})
        kind_->addItem(QString::fromLatin1(label));
    host_ = new QLineEdit(this);
    port_ = new QSpinBox(this);
    port_->setRange(0, 65535);
    port_->setSpecialValueText(tr("default"));
    user_ = new QLineEdit(this);
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("password"));
    password_->setEchoMode(QLineEdit::Password);
    keyFile_ = new QLineEdit(this);
    keyFile_->setPlaceholderText(tr("/home/me/.ssh/id_ed25519 (empty: the password)"));
    folder_ = new QLineEdit(this);
    noEncryption_ = new QCheckBox(tr("No encryption (plain FTP)"), this);
    clearWarning_ = new QLabel(tr("Without encryption the password and the pictures travel in clear: anyone "
                                  "on the way can read them."),
                               this);
    clearWarning_->setObjectName(QStringLiteral("clearTextWarning"));
    clearWarning_->setWordWrap(true);
    clearWarning_->setStyleSheet(QStringLiteral("color: #b00020"));
    caFile_ = new QLineEdit(this);
    caFile_->setPlaceholderText(tr("optional: a CA certificate file to trust"));
    davUrl_ = new QLineEdit(this);
    davUrl_->setPlaceholderText(QStringLiteral("https://cloud.example.org/remote.php/dav/files/me/"));
    createShare_ = new QCheckBox(tr("Nextcloud/ownCloud: make a public share link"), this);
    endpoint_ = new QLineEdit(this);
    endpoint_->setPlaceholderText(QStringLiteral("https://s3.example.com"));
    region_ = new QLineEdit(this);
    bucket_ = new QLineEdit(this);
    pathStyle_ = new QCheckBox(tr("Path-style addresses (endpoint/bucket/key)"), this);
    publicRead_ = new QCheckBox(tr("Make pictures public (public-read)"), this);
    namePattern_ = new QLineEdit(this);
    namePattern_->setToolTip(
        tr("{yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; \"/\" makes folders"));
    linkTemplate_ = new QLineEdit(this);
    linkTemplate_->setPlaceholderText(QStringLiteral("https://i.example.org/{path}"));
    overwrite_ = new QCheckBox(tr("Replace a file of the same name"), this);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("linkPreview"));
    hostcommon::plainTextLabel(preview_);
    preview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    preview_->setWordWrap(true);

    form_->addRow(tr("Name"), name_);
    form_->addRow(tr("Kind"), kind_);
    form_->addRow(tr("Server"), host_);
    form_->addRow(tr("Port"), port_);
    form_->addRow(tr("User"), user_);
    form_->addRow(tr("Password"), password_);
    keyFileRow_ = withBrowseButton(keyFile_, QStringLiteral("browseKeyFile"), tr("Choose the private key"),
                                   QDir::homePath() + QStringLiteral("/.ssh"));
    form_->addRow(tr("Key file"), keyFileRow_);
    form_->addRow(QString(), noEncryption_);
    form_->addRow(QString(), clearWarning_);
    form_->addRow(tr("WebDAV address"), davUrl_);
    form_->addRow(QString(), createShare_);
    form_->addRow(tr("Endpoint"), endpoint_);
    form_->addRow(tr("Region"), region_);
    form_->addRow(tr("Bucket"), bucket_);
    form_->addRow(QString(), pathStyle_);
    form_->addRow(QString(), publicRead_);
    caFileRow_ = withBrowseButton(caFile_, QStringLiteral("browseCaFile"),
                                  tr("Choose the certificate authority file"), QDir::homePath());
    form_->addRow(tr("CA file"), caFileRow_);
    form_->addRow(tr("Folder"), folder_);
    form_->addRow(tr("Name pattern"), namePattern_);
    form_->addRow(tr("Link template"), linkTemplate_);
    form_->addRow(QString(), overwrite_);
    form_->addRow(tr("Link preview"), preview_);
    right->addLayout(form_);

    auto *actions = new QHBoxLayout;
    auto *save = new QPushButton(tr("Save"), this);
    testButton_ = new QPushButton(tr("Test"), this);
    actions->addWidget(save);
    actions->addWidget(testButton_);
    actions->addStretch();
    right->addLayout(actions);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    hostcommon::plainTextLabel(status_); // servers' replies, file names, links
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    right->addWidget(status_);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    right->addWidget(close);
    top->addLayout(right, 2);

    connect(add, &QPushButton::clicked, this, &SettingsWindow::addDestination);
    connect(remove, &QPushButton::clicked, this, &SettingsWindow::removeSelected);
    connect(activate, &QPushButton::clicked, this, &SettingsWindow::makeActive);
    connect(save, &QPushButton::clicked, this, &SettingsWindow::saveEdited);
    connect(testButton_, &QPushButton::clicked, this, [this] { startTest(); });
    connect(close, &QDialogButtonBox::rejected, this, &SettingsWindow::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &SettingsWindow::selectionChanged);
    connect(kind_, &QComboBox::currentIndexChanged, this, &SettingsWindow::kindChanged);
    connect(noEncryption_, &QCheckBox::toggled, this, &SettingsWindow::kindChanged);
    connect(davUrl_, &QLineEdit::textChanged, this, &SettingsWindow::kindChanged);
    for (QLineEdit *edit : {namePattern_, linkTemplate_, folder_, endpoint_, bucket_})
        connect(edit, &QLineEdit::textChanged, this, &SettingsWindow::updatePreview);
    connect(createShare_, &QCheckBox::toggled, this, &SettingsWindow::updatePreview);

    refresh();
    if (list_->count() == 0)
        addDestination();
}

SettingsWindow::~SettingsWindow()
{
    stopTest_ = true;
    if (testThread_.joinable())
        testThread_.join();
}

void SettingsWindow::refresh()
{
    const std::string keep = editing_;
    std::vector<std::string> problems;
    const auto all = store_.list(&problems);
    const std::string active = store_.activeFileName();
    QSignalBlocker block(list_);
    list_->clear();
    int select = -1;
    for (const StoredDestination &stored : all) {
        QString label = q(stored.destination.name) + QStringLiteral(" (") +
                        QString::fromLatin1(kindName(stored.destination.kind)) + QLatin1Char(')');
        if (stored.fileName == active)
            label += tr(" - active");
        auto *item = new QListWidgetItem(label, list_);
        item->setData(Qt::UserRole, q(stored.fileName));
        if (stored.fileName == keep)
            select = list_->count() - 1;
    }
    if (!problems.empty())
        showStatus(tr("Not read: %1").arg(q(problems.front())));
    if (select < 0 && list_->count() > 0 && keep.empty())
        select = 0;
    list_->setCurrentRow(select);
    block.unblock();
    if (select >= 0)
        selectionChanged();
}

std::string SettingsWindow::selectedFileName() const
{
    const QListWidgetItem *item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

void SettingsWindow::selectionChanged()
{
    const std::string fileName = selectedFileName();
    if (fileName.empty())
        return;
    std::string error;
    if (auto stored = store_.load(fileName, &error)) {
        editing_ = fileName;
        stored->destination.password.clear(); // never shown; empty keeps it
        showDestination(stored->destination);
    } else {
        showStatus(q(error));
    }
}

void SettingsWindow::showDestination(const Destination &d)
{
    name_->setText(q(d.name));
    kind_->setCurrentIndex(static_cast<int>(std::find(std::begin(kindOrder), std::end(kindOrder), d.kind) -
                                            std::begin(kindOrder)));
    host_->setText(q(d.host));
    port_->setValue(d.port);
    user_->setText(q(d.user));
    password_->setText(q(d.password));
    keyFile_->setText(q(d.keyFile));
    folder_->setText(q(d.folder));
    noEncryption_->setChecked(d.noEncryption);
    caFile_->setText(q(d.caFile));
    davUrl_->setText(q(d.davUrl));
    createShare_->setChecked(d.createShare);
    endpoint_->setText(q(d.endpoint));
    region_->setText(q(d.region));
    bucket_->setText(q(d.bucket));
    pathStyle_->setChecked(d.pathStyle);
    publicRead_->setChecked(d.publicRead);
    namePattern_->setText(q(d.namePattern));
    linkTemplate_->setText(q(d.linkTemplate));
    overwrite_->setChecked(d.overwrite);
    // A stored password is never shown: an empty field keeps it. A new destination has none.
    password_->setPlaceholderText(editing_.empty() ? QString() : tr("unchanged"));
    kindChanged();
    shown_ = editedDestination();
}

bool SettingsWindow::hasUnsavedChanges() const
{
    const Destination now = editedDestination();
    return !now.password.empty() || destinationToJson(now) != destinationToJson(shown_);
}

void SettingsWindow::reject()
{
    if (hasUnsavedChanges()) {
        const QString name = name_->text().trimmed();
        const QString question =
            tr("The destination \"%1\" has changes that were not saved. Save them before closing?").arg(name);
        const QMessageBox::StandardButton answer =
            askUnsaved_
                ? askUnsaved_(question)
                : hostcommon::plainMessageBox(this, QMessageBox::Question, tr("Unsaved destination"),
                                              question,
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        if (answer == QMessageBox::Save) {
            if (!saveEdited())
                return; // the status says why; the fields stay for the user to mend
        } else if (answer != QMessageBox::Discard) {
            return;
        }
    }
    QDialog::reject();
}

QWidget *SettingsWindow::withBrowseButton(QLineEdit *edit, const QString &objectName, const QString &title,
                                          const QString &folder)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    edit->setParent(row);
    layout->addWidget(edit, 1);
    auto *browse = new QPushButton(tr("Browse..."), row);
    browse->setObjectName(objectName);
    browse->setAccessibleName(title);
    layout->addWidget(browse);
    connect(browse, &QPushButton::clicked, this, [this, edit, title, folder] {
        const QString start = edit->text().trimmed().isEmpty() ? folder : edit->text().trimmed();
        const QString chosen = chooseFile_
                                   ? chooseFile_(title, start)
                                   : QFileDialog::getOpenFileName(this, title, start, QString(), nullptr,
                                                                  QFileDialog::DontResolveSymlinks);
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    return row;
}

Destination SettingsWindow::editedDestination() const
{
    Destination d;
    d.name = s(name_);
    d.kind = kindOrder[std::clamp(kind_->currentIndex(), 0, 4)];
    d.host = s(host_);
    d.port = port_->value();
    d.user = s(user_);
    d.password = password_->text().toStdString();
    d.keyFile = s(keyFile_);
    d.folder = s(folder_);
    d.noEncryption = noEncryption_->isChecked();
    d.caFile = s(caFile_);
    d.davUrl = s(davUrl_);
    d.createShare = createShare_->isChecked();
    d.endpoint = s(endpoint_);
    d.region = s(region_);
    d.bucket = s(bucket_);
    d.pathStyle = pathStyle_->isChecked();
    d.publicRead = publicRead_->isChecked();
    d.namePattern = s(namePattern_);
    d.linkTemplate = s(linkTemplate_);
    d.overwrite = overwrite_->isChecked();
    return d;
}

void SettingsWindow::kindChanged()
{
    const Kind kind = kindOrder[std::clamp(kind_->currentIndex(), 0, 4)];
    const bool ssh = kind == Kind::Sftp || kind == Kind::Scp;
    const bool fileServer = ssh || kind == Kind::Ftp;
    form_->setRowVisible(host_, fileServer);
    form_->setRowVisible(port_, fileServer);
    form_->setRowVisible(keyFileRow_, ssh);
    form_->setRowVisible(noEncryption_, kind == Kind::Ftp);
    // Plain FTP and WebDAV over http:// both send the password as it is.
    form_->setRowVisible(clearWarning_, (kind == Kind::Ftp && noEncryption_->isChecked()) ||
                                            (kind == Kind::WebDav && s(davUrl_).rfind("http://", 0) == 0));
    form_->setRowVisible(caFileRow_, !ssh);
    form_->setRowVisible(davUrl_, kind == Kind::WebDav);
    form_->setRowVisible(createShare_, kind == Kind::WebDav);
    for (QWidget *w : std::initializer_list<QWidget *>{endpoint_, region_, bucket_, pathStyle_, publicRead_})
        form_->setRowVisible(w, kind == Kind::S3);
    if (auto *label = qobject_cast<QLabel *>(form_->labelForField(user_)))
        label->setText(kind == Kind::S3 ? tr("Access key") : tr("User"));
    if (auto *label = qobject_cast<QLabel *>(form_->labelForField(password_)))
        label->setText(kind == Kind::S3 ? tr("Secret key")
                       : ssh            ? tr("Password or key passphrase")
                                        : tr("Password"));
    updatePreview();
}

void SettingsWindow::updatePreview()
{
    const Destination d = editedDestination();
    // Only S3 objects and share links have an address of their own to fall back on.
    if (d.linkTemplate.empty() && d.kind != Kind::S3 && !(d.kind == Kind::WebDav && d.createShare))
        preview_->setText(tr("(no link yet: fill in the link template, e.g. https://i.example.org/{path})"));
    else
        preview_->setText(q(exampleLink(d, std::time(nullptr))));
}

QString SettingsWindow::linkPreview() const
{
    return preview_->text();
}

QString SettingsWindow::statusText() const
{
    return status_->text();
}

void SettingsWindow::showStatus(const QString &text)
{
    status_->setText(text);
}

void SettingsWindow::addDestination()
{
    editing_.clear();
    QSignalBlocker block(list_);
    list_->setCurrentRow(-1);
    Destination fresh;
    fresh.name = tr("My server").toStdString();
    showDestination(fresh);
    showStatus(tr("Fill in the new destination and press Save."));
}

bool SettingsWindow::saveEdited()
{
    const Destination d = editedDestination();
    std::string error;
    const std::string saved = store_.save(editing_, d, error);
    if (saved.empty()) {
        showStatus(tr("Not saved: %1").arg(q(error)));
        return false;
    }
    editing_ = saved;
    password_->clear();
    refresh();
    showStatus(tr("Saved."));
    return true;
}

void SettingsWindow::removeSelected()
{
    const std::string fileName = selectedFileName();
    if (fileName.empty())
        return;
    std::string error;
    if (!store_.remove(fileName, error)) {
        showStatus(q(error));
        return;
    }
    editing_.clear();
    refresh();
    if (list_->count() == 0)
        addDestination();
    showStatus(tr("Removed."));
}

void SettingsWindow::makeActive()
{
    std::string error;
    if (!store_.setActive(selectedFileName(), error))
        showStatus(q(error));
    else
        refresh();
}

void SettingsWindow::startTest(const std::string &acceptedFingerprint)
{
    if (testRunning_)
        return;
    Destination d = editedDestination();
    // A stored password is used when the field is left empty.
    if (d.password.empty() && !editing_.empty())
        if (auto stored = store_.load(editing_))
            d.password = stored->destination.password;
    if (const std::string problem = problemWith(d); !problem.empty()) {
        showStatus(tr("Cannot test: %1").arg(q(problem)));
        emit testFinished();
        return;
    }
    if (testThread_.joinable())
        testThread_.join();
    testRunning_ = true;
    testButton_->setEnabled(false);
    showStatus(tr("Testing..."));
    const TimeLimits limits = store_.timeLimits();
    testThread_ = std::thread([this, d, limits, acceptedFingerprint] {
        const ServerTestReport report = testDestination(d, limits, knownHostsFile_, acceptedFingerprint,
                                                        [this] { return stopTest_.load(); });
        QMetaObject::invokeMethod(
            this, [this, report] { testDone(report); }, Qt::QueuedConnection);
    });
}

void SettingsWindow::testDone(const ServerTestReport &report)
{
    testRunning_ = false;
    testButton_->setEnabled(true);
    const HostKeyFinding &key = report.upload.hostKey;
    if (key.state == HostKeyFinding::State::Unknown) {
        const QString question = hostKeyQuestion(key);
        const bool trust = askHostKey_ ? askHostKey_(question)
                                       : hostcommon::askPlainQuestion(this, tr("Unknown host key"), question);
        if (trust) {
            startTest(key.fingerprint); // the key is added to known_hosts when the server shows it again
            return;
        }
    } else if (key.state == HostKeyFinding::State::Changed && !askHostKey_) {
        hostcommon::plainMessageBox(this, QMessageBox::Warning, tr("Host key changed"),
                                    q(report.upload.reason), QMessageBox::Ok);
    }
    showStatus(q(report.summary()));
    emit testFinished();
}

QString SettingsWindow::hostKeyQuestion(const HostKeyFinding &key) const
{
    // The known-hosts line ("[host]:port type key" or "host type key") tells both when the
    // finding itself does not.
    const QStringList words = q(key.line).split(u' ', Qt::SkipEmptyParts);
    QString type = q(key.keyType);
    if (type.isEmpty() && words.size() >= 2)
        type = words[1];
    QString hostPort = q(key.hostPort);
    if (hostPort.isEmpty()) {
        const Destination d = editedDestination();
        hostPort = q(d.host) + u':' + QString::number(d.port == 0 ? 22 : d.port);
    }
    // ssh-ed25519 -> ed25519, ecdsa-sha2-nistp256 -> ecdsa, ssh-rsa -> rsa: the server's key file.
    QString file = type;
    file.remove(QStringLiteral("ssh-"));
    file = file.section(u'-', 0, 0);
    return tr("The server %1 is not known yet. Its %2 host key has the fingerprint\n\n%3\n\n"
              "Trust it only if it is the one your server shows: on the server, run\n\n"
              "ssh-keygen -lf /etc/ssh/ssh_host_%4_key.pub\n\nTrust this key?")
        .arg(hostPort, type.isEmpty() ? tr("(unnamed type)") : type, q(key.fingerprint),
             file.isEmpty() ? QStringLiteral("*") : file);
}

void showSettingsWindow(const std::string &folder)
{
    SettingsWindow window(folder);
    window.exec();
}

} // namespace ownserver
