#pragma once

#include <optional>
#include <string>

namespace hostcommon
{

// How one plug-in's secrets are told apart from another's in the shared keyring.
struct SecretSchema {
    std::string name;              // the keyring schema, e.g. "org.kestrintovrel.CustomUploader"
    std::string labelPrefix;       // shown by keyring tools before "<owner> <field>"
    std::string noKeyringVariable; // an environment variable that, set to 1, keeps to the file
};

// Keeps API keys, tokens and passwords out of a plug-in's stored settings: in the desktop
// keyring (Secret Service) when one answers, otherwise in a JSON file only the user may
// read (mode 0600). A secret is named by its owner (a configuration's or destination's file
// name) and its field. Values never appear in errors.
class SecretStore
{
public:
    enum class Backend { Keyring, File };

    // `folder` holds the fallback file "secrets.json".
    SecretStore(std::string folder, SecretSchema schema);

    // The keyring is asked once per process; the schema's variable or the absence of a
    // session bus keeps to the file.
    Backend backend() const;
    std::string filePath() const;

    bool store(const std::string &owner, const std::string &field, const std::string &value,
               std::string &error);
    std::optional<std::string> lookup(const std::string &owner, const std::string &field) const;
    // Forgets every secret of an owner, in the keyring and in the file.
    void removeAll(const std::string &owner);

private:
    bool keyring() const;

    std::string folder_;
    SecretSchema schema_;
};

} // namespace hostcommon
