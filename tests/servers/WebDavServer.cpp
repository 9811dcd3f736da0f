/*
 * Runs Apache httpd with WebDAV for the tests. The constructor fixes an absolute work folder and
 * the log path ServerProcess writes. start() runs prepare() until it first succeeds, which makes
 * the folders, the password file and the silent listener. It then lets ServerProcess build the
 * command, and httpd.conf is written at that moment from port_. stall() only adds or removes a
 * flag file that a rewrite condition checks on every request, so /dav/stall/ is proxied to the
 * silent listener while the flag exists.
 */
#include "WebDavServer.h"

#include "Programs.h"

#include <arpa/inet.h>
#include <filesystem>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testservers
{
namespace
{

// A socket that listens but never accepts: the kernel completes the connection, the request
// is sent, and no answer ever comes.
int silentListener(int *port)
{
    // SOCK_CLOEXEC keeps the descriptor from being inherited by programs started with exec, such
    // as Apache.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed port asks the kernel for a free one; getsockname reads back which one it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // Any failing step closes what was opened and returns -1, leaving *port untouched.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(fd, 64) != 0 || getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

} // namespace

// An absolute, normalized path keeps every path written into httpd.conf independent of the current
// folder.
WebDavServer::WebDavServer(const std::string &workDir)
    : dir_(fs::absolute(workDir).lexically_normal().string()), process_(dir_ + "/apache.log")
{
}

WebDavServer::~WebDavServer()
{
    // First the silent peer, so that a request held there ends and Apache stops at once.
    if (stallSocket_ >= 0)
        close(stallSocket_);
    process_.stop();
}

std::string WebDavServer::prepare()
{
    if (const std::string missing = missingForWebDav(); !missing.empty())
        return "the WebDAV server needs " + missing;
    std::error_code error;
    // /run holds the pid file, runtime files, mutex and DAV lock database named in the config; the
    // folders under files back the /dav/ locations.
    for (const char *folder : {"/files/readonly", "/files/full", "/files/stall", "/run"}) {
        fs::create_directories(dir_ + folder, error);
        if (error)
            return "cannot create " + dir_ + folder + ": " + error.message();
    }
    // -c makes the file anew, -B hashes with bcrypt and -b takes the password from the command
    // line.
    if (std::string failed =
            runTool({programs().htpasswd, "-b", "-c", "-B", dir_ + "/htpasswd", user(), password()});
        !failed.empty())
        return failed;
    // Opened here, before any config exists, because writeConfig() puts stallPort_ into the proxy
    // rule.
    stallSocket_ = silentListener(&stallPort_);
    if (stallSocket_ < 0)
        return "cannot open the silent peer behind /dav/stall/";
    if (std::string failed = openToServer(dir_); !failed.empty())
        return failed;
    giveToServer(dir_);
    // Once set, a later start() goes straight to launching.
    prepared_ = true;
    return {};
}

std::string WebDavServer::writeConfig()
{
    const std::string modules = programs().apacheModules;
    std::ostringstream c;
    c << "ServerRoot \"" << dir_ << "\"\n"
      << "ServerName 127.0.0.1\n"
      << "Listen 127.0.0.1:" << port_ << "\n"
      << "PidFile \"" << dir_ << "/run/httpd.pid\"\n"
      << "DefaultRuntimeDir \"" << dir_ << "/run\"\n"
      << "Mutex file:" << dir_ << "/run\n"
      << "ErrorLog \"" << dir_
      << "/apache.log\"\n"
      // Method, status, bytes received with headers, path: what a client put on the wire.
      << "CustomLog \"" << accessLog() << "\" \"%m %>s %I %U\"\n"
      << "LogLevel warn\n";
    // For example "dav" becomes LoadModule dav_module "<modules>/mod_dav.so".
    for (const char *module :
         {"mpm_event", "authn_core", "authn_file", "authz_core", "authz_user", "auth_basic", "alias", "mime",
          "dav", "dav_fs", "rewrite", "proxy", "proxy_http"})
        c << "LoadModule " << module << "_module \"" << modules << "/mod_" << module << ".so\"\n";
    // One child with 16 threads caps concurrent requests at 16. With TypesConfig empty, only the
    // listed image types get a MIME type. AuthMerging And keeps the /dav/ login on /dav/readonly/
    // and adds a denial for every method but the read ones. LimitRequestBody 4096 answers 413 to
    // larger bodies under /dav/full/.
    c << "StartServers 1\nServerLimit 1\nThreadsPerChild 16\nMaxRequestWorkers 16\n"
      << "MinSpareThreads 1\nMaxSpareThreads 16\n"
      << "TypesConfig /dev/null\n"
      << "AddType image/png .png\nAddType image/jpeg .jpg .jpeg\nAddType image/gif .gif\n"
      << "AddType image/webp .webp\n"
      << "DavLockDB \"" << dir_ << "/run/davlock\"\n"
      << "Alias /dav/ \"" << root() << "/\"\n"
      << "Alias /pub/ \"" << root() << "/\"\n"
      << "<Directory \"" << root() << "\">\n"
      << "  Options None\n  AllowOverride None\n  Require all granted\n"
      << "</Directory>\n"
      << "<Location /dav/>\n"
      << "  Dav On\n  AuthType Basic\n  AuthName \"uploads\"\n"
      << "  AuthUserFile \"" << dir_ << "/htpasswd\"\n"
      << "  Require valid-user\n"
      << "</Location>\n"
      << "<Location /dav/readonly/>\n"
      << "  AuthMerging And\n"
      << "  <LimitExcept GET HEAD OPTIONS PROPFIND>\n    Require all denied\n  </LimitExcept>\n"
      << "</Location>\n"
      << "<Location /dav/full/>\n  LimitRequestBody 4096\n</Location>\n"
      // The stall is switched by a file, so the running server needs no reload.
      << "RewriteEngine On\n"
      << "RewriteCond \"" << stallFlag() << "\" -f\n"
      << "RewriteRule \"^/dav/stall/(.*)\" \"http://127.0.0.1:" << stallPort_ << "/$1\" [P]\n"
      << "ProxyTimeout 3600\n";
    const std::string path = dir_ + "/httpd.conf";
    writeFile(path, c.str());
    giveToServer(path);
    return path;
}

Started WebDavServer::start()
{
    if (!prepared_) {
        if (std::string failed = prepare(); !failed.empty())
            return {false, failed};
    }
    // The port argument is ignored; writeConfig() reads port_ whenever the command is built, so
    // the file matches port_ at that moment.
    const std::string failed = process_.startOnPort(port_, [this](int) {
        return std::vector<std::string>{programs().apache, "-f", writeConfig(), "-DFOREGROUND"};
    });
    if (failed.empty())
        return {true, {}};
    return {false, "WebDAV server: " + failed};
}

void WebDavServer::stall(bool on)
{
    // Only the flag's presence matters to RewriteCond -f; removing a flag that is absent returns
    // false rather than throwing.
    if (on)
        writeFile(stallFlag(), "on\n");
    else
        fs::remove(stallFlag());
}

} // namespace testservers
