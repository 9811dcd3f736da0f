#pragma once

#include "Sender.h"

#include "common/CurlTransfer.h"

#include <memory>
#include <string>
#include <vector>

namespace ownserver
{

// What one request came back with.
struct Answer {
    hostcommon::ExchangeEnd end;
    hostcommon::ExchangeReply reply;
    CURLcode code() const { return end.code; }
    long response() const { return end.status; } // HTTP status or the last FTP reply code
};

// The steps every kind of server shares: one transfer (its connection kept for the next
// step), a free name, the reasons. Each kind says how a file is stored, removed and addressed.
class Transport
{
public:
    Transport(const Destination &d, const TimeLimits &limits, const SendRequest &request);
    virtual ~Transport() = default;
    Transport(const Transport &) = delete;
    Transport &operator=(const Transport &) = delete;

    SendResult send();
    // Removes a file sent before (below the folder); the reason says why not.
    bool remove(const std::string &remotePath, std::string &reason);

protected:
    // A check before anything is sent (S3's credentials); true when there is none.
    virtual bool checkFirst(SendResult &) { return true; }
    // Whether `fullPath` is free to take.
    virtual bool isFree(const std::string &fullPath, bool &free, SendResult &result) = 0;
    // Stores the picture under `fullPath`, never leaving part of it under that name.
    virtual bool store(const std::string &fullPath, SendResult &result) = 0;
    virtual bool removeFile(const std::string &fullPath, SendResult &result) = 0;
    // Why a login failed, where the kind knows more than "refused".
    virtual std::string loginRefused() const { return "the user name or password was refused"; }
    // Where the file went, without credentials.
    virtual std::string addressOf(const std::string &fullPath) const = 0;

    // Starts a request: the protocols kept to the destination's, limits, stop, no redirects.
    void begin(const char *protocols, bool carriesPicture = false);
    Answer perform();
    CURL *handle() const { return transfer_.handle(); }
    bool stopped() const { return transfer_.stopRequested(); }
    // A clean-up after a failure or stop runs whatever the stop predicate says.
    void cleaningUp(bool on) { transfer_.ignoreStop(on); }
    void setReplyLimit(std::size_t bytes) { transfer_.setReplyLimit(bytes); }

    // Fills the result with why `step` (e.g. "uploading") of `what` failed; always false.
    bool fail(SendResult &result, const Answer &answer, const std::string &step, const std::string &what);
    // "SFTP example.org:2222: "
    std::string prefix() const;
    std::string serverName() const;
    // A name in the picture's folder for the bytes while they travel: hidden, unique.
    static std::string temporaryNameFor(const std::string &fullPath);

    const Destination &d_;
    const TimeLimits &limits_;
    const SendRequest &request_;
    HostKeyFinding hostKey_;
    bool hostKeyRevoked_ = false; // the key shown is marked @revoked in the known-hosts file
    std::string remotePath_;      // below the folder

private:
    bool chooseName(SendResult &result);
    std::string explain(const Answer &a, const hostcommon::Failure &f, const std::string &step,
                        const std::string &what, bool &transient) const;

    hostcommon::CurlTransfer transfer_;
};

// The kinds, each in a file of its own.
std::unique_ptr<Transport> makeSshTransport(const Destination &, const TimeLimits &, const SendRequest &);
std::unique_ptr<Transport> makeFtpTransport(const Destination &, const TimeLimits &, const SendRequest &);
std::unique_ptr<Transport> makeWebDavTransport(const Destination &, const TimeLimits &, const SendRequest &);
std::unique_ptr<Transport> makeS3Transport(const Destination &, const TimeLimits &, const SendRequest &);

// A remote path as people read it: from the root.
std::string shown(const std::string &path);
// Never a password in a reason, no control characters, bounded.
std::string masked(std::string text, const std::string &secret);

// An owned curl list of lines (headers, quote commands).
struct ListDeleter {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;
HeaderList headerList(const std::vector<std::string> &lines);

} // namespace ownserver
