/*
 * Accepts text of at most 4096 bytes, free of control characters and DEL, that Qt parses as a
 * valid http or https URL (scheme in any letter case) with a non-empty host.
 */
#include "WebLink.h"

#include <QString>
#include <QUrl>

#include <algorithm>

namespace hostcommon
{

bool isWebLink(const std::string &text)
{
    constexpr std::size_t kMaxLinkBytes = 4096;
    if (text.size() > kMaxLinkBytes ||
        std::any_of(text.begin(), text.end(), [](unsigned char ch) { return ch < 0x20 || ch == 0x7f; }))
        return false;
    const QUrl url(QString::fromStdString(text));
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
           !url.host().isEmpty();
}

} // namespace hostcommon
