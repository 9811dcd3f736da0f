#pragma once

#include "ServerProcess.h"
#include "Started.h"

#include <string>

namespace testservers
{

// Apache httpd with mod_dav on 127.0.0.1: /dav/ takes PUT, MKCOL and PROPFIND with basic
// authentication, /pub/ serves the same files to anyone.
class WebDavServer
{
public:
    explicit WebDavServer(const std::string &workDir);
    ~WebDavServer();
    Started start();
    int port() const { return port_; }
    std::string user() const { return "uploader"; }
    std::string password() const { return "dav-secret"; }
    std::string davUrl() const { return base() + "/dav/"; }
    std::string publicUrl() const { return base() + "/pub/"; }
    std::string root() const { return dir_ + "/files"; }
    // PUT there is refused with 403.
    std::string readOnlyPath() const { return "/dav/readonly/"; }
    // A PUT of more than a few KB there is refused with 413.
    std::string fullPath() const { return "/dav/full/"; }
    // One line per request: "PUT 201 2345 /dav/pics/a.png" (method, status, bytes received
    // with headers, path).
    std::string accessLog() const { return dir_ + "/access.log"; }
    // While on, requests under /dav/stall/ reach a peer that never answers.
    void stall(bool on);

private:
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string stallFlag() const { return dir_ + "/stall-on"; }
    std::string prepare();
    std::string writeConfig();

    std::string dir_;
    int port_ = 0;
    int stallSocket_ = -1;
    int stallPort_ = 0;
    bool prepared_ = false;
    ServerProcess process_;
};

} // namespace testservers
