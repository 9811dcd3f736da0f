/*
 * Builds WriteError's message by putting fixed text before the path.
 */
#include "IniFile.h"

namespace tovrel {

WriteError::WriteError(const std::string &path) : std::runtime_error("Unable to write to " + path) {}

} // namespace tovrel
