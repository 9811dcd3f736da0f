#pragma once

#include <string>

namespace ownserver
{

// What a private key file is, read before a login so a refusal can say why.
struct SshKeyFile {
    std::string problem; // "the key file ... does not exist": the login cannot even start
    bool encrypted = false;
    std::string type; // "ssh-ed25519", "ssh-rsa", ...; empty when the file does not say
};

SshKeyFile readSshKeyFile(const std::string &path);

} // namespace ownserver
