#pragma once

// The program and its plug-ins share one QCoreApplication: the program sets this property on
// it to the folder its catalogues came from, and a plug-in loads its own catalogue
// ("<plug-in>_<language>.qm") from there, for the language the program chose (QLocale's
// default). Plain text, so neither side needs the other's headers.
inline constexpr const char *TranslationsFolderProperty = "tovrelTranslationsFolder";
