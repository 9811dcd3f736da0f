/*
 * Converts between stored text with CR LF breaks and memo text with LF; a lone CR becomes LF too.
 */
#include "gui/MemoText.h"

#include "platform/Text.h"

namespace tovrel
{

QString memoText(const std::string &stored)
{
    QString text = QString::fromStdString(stored);
    // CR LF is replaced first, so each pair becomes one LF instead of two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

std::string storedText(const QString &memo)
{
    return withCrLf(memo.toStdString());
}

} // namespace tovrel
