#pragma once

#include "ServerProcess.h"
#include "Started.h"

#include <string>

namespace testservers
{

// ProFTPD on 127.0.0.1 with one virtual user (AuthUserFile), passive mode, and explicit TLS
// (AUTH TLS) with a certificate signed by a CA of its own; plain FTP is refused when TLS is
// required.
class FtpServer
{
public:
    FtpServer(const std::string &workDir, bool tlsRequired);
    Started start();
    int port() const { return port_; }
    std::string user() const { return "uploader"; }
    std::string password() const { return "ftp-secret"; }
    // The self-signed CA that signed the server's certificate (CN and SAN 127.0.0.1, localhost).
    std::string caFile() const { return dir_ + "/ca.pem"; }
    // Before start(): serve a certificate that has expired.
    void useExpiredCertificate() { expired_ = true; }
    // The folder on disk behind "/".
    std::string root() const { return dir_ + "/files"; }
    // FTP path where STOR is refused.
    std::string readOnlyFolder() const { return "/readonly"; }
    // FTP path where a store of more than a few KB fails as "disk full".
    std::string fullFolder() const { return "/full"; }

private:
    std::string makeCertificates();
    std::string prepare();
    std::string writeConfig();

    std::string dir_;
    bool tlsRequired_;
    bool expired_ = false;
    int port_ = 0;
    bool prepared_ = false;
    ServerProcess process_;
};

} // namespace testservers
