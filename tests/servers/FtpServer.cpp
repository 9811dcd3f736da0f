#include "FtpServer.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace testservers
{

FtpServer::FtpServer(const std::string &workDir, bool tlsRequired)
    : dir_(fs::absolute(workDir).lexically_normal().string()), tlsRequired_(tlsRequired),
      process_(dir_ + "/proftpd.log")
{
}

Started FtpServer::start()
{
    return {false, "the FTP server is not written yet"};
}

} // namespace testservers
