#pragma once

#include "Transport.h"

#include <set>
#include <string>
#include <vector>

namespace ownserver
{

// SFTP, SCP and FTP: folders are listed for a free name, the picture travels under a hidden
// temporary name in its folder and is renamed when it is whole, so a failed or stopped
// transfer never leaves part of a picture under the name a link points to.
class FileServerTransport : public Transport
{
public:
    using Transport::Transport;

protected:
    // "sftp" or "ftp": the protocol of listings and commands.
    virtual const char *protocol() const = 0;
    // After begin(): the login, host keys or TLS.
    virtual void login() = 0;
    // One request; a kind may repeat it once (SSH, without asking for an ed25519 host key).
    virtual Answer exchange() { return perform(); }
    // The commands that rename, and remove, a file on the server. FTP's run in the file's
    // folder (commandsRunInFolder), SFTP's take whole paths.
    virtual bool commandsRunInFolder() const { return false; }
    virtual std::vector<std::string> renameCommands(const std::string &from, const std::string &to) const = 0;
    virtual std::string removeCommand(const std::string &path) const = 0;
    // Folders the upload cannot make itself (SCP) are made first.
    virtual bool makeFolders(const std::string &, SendResult &) { return true; }
    // Sends the picture to `path`.
    virtual bool upload(const std::string &path, SendResult &result);

    std::string base() const; // "sftp://host:port"
    std::string urlOf(const std::string &path, bool folder) const;
    // Runs the commands after logging in, about files in `folder`; false with the reason of
    // `step` `what`.
    bool runCommands(const std::vector<std::string> &commands, const std::string &folder, SendResult &result,
                     const std::string &step, const std::string &what);
    bool listFolder(const std::string &folder, std::set<std::string> &names, SendResult &result);

    bool isFree(const std::string &fullPath, bool &free, SendResult &result) override;
    bool store(const std::string &fullPath, SendResult &result) override;
    bool removeFile(const std::string &fullPath, SendResult &result) override;
    std::string addressOf(const std::string &fullPath) const override;

private:
    static std::size_t onRead(char *data, std::size_t size, std::size_t count, void *self);
    // Removes what a failed transfer left, where the server still answers; never a reason.
    void removeQuietly(const std::string &path);

    std::size_t readAt_ = 0;
    bool listed_ = false;
    std::string listedFolder_;
    std::set<std::string> names_;
};

} // namespace ownserver
