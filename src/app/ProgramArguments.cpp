/*
 * Turns the command line into a ProgramArguments. parse reads it with QCommandLineParser and
 * decides one outcome in order: Fail with the parser's error, Print with help, Print with the
 * version, or the chosen actions together with every positional argument as a cleaned absolute
 * path labelled by kindOf. An --upload request is checked last and turned into Fail, with its
 * files dropped, when there is nothing to send or a file is not a picture. Every Fail text ends
 * with the hint from tryHelp.
 */
#include "app/ProgramArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace tovrel
{

namespace
{

// The line that follows every wrong command line.
QString tryHelp()
{
    // Names the program by the application's name, so the hint follows whatever name it was given.
    return QCoreApplication::translate("tovrel::ProgramArguments", "\nTry '%1 --help'.\n")
        .arg(QCoreApplication::applicationName());
}

} // namespace

// Decided by suffix alone, ignoring case: "shots.PLI" is a picture list, and any other name, with
// or without a suffix, counts as a picture.
OpenedFile::Kind ProgramArguments::kindOf(const QString &path)
{
    if (path.endsWith(QStringLiteral(".pli"), Qt::CaseInsensitive))
        return OpenedFile::Kind::PictureList;
    if (path.endsWith(QStringLiteral(".sxcu"), Qt::CaseInsensitive))
        return OpenedFile::Kind::UploaderDescription;
    return OpenedFile::Kind::Picture;
}

ProgramArguments ProgramArguments::parse(const QStringList &arguments, const QString &currentDir)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tovrel::ProgramArguments",
        "Uploads pictures to image hosts. Pictures are added to the list, picture lists\n"
        "(.pli) are loaded and custom uploader descriptions (.sxcu) are offered for\n"
        "import. When the window is already open, the files go to it.\n"
        "With --upload the pictures are sent at once with the stored host and settings;\n"
        "the exit status is 0 when every one was sent, 1 otherwise."));
    // Our own help and version options: the parser's would also offer Qt's options, which
    // the window takes before the arguments come here.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("tovrel::ProgramArguments", "Prints this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("tovrel::ProgramArguments", "Prints the version."));
    const QCommandLineOption capture(
        QStringLiteral("capture"),
        QCoreApplication::translate("tovrel::ProgramArguments",
                                    "Takes a screenshot and adds it to the list."));
    const QCommandLineOption paste(
        QStringLiteral("paste"),
        QCoreApplication::translate("tovrel::ProgramArguments",
                                    "Adds what the clipboard holds: a picture, files or addresses."));
    const QCommandLineOption upload(
        QStringLiteral("upload"),
        QCoreApplication::translate("tovrel::ProgramArguments",
                                    "Sends the files given, the screenshot or the pasted pictures at once."));
    parser.addOptions({help, version, capture, paste, upload});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("tovrel::ProgramArguments",
                                    "A picture, a .pli list or a .sxcu description."),
        QStringLiteral("[FILE...]"));

    ProgramArguments result;
    // An unknown option or a malformed one stops parsing here; nothing else is filled in.
    if (!parser.parse(arguments)) {
        result.action = Action::Fail;
        result.text = parser.errorText() + tryHelp();
        return result;
    }
    // Help is checked before version, and both before anything else: "-h -v file.png" prints only
    // the help.
    if (parser.isSet(help)) {
        result.action = Action::Print;
        // The parser names the program after the application's arguments, which do not exist
        // yet when help is asked for before any window.
        result.text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                QCoreApplication::applicationName());
        return result;
    }
    if (parser.isSet(version)) {
        result.action = Action::Print;
        result.text =
            QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        return result;
    }

    // The three flags fill StartActions in its order: capture, paste, upload.
    result.actions = {parser.isSet(capture), parser.isSet(paste), parser.isSet(upload)};
    const QDir base(currentDir);
    for (const QString &argument : parser.positionalArguments()) {
        // A file manager may hand over addresses instead of paths.
        const QUrl url(argument);
        const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
        // An argument that yields an empty path adds no file.
        if (path.isEmpty())
            continue;
        // Relative paths are resolved against currentDir, not the process's own folder, and
        // cleaned: with "/home/a", "../b/x.png" becomes "/home/b/x.png".
        const QString absolute = QDir::cleanPath(base.absoluteFilePath(path));
        result.files.append({kindOf(absolute), absolute});
    }
    if (result.actions.upload) {
        QString wrong;
        // Upload needs something to send: a file, a screenshot or a paste.
        if (result.files.isEmpty() && !result.actions.capture && !result.actions.paste)
            wrong = QCoreApplication::translate("tovrel::ProgramArguments",
                                                "--upload needs picture files, --capture or --paste.");
        // Each file that is not a picture replaces the message, so only the last such file is
        // named.
        for (const OpenedFile &file : result.files) {
            if (file.kind != OpenedFile::Kind::Picture)
                wrong = QCoreApplication::translate("tovrel::ProgramArguments",
                                                    "Only pictures can be uploaded at once: %1")
                            .arg(file.path);
        }
        if (!wrong.isEmpty()) {
            result.action = Action::Fail;
            result.text = wrong + tryHelp();
            // The files are cleared so a rejected command line opens nothing.
            result.files.clear();
        }
    }
    return result;
}

} // namespace tovrel
