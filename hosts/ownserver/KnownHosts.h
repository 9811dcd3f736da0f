#pragma once

#include "Sender.h"

#include <set>
#include <string>
#include <string_view>

namespace ownserver
{

// The known-hosts file a request reads and adds to: its own or $HOME/.ssh/known_hosts.
std::string knownHostsFileOf(const SendRequest &request);

// The key type as the known-hosts file writes it ("ssh-ed25519"), read from the key blob
// itself (a length-prefixed name comes first); empty for a blob that is none.
std::string keyTypeOf(std::string_view blob);

// "example.org" for port 22 (or 0), "[example.org]:2222" otherwise: the host field of a
// known-hosts line.
std::string knownHostsName(const std::string &host, int port);

// The user's known-hosts file as the SSH library can read it. The library stops at the
// first line it cannot parse and ignores every line after it; this reads the file line by
// line as OpenSSH does, keeps every line it understands in a private copy the library is
// given, and keeps the keys marked @revoked. Lines it does not understand (a bare name, a
// line over 4 KB, @cert-authority, other markers) trust nothing. The copy is removed with
// the object.
//
// The library asks the server for the key type of the first line naming the host; with no
// such line it takes the server's first choice, often ECDSA, while people compare the ed25519
// key. `preferEd25519` then adds a stand-in ed25519 line that matches no server, so the
// server's ed25519 key is the one shown (a server without one ends the key exchange: ask
// again without).
class KnownHostsCopy
{
public:
    KnownHostsCopy(const std::string &knownHostsFile, const std::string &hostField, bool preferEd25519);
    ~KnownHostsCopy();
    KnownHostsCopy(const KnownHostsCopy &) = delete;
    KnownHostsCopy &operator=(const KnownHostsCopy &) = delete;

    // Empty when no copy could be made: then nothing is trusted.
    const std::string &path() const { return path_; }
    bool revoked(std::string_view keyBlob) const;
    // Whether a plain line names the host: the library then asks for that line's key type.
    bool namesHost() const { return namesHost_; }
    // The stand-in line was added: a "changed" key is one not known at all.
    bool standInAdded() const { return standIn_; }
    // Lines skipped as not understood.
    int skipped() const { return skipped_; }

private:
    std::string path_;
    std::set<std::string> revoked_;
    bool namesHost_ = false;
    bool standIn_ = false;
    int skipped_ = 0;
};

} // namespace ownserver
