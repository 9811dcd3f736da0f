#pragma once

#include <string>

namespace hostcommon
{

// A plug-in's files hold keys, tokens and deletion addresses: only their owner may read
// them. A file is replaced atomically with mode 0600, so it is never readable by others, not
// even for a moment, and an interrupted write leaves the old file whole.
bool writePrivateFile(const std::string &path, const std::string &bytes, std::string &error);

// A file that others may read (made by an older version or by hand) is closed to them.
void closeToOthers(const std::string &path);

// Creates the folder, open to its owner only, with any missing parents; an existing folder
// is left as it is.
bool ensurePrivateFolder(const std::string &path, std::string &error);

} // namespace hostcommon
