#include "SftpServer.h"

#include "Programs.h"

#include <filesystem>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testservers
{
namespace
{

// Under root the daemon runs as serverUid(), and the passwd file written by prepare gives that uid
// this fixed name; otherwise the caller's own login name is used, with the same fixed name when
// getpwuid finds no entry.
std::string currentUserName()
{
    if (runsAsRoot())
        return "tovrel";
    const passwd *entry = getpwuid(getuid());
    return entry ? entry->pw_name : "tovrel";
}

// Joins the first count whitespace-separated fields with single spaces, for example "ssh-ed25519
// AAAA… tovrel-test" with count 2 loses the comment; fewer fields give fewer words.
std::string firstFields(const std::string &line, int count)
{
    std::istringstream in(line);
    std::string result, field;
    for (int i = 0; i < count && in >> field; ++i)
        result += (i ? " " : "") + field;
    return result;
}

} // namespace

// dir_ is made absolute and normalized because it goes into sshd_config, the passwd home field and
// the environment, all read by sshd from its own working folder.
SftpServer::SftpServer(const std::string &workDir)
    : dir_(fs::absolute(workDir).lexically_normal().string()), user_(currentUserName()),
      process_(dir_ + "/sshd.log")
{
}

std::string SftpServer::prepare()
{
    if (const std::string missing = missingForSftp(); !missing.empty())
        return "the SFTP server needs " + missing;
    std::error_code error;
    // create_directories also creates dir_ itself, which the key files below need.
    fs::create_directories(readOnlyFolder(), error);
    if (error)
        return "cannot create " + readOnlyFolder() + ": " + error.message();
    const std::string keygen = programs().sshKeygen;
    // The ECDSA host key is served only when asked for (offerEcdsaHostKey).
    for (const auto &[key, type] : {std::pair{hostKeyFile(), "ed25519"}, std::pair{userKeyFile(), "ed25519"},
                                    std::pair{dir_ + "/host_ecdsa", "ecdsa"}}) {
        // Existing keys are kept, so after regenerateHostKey only the deleted host key is made
        // again and the user key stays valid.
        if (fs::exists(key))
            continue;
        if (std::string failed =
                runTool({keygen, "-q", "-t", type, "-N", "", "-C", "tovrel-test", "-f", key});
            !failed.empty())
            return failed;
    }
    writeFile(dir_ + "/authorized_keys", readFile(userKeyFile() + ".pub"));
    // The session's shell runs "scp -t" for SCP, so the user needs a real shell.
    writeFile(dir_ + "/passwd", user_ + ":x:" + std::to_string(serverUid()) + ":" +
                                    std::to_string(serverGid()) + ":test user:" + dir_ + ":/bin/sh\n");
    writeFile(dir_ + "/group", user_ + ":x:" + std::to_string(serverGid()) + ":\n");
    if (std::string failed = openToServer(dir_); !failed.empty())
        return failed;
    giveToServer(dir_);
    // Set after giveToServer so that the hand-over does not undo the mode; with 0555 the server's
    // user cannot create files there, which the refusal tests depend on.
    chmod(readOnlyFolder().c_str(), 0555);
    prepared_ = true;
    return {};
}

std::string SftpServer::writeConfig()
{
    std::ostringstream c;
    c << "ListenAddress 127.0.0.1\n"
      << "Port " << port_ << "\n"
      << (offerEcdsa_ ? "HostKey " + dir_ + "/host_ecdsa\n" : std::string())
      << (onlyEcdsa_ ? std::string() : "HostKey " + hostKeyFile() + "\n") << "PidFile " << dir_
      << "/sshd.pid\n"
      << "AuthorizedKeysFile " << dir_ << "/authorized_keys\n"
      << "AllowUsers " << user_
      << "\n"
      // The work folder is a temporary one, not a home folder with the usual modes.
      << "StrictModes no\n"
      << "UsePAM no\n"
      << "PubkeyAuthentication yes\n"
      << "PasswordAuthentication no\n"
      << "KbdInteractiveAuthentication no\n"
      << "PermitRootLogin prohibit-password\n"
      << "UseDNS no\n"
      << "PrintMotd no\n"
      << "LoginGraceTime 20\n"
      << "Subsystem sftp internal-sftp\n"
      << "LogLevel VERBOSE\n";
    const std::string path = dir_ + "/sshd_config";
    writeFile(path, c.str());
    giveToServer(path);
    return path;
}

Started SftpServer::start()
{
    if (!prepared_) {
        if (std::string failed = prepare(); !failed.empty())
            return {false, failed};
    }
    // sshd re-executes itself for every connection, hence the absolute path; -e keeps its
    // log on the standard error, which goes to sshd.log.
    const std::string failed = process_.startOnPort(
        port_,
        [this](int) {
            // Called once for each port tried: startOnPort updates port_ through the reference, so
            // writeConfig writes the new Port line each time.
            return std::vector<std::string>{programs().sshd, "-D", "-e", "-f", writeConfig()};
        },
        {"LD_PRELOAD=" + programs().nssWrapper, "NSS_WRAPPER_PASSWD=" + dir_ + "/passwd",
         "NSS_WRAPPER_GROUP=" + dir_ + "/group"});
    if (failed.empty())
        return {true, {}};
    return {false, "SFTP server: " + failed};
}

std::string SftpServer::hostKeyLine() const
{
    return "[127.0.0.1]:" + std::to_string(port_) + " " + firstFields(readFile(hostKeyFile() + ".pub"), 2);
}

std::string SftpServer::hostKeySha256() const
{
    std::string out;
    if (!runTool({programs().sshKeygen, "-l", "-E", "sha256", "-f", hostKeyFile() + ".pub"}, &out).empty())
        return {};
    std::istringstream in(out);
    std::string bits, fingerprint;
    in >> bits >> fingerprint;
    return fingerprint;
}

void SftpServer::regenerateHostKey()
{
    // Read before stop, which makes running() false; only a server that was running is started
    // again, on the same port_ because startOnPort tries the given port first.
    const bool wasRunning = process_.running();
    process_.stop();
    fs::remove(hostKeyFile());
    fs::remove(hostKeyFile() + ".pub");
    prepared_ = false;
    if (wasRunning)
        start();
}

} // namespace testservers
