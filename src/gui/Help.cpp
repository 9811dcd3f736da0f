#include "gui/Help.h"

#include "platform/AppPaths.h"
#include "platform/BuildConfig.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>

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

namespace
{

// A page translated into the program's language lies in a folder named for the language
// ("help/de/index.html"); a page not translated is the English one. Only a local folder can be
// asked; a web server gets the English address.
QString inProgramLanguage(const QString &base, const QString &page)
{
    const QUrl url(base);
    if (!url.isLocalFile())
        return base + page;
    const QString file = page.section(u'#', 0, 0);
    const QString name = QLocale().name();
    for (const QString &language : {name, name.section(u'_', 0, 0)}) {
        if (QFileInfo::exists(url.toLocalFile() + language + u'/' + file))
            return base + language + u'/' + page;
    }
    return base + page;
}

} // namespace

QString helpPageAddress(HelpPage page)
{
    const auto index = static_cast<std::size_t>(page);
    if (index >= HelpPages.size())
        return {};
    const QString base = HelpBaseUrl();
    // A web server answers the bare folder with its index page; a local folder would show
    // as a file listing, so the index page is named.
    if (page == HelpPage::Index && QUrl(base).isLocalFile())
        return inProgramLanguage(base, QStringLiteral("index.html"));
    return inProgramLanguage(base, QString::fromUtf8(HelpPages[index]));
}

void ShowHelpPage(HelpPage page)
{
    const QString address = helpPageAddress(page);
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}

} // namespace tovrel
