#include "TestServer.h"

#include <curl/curl.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

const std::string serverDir = std::string(TOVREL_SOURCE_DIR) + "/tests/customuploader/server";
#define DebianNodeModules "/usr/share/nodejs"

std::size_t collect(char *data, std::size_t size, std::size_t count, void *user)
{
    static_cast<std::string *>(user)->append(data, size * count);
    return size * count;
}

} // namespace

std::string TestServer::start()
{
    // Express and busboy come from Debian's packages (node-express, node-busboy): nothing is
    // downloaded while the tests run.
    for (const char *module : {"express", "busboy"}) {
        if (!std::filesystem::exists(std::string(DebianNodeModules) + "/" + module))
            return "the test server needs Node.js with Debian's node-express and node-busboy, which are "
                   "not installed: run scripts/install-deps";
    }
    if (std::system("command -v node >/dev/null 2>&1") != 0)
        return "the test server needs Node.js, which is not installed: run scripts/install-deps";
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return "pipe failed";
    const std::string script = serverDir + "/server.js";
    pid_ = fork();
    if (pid_ == 0) {
        // The server must not outlive a test that crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(out[1], STDOUT_FILENO);
        // Debian's node finds its packages there by itself; a Node.js from elsewhere is told.
        setenv("NODE_PATH", DebianNodeModules ":/usr/lib/nodejs", 1);
        execlp("node", "node", script.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    if (pid_ < 0) {
        close(out[0]);
        return "cannot start node";
    }
    std::string line;
    pollfd pfd{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&pfd, 1, 20000) > 0) {
        char buffer[64];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (line.rfind("PORT ", 0) != 0) {
        stop();
        return "the server did not report its port";
    }
    char *end = nullptr;
    port_ = static_cast<int>(std::strtol(line.c_str() + 5, &end, 10));
    otherPort_ = static_cast<int>(std::strtol(end, nullptr, 10));
    return {};
}

void TestServer::stop()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

std::string httpGet(const std::string &url)
{
    std::string body;
    CURL *curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return rc == CURLE_OK ? body : std::string();
}
