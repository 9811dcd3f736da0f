#pragma once

#include <QCoreApplication>

#include <string>

namespace tovrel::cli
{

// The texts tovrel-cli prints for people, in the program's language: CliText::tr("...").
// What scripts read (links, paths) is never translated.
class CliText
{
    Q_DECLARE_TR_FUNCTIONS(tovrel::cli::CliText)

public:
    // A translated text for the standard streams, which take UTF-8.
    static std::string text(const QString &translated) { return translated.toStdString(); }
};

} // namespace tovrel::cli
