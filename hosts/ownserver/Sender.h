#pragma once

#include "Destination.h"
#include "DestinationStore.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace ownserver
{

// What the SSH server's key was found to be, against the known-hosts file.
struct HostKeyFinding {
    enum class State { Trusted, Unknown, Changed } state = State::Trusted;
    std::string fingerprint; // "SHA256:..." as ssh-keygen prints it
    std::string line;        // the known-hosts line that would trust it
    std::string keyType;     // "ssh-ed25519", "ecdsa-sha2-nistp256", ...
    std::string hostPort;    // "example.org:22"
};

struct SendRequest {
    std::string fileName;   // what is sent: its extension is ".jpg" after re-encoding
    std::string_view bytes; // the picture
    std::time_t when = 0;   // for the date parts of the name (UTC); 0: now
    std::function<void(std::uint64_t sent, std::uint64_t total)> progress;
    std::function<bool()> stop; // true: end now
    // SFTP and SCP: the known-hosts file ($HOME/.ssh/known_hosts when empty) and a key the
    // user accepted after seeing its fingerprint, added to that file when the server shows it.
    std::string knownHostsFile;
    std::string acceptedFingerprint;
};

struct SendResult {
    enum class Status { Done, Failed, Stopped } status = Status::Failed;
    std::string link;
    std::string remoteAddress; // "sftp://host/var/www/i/2026/x.jpg": where the file went, no credentials
    std::string remotePath;    // below the destination's folder: "2026/x.jpg"
    std::string reason;        // Failed: "SFTP example.org: permission denied for /var/www/i/2026"
    bool transient = false;
    int retryAfterSeconds = 0;
    HostKeyFinding hostKey;
};

// Sends one picture to the destination; the steps (folders, a free name, the upload, a share
// link) run on one curl handle of its own, so calls may run at the same time.
SendResult sendPicture(const Destination &destination, const TimeLimits &limits, const SendRequest &request);

// Removes a file sent before: `remotePath` as SendResult::remotePath gave it. False with the
// reason when the server refused or could not be reached.
bool removeSent(const Destination &destination, const TimeLimits &limits, const std::string &remotePath,
                std::string &reason);

// $HOME/.ssh/known_hosts.
std::string defaultKnownHostsFile();

// Appends the line to the known-hosts file (creating ~/.ssh 0700 and the file 0600 as needed).
bool trustHostKey(const std::string &knownHostsFile, const std::string &line, std::string &error);

// "SHA256:" and the unpadded base64 of the key blob's SHA-256, as ssh-keygen -l shows it.
std::string sha256Fingerprint(std::string_view keyBlob);

// The Content-Type for an extension (".png" -> "image/png"); application/octet-stream else.
std::string contentTypeFor(const std::string &extension);

} // namespace ownserver
