/*
 * Keeps each destination as one JSON file in a private folder. Its password lives in secrets_,
 * keyed by file name, and the active choice lives in settings.json. save validates, picks a free
 * file name, stores the secret before writing the file, and makes the first destination active.
 * load reads and validates a file, moves any password written into it into secrets_, and joins the
 * stored secret back in. settings.json and secrets.json are reserved and never read as
 * destinations.
 */
#include "DestinationStore.h"

#include "common/PluginFolders.h"
#include "common/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace ownserver
{
namespace
{

// One mutex serves every store in the process, so writeSetting's read-modify-write of
// settings.json cannot interleave with another thread's.
std::mutex settingsMutex;

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

bool isReserved(const std::string &fileName)
{
    // The store keeps these names for itself; destinationFileNameFor prefixes a name that would
    // collide with them.
    return fileName == "settings.json" || fileName == "secrets.json";
}

bool readSmallFile(const std::string &path, std::string &out, std::string &error)
{
    QFile file(q(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path + ": " + file.errorString().toStdString();
        return false;
    }
    // The size is checked after opening, with the same 64 KiB bound that destinationFromJson
    // applies.
    if (file.size() > 64 * 1024) {
        error = path + " is too large to be a destination";
        return false;
    }
    out = file.readAll().toStdString();
    return true;
}

QJsonObject readSettings(const std::string &folder)
{
    QFile file(QDir(q(folder)).filePath(QStringLiteral("settings.json")));
    // A missing, unreadable, oversized or non-object settings file reads as empty, so every
    // setting falls back to its default.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

const char *const passwordField = "password";

// A folder the user made by hand (0755 by the usual umask) is closed to others as soon as it
// is used; a link or another user's folder is left alone.
void closeFolderToOthers(const std::string &folder)
{
    struct stat st {
    };
    // lstat does not follow links, so a link fails S_ISDIR and is left alone. Only a folder owned
    // by this user with any group or other bit set is changed.
    if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 077) != 0)
        ::chmod(folder.c_str(), 0700);
}

bool needsSecret(const Destination &d)
{
    // Only SFTP and SCP with a key file can do without a stored secret. Every other setup needs a
    // password or a secret key.
    return !((d.kind == Kind::Sftp || d.kind == Kind::Scp) && !d.keyFile.empty());
}

} // namespace

std::string destinationFileNameFor(const std::string &name)
{
    std::string out;
    for (unsigned char ch : name) {
        // Keeps ASCII letters, digits, '-', '_' and '.', and turns each run of other bytes after
        // the start into one '_'. For example, "My Server!" gives "My_Server_".
        if ((std::isalnum(ch) && ch < 0x80) || ch == '-' || ch == '_' || ch == '.')
            out += static_cast<char>(ch);
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    // Leading dots and underscores are dropped, so the file is not hidden: ".home" becomes "home".
    while (!out.empty() && (out.front() == '.' || out.front() == '_'))
        out.erase(out.begin());
    if (out.size() > 80)
        out.resize(80);
    // An empty or reserved result gets the prefix: "!!!" gives "destination.json" and "secrets"
    // gives "destinationsecrets.json".
    if (out.empty() || isReserved(out + ".json"))
        out = "destination" + out;
    return out + ".json";
}

DestinationStore::DestinationStore(std::string folder)
    : folder_(std::move(folder)),
      secrets_(folder_,
               {"org.kestrintovrel.OwnServer", "Kestrin Tovrel own server", "TOVREL_OWNSERVER_NO_KEYRING"})
{
    // An existing folder is tightened at construction. A folder that does not exist yet is made
    // later by ensurePrivateFolder in save and writeSetting.
    closeFolderToOthers(folder_);
}

std::string DestinationStore::defaultFolder()
{
    // An environment variable, when set and not empty, takes the place of the plugin's
    // configuration folder.
    const char *dir = std::getenv("TOVREL_OWNSERVER_DIR");
    if (dir && *dir)
        return dir;
    return hostcommon::pluginFolders("ownserver").config;
}

std::vector<StoredDestination> DestinationStore::list(std::vector<std::string> *problems)
{
    std::vector<StoredDestination> result;
    // Files are sorted by name, so the list order, and rest.front() in remove, are stable.
    const QStringList names = QDir(q(folder_)).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        if (isReserved(name.toStdString()))
            continue;
        std::string error;
        if (auto stored = load(name.toStdString(), &error)) {
            // Listing never hands out secrets; a caller loads a single destination to get its
            // password.
            stored->destination.password.clear();
            result.push_back(std::move(*stored));
        } else if (problems) {
            problems->push_back(name.toStdString() + ": " + error);
        }
    }
    return result;
}

std::optional<StoredDestination> DestinationStore::load(const std::string &fileName, std::string *error)
{
    std::string why, text;
    const std::string path = folder_ + "/" + fileName;
    Destination destination;
    std::string passwordInFile;
    // A name holding '/' is refused, so fileName cannot reach outside folder_.
    if (fileName.empty() || fileName.find('/') != std::string::npos || isReserved(fileName)) {
        why = "no such destination";
    } else if (readSmallFile(path, text, why) &&
               destinationFromJson(text, destination, why, &passwordInFile)) {
        hostcommon::closeToOthers(path);
        // A password in the file makes load save the destination again. save stores the secret and
        // rewrites the file without it. If save fails, the whole load fails with save's reason in
        // why.
        if (!passwordInFile.empty()) {
            // Written by hand with the password in it: keep the password where passwords belong.
            destination.password = passwordInFile;
            if (save(fileName, destination, why).empty())
                return std::nullopt;
        }
        // secretStored records whether the store held a secret; missingSecretNote uses it.
        const auto password = secrets_.lookup(fileName, passwordField);
        destination.password = password.value_or(std::string());
        return StoredDestination{fileName, std::move(destination), password.has_value()};
    }
    if (error)
        *error = why;
    return std::nullopt;
}

std::string DestinationStore::save(const std::string &fileName, const Destination &destination,
                                   std::string &error)
{
    // Validation comes before any disk access, so a destination that fails problemWith is never
    // written.
    if (const std::string problem = problemWith(destination); !problem.empty()) {
        error = problem;
        return {};
    }
    if (!hostcommon::ensurePrivateFolder(folder_, error))
        return {};
    std::string name = fileName;
    if (name.empty()) {
        name = destinationFileNameFor(destination.name);
        const std::string stem = name.substr(0, name.size() - 5);
        // A new name takes the first free "-N" suffix, starting at 2: a second "Home" becomes
        // "Home-2.json", a third "Home-3.json".
        for (int n = 2; QFile::exists(q(folder_ + "/" + name)); ++n)
            name = stem + "-" + std::to_string(n) + ".json";
    } else if (name.find('/') != std::string::npos || isReserved(name) || name.size() < 6 ||
               name.compare(name.size() - 5, 5, ".json") != 0) {
        // A given name must end in ".json", hold more than that suffix, have no '/', and not be
        // reserved.
        error = "not a destination file name: " + name;
        return {};
    }
    // The secret is stored before the file is written. An empty password stores nothing and leaves
    // any earlier secret for this name in place.
    if (!destination.password.empty() && !secrets_.store(name, passwordField, destination.password, error))
        return {};
    if (!hostcommon::writePrivateFile(folder_ + "/" + name, destinationToJson(destination), error))
        return {};
    // The first destination saved becomes active by itself.
    if (activeFileName().empty() && !setActive(name, error))
        return {};
    return name;
}

bool DestinationStore::remove(const std::string &fileName, std::string &error)
{
    if (fileName.empty() || fileName.find('/') != std::string::npos || isReserved(fileName)) {
        error = "no such destination";
        return false;
    }
    // The file is removed first; its secrets go only once the file is gone.
    if (!QFile::remove(q(folder_ + "/" + fileName))) {
        error = "cannot remove " + folder_ + "/" + fileName;
        return false;
    }
    secrets_.removeAll(fileName);
    // Removing the active destination makes the first remaining file by name active, or clears the
    // choice when none remain.
    if (activeFileName() == fileName) {
        const auto rest = list();
        return writeSetting("Active", rest.empty() ? std::string() : rest.front().fileName, error);
    }
    return true;
}

std::string DestinationStore::importFile(const std::string &path, std::string &error)
{
    std::string text, passwordInFile;
    Destination destination;
    if (!readSmallFile(path, text, error) || !destinationFromJson(text, destination, error, &passwordInFile))
        return {};
    // Going through save with an empty name means an import never replaces an existing file, and
    // its password reaches secrets_.
    destination.password = passwordInFile;
    return save({}, destination, error);
}

std::string DestinationStore::activeFileName() const
{
    std::lock_guard lock(settingsMutex);
    return readSettings(folder_).value(QStringLiteral("Active")).toString().toStdString();
}

bool DestinationStore::setActive(const std::string &fileName, std::string &error)
{
    if (!QFile::exists(q(folder_ + "/" + fileName)) || isReserved(fileName)) {
        error = "no such destination: " + fileName;
        return false;
    }
    return writeSetting("Active", fileName, error);
}

std::optional<StoredDestination> DestinationStore::active(std::string *error)
{
    std::string name = activeFileName();
    std::string why;
    if (name.empty()) {
        // Nothing chosen yet (files written by hand): one destination is the obvious one,
        // among several the user has to choose.
        const QStringList files =
            QDir(q(folder_)).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        std::vector<std::string> candidates;
        for (const QString &file : files)
            if (!isReserved(file.toStdString()))
                candidates.push_back(file.toStdString());
        if (candidates.empty())
            why = "no destination is set up: add one in the host settings, or write a destination file "
                  "into " +
                  folder_;
        else if (candidates.size() > 1)
            why = "no destination is active: choose one in the host settings or with 'tovrel-cli own-server "
                  "activate NAME'";
        else
            name = candidates.front();
    }
    if (!name.empty()) {
        // Never another destination in its place: a picture meant for a private server must
        // not land on a public one.
        if (auto stored = load(name, &why))
            return stored;
        why = "the active destination " + name + " cannot be used: " + why;
    }
    if (error)
        *error = why;
    return std::nullopt;
}

std::string DestinationStore::missingSecretNote(const StoredDestination &stored) const
{
    // There is nothing to say when a secret was found or a key file makes one unnecessary.
    if (stored.secretStored || !needsSecret(stored.destination))
        return {};
    return "no password is stored for " + stored.fileName +
           " (a destination file copied by hand does not bring its password along: enter it in the host "
           "settings, or write it into the file as \"password\")";
}

TimeLimits DestinationStore::timeLimits() const
{
    TimeLimits limits;
    std::lock_guard lock(settingsMutex);
    const QJsonObject root = readSettings(folder_);
    // Values of the wrong type keep TimeLimits' defaults. Numbers are clamped: a connect time of 0
    // becomes 1, and 100000 overall seconds becomes 86400.
    const auto read = [&](const char *key, long &target, double low, double high) {
        const QJsonValue v = root.value(QLatin1String(key));
        if (v.isDouble())
            target = static_cast<long>(std::clamp(v.toDouble(), low, high));
    };
    read("ConnectTimeoutSeconds", limits.connectSeconds, 1, 600);
    read("StallTimeoutSeconds", limits.stallSeconds, 1, 3600);
    read("UploadTimeoutSeconds", limits.overallSeconds, 1, 86400);
    return limits;
}

bool DestinationStore::writeSetting(const std::string &key, const std::string &value, std::string &error)
{
    // The folder is ensured before the lock is taken. Reading and writing settings.json then
    // happen under the lock, and other keys keep their values.
    if (!hostcommon::ensurePrivateFolder(folder_, error))
        return false;
    std::lock_guard lock(settingsMutex);
    QJsonObject root = readSettings(folder_);
    root.insert(q(key), q(value));
    return hostcommon::writePrivateFile(
        folder_ + "/settings.json", QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString(), error);
}

} // namespace ownserver
