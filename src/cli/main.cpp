// tovrel-cli: the program's upload, preparation, link and host commands for scripts.
// It only parses the command line and prints; the work is done by the program's libraries.
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "language/Catalogues.h"
#include "platform/AppPaths.h"
#include "settings/TSettings.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <unistd.h>

int main(int argc, char **argv)
{
    using namespace tovrel::cli;
    // Plain Qt Core: the picture readers need no display and no platform plug-in.
    QCoreApplication app(argc, argv);
    // The language of the window's settings, or the session's: settled before any message.
    tovrel::installSessionCatalogues(
        app, QString::fromStdString(tovrel::TSettings::StoredLanguage(tovrel::programFolders().configDir)));

    const std::vector<std::string> args(argv + 1, argv + argc);
    Arguments arguments;
    try {
        arguments = ParseArguments(args);
    } catch (const UsageError &error) {
        const bool own = error.command() != Command::None && error.command() != Command::PlugIn;
        const std::string command = own ? std::string(CommandName(error.command())) + " " : std::string();
        std::cerr << "tovrel-cli: " << error.what() << '\n'
                  << CliText::text(CliText::tr("Run 'tovrel-cli %1--help' for the usage.")
                                       .arg(QString::fromStdString(command)))
                  << '\n';
        return ExitUsage;
    }
    if (arguments.help) {
        std::cout << HelpText(arguments.command, arguments.command == Command::None
                                                     ? PlugInCommandLines()
                                                     : std::vector<PlugInCommandLine>{})
                  << std::flush;
        return ExitOk;
    }
    try {
        return RunCommand(arguments, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
    } catch (const UsageError &error) {
        std::cerr << "tovrel-cli: " << error.what() << '\n';
        if (error.command() == Command::None)
            std::cerr << CliText::text(CliText::tr("Run 'tovrel-cli %1--help' for the usage.").arg(QString()))
                      << '\n';
        return ExitUsage;
    } catch (const std::exception &error) {
        std::cerr << "tovrel-cli: " << error.what() << '\n';
        return ExitFailed;
    }
}
