#pragma once

#include "SxcuConfig.h"

#include "common/SecretStore.h"

#include <optional>
#include <string>
#include <vector>

namespace customuploader
{

// The custom uploader's secrets, in the keyring or its private "secrets.json"; a secret is
// named by its configuration's file name and its field ("Headers/Authorization").
class SecretStore : public hostcommon::SecretStore
{
public:
    // `folder` holds the fallback file "secrets.json". TOVREL_CUSTOMUPLOADER_NO_KEYRING=1
    // keeps to the file.
    explicit SecretStore(std::string folder);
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
