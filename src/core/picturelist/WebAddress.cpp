/*
 * Decides whether a string is an absolute address in one of the given schemes. Any byte at or
 * below space, or DEL, rejects it outright. Otherwise Qt's strict URL parser must accept it and
 * find a host, and its scheme must be one of those listed.
 */
#include "picturelist/WebAddress.h"

#include <QUrl>

#include <algorithm>
#include <initializer_list>

namespace tovrel
{

namespace
{

bool isAddressOf(const std::string &address, std::initializer_list<QLatin1StringView> schemes)
{
    if (std::any_of(address.begin(), address.end(),
                    [](char ch) { return static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7f; }))
        return false;
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // Compared in lower case, so "HTTPS" counts as "https".
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

} // namespace

bool isWebAddress(const std::string &address)
{
    return isAddressOf(address, {QLatin1StringView("http"), QLatin1StringView("https")});
}

bool isFileServerAddress(const std::string &address)
{
    return isAddressOf(address, {QLatin1StringView("sftp"), QLatin1StringView("scp"),
                                 QLatin1StringView("ftp"), QLatin1StringView("ftps")});
}

} // namespace tovrel
