#pragma once

#include "SecretStore.h"
#include "SxcuConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace customuploader
{

struct StoredConfig {
    std::string fileName; // inside the store's folder, e.g. "imgbb.sxcu"
    SxcuConfig config;    // as stored: secret values are empty
};

struct NetworkSettings {
    long connectTimeoutSeconds = 20;
    long stallTimeoutSeconds = 60; // no byte moving for this long ends the upload
    long maxRedirects = 10;
};

struct HistoryEntry {
    std::string time; // UTC, ISO 8601
    std::string fileName;
    std::string link;
    std::string thumbnail;
    std::string deletion;
    std::string configuration;
};

struct ImportResult {
    bool ok = false;
    std::string fileName;
    std::string error;
};

// The plug-in's folder of configurations ("Hosts/customuploader/" beside the plug-in):
// the imported .sxcu files, "settings.json" (the active one, network limits),
// "history.tsv" (one line per upload) and, without a keyring, "secrets.json".
class ConfigStore
{
public:
    explicit ConfigStore(std::string folder);

    // TOVREL_CUSTOMUPLOADER_DIR when set, else the folder named after the plug-in beside it.
    static std::string defaultFolder();

    const std::string &folder() const { return folder_; }
    SecretStore &secrets() { return secrets_; }

    // Every readable configuration, sorted by file name; unreadable files are skipped and
    // named in `problems` when given.
    std::vector<StoredConfig> list(std::vector<std::string> *problems = nullptr) const;
    std::optional<StoredConfig> load(const std::string &fileName, std::string *error = nullptr) const;

    // Checks the text, moves its secrets out, stores it under a name made from its Name
    // (replacing one of the same name) and makes it active when none is.
    ImportResult importText(const std::string &jsonText);
    ImportResult importFile(const std::string &path);
    // Stores an edited configuration; fields still holding a secret value are moved out.
    bool save(const std::string &fileName, SxcuConfig config, std::string &error);
    bool remove(const std::string &fileName, std::string &error);

    std::string activeFileName() const;
    bool setActive(const std::string &fileName, std::string &error);
    // The active configuration, or the first one when the remembered one is gone.
    std::optional<StoredConfig> active() const;

    NetworkSettings networkSettings() const;

    // Puts the stored secret values back into the fields that reference them.
    bool fillSecrets(SxcuConfig &config, const std::string &fileName, std::string &error) const;

    bool appendHistory(const HistoryEntry &entry, std::string &error);
    std::string historyPath() const;

private:
    bool ensureFolder(std::string &error) const;
    bool writeSettings(const std::string &key, const std::string &value, std::string &error);
    bool moveSecretsOut(SxcuConfig &config, const std::string &fileName, std::string &error);

    std::string folder_;
    SecretStore secrets_;
};

// A file name made from a configuration name: letters, digits, '-', '_' and '.', ".sxcu" added.
std::string configFileNameFor(const std::string &name);

} // namespace customuploader
