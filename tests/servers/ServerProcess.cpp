/*
 * Runs test servers as child processes and holds the process and file helpers the fixtures share.
 * start() forks a child that drops to the nobody ids when run as root, dies with the test, and
 * execs the server with its output going to the log. The parent polls until the port accepts a
 * connection, the child exits, or ten seconds pass. startOnPort() retries with a fresh port when
 * the failure mentions a taken address, and stop() ends the whole process group. runProgram and
 * runTool run one-off tools and collect what they print.
 */
#include "ServerProcess.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Copied in start() so each server gets the test's environment followed by the extra entries.
extern char **environ;

namespace testservers
{
namespace
{

// The uid and gid that servers, and the files they own, get when the tests run as root.
constexpr uid_t nobodyId = 65534;

// The pointers point into `strings`, which must outlive them and must not be resized; the trailing
// null is what execve and execv expect.
std::vector<char *> pointers(std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (std::string &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// Waits for the child for at most `limit`; true when it has been reaped.
bool reap(pid_t pid, std::chrono::milliseconds limit, int *status)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const pid_t r = waitpid(pid, status, WNOHANG);
        // ECHILD means there is no such child left to wait for, so it counts as reaped; polling
        // every 10 ms keeps the wait within limit.
        if (r == pid || (r < 0 && errno == ECHILD))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string describe(int status)
{
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "stopped";
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void becomeServer(int logFd, char *const *argv, char *const *envp)
{
    // A process group of its own lets stop() signal the server and every process it forks at once.
    setpgid(0, 0);
    if (geteuid() == 0) {
        // Groups are cleared first, then the gid, then the uid, since after setuid the process
        // could no longer change the others; exit status 126 reports the failure through
        // describe().
        if (setgroups(0, nullptr) != 0 || setgid(nobodyId) != 0 || setuid(nobodyId) != 0)
            _exit(126);
    }
    // After the change of user, which clears it: the server must not outlive a crashed test.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // dup2 targets do not inherit O_CLOEXEC, so the log stays open as stdout and stderr across
    // execve while logFd itself closes.
    const int nullFd = open("/dev/null", O_RDONLY);
    dup2(nullFd, STDIN_FILENO);
    dup2(logFd, STDOUT_FILENO);
    dup2(logFd, STDERR_FILENO);
    // execve does no PATH search, so argv[0] must be a full path such as findProgram returns; 127
    // marks a failed exec.
    execve(argv[0], argv, envp);
    _exit(127);
}

} // namespace

// A completed TCP connect to loopback on the port counts as the server listening; the socket is
// closed at once.
bool accepts(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// Stops any earlier child first, so one ServerProcess runs at most one server. Arguments and
// environment are copied into locals before fork because the child uses pointers into them.
// Returns empty on success, else a message ending in the log's tail.
std::string ServerProcess::start(const std::vector<std::string> &argv,
                                 const std::vector<std::string> &environment, int port)
{
    stop();
    std::vector<std::string> args = argv;
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        env.emplace_back(*e);
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char *> argp = pointers(args);
    std::vector<char *> envp = pointers(env);

    // Append mode, so restarts and retries add to one log instead of truncating it.
    const int logFd = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (logFd < 0)
        return "cannot open the log " + logFile_;
    giveToServer(logFile_);
    const pid_t pid = fork();
    if (pid == 0)
        becomeServer(logFd, argp.data(), envp.data());
    close(logFd);
    if (pid < 0)
        return "cannot start " + argv[0];
    pid_ = pid;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        int status = 0;
        // Checked before connecting, so a server that dies at startup is reported with its exit
        // status instead of waiting out the deadline.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return argv[0] + " " + describe(status) + " before listening on port " + std::to_string(port) +
                   ":\n" + logTail();
        }
        if (accepts(port))
            return {};
        // On timeout the child is stopped before returning.
        if (std::chrono::steady_clock::now() >= deadline) {
            stop();
            return argv[0] + " did not listen on port " + std::to_string(port) + " within 10 s:\n" +
                   logTail();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// port is read and written: 0 means choose one, and a nonzero port is used on the first attempt
// only. A new port is tried only when the failure text contains "Address already in use", e.g.
// when the port from freePort was taken before the server bound it; any other result ends the loop
// after that attempt.
std::string ServerProcess::startOnPort(int &port, const std::function<std::vector<std::string>(int)> &command,
                                       const std::vector<std::string> &environment)
{
    std::string failed;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (port == 0 || attempt > 0)
            port = freePort();
        failed = start(command(port), environment, port);
        if (failed.empty() || failed.find("Address already in use") == std::string::npos)
            break;
    }
    return failed;
}

// SIGTERM goes to the whole group; the leader gets three seconds to exit, then SIGKILL and three
// more. A pid_ of 0 or less means nothing is running.
void ServerProcess::stop()
{
    if (pid_ <= 0)
        return;
    int status = 0;
    kill(-pid_, SIGTERM);
    if (!reap(pid_, std::chrono::seconds(3), &status)) {
        kill(-pid_, SIGKILL);
        reap(pid_, std::chrono::seconds(3), &status);
    }
    // Whatever the leader left behind (a session still closing) goes too.
    kill(-pid_, SIGKILL);
    pid_ = -1;
}

// Walks back counting newlines that have text after them, so a trailing newline is not a line; it
// stops at the twentieth and returns from there on. For "a\nb\n" only the first newline counts,
// the start is reached, and the whole text comes back.
std::string ServerProcess::logTail() const
{
    const std::string log = readFile(logFile_);
    std::size_t start = log.size();
    for (int lines = 0; start > 0 && lines < 20;) {
        --start;
        if (log[start] == '\n' && start + 1 < log.size())
            ++lines;
    }
    return log.substr(start);
}

// Binding port 0 on loopback lets the kernel pick an unused port, which is read back before the
// socket closes; 0 is returned if bind or getsockname fails.
int freePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

bool runsAsRoot()
{
    return geteuid() == 0;
}

// Matches becomeServer, which changes user only when the test runs as root.
uid_t serverUid()
{
    return runsAsRoot() ? nobodyId : getuid();
}

gid_t serverGid()
{
    return runsAsRoot() ? nobodyId : getgid();
}

// As root only: chowns the path, and for a folder everything under it, with lchown so links are
// not followed; it stops at the first entry that cannot be changed.
void giveToServer(const std::string &path)
{
    if (!runsAsRoot())
        return;
    namespace fs = std::filesystem;
    std::error_code error;
    if (lchown(path.c_str(), nobodyId, nobodyId) != 0 || !fs::is_directory(path, error))
        return;
    for (const auto &entry : fs::recursive_directory_iterator(path, error))
        if (lchown(entry.path().c_str(), nobodyId, nobodyId) != 0)
            return;
}

// As root only. Walks up from the work folder's parent and adds search permission for others where
// it is missing, but only on folders strictly inside the temp directory; any other blocking folder
// is reported. With temp /tmp and work folder /tmp/a/b, a closed /tmp/a gets o+x.
std::string openToServer(const std::string &workDir)
{
    if (!runsAsRoot())
        return {};
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path temp = fs::weakly_canonical(fs::temp_directory_path(), error);
    const fs::path dir = fs::weakly_canonical(workDir, error);
    for (fs::path p = dir.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
        const fs::perms perms = fs::status(p, error).permissions();
        if ((perms & fs::perms::others_exec) != fs::perms::none)
            continue;
        const auto [end, rest] = std::mismatch(temp.begin(), temp.end(), p.begin(), p.end());
        if (end != temp.end() || rest == p.end())
            return "the servers run as nobody, who cannot reach " + p.string() +
                   ": give the fixtures a work folder inside " + temp.string();
        fs::permissions(p, fs::perms::others_exec, fs::perm_options::add, error);
    }
    return {};
}

// Runs argv[0] as a full path with stdin from /dev/null and stdout and stderr sharing one pipe.
// Returns the exit status, or -1 when pipe or fork fails or the program ends by a signal.
int runProgram(const std::vector<std::string> &argv, std::string *output)
{
    std::vector<std::string> args = argv;
    std::vector<char *> argp = pointers(args);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        const int nullFd = open("/dev/null", O_RDONLY);
        dup2(nullFd, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        execv(argp[0], argp.data());
        _exit(127);
    }
    // The parent's write end has to be closed, or read would never see end of file.
    close(out[1]);
    std::string text;
    char buffer[4096];
    // Everything is read before waitpid, so a chatty child cannot block on a full pipe.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (output)
        *output = text;
    int status = 0;
    if (pid < 0)
        return -1;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Empty on exit status 0, and only then is output filled; otherwise it returns the command joined
// by spaces plus everything it printed.
std::string runTool(const std::vector<std::string> &argv, std::string *output)
{
    std::string text;
    if (runProgram(argv, &text) == 0) {
        if (output)
            *output = text;
        return {};
    }
    std::string command;
    for (const std::string &a : argv)
        command += (command.empty() ? "" : " ") + a;
    return command + " failed: " + text;
}

// The first candidate the caller may execute wins; empty when there is none.
std::string findProgram(const std::vector<std::string> &candidates)
{
    for (const std::string &c : candidates)
        if (access(c.c_str(), X_OK) == 0)
            return c;
    return {};
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const std::string &path, const std::string &content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

} // namespace testservers
