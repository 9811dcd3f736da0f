#pragma once

#include <string>

namespace ownserver
{

enum class Kind { Sftp, Scp, Ftp, WebDav, S3 };

// "sftp", "scp", "ftp", "webdav", "s3": as stored and as shown in reasons (upper case there).
const char *kindName(Kind kind);
bool kindFromName(const std::string &name, Kind &kind);

// One place pictures are sent to, as the user set it up.
struct Destination {
    std::string name; // shown in the window
    Kind kind = Kind::Sftp;

    // SFTP, SCP, FTP: the server; 0 is the protocol's own port.
    std::string host;
    int port = 0;
    // The login; for S3 the access key.
    std::string user;
    // SFTP, SCP: a private key file, kept where it is (never copied); empty: the password.
    std::string keyFile;
    // Where pictures go below the server's root: an absolute path for SFTP and SCP, a path
    // for FTP, a path below the WebDAV address, a key prefix for S3. Empty: the root.
    std::string folder;

    // FTP: explicit TLS unless the user chose to send everything, password included, in clear.
    bool noEncryption = false;
    // FTP, WebDAV, S3: the certificate authorities trusted instead of the system's (a server
    // whose certificate the user's own CA signed). Empty: the system's.
    std::string caFile;

    // WebDAV: the address files are put under ("https://cloud.example.org/remote.php/dav/files/me/").
    std::string davUrl;
    // WebDAV on Nextcloud or ownCloud: a public share link is made for each picture.
    bool createShare = false;

    // S3-compatible storage.
    std::string endpoint; // "https://s3.eu-central-1.example.com"
    std::string region = "us-east-1";
    std::string bucket;
    bool pathStyle = true; // endpoint/bucket/key; false: bucket.endpoint/key
    bool publicRead = false;

    // The remote name: {yyyy} {mm} {dd} {hh} {nn} {ss} {name} {random} {ext}; "/" makes folders.
    std::string namePattern = "{yyyy}/{mm}/{name}{ext}";
    // The public address: {path} is the remote name below `folder`. May be empty for WebDAV
    // (with a share) and S3, where the upload's own address is the link.
    std::string linkTemplate;
    // An existing remote file of the same name is replaced instead of a "-1" name being taken.
    bool overwrite = false;

    // Not stored with the rest: the password, the key's passphrase or the S3 secret key.
    std::string password;
};

// Empty when the destination can be used; otherwise what is wrong, for people.
std::string problemWith(const Destination &destination);

// The destination as stored (without the password) and back. Reading refuses what would be
// unsafe to build requests from; `error` says why.
std::string destinationToJson(const Destination &destination);
bool destinationFromJson(const std::string &json, Destination &destination, std::string &error,
                         std::string *passwordInFile = nullptr);

// "sftp://example.org:2222" and the like, without a user or a password: for reasons and the
// history.
std::string serverForPeople(const Destination &destination);

} // namespace ownserver
