#pragma once

#include <QString>

namespace hostcommon
{

// Loads the plug-in's own catalogue "<name>_<language>.qm" once per process, from the folder
// the program keeps its catalogues in and for the language it chose. Nothing happens in a
// program that set no folder (its texts stay English) or in a language without the file.
// Call it on the application's thread before the plug-in's window is built.
void installHostCatalogue(const QString &name);

} // namespace hostcommon
