#include "FileServerTransport.h"
#include "KnownHosts.h"
#include "SshKeyFile.h"

#include <QByteArray>

#include <cstring>
#include <unistd.h>

namespace ownserver
{
namespace
{

// SFTP, and SCP with its folders made and its file renamed over SFTP.
class SshTransport : public FileServerTransport
{
public:
    SshTransport(const Destination &d, const TimeLimits &limits, const SendRequest &request)
        : FileServerTransport(d, limits, request), hostField_(knownHostsName(d.host, d.port))
    {
        makeKnownHostsCopy(true);
    }

protected:
    const char *protocol() const override { return scpUpload_ ? "scp" : "sftp"; }

    bool checkFirst(SendResult &result) override
    {
        if (d_.keyFile.empty())
            return true;
        const SshKeyFile key = readSshKeyFile(d_.keyFile);
        std::string why = key.problem;
        if (why.empty() && key.encrypted && d_.password.empty())
            why = "the key file " + d_.keyFile + " is protected by a passphrase: enter it as the password";
        rsaKey_ = key.type == "ssh-rsa";
        if (why.empty())
            return true;
        result.reason = prefix() + why;
        return false;
    }

    std::string loginRefused() const override
    {
        if (rsaKey_)
            return "the server refused the RSA key " + d_.keyFile +
                   ": this system's SSH library signs with RSA only the old SHA-1 way, which OpenSSH 8.8 "
                   "and later refuse. Make an ed25519 key (ssh-keygen -t ed25519), add its .pub line to "
                   "the server's authorized_keys and choose it here";
        return Transport::loginRefused();
    }

    void login() override
    {
        CURL *c = handle();
        curl_easy_setopt(c, CURLOPT_USERNAME, d_.user.c_str());
        curl_easy_setopt(c, CURLOPT_SSH_KNOWNHOSTS, copy_ ? copy_->path().c_str() : "/dev/null");
        curl_easy_setopt(c, CURLOPT_SSH_KEYFUNCTION, onHostKey);
        curl_easy_setopt(c, CURLOPT_SSH_KEYDATA, this);
        if (!d_.keyFile.empty()) {
            curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
            curl_easy_setopt(c, CURLOPT_SSH_PRIVATE_KEYFILE, d_.keyFile.c_str());
            // Without the ".pub" beside it, the public key is worked out from the private one.
            const std::string publicKey = d_.keyFile + ".pub";
            curl_easy_setopt(c, CURLOPT_SSH_PUBLIC_KEYFILE,
                             ::access(publicKey.c_str(), R_OK) == 0 ? publicKey.c_str() : "");
            if (!d_.password.empty())
                curl_easy_setopt(c, CURLOPT_KEYPASSWD, d_.password.c_str());
        } else {
            curl_easy_setopt(c, CURLOPT_SSH_AUTH_TYPES,
                             static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            curl_easy_setopt(c, CURLOPT_PASSWORD, d_.password.c_str());
        }
        curl_easy_setopt(c, CURLOPT_NEW_FILE_PERMS, 0644L);
        curl_easy_setopt(c, CURLOPT_NEW_DIRECTORY_PERMS, 0755L);
    }

    Answer exchange() override
    {
        Answer a = perform();
        // Asked for an ed25519 host key, a server without one ends the key exchange: ask for
        // what it has instead, once.
        if (copy_ && copy_->standInAdded() && hostKey_.fingerprint.empty() && !a.end.stopped &&
            (a.code() == CURLE_SSH || a.code() == CURLE_FAILED_INIT)) {
            makeKnownHostsCopy(false);
            curl_easy_setopt(handle(), CURLOPT_SSH_KNOWNHOSTS, copy_ ? copy_->path().c_str() : "/dev/null");
            a = perform();
        }
        return a;
    }

    std::vector<std::string> renameCommands(const std::string &from, const std::string &to) const override
    {
        return {"rename " + quoted(from) + " " + quoted(to)};
    }

    std::string removeCommand(const std::string &path) const override { return "rm " + quoted(path); }

    // SCP cannot make folders: they are made over SFTP, then listed, since a folder that
    // could not be made would otherwise show only as a store SCP cannot explain.
    bool makeFolders(const std::string &folder, SendResult &result) override
    {
        if (d_.kind != Kind::Scp)
            return true;
        std::vector<std::string> commands;
        std::string path;
        std::size_t start = 0;
        while (start < folder.size()) {
            const std::size_t end = std::min(folder.find('/', start), folder.size());
            if (end > start) {
                path += "/" + folder.substr(start, end - start);
                commands.push_back("*mkdir " + quoted(path)); // '*': an existing folder is fine
            }
            start = end + 1;
        }
        if (commands.empty())
            return true;
        begin("sftp");
        login();
        HeaderList quote = headerList(commands);
        const std::string url = urlOf(folder, true);
        curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle(), CURLOPT_QUOTE, quote.get());
        curl_easy_setopt(handle(), CURLOPT_DIRLISTONLY, 1L);
        setReplyLimit(32 * 1024 * 1024);
        const Answer a = exchange();
        return a.code() == CURLE_OK || fail(result, a, "creating the folder", shown(folder));
    }

    bool upload(const std::string &path, SendResult &result) override
    {
        if (d_.kind != Kind::Scp)
            return FileServerTransport::upload(path, result);
        // The same steps with an scp:// address.
        scpUpload_ = true;
        const bool ok = FileServerTransport::upload(path, result);
        scpUpload_ = false;
        return ok;
    }

    std::string addressOf(const std::string &fullPath) const override
    {
        std::string url = urlOf(fullPath, false);
        if (d_.kind == Kind::Scp)
            url.replace(0, 4, "scp");
        return url;
    }

private:
    static std::string quoted(const std::string &path)
    {
        std::string text = "\"";
        for (const char ch : path) {
            if (ch == '"' || ch == '\\')
                text += '\\';
            text += ch;
        }
        return text + "\"";
    }

    void makeKnownHostsCopy(bool preferEd25519)
    {
        copy_.reset();
        copy_ = std::make_unique<KnownHostsCopy>(knownHostsFileOf(request_), hostField_, preferEd25519);
    }

    static int onHostKey(CURL *, const curl_khkey *, const curl_khkey *found, curl_khmatch match, void *self);

    std::string hostField_;
    std::unique_ptr<KnownHostsCopy> copy_;
    bool rsaKey_ = false;
    bool accepted_ = false;
    bool scpUpload_ = false;
};

int SshTransport::onHostKey(CURL *, const curl_khkey *, const curl_khkey *found, curl_khmatch match,
                            void *self)
{
    auto *s = static_cast<SshTransport *>(self);
    if (!found || !found->key)
        return CURLKHSTAT_REJECT;
    // The found key is handed over raw, with its length.
    const std::string_view blob(found->key, found->len ? found->len : std::strlen(found->key));
    HostKeyFinding finding;
    finding.fingerprint = sha256Fingerprint(blob);
    finding.keyType = keyTypeOf(blob);
    finding.hostPort = s->d_.host + ":" + std::to_string(s->d_.port == 0 ? 22 : s->d_.port);
    finding.line = s->hostField_ + " " + finding.keyType + " " +
                   QByteArray(blob.data(), int(blob.size())).toBase64().toStdString();
    if (s->copy_ && s->copy_->revoked(blob)) {
        s->hostKeyRevoked_ = true;
        s->hostKey_ = finding;
        return CURLKHSTAT_REJECT;
    }
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    // A mismatch with the stand-in line is a key not known at all.
    const bool changed = match == CURLKHMATCH_MISMATCH && !(s->copy_ && s->copy_->standInAdded());
    if (changed) {
        finding.state = HostKeyFinding::State::Changed;
        s->hostKey_ = finding;
        return CURLKHSTAT_REJECT;
    }
    if (!s->request_.acceptedFingerprint.empty() && s->request_.acceptedFingerprint == finding.fingerprint) {
        // Added once, though SCP's second connection is checked against the copy made before.
        if (!s->accepted_) {
            std::string ignored; // the key is taken for this upload even when the file cannot be written
            trustHostKey(knownHostsFileOf(s->request_), finding.line, ignored);
            s->accepted_ = true;
        }
        s->hostKey_ = {};
        return CURLKHSTAT_FINE;
    }
    finding.state = HostKeyFinding::State::Unknown;
    s->hostKey_ = finding;
    return CURLKHSTAT_REJECT;
}

} // namespace

std::unique_ptr<Transport> makeSshTransport(const Destination &d, const TimeLimits &limits,
                                            const SendRequest &request)
{
    return std::make_unique<SshTransport>(d, limits, request);
}

} // namespace ownserver
