/*
 * Prepares and starts the S3 test server. start() runs prepare() once: it checks for python and
 * botocore, creates the bucket and metadata folders, copies the server script into the work folder
 * and writes the secret key to a file. It then launches the script through
 * ServerProcess::startOnPort, passing the port, the folders and the credentials as arguments.
 * prepared_ keeps a retried start() from redoing that work.
 */
#include "S3Server.h"

#include "Programs.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace testservers
{

// dir_ is made absolute because its paths go on the server's command line and into the log path;
// process_ is built after dir_ by declaration order.
S3Server::S3Server(const std::string &workDir)
    : dir_(fs::absolute(workDir).lexically_normal().string()), process_(dir_ + "/s3server.log")
{
}

// Empty on success; on failure prepared_ stays false, so the next start() repeats every step.
std::string S3Server::prepare()
{
    if (const std::string missing = missingForS3(); !missing.empty())
        return "the S3 server needs " + missing;
    std::error_code error;
    // The bucket folder is where objects land, as root()/bucket()/key; meta is the folder passed
    // as --meta.
    for (const std::string &folder : {root() + "/" + bucket(), dir_ + "/meta"}) {
        fs::create_directories(folder, error);
        if (error)
            return "cannot create " + folder + ": " + error.message();
    }
    // A copy beside its data: the server's user may not reach the source tree.
    fs::copy_file(TOVREL_S3_SERVER_SCRIPT, dir_ + "/s3server.py", fs::copy_options::overwrite_existing,
                  error);
    // The macro is joined to the message text at compile time, so it must be a string literal.
    if (error)
        return "cannot copy " TOVREL_S3_SERVER_SCRIPT ": " + error.message();
    // In a file, not on the command line where every user could read it.
    writeFile(dir_ + "/secret-key", secretKey() + "\n");
    // Does something only as root: parent folders are opened to nobody, then the whole tree,
    // secret key included, goes to the server's uid.
    if (std::string failed = openToServer(dir_); !failed.empty())
        return failed;
    giveToServer(dir_);
    prepared_ = true;
    return {};
}

Started S3Server::start()
{
    if (!prepared_) {
        if (std::string failed = prepare(); !failed.empty())
            return {false, failed};
    }
    // -I: nothing from the environment or the user's site folder changes the interpreter.
    const std::string failed = process_.startOnPort(port_, [this](int port) {
        // Unlike the FTP command, this one uses the port argument, which startOnPort chose for
        // this attempt.
        return std::vector<std::string>{programs().python,
                                        "-I",
                                        dir_ + "/s3server.py",
                                        "--port",
                                        std::to_string(port),
                                        "--root",
                                        root(),
                                        "--meta",
                                        dir_ + "/meta",
                                        "--bucket",
                                        bucket(),
                                        "--region",
                                        region(),
                                        "--access-key",
                                        accessKey(),
                                        "--secret-key-file",
                                        dir_ + "/secret-key"};
    });
    if (failed.empty())
        return {true, {}};
    return {false, "S3 server: " + failed};
}

} // namespace testservers
