/*
 * Formats the checked rows with the settings' selected link format and hands the text to the
 * caller's clipboard routine, returning an empty string on success or a translated notice when no
 * format is selected.
 */
#include "gui/LinkCopy.h"

#include <QCoreApplication>

#include "settings/TSettings.h"

namespace tovrel
{

using namespace Qt::StringLiterals;

QString CopyCheckedLinks(const std::vector<LinkRow> &checkedRows, const TSettings &settings,
                         const std::function<void(const QString &text)> &putOnClipboard)
{
    const std::optional<std::string> templ = settings.GetSelectedLinkFormat();
    if (!templ)
        return QCoreApplication::translate(
            "tovrel::LinkCopy",
            "No link format is selected; the clipboard was left unchanged. Choose one in the settings.");
    putOnClipboard(QString::fromStdString(FormatLinks(*templ, checkedRows)));
    return {};
}

} // namespace tovrel
