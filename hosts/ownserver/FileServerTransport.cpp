/*
 * Carries one picture to a file server through libcurl, while subclasses supply the scheme, the
 * login, the rename and remove commands and any folder making. store() makes the folders a
 * subclass needs and sends the bytes under a temporary name through upload() and onRead. It then
 * runs the rename commands (after a remove when overwriting) through runCommands(), and tries to
 * delete the temporary file if either step fails. isFree() lists a folder once and keeps its names
 * in names_ and listedFolder_, so further candidate names in that folder need no more round trips.
 * Each request calls begin() and then login() before setting its own options and calling
 * exchange().
 */
#include "FileServerTransport.h"

#include "RemoteName.h"

#include <algorithm>
#include <cstring>

namespace ownserver
{

std::string FileServerTransport::base() const
{
    std::string url = std::string(protocol()) + "://" + d_.host;
    if (d_.port != 0)
        url += ":" + std::to_string(d_.port);
    return url;
}

// SFTP paths are absolute; FTP paths are below the login folder (the "/" FTP shows).
std::string FileServerTransport::urlOf(const std::string &path, bool folder) const
{
    // Leading slashes are dropped because the URL already has one after base(): "/pics/a.jpg"
    // becomes base() + "/" followed by the encoded "pics/a.jpg".
    std::string p = path;
    while (!p.empty() && p.front() == '/')
        p.erase(p.begin());
    std::string url = base() + "/" + encodePath(p);
    // A folder URL must end in '/' so libcurl treats it as a directory (to list, or as FTP's
    // working folder) and not as a file.
    if (folder && url.back() != '/')
        url += '/';
    return url;
}

std::string FileServerTransport::addressOf(const std::string &fullPath) const
{
    return urlOf(fullPath, false);
}

bool FileServerTransport::runCommands(const std::vector<std::string> &commands, const std::string &folder,
                                      SendResult &result, const std::string &step, const std::string &what)
{
    // The commands ride on a request that moves no body (NOBODY), so only the quote commands act
    // on the server.
    begin(protocol());
    login();
    HeaderList quote = headerList(commands);
    // An FTP connection has a working folder, which a step before may have changed: the
    // commands go after the change into the file's folder.
    const bool inFolder = commandsRunInFolder();
    // FTP's commands go in POSTQUOTE, after libcurl has changed into the URL's folder, so they can
    // use bare names; the others go in QUOTE against the root URL and carry whole paths.
    const std::string url = inFolder ? urlOf(folder, true) : base() + "/";
    curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle(), inFolder ? CURLOPT_POSTQUOTE : CURLOPT_QUOTE, quote.get());
    curl_easy_setopt(handle(), CURLOPT_NOBODY, 1L);
    const Answer a = exchange();
    // On failure, fail() records the step and what in result, and its value is returned.
    return a.code() == CURLE_OK || fail(result, a, step, what);
}

// The names in a folder; a folder that is not there yet holds none.
bool FileServerTransport::listFolder(const std::string &folder, std::set<std::string> &names,
                                     SendResult &result)
{
    // Only for SFTP is a quote error taken as a missing folder.
    const bool sftp = std::strcmp(protocol(), "sftp") == 0;
    begin(protocol());
    login();
    const std::string url = urlOf(folder, true);
    curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle(), CURLOPT_DIRLISTONLY, 1L);
    setReplyLimit(32 * 1024 * 1024); // names of a folder with some hundred thousand pictures
    const Answer a = exchange();
    // Any answer meaning the folder is absent or unreadable counts as an empty listing: FTP
    // reports it as a 450 or 550 reply, SFTP as a quote error.
    if (a.code() == CURLE_REMOTE_FILE_NOT_FOUND || a.code() == CURLE_REMOTE_ACCESS_DENIED ||
        (a.code() == CURLE_FTP_COULDNT_RETR_FILE && (a.response() == 450 || a.response() == 550)) ||
        (a.code() == CURLE_QUOTE_ERROR && sftp))
        return true; // not there yet (or not listable: the upload will say what is wrong)
    if (a.code() != CURLE_OK)
        return fail(result, a, "listing", shown(folder));
    const std::string &body = a.reply.body;
    std::size_t start = 0;
    // The reply is split on '\n' with a trailing '\r' dropped, so "a.jpg\r\nb.jpg" gives a.jpg and
    // b.jpg; a last line without a newline is still taken because end is clamped to the body size.
    while (start < body.size()) {
        const std::size_t end = std::min(body.find('\n', start), body.size());
        std::string name = body.substr(start, end - start);
        if (!name.empty() && name.back() == '\r')
            name.pop_back();
        if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
            name = name.substr(slash + 1); // some FTP servers list "folder/name"
        names.insert(name);
        start = end + 1;
    }
    return true;
}

bool FileServerTransport::isFree(const std::string &fullPath, bool &free, SendResult &result)
{
    // Every candidate lies in one folder: it is listed once.
    const std::string folder = parentOf(fullPath);
    // The cached names are reused only while the folder matches. If listing fails, listedFolder_
    // keeps its old value, so the next call for that folder lists again.
    if (!listed_ || folder != listedFolder_) {
        names_.clear();
        if (!listFolder(folder, names_, result))
            return false;
        listed_ = true;
        listedFolder_ = folder;
    }
    // Only the last path component is compared: "/pics/a.jpg" is free unless the listing of
    // "/pics" holds "a.jpg".
    free = names_.count(fullPath.substr(fullPath.find_last_of('/') + 1)) == 0;
    return true;
}

std::size_t FileServerTransport::onRead(char *data, std::size_t size, std::size_t count, void *self)
{
    auto *t = static_cast<FileServerTransport *>(self);
    // Hands libcurl no more than the room it offers, counting from readAt_; returning 0 once every
    // byte is out ends the upload.
    const std::size_t n = std::min(size * count, t->request_.bytes.size() - t->readAt_);
    std::memcpy(data, t->request_.bytes.data() + t->readAt_, n);
    t->readAt_ += n;
    return n;
}

bool FileServerTransport::upload(const std::string &path, SendResult &result)
{
    begin(protocol(), true);
    login();
    CURL *c = handle();
    const std::string url = urlOf(path, false);
    // readAt_ must start at 0 for each upload, or onRead would resume where an earlier transfer
    // stopped.
    readAt_ = 0;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, onRead);
    curl_easy_setopt(c, CURLOPT_READDATA, this);
    // The size is declared before the transfer, and libcurl makes missing folders along the way.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request_.bytes.size()));
    curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    const Answer a = exchange();
    return a.code() == CURLE_OK || fail(result, a, "uploading", shown(parentOf(path)));
}

bool FileServerTransport::store(const std::string &fullPath, SendResult &result)
{
    // The order matters: folders first, then the bytes under the temporary name, then the rename,
    // which alone puts the picture under fullPath.
    const std::string temporary = temporaryNameFor(fullPath);
    if (!makeFolders(parentOf(fullPath), result))
        return false;
    if (!upload(temporary, result)) {
        removeQuietly(temporary);
        return false;
    }
    std::vector<std::string> commands;
    if (d_.overwrite)
        commands.push_back("*" + removeCommand(fullPath)); // '*': a file that is not there is fine
    for (const std::string &command : renameCommands(temporary, fullPath))
        commands.push_back(command);
    if (!runCommands(commands, parentOf(fullPath), result, "renaming the upload to", shown(fullPath))) {
        removeQuietly(temporary);
        return false;
    }
    return true;
}

void FileServerTransport::removeQuietly(const std::string &path)
{
    // cleaningUp() brackets the removal. Its outcome goes to a throwaway result, so the caller's
    // result keeps the first failure's reason.
    cleaningUp(true);
    SendResult ignored;
    runCommands({removeCommand(path)}, parentOf(path), ignored, "removing", shown(path));
    cleaningUp(false);
}

bool FileServerTransport::removeFile(const std::string &fullPath, SendResult &result)
{
    return runCommands({removeCommand(fullPath)}, parentOf(fullPath), result, "removing", shown(fullPath));
}

} // namespace ownserver
