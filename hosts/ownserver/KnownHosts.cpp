/*
 * Prepares the user's known-hosts file for the SSH library, and adds keys to it. KnownHostsCopy
 * reads the file line by line, drops comments and lines it cannot check, and writes the lines it
 * understands to a private temporary file. It keeps @revoked keys aside and unlinks the copy when
 * the object is destroyed. trustHostKey appends one line to the user's file. knownHostsName builds
 * the host field, and keyTypeOf and sha256Fingerprint derive the type name and the fingerprint
 * text from a raw key blob.
 */
#include "KnownHosts.h"

#include "common/PrivateFile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ownserver
{
namespace
{

// Longer lines are no key anyone wrote; OpenSSH's own limit is of this order.
constexpr std::size_t kMaxLineBytes = 4096;
// A known-hosts file beyond this is read no further.
constexpr std::size_t kMaxLines = 100000;

// Only these types are kept; a line with any other type in its second field is skipped and trusts
// nothing.
bool understoodKeyType(const std::string &type)
{
    static const char *const types[] = {
        "ssh-ed25519", "ecdsa-sha2-nistp256", "ecdsa-sha2-nistp384", "ecdsa-sha2-nistp521", "ssh-rsa",
        "ssh-dss"};
    for (const char *known : types)
        if (type == known)
            return true;
    return false;
}

std::vector<std::string> fieldsOf(const std::string &line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    // Splits on runs of whitespace, so a comment after the key becomes extra fields, which the
    // copy leaves out.
    for (std::string field; in >> field;)
        fields.push_back(field);
    return fields;
}

bool hasControl(const std::string &text)
{
    for (const char ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            return true;
    return false;
}

} // namespace

std::string knownHostsFileOf(const SendRequest &request)
{
    return request.knownHostsFile.empty() ? defaultKnownHostsFile() : request.knownHostsFile;
}

std::string keyTypeOf(std::string_view blob)
{
    if (blob.size() < 4)
        return {};
    const auto *b = reinterpret_cast<const unsigned char *>(blob.data());
    // The blob starts with a 4-byte big-endian length of the type name: 00 00 00 0b gives 11, the
    // length of "ssh-ed25519". A length of 0, over 64, or running past the blob gives an empty
    // type.
    const std::size_t length = (std::size_t(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    if (length == 0 || length > 64 || length + 4 > blob.size())
        return {};
    return std::string(blob.substr(4, length));
}

std::string knownHostsName(const std::string &host, int port)
{
    // Port 0 counts as the default 22: host example.org with port 2222 gives "[example.org]:2222",
    // with port 22 just "example.org".
    return port == 0 || port == 22 ? host : "[" + host + "]:" + std::to_string(port);
}

// A host field names the host when one of its comma-separated names is it, or, hashed as
// "|1|salt|hash", when the HMAC-SHA1 of the name under the salt is the hash.
static bool namesHostIn(const std::string &field, const std::string &hostField)
{
    // A hashed field holds a base64 salt and hash between '|' separators. A field without the
    // second bar, or a salt that decodes empty, matches nothing.
    if (field.rfind("|1|", 0) == 0) {
        const auto bar = field.find('|', 3);
        if (bar == std::string::npos)
            return false;
        const QByteArray salt = QByteArray::fromBase64(QByteArray::fromStdString(field.substr(3, bar - 3)));
        const QByteArray hash = QByteArray::fromBase64(QByteArray::fromStdString(field.substr(bar + 1)));
        return !salt.isEmpty() && QMessageAuthenticationCode::hash(QByteArray::fromStdString(hostField), salt,
                                                                   QCryptographicHash::Sha1) == hash;
    }
    // A plain field may list several names separated by commas; the comparison is exact, so the
    // name must have the same form as knownHostsName() gives.
    std::istringstream names(field);
    for (std::string name; std::getline(names, name, ',');)
        if (name == hostField)
            return true;
    return false;
}

KnownHostsCopy::KnownHostsCopy(const std::string &knownHostsFile, const std::string &hostField,
                               bool preferEd25519)
{
    std::string copy;
    std::ifstream in(knownHostsFile, std::ios::binary);
    std::string line;
    // Reading stops after kMaxLines lines, counting blank and comment lines too; a file that
    // cannot be opened yields an empty copy.
    for (std::size_t n = 0; n < kMaxLines && std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        // This check comes after the comment test, so long or control-bearing comments are not
        // counted in skipped_.
        if (line.size() > kMaxLineBytes || hasControl(line)) {
            ++skipped_;
            continue;
        }
        std::vector<std::string> fields = fieldsOf(line);
        std::string marker;
        // A leading '@' field is a marker; once it is taken off, the remaining fields are host,
        // type and key as on a plain line.
        if (!fields.empty() && fields.front().front() == '@') {
            marker = fields.front();
            fields.erase(fields.begin());
        }
        if (fields.size() < 3 || !understoodKeyType(fields[1])) {
            ++skipped_;
            continue;
        }
        // The key must decode as strict base64 and name inside itself the same type as the second
        // field; a mismatch counts as not understood.
        const QByteArray blob = QByteArray::fromBase64(QByteArray::fromStdString(fields[2]),
                                                       QByteArray::AbortOnBase64DecodingErrors);
        if (blob.isEmpty() ||
            keyTypeOf(std::string_view(blob.constData(), std::size_t(blob.size()))) != fields[1]) {
            ++skipped_;
            continue;
        }
        if (marker == "@revoked") {
            // Revoked for every host the file names it for; refused here whatever the host.
            revoked_.insert(blob.toStdString());
            continue;
        }
        if (!marker.empty()) {
            // @cert-authority and anything newer: the SSH library cannot check host
            // certificates, so such a line trusts nothing here.
            ++skipped_;
            continue;
        }
        // Once any kept line names the host, namesHost_ stays true; revoked and marked lines leave
        // it unchanged because they end the loop before this point.
        namesHost_ = namesHost_ || namesHostIn(fields[0], hostField);
        // Only the three fields are written, so the library is given a file whose every line it
        // can parse.
        copy += fields[0] + " " + fields[1] + " " + fields[2] + "\n";
    }
    if (preferEd25519 && !namesHost_ && !hasControl(hostField) && hostField.find(' ') == std::string::npos) {
        // "ssh-ed25519" and 32 zero bytes: the type asked for, a key no server has.
        QByteArray blob("\0\0\0\x0bssh-ed25519\0\0\0\x20", 19);
        blob.append(32, '\0');
        copy += hostField + " ssh-ed25519 " + blob.toBase64().toStdString() + "\n";
        standIn_ = true;
    }

    const char *tmp = std::getenv("TMPDIR");
    // The copy goes under $TMPDIR, or /tmp when that is unset or empty; mkostemp replaces the
    // XXXXXX with a unique name.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tovrel-known-hosts-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC); // 0600
    // No file could be made: path_ stays empty.
    if (fd < 0)
        return;
    const bool written = ::write(fd, copy.data(), copy.size()) == static_cast<ssize_t>(copy.size());
    ::close(fd);
    path_ = name.data();
    // A short write removes the file again, so the library is never given a cut-off copy.
    if (!written) {
        ::unlink(path_.c_str());
        path_.clear();
    }
}

KnownHostsCopy::~KnownHostsCopy()
{
    if (!path_.empty())
        ::unlink(path_.c_str());
}

bool KnownHostsCopy::revoked(std::string_view keyBlob) const
{
    // Looks up the exact blob bytes, ignoring the host.
    return revoked_.count(std::string(keyBlob)) > 0;
}

std::string defaultKnownHostsFile()
{
    const char *home = std::getenv("HOME");
    // With HOME unset or empty the path starts at the root: "/.ssh/known_hosts".
    return std::string(home && *home ? home : "") + "/.ssh/known_hosts";
}

bool trustHostKey(const std::string &knownHostsFile, const std::string &line, std::string &error)
{
    // Control characters are refused, so the line cannot carry a break that would add a second
    // entry.
    if (line.empty() || hasControl(line)) {
        error = "not a known-hosts line";
        return false;
    }
    const auto slash = knownHostsFile.find_last_of('/');
    // slash > 0 skips a file directly under the root, whose folder is not made.
    if (slash != std::string::npos && slash > 0) {
        // An existing folder is left as it is.
        if (!hostcommon::ensurePrivateFolder(knownHostsFile.substr(0, slash), error))
            return false;
    }
    // O_APPEND writes at the end even if another writer has appended meanwhile; a new file is
    // created with mode 0600.
    const int fd = ::open(knownHostsFile.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write " + knownHostsFile + ": " + std::strerror(errno);
        return false;
    }
    // A file that does not end in a line break would glue the new line to its last one.
    struct stat st {
    };
    std::string text = line + "\n";
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        char last = '\n';
        // pread reads the last byte without moving the offset. A file whose last line has no line
        // break gets "\n" + line + "\n", so the new entry starts a line of its own.
        if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            text.insert(text.begin(), '\n');
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (!written)
        error = "cannot write " + knownHostsFile;
    return written;
}

std::string sha256Fingerprint(std::string_view keyBlob)
{
    // The base64 of a 32-byte SHA-256 has 44 characters ending in one '='. Dropping the '=' leaves
    // the 43 characters that OpenSSH prints after "SHA256:".
    QByteArray base64 = QCryptographicHash::hash(QByteArray::fromRawData(keyBlob.data(), int(keyBlob.size())),
                                                 QCryptographicHash::Sha256)
                            .toBase64();
    while (base64.endsWith('='))
        base64.chop(1);
    return "SHA256:" + base64.toStdString();
}

} // namespace ownserver
