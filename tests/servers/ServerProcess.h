#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace testservers
{

// One server daemon as a child process in a process group of its own, so that stopping it
// also ends the processes it forked (Apache's workers, ProFTPD's sessions). sshd puts each
// connection in a session of its own; those end when their client disconnects.
class ServerProcess
{
public:
    explicit ServerProcess(std::string logFile) : logFile_(std::move(logFile)) {}
    ~ServerProcess() { stop(); }
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    // Starts argv (argv[0] an absolute path) with the extra "NAME=value" environment entries,
    // its output appended to the log file, and waits (10 s at most) until 127.0.0.1:port accepts
    // a connection. Empty on success, else what failed with the end of the log.
    // The server dies with the thread that started it, should the test crash.
    std::string start(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
                      int port);
    // The same on `port`, or on a free port when it is 0; when another program took the port
    // meanwhile, again on another one. The command is made for each port tried.
    std::string startOnPort(int &port, const std::function<std::vector<std::string>(int port)> &command,
                            const std::vector<std::string> &environment = {});
    void stop();
    bool running() const { return pid_ > 0; }
    std::string logTail() const;

private:
    std::string logFile_;
    pid_t pid_ = -1;
};

// A port on 127.0.0.1 that nothing listens on at the moment of asking.
int freePort();
// Whether something on 127.0.0.1:port accepts a connection.
bool accepts(int port);

// The daemons never run as root: sshd would need its system account and Apache refuses it.
// When the tests run as root, the servers run as "nobody" and their folders are given to it.
bool runsAsRoot();
uid_t serverUid();
gid_t serverGid();
// Hands a path (recursively) to the server's user when the tests run as root.
void giveToServer(const std::string &path);
// Lets the server's user reach a work folder: folders above it inside the temporary folder
// (a test's mkdtemp folder is 0700) get the search right for others, nothing else is changed.
// Empty when it can reach it, else why not.
std::string openToServer(const std::string &workDir);

// Runs a program (argv[0] an absolute path) to completion, standard output and error into
// *output when given. Returns its exit status, or -1 when it did not exit normally.
int runProgram(const std::vector<std::string> &argv, std::string *output = nullptr);
// The same for a tool (ssh-keygen, openssl, htpasswd): an empty string on success, else the
// command and what it printed.
std::string runTool(const std::vector<std::string> &argv, std::string *output = nullptr);

// The first program of the list that exists, or "".
std::string findProgram(const std::vector<std::string> &candidates);

// Reads/writes a whole small file.
std::string readFile(const std::string &path);
void writeFile(const std::string &path, const std::string &content);

} // namespace testservers
