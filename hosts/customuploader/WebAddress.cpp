/*
 * Percent-encodes request addresses for the wire and reads the scheme, host and port of an address
 * through QUrl in strict mode. encodeRequestAddress copies the scheme and an ASCII authority as
 * written and lets QUrl give a non-ASCII authority its ASCII form. It then walks the rest of the
 * address byte by byte. originOf and hostForPeople both go through parsed, so they read an address
 * the same way.
 */
#include "WebAddress.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace customuploader
{
namespace
{

bool isHex(char ch)
{
    return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
}

void appendEscaped(std::string &out, unsigned char ch)
{
    // Upper-case hex digits: byte 0xE9 becomes "%E9", the high nibble picking the first digit and
    // the low nibble the second.
    static const char digits[] = "0123456789ABCDEF";
    out += '%';
    out += digits[ch >> 4];
    out += digits[ch & 15];
}

QUrl parsed(const std::string &url)
{
    return QUrl(QString::fromStdString(url), QUrl::StrictMode);
}

} // namespace

std::string encodeRequestAddress(const std::string &url)
{
    std::string out;
    std::size_t rest = 0;
    if (const auto scheme = url.find("://"); scheme != std::string::npos) {
        // The authority ends at the first "/", "?" or "#" after "://", or at the end of the text.
        // With no "://", rest stays 0 and the whole text is escaped as a path.
        rest = std::min(url.find_first_of("/?#", scheme + 3), url.size());
        const std::string authority = url.substr(scheme + 3, rest - scheme - 3);
        out = url.substr(0, scheme + 3);
        if (std::any_of(authority.begin(), authority.end(), [](unsigned char ch) { return ch >= 0x80; })) {
            QUrl host;
            host.setAuthority(QString::fromStdString(authority));
            out += host.authority(QUrl::FullyEncoded).toStdString();
        } else {
            out += authority;
        }
    }
    for (std::size_t i = rest; i < url.size(); ++i) {
        const auto ch = static_cast<unsigned char>(url[i]);
        // A '%' followed by two hex digits is an escape already made and is copied as is. Any
        // other '%' falls to the next test and becomes "%25".
        if (ch == '%' && i + 2 < url.size() && isHex(url[i + 1]) && isHex(url[i + 2]))
            out += '%';
        else if (ch <= 0x20 || ch >= 0x7f || std::strchr("\"<>\\^`{|}[]%", ch))
            appendEscaped(out, ch);
        else
            out += static_cast<char>(ch);
    }
    return out;
}

Origin originOf(const std::string &url)
{
    const QUrl u = parsed(url);
    Origin origin;
    origin.scheme = u.scheme().toLower().toStdString();
    origin.host = u.host(QUrl::FullyEncoded).toLower().toStdString();
    // When the address names no port, this falls back to 443 for https, 80 for http and -1 for any
    // other scheme.
    origin.port = u.port(origin.scheme == "https" ? 443 : origin.scheme == "http" ? 80 : -1);
    return origin;
}

std::string hostForPeople(const std::string &url)
{
    const QUrl u = parsed(url);
    const std::string host = u.host().toStdString();
    if (host.empty())
        return "an address without a host";
    const Origin origin = originOf(url);
    const bool ownPort =
        (origin.scheme == "https" && origin.port == 443) || (origin.scheme == "http" && origin.port == 80);
    return ownPort ? host : host + ":" + std::to_string(origin.port);
}

} // namespace customuploader
