/*
 * Fills a link format's placeholders from one picture row, and joins the results for many rows.
 */
#include "linkformat/LinkFormatter.h"

#include <string_view>

namespace tovrel
{

namespace
{

void replaceAll(std::string &text, std::string_view placeholder, const std::string &value)
{
    std::string::size_type pos = 0;
    while ((pos = text.find(placeholder, pos)) != std::string::npos) {
        text.replace(pos, placeholder.size(), value);
        // Skipping past the inserted value means it is never rescanned; e.g. a link of "[LINK]"
        // stays as it is instead of looping.
        pos += value.size();
    }
}

} // namespace

std::string FormatLink(const std::string &templ, const LinkRow &row)
{
    std::string text = templ;
    replaceAll(text, "[FILE]", row.fileName);
    replaceAll(text, "[LINK]", row.link);
    replaceAll(text, "[COMMENT]", row.comment);
    return text;
}

std::string FormatLinks(const std::string &templ, const std::vector<LinkRow> &rows)
{
    std::string out;
    for (const LinkRow &row : rows) {
        out += FormatLink(templ, row);
        out += "\r\n";
    }
    return out;
}

} // namespace tovrel
