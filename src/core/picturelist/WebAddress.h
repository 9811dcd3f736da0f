#pragma once

#include <string>

namespace tovrel
{

// An absolute http or https address with a host, without spaces or control characters: the
// only kind the program opens in a browser or keeps as a thumbnail's address.
bool isWebAddress(const std::string &address);

// Where a picture lies on the user's own file server (sftp, scp, ftp or ftps), by the same
// rules: such a host keeps it as the picture's deletion address.
bool isFileServerAddress(const std::string &address);

} // namespace tovrel
