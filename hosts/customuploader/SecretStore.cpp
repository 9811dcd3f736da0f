#include "SecretStore.h"

// GLib names struct members "signals", which Qt defines as a macro: GLib comes first.
#ifdef TOVREL_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace customuploader
{
namespace
{

std::mutex fileMutex;

#ifdef TOVREL_HAVE_LIBSECRET
const SecretSchema *schema()
{
    static const SecretSchema s = {"org.kestrintovrel.CustomUploader",
                                   SECRET_SCHEMA_NONE,
                                   {{"configuration", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"field", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    return &s;
}
#endif

bool keyringAnswers()
{
#ifdef TOVREL_HAVE_LIBSECRET
    static const bool answers = [] {
        const char *off = std::getenv("TOVREL_CUSTOMUPLOADER_NO_KEYRING");
        if (off && *off && std::strcmp(off, "0") != 0)
            return false;
        // Without a session bus GLib would try to start one; there is no keyring then.
        const char *bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (!bus || !*bus)
            return false;
        GError *error = nullptr;
        SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
        if (error) {
            g_error_free(error);
            return false;
        }
        if (!service)
            return false;
        g_object_unref(service);
        return true;
    }();
    return answers;
#else
    return false;
#endif
}

QJsonObject readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    // An older or hand-made file may be readable by others; close that gap first.
    struct stat st {
    };
    if (::stat(path.c_str(), &st) == 0 && (st.st_mode & 077) != 0)
        ::chmod(path.c_str(), 0600);
    std::ostringstream text;
    text << in.rdbuf();
    return QJsonDocument::fromJson(QByteArray::fromStdString(text.str())).object();
}

// Written to a private temporary file and renamed over the old one, so the secrets are
// never readable by others, not even for a moment, and a crash leaves the old file whole.
bool writeFile(const std::string &path, const QJsonObject &root, std::string &error)
{
    const std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    const char *data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

bool isSecretFieldName(const std::string &name)
{
    std::string n;
    for (char ch : name)
        n += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    static const char *const pieces[] = {"auth",   "key",  "token",  "secret", "password",
                                         "passwd", "pass", "cookie", "session"};
    return std::any_of(std::begin(pieces), std::end(pieces),
                       [&](const char *p) { return n.find(p) != std::string::npos; });
}

SecretStore::SecretStore(std::string folder) : folder_(std::move(folder)) {}

SecretStore::Backend SecretStore::backend() const
{
    return keyringAnswers() ? Backend::Keyring : Backend::File;
}

std::string SecretStore::filePath() const
{
    return folder_ + "/secrets.json";
}

bool SecretStore::store(const std::string &configuration, const std::string &field, const std::string &value,
                        std::string &error)
{
#ifdef TOVREL_HAVE_LIBSECRET
    if (keyringAnswers()) {
        GError *gerror = nullptr;
        const std::string label = "Kestrin Tovrel custom uploader: " + configuration + " " + field;
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr,
                                   &gerror, "configuration", configuration.c_str(), "field", field.c_str(),
                                   nullptr);
        if (!gerror)
            return true;
        g_error_free(gerror); // fall back to the private file
    }
#endif
    std::lock_guard lock(fileMutex);
    QJsonObject root = readFile(filePath());
    QJsonObject entry = root.value(QString::fromStdString(configuration)).toObject();
    entry.insert(QString::fromStdString(field), QString::fromStdString(value));
    root.insert(QString::fromStdString(configuration), entry);
    return writeFile(filePath(), root, error);
}

std::optional<std::string> SecretStore::lookup(const std::string &configuration,
                                               const std::string &field) const
{
#ifdef TOVREL_HAVE_LIBSECRET
    if (keyringAnswers()) {
        GError *gerror = nullptr;
        gchar *value = secret_password_lookup_sync(schema(), nullptr, &gerror, "configuration",
                                                   configuration.c_str(), "field", field.c_str(), nullptr);
        if (gerror)
            g_error_free(gerror);
        if (value) {
            std::string result(value);
            secret_password_free(value);
            return result;
        }
    }
#endif
    std::lock_guard lock(fileMutex);
    const QJsonObject entry = readFile(filePath()).value(QString::fromStdString(configuration)).toObject();
    const QJsonValue value = entry.value(QString::fromStdString(field));
    if (!value.isString())
        return std::nullopt;
    return value.toString().toStdString();
}

void SecretStore::removeAll(const std::string &configuration)
{
#ifdef TOVREL_HAVE_LIBSECRET
    if (keyringAnswers()) {
        GError *gerror = nullptr;
        secret_password_clear_sync(schema(), nullptr, &gerror, "configuration", configuration.c_str(),
                                   nullptr);
        if (gerror)
            g_error_free(gerror);
    }
#endif
    std::lock_guard lock(fileMutex);
    QJsonObject root = readFile(filePath());
    if (!root.contains(QString::fromStdString(configuration)))
        return;
    root.remove(QString::fromStdString(configuration));
    std::string ignored;
    writeFile(filePath(), root, ignored);
}

} // namespace customuploader
