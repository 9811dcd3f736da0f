#pragma once

#include "Destination.h"

#include "common/SecretStore.h"

#include <optional>
#include <string>
#include <vector>

namespace ownserver
{

struct StoredDestination {
    std::string fileName; // inside the store's folder, e.g. "web-host.json"
    Destination destination;
    // Whether the secret store holds a password for this file: one copied by hand has none.
    bool secretStored = false;
};

struct TimeLimits {
    long connectSeconds = 20;
    long stallSeconds = 60;    // no byte moving for this long ends the upload
    long overallSeconds = 600; // every step of one upload together
};

// The plug-in's folder: one JSON file per destination, "settings.json" (the active one, time
// limits) and, without a keyring, "secrets.json". Folder 0700, files 0600. Passwords live in
// the secret store only; a destination file written by hand with a "password" is taken in:
// the password moves to the secret store and the file is written again without it.
class DestinationStore
{
public:
    explicit DestinationStore(std::string folder);

    // TOVREL_OWNSERVER_DIR when set; else "ownserver" in the config folder the program
    // handed over ("Hosts" beside a portable program).
    static std::string defaultFolder();

    const std::string &folder() const { return folder_; }
    hostcommon::SecretStore &secrets() { return secrets_; }

    // Every readable destination, sorted by file name, passwords not filled in; unreadable
    // files are named in `problems`.
    std::vector<StoredDestination> list(std::vector<std::string> *problems = nullptr);
    // One destination with its password filled in.
    std::optional<StoredDestination> load(const std::string &fileName, std::string *error = nullptr);

    // Stores the destination under `fileName` (a new one when empty: made from its name and
    // kept unique); its password goes to the secret store. Returns the file name, empty on error.
    std::string save(const std::string &fileName, const Destination &destination, std::string &error);
    bool remove(const std::string &fileName, std::string &error);
    // Copies a destination file made elsewhere into the folder (password taken in).
    std::string importFile(const std::string &path, std::string &error);

    std::string activeFileName() const;
    bool setActive(const std::string &fileName, std::string &error);
    // The active destination with its password; without a choice, the only destination there
    // is. A remembered one that is gone or broken is never replaced by another: `error` says
    // why it cannot be used.
    std::optional<StoredDestination> active(std::string *error = nullptr);

    // Empty, or a sentence saying that the destination needs a password and none is stored.
    std::string missingSecretNote(const StoredDestination &stored) const;

    TimeLimits timeLimits() const;

private:
    bool writeSetting(const std::string &key, const std::string &value, std::string &error);

    std::string folder_;
    hostcommon::SecretStore secrets_;
};

// "Web host" -> "Web_host.json": letters, digits, '-', '_' and '.'.
std::string destinationFileNameFor(const std::string &name);

} // namespace ownserver
