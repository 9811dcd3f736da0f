#pragma once

#include <string>
#include <vector>

namespace tovrel
{

// What one checked row of the picture list gives to a link format.
struct LinkRow {
    std::string fileName; // the row's caption: the file name without its folder
    std::string link;     // the Link cell; empty when the row has none
    std::string comment;
};

// The template with "[FILE]", then "[LINK]", then "[COMMENT]" replaced, case-sensitively.
// Each step works on the result of the one before but never rescans the text it put in,
// so a placeholder inside a file name is caught by the later steps while a comment is
// taken as it is.
std::string FormatLink(const std::string &templ, const LinkRow &row);

// Every row formatted in order, each followed by CR LF; empty for no rows.
std::string FormatLinks(const std::string &templ, const std::vector<LinkRow> &rows);

} // namespace tovrel
