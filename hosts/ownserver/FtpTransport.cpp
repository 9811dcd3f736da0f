#include "FileServerTransport.h"

namespace ownserver
{
namespace
{

// FTP with explicit TLS, or in clear when the user chose so. Paths are below the login folder.
class FtpTransport : public FileServerTransport
{
public:
    using FileServerTransport::FileServerTransport;

protected:
    const char *protocol() const override { return "ftp"; }

    void login() override
    {
        CURL *c = handle();
        curl_easy_setopt(c, CURLOPT_USERNAME, d_.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, d_.password.c_str());
        curl_easy_setopt(c, CURLOPT_USE_SSL,
                         static_cast<long>(d_.noEncryption ? CURLUSESSL_NONE : CURLUSESSL_ALL));
        curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L); // passive; never PORT
    }

    bool commandsRunInFolder() const override { return true; }

    std::vector<std::string> renameCommands(const std::string &from, const std::string &to) const override
    {
        return {"RNFR " + nameOf(from), "RNTO " + nameOf(to)};
    }

    std::string removeCommand(const std::string &path) const override { return "DELE " + nameOf(path); }

    // The history keeps where the file went: with TLS that is no plain ftp:// address.
    std::string addressOf(const std::string &fullPath) const override
    {
        std::string url = urlOf(fullPath, false);
        if (!d_.noEncryption)
            url.replace(0, 3, "ftps");
        return url;
    }

private:
    static std::string nameOf(const std::string &path) { return path.substr(path.find_last_of('/') + 1); }
};

} // namespace

std::unique_ptr<Transport> makeFtpTransport(const Destination &d, const TimeLimits &limits,
                                            const SendRequest &request)
{
    return std::make_unique<FtpTransport>(d, limits, request);
}

} // namespace ownserver
