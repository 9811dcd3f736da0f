#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "linkformat/LinkFormatter.h"

namespace tovrel
{

class TSettings;

// "Copy checked links": the checked rows, in list order, formatted with the selected link
// format, as plain text handed to `putOnClipboard`. Returns the text for the status bar:
// empty when the links were copied; a notice when no link format is selected, in which case
// nothing is handed on and the clipboard keeps what it held.
QString CopyCheckedLinks(const std::vector<LinkRow> &checkedRows, const TSettings &settings,
                         const std::function<void(const QString &text)> &putOnClipboard);

} // namespace tovrel
