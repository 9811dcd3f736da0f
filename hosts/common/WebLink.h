#pragma once

#include <string>

namespace hostcommon
{

// True for an http or https address with a host, without control characters, of at most
// 4 KB: what a server's reply must be to become a link the program shows, opens and keeps.
bool isWebLink(const std::string &text);

} // namespace hostcommon
