#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tovrel
{

// The program's catalogues: "tovrel_<language>.qm" in the translations folder, Qt's own
// ("qtbase_<language>.qm") for the standard dialogs' buttons, and the plug-ins' beside the
// program's. One language for the whole process: the one the "Language" setting names, or
// else the first language the session asks for that a catalogue exists for; English (the
// source texts) when none fits.

// The catalogues' folder: "translations" in the shipped data folder ("<prefix>/share/
// kestrin-tovrel" installed, beside the executable in a portable folder).
QString translationsFolder();

// The languages the session asks for, first choice first, as the C library reads them: the
// list in LANGUAGE (colon-separated) unless the locale is "C" or "POSIX", then the first set
// of LC_ALL, LC_MESSAGES and LANG. Encodings and modifiers are cut off ("de_DE.UTF-8@euro"
// is "de_DE"); "C" and "POSIX" name no language.
QStringList sessionLanguages(const QProcessEnvironment &environment);

// The languages a catalogue exists for in `folder`, sorted ("de", "pt_BR" ...).
QStringList availableLanguages(const QString &folder);

// The language to show: `setting` when it is one of `available` (or its language without the
// country is), else the first of `session` that is, trying "pt_BR" before "pt"; empty for
// the source texts when nothing fits, "en" when English is asked for before any catalogue.
QString chooseLanguage(const QString &setting, const QStringList &session, const QStringList &available);

// Loads the catalogues of `language` (empty: none) from `folder` into `app`, makes that
// language QLocale's default (numbers, dates, sizes and right-to-left follow it) and tells the
// plug-ins the folder. Returns false when the program's catalogue could not be loaded.
bool installCatalogues(QCoreApplication &app, const QString &folder, const QString &language);

// The whole choice for a program start: the setting, the session's languages, the shipped
// catalogues. Returns the language chosen (empty: English).
QString installSessionCatalogues(QCoreApplication &app, const QString &setting);

} // namespace tovrel
