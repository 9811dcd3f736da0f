#pragma once

#include <string>

namespace tovrel
{

// The one-line form in which the settings store keeps a text of several lines.
//
// encodeLines splits the text at CR LF, lone CR and lone LF (a break at the very end starts
// no further line) and joins the lines with commas. A line holding a backslash, a comma, a
// blank or a control character is enclosed in backslashes with its own backslashes doubled.
// One empty line is stored as two backslashes, no line as the empty text.
std::string encodeLines(const std::string &text);

// Reads that form back into lines joined by CR LF. It also takes hand-edited text: blanks
// around fields are skipped, an unquoted blank ends a field as a comma does, and a comma
// at the very end adds an empty line. A NUL outside a quoted field ends the text.
std::string decodeLines(const std::string &stored);

} // namespace tovrel
