#include "SshKeyFile.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ownserver
{
namespace
{

// Key files are a few KB; a larger file is read this far.
constexpr std::size_t kMaxKeyFileBytes = 64 * 1024;

// A length-prefixed string of the OpenSSH key format at `at`, moving past it.
bool takeString(const QByteArray &data, int &at, QByteArray &out)
{
    if (at < 0 || at + 4 > data.size())
        return false;
    const auto *b = reinterpret_cast<const unsigned char *>(data.constData() + at);
    const quint32 length = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | b[3];
    if (length > quint32(data.size() - at - 4))
        return false;
    out = data.mid(at + 4, int(length));
    at += 4 + int(length);
    return true;
}

// "-----BEGIN OPENSSH PRIVATE KEY-----": cipher name, KDF, then the public key, whose
// first string is the key type.
void readOpenSshFormat(const QByteArray &text, SshKeyFile &key)
{
    const QByteArray begin = "-----BEGIN OPENSSH PRIVATE KEY-----";
    const int start = text.indexOf(begin);
    const int end = text.indexOf("-----END OPENSSH PRIVATE KEY-----");
    if (start < 0 || end < start)
        return;
    const QByteArray data =
        QByteArray::fromBase64(text.mid(start + begin.size(), end - start - begin.size()));
    const QByteArray magic("openssh-key-v1\0", 15);
    if (!data.startsWith(magic))
        return;
    int at = magic.size();
    QByteArray cipher, kdf, kdfOptions, publicKey, type;
    if (!takeString(data, at, cipher) || !takeString(data, at, kdf) || !takeString(data, at, kdfOptions))
        return;
    key.encrypted = cipher != "none";
    at += 4; // the number of keys
    int inner = 0;
    if (takeString(data, at, publicKey) && takeString(publicKey, inner, type))
        key.type = type.toStdString();
}

} // namespace

SshKeyFile readSshKeyFile(const std::string &path)
{
    SshKeyFile key;
    struct stat st {
    };
    if (::stat(path.c_str(), &st) != 0) {
        key.problem = errno == ENOENT
                          ? "the key file " + path + " does not exist"
                          : "the key file " + path + " cannot be read (" + std::strerror(errno) + ")";
        return key;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || S_ISDIR(st.st_mode)) {
        key.problem = "the key file " + path + " cannot be read (" +
                      (S_ISDIR(st.st_mode) ? std::string("it is a folder") : std::strerror(errno)) + ")";
        if (fd >= 0)
            ::close(fd);
        return key;
    }
    QByteArray text(int(kMaxKeyFileBytes), '\0');
    const ssize_t n = ::read(fd, text.data(), kMaxKeyFileBytes);
    ::close(fd);
    if (n < 0) {
        key.problem = "the key file " + path + " cannot be read (" + std::strerror(errno) + ")";
        return key;
    }
    text.resize(int(n));
    if (text.contains("-----BEGIN OPENSSH PRIVATE KEY-----")) {
        readOpenSshFormat(text, key);
    } else {
        // The older PEM files: "BEGIN RSA PRIVATE KEY", encrypted ones carry "ENCRYPTED".
        key.encrypted = text.contains("ENCRYPTED");
        if (text.contains("BEGIN RSA PRIVATE KEY"))
            key.type = "ssh-rsa";
    }
    return key;
}

} // namespace ownserver
