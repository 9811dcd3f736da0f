/*
 * Sets up and runs a ProFTPD test server in a work folder of its own. start() calls prepare()
 * once: it checks that the programs are there, creates the served folders, makes certificates with
 * openssl, writes the virtual user's passwd and group files, and hands the folder to the server's
 * user. Each launch then goes through ServerProcess::startOnPort, whose command callback rewrites
 * the configuration so it carries the port chosen for that attempt. prepared_ keeps a retried
 * start() from redoing the certificates and account files, so useExpiredCertificate() only takes
 * effect if it is called before the first start().
 */
#include "FtpServer.h"

#include "Programs.h"

#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace testservers
{
namespace
{

// Returns the account name for the uid, or the uid written in decimal when getpwuid finds no
// entry, e.g. 1000 becomes "1000", so the config's User line is never empty.
std::string userName(uid_t uid)
{
    const passwd *entry = getpwuid(uid);
    return entry ? entry->pw_name : std::to_string(uid);
}

// Same fallback for the Group line: the gid in decimal when getgrgid finds no entry.
std::string groupName(gid_t gid)
{
    const group *entry = getgrgid(gid);
    return entry ? entry->gr_name : std::to_string(gid);
}

} // namespace

// The work folder is made absolute and normalized first, because dir_ goes into the config, the
// passwd file's home field and the log path, none of which may depend on the current directory.
// process_ is declared after dir_, so its log path is built from the finished dir_.
FtpServer::FtpServer(const std::string &workDir, bool tlsRequired)
    : dir_(fs::absolute(workDir).lexically_normal().string()), tlsRequired_(tlsRequired),
      process_(dir_ + "/proftpd.log")
{
}

// A CA of its own and a server certificate it signed, for 127.0.0.1 and localhost; the
// expired one ended a day before it began, which is what a client checks first.
std::string FtpServer::makeCertificates()
{
    const std::string openssl = programs().openssl;
    // Every openssl run uses the same P-256 key options; -nodes leaves the keys unencrypted so the
    // daemon can read them without a passphrase.
    const std::vector<std::string> ecKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                            "-nodes"};
    // First the CA: a self-signed certificate valid for ten years, marked as a CA that may sign
    // certificates, written to caFile() for clients to trust.
    std::vector<std::string> ca = {openssl, "req", "-x509"};
    ca.insert(ca.end(), ecKey.begin(), ecKey.end());
    ca.insert(ca.end(), {"-keyout", dir_ + "/ca.key", "-out", caFile(), "-days", "3650", "-subj",
                         "/CN=Tovrel test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                         "keyUsage=critical,keyCertSign,cRLSign"});
    // Then a signing request for the server key; the names a client matches come from the
    // extension file written next.
    std::vector<std::string> request = {openssl, "req", "-new"};
    request.insert(request.end(), ecKey.begin(), ecKey.end());
    request.insert(request.end(),
                   {"-keyout", dir_ + "/server.key", "-out", dir_ + "/server.csr", "-subj", "/CN=127.0.0.1"});
    // openssl x509 -req applies this file when signing: the SAN entries, not a CA, server
    // authentication only.
    writeFile(dir_ + "/server.ext", "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:"
                                    "FALSE\nextendedKeyUsage=serverAuth\n");
    // The validity is read from expired_ here, which is why useExpiredCertificate() must come
    // before prepare().
    const std::vector<std::string> sign = {openssl,
                                           "x509",
                                           "-req",
                                           "-in",
                                           dir_ + "/server.csr",
                                           "-CA",
                                           caFile(),
                                           "-CAkey",
                                           dir_ + "/ca.key",
                                           "-set_serial",
                                           "2",
                                           "-days",
                                           expired_ ? "-1" : "365",
                                           "-extfile",
                                           dir_ + "/server.ext",
                                           "-out",
                                           dir_ + "/server.pem"};
    // Runs in order, because signing needs both the CA and the request; the first failure's
    // message is returned and the later steps are skipped.
    for (const auto &command : {ca, request, sign})
        if (std::string failed = runTool(command); !failed.empty())
            return failed;
    return {};
}

// Returns empty on success, else what is missing or failed; on any failure prepared_ stays false,
// so the next start() starts over from the top.
std::string FtpServer::prepare()
{
    if (const std::string missing = missingForFtp(); !missing.empty())
        return "the FTP server needs " + missing;
    std::error_code error;
    // readonly and full back readOnlyFolder() and fullFolder() under root(); run holds the pid and
    // scoreboard files named in the config.
    for (const char *folder : {"/files/readonly", "/files/full", "/run"}) {
        fs::create_directories(dir_ + folder, error);
        if (error)
            return "cannot create " + dir_ + folder + ": " + error.message();
    }
    if (std::string failed = makeCertificates(); !failed.empty())
        return failed;
    std::string hash;
    // openssl passwd -6 prints a SHA-512 crypt hash of the password, ending in a newline.
    if (std::string failed = runTool({programs().openssl, "passwd", "-6", password()}, &hash);
        !failed.empty())
        return failed;
    // Erasing from the character after the last non-newline drops the trailing CR/LF; output made
    // only of newlines gives npos + 1, which wraps to 0 and empties the hash.
    hash.erase(hash.find_last_not_of("\r\n") + 1);
    // Virtual users: the account lives in these files, with the server's own uid.
    writeFile(dir_ + "/ftpd.passwd", user() + ":" + hash + ":" + std::to_string(serverUid()) + ":" +
                                         std::to_string(serverGid()) + "::" + root() + ":/bin/false\n");
    // The group gets the server's gid, matching the gid field of the passwd line.
    writeFile(dir_ + "/ftpd.group", user() + ":x:" + std::to_string(serverGid()) + ":\n");
    // ProFTPD refuses a user file that others can read.
    chmod((dir_ + "/ftpd.passwd").c_str(), 0600);
    // Does something only as root: it fails if a parent folder cannot be opened to nobody, and
    // then giveToServer hands the whole tree, keys and user file included, to the server's uid.
    if (std::string failed = openToServer(dir_); !failed.empty())
        return failed;
    giveToServer(dir_);
    // Set last, so it is true only when every step above succeeded.
    prepared_ = true;
    return {};
}

// Called from the launch callback on each attempt, so the Port line always holds the port_ that
// startOnPort has just chosen; the returned path becomes the --config argument.
std::string FtpServer::writeConfig()
{
    std::ostringstream c;
    // User and Group name the same ids that were written into the passwd and group files, so the
    // virtual user's files belong to the daemon.
    c << "ServerType standalone\n"
      << "ServerName \"Tovrel test\"\n"
      << "User " << userName(serverUid()) << "\n"
      << "Group " << groupName(serverGid()) << "\n"
      << "Port " << port_ << "\n"
      << "DefaultAddress 127.0.0.1\n"
      << "SocketBindTight on\n"
      << "UseIPv6 off\n"
      << "UseReverseDNS off\n"
      // An unprivileged daemon: no control socket, no capabilities, no system logs.
      << "ControlsEngine off\n"
      << "CapabilitiesEngine off\n"
      << "WtmpLog off\n"
      << "TransferLog none\n"
      << "DelayEngine off\n"
      << "PidFile " << dir_ << "/run/proftpd.pid\n"
      << "ScoreboardFile " << dir_ << "/run/proftpd.scoreboard\n"
      << "ModulePath " << programs().proftpdModules << "\n"
      << "LoadModule mod_tls.c\n"
      << "LoadModule mod_vroot.c\n"
      << "AuthOrder mod_auth_file.c\n"
      << "AuthUserFile " << dir_ << "/ftpd.passwd\n"
      << "AuthGroupFile " << dir_ << "/ftpd.group\n"
      << "RequireValidShell off\n"
      // "/" is the user's folder without chroot, which an unprivileged daemon cannot do.
      << "VRootEngine on\n"
      << "DefaultRoot ~\n"
      << "AllowOverwrite on\n"
      << "Umask 022\n"
      << "TimeoutIdle 60\n"
      << "<Directory " << readOnlyFolder() << ">\n"
      << "  <Limit STOR STOU APPE MKD XMKD RNFR RNTO DELE RMD XRMD SITE_CHMOD>\n    DenyAll\n  </Limit>\n"
      << "</Directory>\n"
      // A full disk, as far as the client can tell: 552 past 4 KB, and no partial file left.
      << "<Directory " << fullFolder() << ">\n"
      << "  MaxStoreFileSize 4 Kb\n  DeleteAbortedStores on\n"
      << "</Directory>\n"
      << "TLSEngine on\n"
      << "TLSLog " << dir_ << "/tls.log\n"
      << "TLSProtocol TLSv1.2 TLSv1.3\n"
      << "TLSECCertificateFile " << dir_ << "/server.pem\n"
      << "TLSECCertificateKeyFile " << dir_ << "/server.key\n"
      << "TLSRequired " << (tlsRequired_ ? "on" : "off")
      << "\n"
      // libcurl does not always resume the control connection's session on data connections.
      << "TLSOptions NoSessionReuseRequired\n"
      << "TLSVerifyClient off\n";
    // Handed to the server's user when running as root, because becomeServer runs the daemon as
    // that user.
    const std::string path = dir_ + "/proftpd.conf";
    writeFile(path, c.str());
    giveToServer(path);
    return path;
}

// The lambda ignores its argument because port_ is passed by reference and already holds the
// chosen port when writeConfig runs; startOnPort makes up to three attempts when the address is
// taken.
Started FtpServer::start()
{
    if (!prepared_) {
        if (std::string failed = prepare(); !failed.empty())
            return {false, failed};
    }
    const std::string failed = process_.startOnPort(port_, [this](int) {
        return std::vector<std::string>{programs().proftpd, "--nodaemon", "--config", writeConfig()};
    });
    if (failed.empty())
        return {true, {}};
    return {false, "FTP server: " + failed};
}

} // namespace testservers
