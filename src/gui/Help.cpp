#include "gui/Help.h"

#include "platform/AppPaths.h"
#include "platform/BuildConfig.h"

#include <QDesktopServices>

namespace tovrel
{

QString HelpBaseUrl()
{
    QString base = QString::fromUtf8(TOVREL_HELP_BASE_URL);
    if (base.isEmpty())
        base =
            QUrl::fromLocalFile(QString::fromStdString(programFolders().sharedDir) + QStringLiteral("help/"))
                .toString();
    if (!base.endsWith(u'/'))
        base += u'/';
    return base;
}

QString helpPageAddress(HelpPage page)
{
    const auto index = static_cast<std::size_t>(page);
    if (index >= HelpPages.size())
        return {};
    const QString base = HelpBaseUrl();
    // A web server answers the bare folder with its index page; a local folder would show
    // as a file listing, so the index page is named.
    if (page == HelpPage::Index && QUrl(base).isLocalFile())
        return base + QStringLiteral("index.html");
    return base + QString::fromUtf8(HelpPages[index]);
}

void ShowHelpPage(HelpPage page)
{
    const QString address = helpPageAddress(page);
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}

} // namespace tovrel
