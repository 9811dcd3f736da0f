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
    long stallTimeoutSeconds = 60;   // no byte moving for this long ends the upload
    long uploadTimeoutSeconds = 600; // an upload, redirects included, ends after this long
    long maxRedirects = 10;
};

struct ImportResult {
    bool ok = false;
    std::string fileName;
    std::string error;
};

// A description that passed the checks and may be stored; nothing is written yet.
struct ImportCandidate {
    SxcuConfig config; // secrets still in it
    std::string fileName;
    // The stored description the import would replace (same file name); storing it over
    // that one is for the user to decide.
    std::optional<StoredConfig> replaces;
};

struct ImportCheck {
    bool ok = false;
    ImportCandidate candidate;
    std::string error; // why the file was refused
};

// Where the plug-in keeps its files: the imported .sxcu files, "settings.json" (the active
// one, network limits) and, without a keyring, "secrets.json" in `config`; the "history.tsv"
// of earlier versions in `history`.
struct StoreFolders {
    std::string config;
    std::string history;
};

// The plug-in's folder of configurations.
class ConfigStore
{
public:
    // Everything in one folder.
    explicit ConfigStore(std::string folder);
    explicit ConfigStore(StoreFolders folders);

    // The folder the plug-in keeps its files in, inside the folders the program hands over.
    static constexpr const char *PluginFolderName = "customuploader";

    // The folders the plug-in uses, the same for its window, its command and its uploads:
    // TOVREL_CUSTOMUPLOADER_DIR when set (everything there); else "customuploader" in the
    // config and data folders the program handed over (for a portable program both are
    // "Hosts" beside it).
    static StoreFolders defaultFolders();
    // The same for the program itself, which uses this store without loading the plug-in:
    // inside `configDir` and `dataDir`, the folders it hands the plug-ins (ending in '/').
    static StoreFolders foldersUnder(const std::string &configDir, const std::string &dataDir);

    const std::string &folder() const { return folder_; }
    SecretStore &secrets() { return secrets_; }

    // Every readable configuration, sorted by file name; unreadable files are skipped and
    // named in `problems` when given.
    std::vector<StoredConfig> list(std::vector<std::string> *problems = nullptr) const;
    std::optional<StoredConfig> load(const std::string &fileName, std::string *error = nullptr) const;

    // Importing is two steps, so the window and the command line can ask before a
    // description replaces another: check the file, then commit what passed.
    ImportCheck checkImportText(const std::string &jsonText) const;
    ImportCheck checkImportFile(const std::string &path) const;
    // Moves the candidate's secrets out, stores it (over any description of its file name)
    // and makes it active when none is.
    ImportResult commitImport(ImportCandidate candidate);
    // Both steps at once: a description of the same name is replaced.
    ImportResult importText(const std::string &jsonText);
    // Stores an edited configuration; fields still holding a secret value are moved out.
    bool save(const std::string &fileName, SxcuConfig config, std::string &error);
    bool remove(const std::string &fileName, std::string &error);

    std::string activeFileName() const;
    bool setActive(const std::string &fileName, std::string &error);
    // The active configuration; without a choice, the only one there is. A remembered one
    // that is gone or broken is never replaced by another: `error` says why it cannot be used.
    std::optional<StoredConfig> active(std::string *error = nullptr) const;

    NetworkSettings networkSettings() const;

    // Puts the stored secret values back into the fields that reference them.
    bool fillSecrets(SxcuConfig &config, const std::string &fileName, std::string &error) const;

    // Where earlier versions of the plug-in kept one line per upload (UTC time, file name,
    // link, thumbnail, deletion address, description name, tab-separated). Nothing writes it
    // any more: the program's own history records uploads and imports this file once.
    std::string historyPath() const;

private:
    bool ensureFolder(std::string &error) const;
    bool writeSettings(const std::string &key, const std::string &value, std::string &error);
    bool moveSecretsOut(SxcuConfig &config, const std::string &fileName, std::string &error);

    std::string folder_;
    std::string historyFolder_;
    SecretStore secrets_;
};

// A file name made from a configuration name: letters, digits, '-', '_' and '.', ".sxcu" added.
std::string configFileNameFor(const std::string &name);

// What the user is told when an import would replace a stored description: both names and
// where each sends pictures.
std::string replaceNotice(const ImportCandidate &candidate);

} // namespace customuploader
