#pragma once

#include "SxcuConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace customuploader
{

// Keeps API keys, tokens and passwords out of the stored .sxcu files: in the desktop
// keyring (Secret Service) when one answers, otherwise in a JSON file only the user may
// read (mode 0600). A secret is named by its configuration's file name and its field
// ("Headers/Authorization"). Values never appear in errors.
class SecretStore
{
public:
    enum class Backend { Keyring, File };

    // `folder` holds the fallback file "secrets.json".
    explicit SecretStore(std::string folder);

    // The keyring is asked once per process; TOVREL_CUSTOMUPLOADER_NO_KEYRING=1 or the
    // absence of a session bus keeps to the file.
    Backend backend() const;
    std::string filePath() const;

    bool store(const std::string &configuration, const std::string &field, const std::string &value,
               std::string &error);
    std::optional<std::string> lookup(const std::string &configuration, const std::string &field) const;
    // Forgets every secret of a configuration, in the keyring and in the file.
    void removeAll(const std::string &configuration);

private:
    std::string folder_;
};

// True for field names that carry credentials: Authorization, X-API-Key, key, token, password...
bool isSecretFieldName(const std::string &name);

// Fields of a configuration that hold or should hold secrets, as "Section/Name": those it
// lists as kept outside the file and those whose names speak of credentials.
std::vector<std::string> secretFieldsOf(const SxcuConfig &config);

// The text with every secret value of the configuration (and the last word of one, the
// token of "Bearer abc") replaced by "****", so a host that echoes a key never shows it.
std::string maskSecrets(std::string text, const SxcuConfig &config);

} // namespace customuploader
