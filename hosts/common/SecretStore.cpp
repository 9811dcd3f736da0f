/*
 * Keeps one secret per owner and field, either in the desktop keyring through libsecret, loaded
 * only on first need, or in an owner-only secrets.json under folder_. The keyring is chosen on
 * each call. store() falls back to the file when the keyring fails, lookup() looks in the file
 * when the keyring has no value, and removeAll() clears both places. Every file read-modify-write
 * in the process runs under one mutex.
 */
#include "SecretStore.h"

#include "PrivateFile.h"

// GLib names struct members "signals", which Qt defines as a macro: GLib comes first.
#ifdef TOVREL_HAVE_LIBSECRET
#include <libsecret/secret.h>

#include <dlfcn.h>
#endif

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

namespace hostcommon
{
namespace
{

// Shared by every SecretStore in the process, whatever its folder, so two stores never interleave
// a read and a write of the file.
std::mutex fileMutex;

#ifdef TOVREL_HAVE_LIBSECRET
// The attribute names are those the first plug-in stored its secrets under; they stay so that
// its stored secrets are still found.
::SecretSchema schemaFor(const std::string &name)
{
    // The returned schema points at name's characters, so it is used only within the call that
    // made it, while schema_.name lives.
    return {name.c_str(),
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
}

// libsecret and the GLib object system it brings take milliseconds to load in every process
// that links them, the command line's included, while secrets are asked for rarely: the
// library is loaded when the keyring is first wanted, and never unloaded (its GLib types
// cannot be unregistered).
struct Libsecret {
    decltype(&secret_service_get_sync) serviceGetSync;
    decltype(&secret_password_store_sync) storeSync;
    decltype(&secret_password_lookup_sync) lookupSync;
    decltype(&secret_password_clear_sync) clearSync;
    decltype(&secret_password_free) passwordFree;
    decltype(&g_error_free) errorFree;
    decltype(&g_object_unref) objectUnref;
};

const Libsecret *libsecret()
{
    static const std::optional<Libsecret> loaded = []() -> std::optional<Libsecret> {
        // RTLD_NODELETE keeps the library mapped even if it were closed, since its GLib types stay
        // registered.
        void *handle = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle)
            return std::nullopt;
        Libsecret lib{};
        bool all = true;
        const auto find = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            // One missing symbol makes the whole load fail, and the keyring is then never used in
            // this process.
            all = all && function;
        };
        find(lib.serviceGetSync, "secret_service_get_sync");
        find(lib.storeSync, "secret_password_store_sync");
        find(lib.lookupSync, "secret_password_lookup_sync");
        find(lib.clearSync, "secret_password_clear_sync");
        find(lib.passwordFree, "secret_password_free");
        find(lib.errorFree, "g_error_free"); // GLib's, found through libsecret's own needs
        find(lib.objectUnref, "g_object_unref");
        if (!all)
            return std::nullopt;
        return lib;
    }();
    // The lambda runs once per process, thread-safely as a function-local static; later calls get
    // the same answer.
    return loaded ? &*loaded : nullptr;
}

bool serviceAnswers()
{
    // Worked out once per process: a keyring service that starts later is not seen until the
    // program restarts.
    static const bool answers = [] {
        // Without a session bus GLib would try to start one; there is no keyring then.
        const char *bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (!bus || !*bus)
            return false;
        const Libsecret *lib = libsecret();
        if (!lib)
            return false;
        GError *error = nullptr;
        SecretService *service = lib->serviceGetSync(SECRET_SERVICE_NONE, nullptr, &error);
        if (error) {
            lib->errorFree(error);
            return false;
        }
        if (!service)
            return false;
        lib->objectUnref(service);
        return true;
    }();
    return answers;
}
#endif

QJsonObject readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    // Each read also tightens the file's mode if others could read it.
    closeToOthers(path);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that is not a JSON object, like a missing one, reads as an empty object.
    return QJsonDocument::fromJson(QByteArray::fromStdString(text.str())).object();
}

bool writeFile(const std::string &path, const QJsonObject &root, std::string &error)
{
    return writePrivateFile(path, QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString(), error);
}

} // namespace

SecretStore::SecretStore(std::string folder, SecretSchema schema)
    : folder_(std::move(folder)), schema_(std::move(schema))
{
}

bool SecretStore::keyring() const
{
#ifdef TOVREL_HAVE_LIBSECRET
    // A set, non-empty value other than "0" turns the keyring off: "1" disables it, while "0" or
    // an empty value keeps it.
    const char *off =
        schema_.noKeyringVariable.empty() ? nullptr : std::getenv(schema_.noKeyringVariable.c_str());
    if (off && *off && std::strcmp(off, "0") != 0)
        return false;
    // serviceAnswers() is true only once libsecret loaded, so the later dereferences of
    // libsecret() in this class find it non-null.
    return serviceAnswers();
#else
    return false;
#endif
}

SecretStore::Backend SecretStore::backend() const
{
    return keyring() ? Backend::Keyring : Backend::File;
}

std::string SecretStore::filePath() const
{
    // folder_ is expected without a trailing separator, as pluginFolders() gives it.
    return folder_ + "/secrets.json";
}

bool SecretStore::store(const std::string &owner, const std::string &field, const std::string &value,
                        std::string &error)
{
#ifdef TOVREL_HAVE_LIBSECRET
    if (keyring()) {
        const Libsecret &lib = *libsecret();
        GError *gerror = nullptr;
        const ::SecretSchema schema = schemaFor(schema_.name);
        // The label, as "<labelPrefix>: <owner> <field>", is only what a keyring viewer shows; the
        // item is found by its two attributes.
        const std::string label = schema_.labelPrefix + ": " + owner + " " + field;
        // The attribute list is name, value pairs ending in nullptr.
        lib.storeSync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &gerror,
                      "configuration", owner.c_str(), "field", field.c_str(), nullptr);
        // A keyring store leaves the file untouched, so an older value in the file remains there.
        if (!gerror)
            return true;
        lib.errorFree(gerror); // fall back to the private file
    }
#endif
    std::lock_guard lock(fileMutex);
    QJsonObject root = readFile(filePath());
    // Other fields of the same owner are kept; only field is replaced or added.
    QJsonObject entry = root.value(QString::fromStdString(owner)).toObject();
    entry.insert(QString::fromStdString(field), QString::fromStdString(value));
    root.insert(QString::fromStdString(owner), entry);
    return writeFile(filePath(), root, error);
}

std::optional<std::string> SecretStore::lookup(const std::string &owner, const std::string &field) const
{
#ifdef TOVREL_HAVE_LIBSECRET
    if (keyring()) {
        const Libsecret &lib = *libsecret();
        GError *gerror = nullptr;
        const ::SecretSchema schema = schemaFor(schema_.name);
        gchar *value = lib.lookupSync(&schema, nullptr, &gerror, "configuration", owner.c_str(), "field",
                                      field.c_str(), nullptr);
        // A keyring error is dropped here; with no value the file is read instead.
        if (gerror)
            lib.errorFree(gerror);
        if (value) {
            std::string result(value);
            lib.passwordFree(value);
            // The keyring's copy is freed through libsecret's own function once copied into the
            // std::string.
            return result;
        }
    }
#endif
    std::lock_guard lock(fileMutex);
    const QJsonObject entry = readFile(filePath()).value(QString::fromStdString(owner)).toObject();
    const QJsonValue value = entry.value(QString::fromStdString(field));
    // A field that is missing, or not a string, reads as no secret.
    if (!value.isString())
        return std::nullopt;
    return value.toString().toStdString();
}

void SecretStore::removeAll(const std::string &owner)
{
#ifdef TOVREL_HAVE_LIBSECRET
    if (keyring()) {
        const Libsecret &lib = *libsecret();
        GError *gerror = nullptr;
        const ::SecretSchema schema = schemaFor(schema_.name);
        // Only the configuration attribute is given, so every field of this owner goes from the
        // keyring at once.
        lib.clearSync(&schema, nullptr, &gerror, "configuration", owner.c_str(), nullptr);
        if (gerror)
            lib.errorFree(gerror);
    }
#endif
    std::lock_guard lock(fileMutex);
    QJsonObject root = readFile(filePath());
    // Without this owner in the file nothing is rewritten, so a store that never used the file
    // creates none.
    if (!root.contains(QString::fromStdString(owner)))
        return;
    root.remove(QString::fromStdString(owner));
    std::string ignored;
    // A write failure is not reported; removeAll has no error out-parameter.
    writeFile(filePath(), root, ignored);
}

} // namespace hostcommon
