#include "S3Server.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace testservers
{

S3Server::S3Server(const std::string &workDir)
    : dir_(fs::absolute(workDir).lexically_normal().string()), process_(dir_ + "/s3server.log")
{
}

Started S3Server::start()
{
    return {false, "the S3 server is not written yet"};
}

} // namespace testservers
