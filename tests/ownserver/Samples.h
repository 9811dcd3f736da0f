#pragma once
// Destinations the own-server tests start from.
#include "ownserver/Destination.h"

#include <string>

namespace ownserver::samples
{

// Plain fields only: nothing is sent with it.
inline Destination ftp(const std::string &name)
{
    Destination d;
    d.name = name;
    d.kind = Kind::Ftp;
    d.host = "ftp.example.org";
    d.user = "me";
    d.password = "ftp-pass-" + name;
    d.linkTemplate = "https://i.example.org/{path}";
    return d;
}

inline Destination sftp()
{
    Destination d;
    d.name = "Web host";
    d.kind = Kind::Sftp;
    d.host = "example.org";
    d.user = "me";
    d.folder = "/var/www/i";
    d.linkTemplate = "https://i.example.org/{path}";
    return d;
}

// Logs in to the test SFTP server with its user key; its link has no server behind it.
template <class Server> Destination sftpFor(const Server &server)
{
    Destination d = sftp();
    d.host = "127.0.0.1";
    d.port = server.port();
    d.user = server.user();
    d.keyFile = server.userKeyFile();
    d.folder = server.root() + "/www";
    return d;
}

} // namespace ownserver::samples
