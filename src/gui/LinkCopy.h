#pragma once

#include <QString>

#include <vector>

#include "linkformat/LinkFormatter.h"

class QClipboard;

namespace tovrel
{

class TSettings;

// "Copy checked links": the checked rows, in list order, formatted with the selected link
// format, as plain text on the clipboard. Returns the text for the status bar: empty when
// the links were copied; a notice when no link format is selected, in which case the
// clipboard keeps what it held.
QString CopyCheckedLinks(const std::vector<LinkRow> &checkedRows, const TSettings &settings,
                         QClipboard *clipboard);

} // namespace tovrel
