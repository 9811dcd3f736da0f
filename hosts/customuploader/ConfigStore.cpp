/*
 * Keeps custom uploader descriptions as .sxcu files in one private folder. Beside them,
 * settings.json holds the active file name and the network limits, and the secret store holds
 * secret values keyed by file name and "<section>/<name>". Import takes two steps: checkImportText
 * or checkImportFile parses the text, picks a file name and notes any stored description it would
 * replace, then commitImport writes it. Every .sxcu write here goes through save, which first
 * moves secret-looking values out; fillSecrets puts them back into a loaded config. Access to
 * settings.json is serialized by a single mutex.
 */
#include "ConfigStore.h"

#include "common/PluginFolders.h"
#include "common/PrivateFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <mutex>

namespace customuploader
{
using hostcommon::closeToOthers;
using hostcommon::ensurePrivateFolder;
using hostcommon::writePrivateFile;

namespace
{

// The mutex is shared by every ConfigStore in the process, whatever its folder. writeSettings
// reads and then rewrites the whole file, so the read and the write must not interleave with
// another call.
std::mutex settingsMutex;

QString toQ(const std::string &s)
{
    return QString::fromStdString(s);
}

// The size check comes before readAll, so an oversized file is never loaded into memory. The error
// names the path and, on an open failure, Qt's reason.
bool readWhole(const QString &path, QByteArray &out, std::string &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot read " + path.toStdString() + ": " + file.errorString().toStdString();
        return false;
    }
    // A description is a few kilobytes; a huge file is a mistake, not a configuration.
    if (file.size() > 4 * 1024 * 1024) {
        error = path.toStdString() + " is too large to be a custom uploader description";
        return false;
    }
    out = file.readAll();
    return true;
}

// A token can sit in an address or in a field whose name does not look secret: every file
// of the folder is the user's alone.
bool writeWhole(const QString &path, const QByteArray &bytes, std::string &error)
{
    return writePrivateFile(path.toStdString(), bytes.toStdString(), error);
}

// Any other name gives null, including a different letter case such as "headers".
NameValueList *section(SxcuConfig &config, const std::string &name)
{
    if (name == "Headers")
        return &config.headers;
    if (name == "Parameters")
        return &config.parameters;
    if (name == "Arguments")
        return &config.arguments;
    return nullptr;
}

// An empty variable counts as unset, so the usual folders are used.
const char *folderFromEnvironment()
{
    const char *dir = std::getenv("TOVREL_CUSTOMUPLOADER_DIR");
    return dir && *dir ? dir : nullptr;
}

} // namespace

// Keeps characters std::isalnum accepts plus "-", "_" and ".", turns spaces into single
// underscores and drops everything else. It then strips leading dots and underscores and caps the
// result at 80 characters. "My Host!" becomes "My_Host.sxcu", and ".." becomes "uploader.sxcu". "A
// B" and "A_B" map to the same file.
std::string configFileNameFor(const std::string &name)
{
    std::string out;
    for (unsigned char ch : name) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.')
            out += static_cast<char>(ch);
        else if (ch == ' ' && !out.empty() && out.back() != '_')
            out += '_';
    }
    // A leading dot would make the file hidden.
    while (!out.empty() && (out.front() == '.' || out.front() == '_'))
        out.erase(out.begin());
    if (out.empty())
        out = "uploader";
    // The cap applies after stripping, so the name part is at most 80 bytes and may end in "_" or
    // ".".
    if (out.size() > 80)
        out.resize(80);
    return out + ".sxcu";
}

// Gives an empty string when nothing would be replaced.
std::string replaceNotice(const ImportCandidate &candidate)
{
    if (!candidate.replaces)
        return {};
    const SxcuConfig &old = candidate.replaces->config;
    return "\"" + old.name + "\" (" + candidate.fileName + ") is already set up and sends to " +
           requestTarget(old) + "; the imported \"" + candidate.config.name + "\" sends to " +
           requestTarget(candidate.config);
}

// A single folder serves for both the descriptions and the history.
ConfigStore::ConfigStore(std::string folder) : ConfigStore(StoreFolders{folder, folder}) {}

// secrets_ is given the configuration folder, not the history folder.
ConfigStore::ConfigStore(StoreFolders folders)
    : folder_(std::move(folders.config)), historyFolder_(std::move(folders.history)), secrets_(folder_)
{
}

// The environment variable puts both parts in one folder. Otherwise descriptions go in the
// plug-in's config folder and history in its data folder.
StoreFolders ConfigStore::defaultFolders()
{
    if (const char *dir = folderFromEnvironment())
        return {dir, dir};
    const hostcommon::PluginFolders folders = hostcommon::pluginFolders(PluginFolderName);
    return {folders.config, folders.data};
}

StoreFolders ConfigStore::foldersUnder(const std::string &configDir, const std::string &dataDir)
{
    if (const char *dir = folderFromEnvironment())
        return {dir, dir};
    // The paths are joined by plain concatenation, so configDir and dataDir must end with a
    // separator for PluginFolderName to land inside them.
    return {configDir + PluginFolderName, dataDir + PluginFolderName};
}

bool ConfigStore::ensureFolder(std::string &error) const
{
    return ensurePrivateFolder(folder_, error);
}

std::vector<StoredConfig> ConfigStore::list(std::vector<std::string> *problems) const
{
    std::vector<StoredConfig> result;
    const QDir dir(toQ(folder_));
    const QStringList names = dir.entryList({QStringLiteral("*.sxcu")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        std::string error;
        if (auto config = load(name.toStdString(), &error))
            result.push_back(std::move(*config));
        else if (problems)
            problems->push_back(name.toStdString() + ": " + error);
    }
    return result;
}

std::optional<StoredConfig> ConfigStore::load(const std::string &fileName, std::string *error) const
{
    std::string why;
    QByteArray bytes;
    // Refusing an empty name or one with "/" keeps load to entries directly in the folder.
    if (fileName.empty() || fileName.find('/') != std::string::npos) {
        why = "no such configuration";
    } else if (const QString path = QDir(toQ(folder_)).filePath(toQ(fileName)); readWhole(path, bytes, why)) {
        // closeToOthers runs on every file that was read, before parsing, so it also applies to a
        // file that then fails to parse.
        closeToOthers(path.toStdString());
        SxcuParseResult parsed = parseSxcu(bytes.toStdString());
        if (parsed.ok)
            return StoredConfig{fileName, std::move(parsed.config)};
        why = parsed.error;
    }
    if (error)
        *error = why;
    return std::nullopt;
}

// Each non-empty value whose name isSecretFieldName accepts is stored under "<section>/<name>",
// blanked in config and recorded once in secretFields. The first store failure stops the loop and
// leaves config partly changed; save then writes no file.
bool ConfigStore::moveSecretsOut(SxcuConfig &config, const std::string &fileName, std::string &error)
{
    // section() never returns null for these three names.
    for (const char *sectionName : {"Headers", "Parameters", "Arguments"}) {
        for (auto &[name, value] : *section(config, sectionName)) {
            if (value.empty() || !isSecretFieldName(name))
                continue;
            const std::string field = std::string(sectionName) + "/" + name;
            if (!secrets_.store(fileName, field, value, error))
                return false;
            value.clear();
            if (std::find(config.secretFields.begin(), config.secretFields.end(), field) ==
                config.secretFields.end())
                config.secretFields.push_back(field);
        }
    }
    return true;
}

ImportCheck ConfigStore::checkImportText(const std::string &jsonText) const
{
    ImportCheck check;
    SxcuParseResult parsed = parseSxcu(jsonText);
    if (!parsed.ok) {
        check.error = parsed.error;
        return check;
    }
    // Secrets of an imported file are new: forget any reference the file may carry.
    parsed.config.secretFields.clear();
    // Because the file name comes from the description's name, imports whose names differ only in
    // dropped characters target the same file.
    check.candidate.fileName = configFileNameFor(parsed.config.name);
    check.candidate.config = std::move(parsed.config);
    // A file that exists but fails to load counts as nothing to replace.
    check.candidate.replaces = load(check.candidate.fileName);
    check.ok = true;
    return check;
}

ImportCheck ConfigStore::checkImportFile(const std::string &path) const
{
    QByteArray bytes;
    ImportCheck check;
    if (!readWhole(toQ(path), bytes, check.error))
        return check;
    return checkImportText(bytes.toStdString());
}

// Before saving, it forgets the target file's old secrets, so a replacement inherits none of them.
// The import becomes active when nothing is active or the active file no longer loads. If that
// step fails, the saved file stays, but ok is false.
ImportResult ConfigStore::commitImport(ImportCandidate candidate)
{
    ImportResult result;
    result.fileName = candidate.fileName;
    if (!ensureFolder(result.error))
        return result;
    secrets_.removeAll(result.fileName);
    if (!save(result.fileName, std::move(candidate.config), result.error))
        return result;
    const std::string current = activeFileName();
    if ((current.empty() || !load(current)) && !setActive(result.fileName, result.error))
        return result;
    result.ok = true;
    return result;
}

// Parses and commits in one step, with no replace check, so a description of the same file name is
// overwritten.
ImportResult ConfigStore::importText(const std::string &jsonText)
{
    ImportCheck check = checkImportText(jsonText);
    if (!check.ok)
        return {false, {}, check.error};
    return commitImport(std::move(check.candidate));
}

// config is taken by value, so blanking secrets does not touch the caller's copy. Secrets are
// stored before the file is written, so they remain stored even if the write fails.
bool ConfigStore::save(const std::string &fileName, SxcuConfig config, std::string &error)
{
    if (!ensureFolder(error) || !moveSecretsOut(config, fileName, error))
        return false;
    const QString path = QDir(toQ(folder_)).filePath(toQ(fileName));
    return writeWhole(path, QByteArray::fromStdString(toSxcuJson(config)), error);
}

// A missing file is not an error, so removing twice succeeds, and the secrets are forgotten either
// way. When the active file is removed, the first remaining readable description by name becomes
// active, or Active is set empty.
bool ConfigStore::remove(const std::string &fileName, std::string &error)
{
    const QString path = QDir(toQ(folder_)).filePath(toQ(fileName));
    if (QFile::exists(path) && !QFile::remove(path)) {
        error = "cannot remove " + path.toStdString();
        return false;
    }
    secrets_.removeAll(fileName);
    if (activeFileName() == fileName) {
        const auto rest = list();
        return writeSettings("Active", rest.empty() ? std::string() : rest.front().fileName, error);
    }
    return true;
}

// Gives an empty name when settings.json is missing or unreadable, or has no string "Active".
std::string ConfigStore::activeFileName() const
{
    std::lock_guard lock(settingsMutex);
    QFile file(QDir(toQ(folder_)).filePath(QStringLiteral("settings.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QStringLiteral("Active"))
        .toString()
        .toStdString();
}

bool ConfigStore::setActive(const std::string &fileName, std::string &error)
{
    return writeSettings("Active", fileName, error);
}

// Changes one key and keeps the others. An unreadable or invalid file starts from an empty object.
// The lock covers both the read and the rewrite.
bool ConfigStore::writeSettings(const std::string &key, const std::string &value, std::string &error)
{
    if (!ensureFolder(error))
        return false;
    std::lock_guard lock(settingsMutex);
    const QString path = QDir(toQ(folder_)).filePath(QStringLiteral("settings.json"));
    QJsonObject root;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    root.insert(toQ(key), toQ(value));
    return writeWhole(path, QJsonDocument(root).toJson(QJsonDocument::Indented), error);
}

// The description is returned as loaded, with secrets still blank; fillSecrets must fill them
// before use.
std::optional<StoredConfig> ConfigStore::active(std::string *error) const
{
    std::string name = activeFileName();
    std::string why;
    if (name.empty()) {
        // Nothing chosen yet: one description is the obvious one, among several the user
        // has to choose.
        const QStringList files =
            QDir(toQ(folder_)).entryList({QStringLiteral("*.sxcu")}, QDir::Files, QDir::Name);
        if (files.size() == 1)
            name = files.front().toStdString();
        else
            why = files.isEmpty() ? "no custom uploader is set up: import a .sxcu file in the host settings"
                                  : "no custom uploader description is active: choose one in the host "
                                    "settings or with 'tovrel-cli custom-uploader activate NAME'";
    }
    if (!name.empty()) {
        // Never another description in its place: pictures go where the user chose or nowhere.
        if (auto config = load(name, &why))
            return config;
        // Puts the file name before load's reason, so the user can see which choice no longer
        // works.
        why = "the active description " + name + " cannot be used: " + why;
    }
    if (error)
        *error = why;
    return std::nullopt;
}

// Each key present as a number overrides its NetworkSettings default after clamping, so
// MaxRedirects 80 gives 50 and 2.9 gives 2 by truncation. Keys of any other type are ignored, and
// a missing file keeps every default.
NetworkSettings ConfigStore::networkSettings() const
{
    NetworkSettings settings;
    std::lock_guard lock(settingsMutex);
    QFile file(QDir(toQ(folder_)).filePath(QStringLiteral("settings.json")));
    if (!file.open(QIODevice::ReadOnly))
        return settings;
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    auto read = [&](const char *key, long &target, long low, long high) {
        const QJsonValue v = root.value(QString::fromLatin1(key));
        // Clamped while still a double: 1e300 has no long to become.
        if (v.isDouble())
            target = static_cast<long>(
                std::clamp(v.toDouble(), static_cast<double>(low), static_cast<double>(high)));
    };
    read("ConnectTimeoutSeconds", settings.connectTimeoutSeconds, 1, 600);
    read("StallTimeoutSeconds", settings.stallTimeoutSeconds, 1, 3600);
    read("UploadTimeoutSeconds", settings.uploadTimeoutSeconds, 1, 86400);
    read("MaxRedirects", settings.maxRedirects, 0, 50);
    return settings;
}

// Only fields listed in secretFields are filled. A field without a known section, or naming no
// entry in its list, is skipped, and only the first entry with a repeated name gets the value. A
// missing secret fails with a message naming the field, never a value.
bool ConfigStore::fillSecrets(SxcuConfig &config, const std::string &fileName, std::string &error) const
{
    for (const std::string &field : config.secretFields) {
        const auto slash = field.find('/');
        NameValueList *list = slash == std::string::npos ? nullptr : section(config, field.substr(0, slash));
        if (!list)
            continue;
        const std::string name = field.substr(slash + 1);
        auto it = std::find_if(list->begin(), list->end(), [&](const auto &p) { return p.first == name; });
        if (it == list->end())
            continue;
        const auto value = secrets_.lookup(fileName, field);
        if (!value) {
            error = "the secret " + field + " of " + config.name +
                    " is not stored any more; enter it again in the host settings";
            return false;
        }
        it->second = *value;
    }
    return true;
}

// The history file lives in the history folder, which may differ from the configuration folder.
std::string ConfigStore::historyPath() const
{
    return historyFolder_ + "/history.tsv";
}

} // namespace customuploader
