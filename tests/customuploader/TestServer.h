#pragma once

#include <string>
#include <sys/types.h>

// The local image-host stand-ins (server/server.js, express + busboy) in a child process
// on 127.0.0.1. Installs the server's npm packages first when they are missing.
class TestServer
{
public:
    ~TestServer() { stop(); }
    // Empty on success, else why the server could not start.
    std::string start();
    void stop();
    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The same server on a second port: another origin, for redirects.
    int otherPort() const { return otherPort_; }
    std::string otherBase() const { return "http://127.0.0.1:" + std::to_string(otherPort_); }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    int otherPort_ = 0;
};

// GET of a local address; returns the body ("" on failure).
std::string httpGet(const std::string &url);
