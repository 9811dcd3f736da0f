// The program's start: the command line is read first (help and version need no window),
// files go to a window that is already open (asked before the display is reached), otherwise
// the forms are created in a fixed order (TovrelProgram), the files are opened and the event
// loop runs until the main window closes.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

#include "app/DesktopPresence.h"
#include "app/InstanceChannel.h"
#include "app/ProgramArguments.h"
#include "app/TovrelApplication.h"
#include "app/TovrelProgram.h"
#include "gui/TMain.h"
#include "gui/WindowLayout.h"
#include "language/Catalogues.h"
#include "platform/AppPaths.h"
#include "platform/MemoryUse.h"
#include "settings/TSettings.h"

namespace
{

QStringList commandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int printed(const QString &text, std::FILE *stream, int exitCode)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    return exitCode;
}

// How the program ends when the channel's window took its request; nothing when no window did.
std::optional<int> exitCodeOf(tovrel::InstanceChannel::HandOver handOver)
{
    using HandOver = tovrel::InstanceChannel::HandOver;
    switch (handOver) {
    case HandOver::NoWindow:
        break;
    case HandOver::Taken:
    case HandOver::AllSent:
        return EXIT_SUCCESS;
    case HandOver::NotAllSent:
        return EXIT_FAILURE;
    }
    return std::nullopt;
}

tovrel::InstanceChannel instanceChannel()
{
    using namespace tovrel;
    return {InstanceChannel::userRuntimeFolder(),
            InstanceChannel::scopeOf(QProcessEnvironment::systemEnvironment(),
                                     QString::fromStdString(programFolders().configDir))};
}

QStringList pathsOf(const tovrel::ProgramArguments &arguments)
{
    QStringList paths;
    for (const tovrel::OpenedFile &file : arguments.files)
        paths << file.path;
    return paths;
}

// The request handed to a window that is already open, with only Qt Core started: the
// display is not reached and no widget, font or platform plug-in is loaded for a start that
// leaves at once.
std::optional<int> handedOverBeforeTheDisplay(int argc, char **argv,
                                              const tovrel::ProgramArguments &arguments)
{
    QCoreApplication core(argc, argv);
    return exitCodeOf(instanceChannel().handOver(pathsOf(arguments), arguments.actions));
}

// The program's end once its event loop has returned: the copied links are handed on so they
// outlive it, and a host that never returns from its upload call must not keep the process
// alive: the current picture gets a few seconds, then the program leaves without waiting.
// Settings are written as they change and lists only when saved, so nothing is lost.
int ended(int result, std::unique_ptr<tovrel::TovrelProgram> program)
{
    using namespace tovrel;
    program->Desktop().Clipboard().keepAfterExit();
    if (!program->stopUpload(5.0))
        std::quick_exit(result);
    program.reset();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace tovrel;
    ReturnLargeBuffersToTheSystem();
    // Help and version are answered before the application exists, so they need no display.
    TovrelApplication::setNames();
    ProgramArguments arguments = ProgramArguments::parse(commandLine(argc, argv), QDir::currentPath());
    if (arguments.action == ProgramArguments::Action::Print) {
        // Only this path pays for the catalogues: a plain core application holds them while
        // the help is read again in the session's language. Its one argument is the program's
        // name, which the help's usage line shows, as it does without an application.
        int coreArgc = 1;
        char name[] = "tovrel";
        char *coreArgv[] = {name, nullptr};
        QCoreApplication core(coreArgc, coreArgv);
        installSessionCatalogues(
            core, QString::fromStdString(TSettings::StoredLanguage(programFolders().configDir)));
        arguments = ProgramArguments::parse(commandLine(argc, argv), QDir::currentPath());
        return printed(arguments.text, stdout, EXIT_SUCCESS);
    }
    // A command line our own options read whole holds none of Qt's (-platform, -display ...),
    // which only the application below takes out; the channel's scope is the same either way.
    const bool askedEarly = arguments.action == ProgramArguments::Action::Run;
    if (askedEarly) {
        if (const std::optional<int> code = handedOverBeforeTheDisplay(argc, argv, arguments))
            return *code;
    }

    // The application takes Qt's own options (-platform, -style ...) out; the rest is ours.
    TovrelApplication app(argc, argv);
    // The language is settled before anything shows a text.
    installSessionCatalogues(app,
                             QString::fromStdString(TSettings::StoredLanguage(programFolders().configDir)));
    arguments = ProgramArguments::parse(QCoreApplication::arguments(), QDir::currentPath());
    if (arguments.action != ProgramArguments::Action::Run)
        return printed(arguments.text, stderr, 2);
    InstanceChannel channel = instanceChannel();
    if (!askedEarly) {
        if (const std::optional<int> code =
                exitCodeOf(channel.handOver(pathsOf(arguments), arguments.actions)))
            return *code;
    }

    auto program = std::make_unique<TovrelProgram>();
    TMain &window = program->Main();
    const WindowLayout layout(QString::fromStdString(programFolders().configDir) +
                              QStringLiteral("window.ini"));
    layout.restore(window);
    // Sending at once with no window open: the work is done without one, and the program
    // ends with the outcome.
    if (arguments.actions.upload) {
        QApplication::setQuitOnLastWindowClosed(false);
        // No window to hold a box: what would be said in one goes to standard error.
        window.ShowWarning = [](const QString &text) { printed(text + u'\n', stderr, 0); };
        program->handleRequest(arguments.files, arguments.actions, [](bool allSent) {
            QCoreApplication::exit(allSent ? EXIT_SUCCESS : EXIT_FAILURE);
        });
        return ended(app.exec(), std::move(program));
    }
    program->Desktop().setCaptureAndUploadCommand(
        [&program] { program->handleRequest({}, StartActions{.capture = true, .upload = true}, {}); });
    QObject::connect(&channel, &InstanceChannel::requestReceived, &window,
                     [&program, &window](const InstanceRequest &request) {
                         QList<OpenedFile> opened;
                         for (const QString &file : request.paths)
                             opened.append({ProgramArguments::kindOf(file), file});
                         if (!request.actions.upload) {
                             window.setWindowState((window.windowState() & ~Qt::WindowMinimized) |
                                                   Qt::WindowActive);
                             window.raise();
                             window.activateWindow();
                         }
                         program->handleRequest(opened, request.actions, request.reply);
                     });
    channel.listen();
    StartActions actions = arguments.actions;
    if (actions.capture) {
        actions.capture = false;
        program->captureBeforeShowing();
    } else {
        window.show();
    }
    program->handleRequest(arguments.files, actions, {});
    const int result = app.exec();
    layout.save(window);
    return ended(result, std::move(program));
}
