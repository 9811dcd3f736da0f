#pragma once

#include <QCoreApplication>

#include <string>

namespace tovrel::cli
{

// The texts tovrel-cli prints for people, in the program's language: CliText::tr("...").
// What scripts read (links, paths) is never translated. lupdate takes a function declared
// "std::string name(...)" for a member of std and loses the context there: texts in such
// functions are QCoreApplication::translate("tovrel::cli::CliText", "...").
class CliText
{
    Q_DECLARE_TR_FUNCTIONS(tovrel::cli::CliText)

public:
    // A translated text for the standard streams, which take UTF-8.
    static std::string text(const QString &translated) { return translated.toStdString(); }
    // A name, path or word from the command line or the system, for a text's %1.
    static QString qs(const std::string &text) { return QString::fromStdString(text); }
};

} // namespace tovrel::cli
