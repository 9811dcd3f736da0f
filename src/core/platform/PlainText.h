#pragma once

// Text from outside the program (a host's reply, a file name, a link, an uploader
// description) shown as the characters it holds. Qt takes a string that merely looks like
// markup as rich text wherever the format is left to it, and its rich text then hides what
// sits in comments and loads what an <img> names from local paths on the user-interface
// thread. The models' tooltips use what is here; labels and message boxes are set to plain
// text by gui/PlainTextBoxes.h. Header only: its users link Qt Core.

#include <QString>

#include <algorithm>

namespace tovrel
{

// A tooltip showing `text` as it is. Qt shows a tooltip as rich text whenever it might be, so
// it is made rich for certain and the text inside escaped, its spaces and line breaks kept.
inline QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

// `text` on one line for a sentence that goes on after it: line breaks, tabs and other
// control characters become spaces, and a text longer than `limit` characters is cut with an
// ellipsis, so what follows it (where a picture is sent, say) cannot be pushed out of sight.
inline QString oneLine(const QString &text, qsizetype limit = 200)
{
    QString line;
    line.reserve(std::min(text.size(), limit + 1));
    for (const QChar c : text) {
        if (line.size() >= limit) {
            line += QChar(0x2026);
            break;
        }
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029 ||
                             (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        line += control ? QChar(u' ') : c;
    }
    return line;
}

} // namespace tovrel
