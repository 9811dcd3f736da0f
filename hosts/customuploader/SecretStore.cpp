#include "SecretStore.h"

#include "PrivateFile.h"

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
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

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
    closeToOthers(path);
    std::ostringstream text;
    text << in.rdbuf();
    return QJsonDocument::fromJson(QByteArray::fromStdString(text.str())).object();
}

bool writeFile(const std::string &path, const QJsonObject &root, std::string &error)
{
    return writePrivateFile(path, QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString(), error);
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

std::vector<std::string> secretFieldsOf(const SxcuConfig &config)
{
    std::vector<std::string> fields = config.secretFields;
    const std::pair<const char *, const NameValueList *> sections[] = {
        {"Headers", &config.headers}, {"Parameters", &config.parameters}, {"Arguments", &config.arguments}};
    for (const auto &[section, list] : sections)
        for (const auto &[name, value] : *list) {
            const std::string field = std::string(section) + "/" + name;
            if (isSecretFieldName(name) && std::find(fields.begin(), fields.end(), field) == fields.end())
                fields.push_back(field);
        }
    return fields;
}

std::string maskSecrets(std::string text, const SxcuConfig &config)
{
    static const std::string mask = "****";
    const auto hide = [&text](const std::string &secret) {
        if (secret.size() < 3)
            return;
        // The search goes on after the mask, never inside it: a secret of stars would
        // otherwise be found again in its own replacement for ever.
        for (std::size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + mask.size()))
            text.replace(at, secret.size(), mask);
    };
    const std::vector<std::string> fields = secretFieldsOf(config);
    const std::pair<const char *, const NameValueList *> sections[] = {
        {"Headers", &config.headers}, {"Parameters", &config.parameters}, {"Arguments", &config.arguments}};
    for (const auto &[section, list] : sections)
        for (const auto &[name, value] : *list) {
            if (std::find(fields.begin(), fields.end(), std::string(section) + "/" + name) == fields.end())
                continue;
            hide(value);
            if (const auto space = value.rfind(' '); space != std::string::npos)
                hide(value.substr(space + 1));
        }
    return text;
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
