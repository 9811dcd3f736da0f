#pragma once

#include "ServerProcess.h"
#include "Started.h"

#include <string>

namespace testservers
{

// OpenSSH's sshd on 127.0.0.1 (SFTP and SCP) with a host key and a user key of its own; only
// key authentication. The user is looked up through nss_wrapper, so no account is touched.
class SftpServer
{
public:
    explicit SftpServer(const std::string &workDir);
    Started start();
    int port() const { return port_; }
    std::string user() const { return user_; }
    // Private key without passphrase; its public half is userKeyFile() + ".pub".
    std::string userKeyFile() const { return dir_ + "/user_ed25519"; }
    // "[127.0.0.1]:PORT ssh-ed25519 AAAA..." as a known_hosts line.
    std::string hostKeyLine() const;
    // "SHA256:..." as ssh-keygen -l prints it.
    std::string hostKeySha256() const;
    std::string root() const { return dir_ + "/files"; }
    std::string readOnlyFolder() const { return root() + "/readonly"; }
    // Before start(): an ECDSA host key beside the ed25519 one, as most servers have; a client
    // left to itself may well be shown the ECDSA one. hostKeyLine() stays the ed25519 key.
    void offerEcdsaHostKey() { offerEcdsa_ = true; }
    // Before start(): the ECDSA host key only, as an older server may have.
    void offerOnlyEcdsaHostKey() { offerEcdsa_ = onlyEcdsa_ = true; }
    // A new host key on the same port, for the "changed host key" case.
    void regenerateHostKey();

private:
    std::string hostKeyFile() const { return dir_ + "/host_ed25519"; }
    std::string prepare();
    std::string writeConfig();

    std::string dir_;
    std::string user_;
    int port_ = 0;
    bool prepared_ = false;
    bool offerEcdsa_ = false;
    bool onlyEcdsa_ = false;
    ServerProcess process_;
};

} // namespace testservers
