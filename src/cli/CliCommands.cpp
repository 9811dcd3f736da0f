/*
 * Runs the tovrel-cli commands. RunCommand picks the runner for the parsed command: upload,
 * process, links, hosts or a plug-in's command. A CommandFailure thrown by a runner becomes one
 * message and status 1, while a UsageError passes on to the caller. Each runner opens the settings
 * read-only through openSettings and loads only the parts it needs. It then handles the files one
 * by one, reports each failed file on the error stream and returns ExitFailed if any failed. What
 * scripts read (links, written paths) goes to `out`; reasons, notes and progress go to `errors`.
 */
#include "cli/CliCommands.h"

#include "cli/CliProgress.h"
#include "cli/CliText.h"
#include "cli/CliUploadRows.h"
#include "common/base/AtomicFile.h"
#include "customuploader/ConfigStore.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryTsvImport.h"
#include "imaging/PictureLoader.h"
#include "linkformat/LinkFormatter.h"
#include "picturelist/PictureListModel.h"
#include "picturelist/RowReason.h"
#include "platform/AppPaths.h"
#include "platform/MemoryUse.h"
#include "platform/Text.h"
#include "settings/TSettings.h"
#include "upload/HostCatalog.h"
#include "upload/PictureUploadJob.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

namespace tovrel::cli
{

namespace fs = std::filesystem;

namespace
{

// An error that ends the command with status 1 before any file is handled.
struct CommandFailure {
    // The text printed after "tovrel-cli: " by RunCommand.
    std::string message;
};

// ""a", "b"", or "none" for no name at all.
QString joined(const std::vector<std::string> &names)
{
    // For {"a", "b"} the first name opens with a bare quote and later ones with ", " first, giving
    // "a", "b"; an empty vector leaves the text empty and yields the translated "none".
    QString text;
    for (const std::string &name : names)
        text += (text.isEmpty() ? QStringLiteral("\"") : QStringLiteral(", \"")) + CliText::qs(name) + u'"';
    return text.isEmpty() ? CliText::tr("none") : text;
}

// "the folder "a"" or "the folders "a" and "b"", for reasons.
QString folderNames(const std::vector<std::string> &folders)
{
    // Zero or one folder takes the singular form; with a, b, c all but the last are joined by
    // commas and the last follows "and".
    if (folders.size() < 2)
        return CliText::tr("the folder %1").arg(joined(folders));
    return CliText::tr("the folders %1 and %2")
        .arg(joined({folders.begin(), folders.end() - 1}), joined({folders.back()}));
}

// The settings as the program reads them, but never written: a run must not create or
// rewrite the user's file (reading stores the default link formats in an empty one).
std::unique_ptr<TSettings> openSettings(const Arguments &arguments)
{
    SettingsPaths paths;
    paths.settingsFile = arguments.settingsFile.value_or(std::string());
    paths.readOnly = true;
    auto settings = std::make_unique<TSettings>(paths);
    // A refusal from the settings ends the command with status 1 before any other part of the
    // settings is read.
    if (std::string refusal = settings->settingsFileRefusal(); !refusal.empty())
        throw CommandFailure{std::move(refusal)};
    return settings;
}

// Why `fileName` cannot be read as an input; empty when it can be opened.
std::string unreadableReason(const std::string &fileName)
{
    // The error_code overload turns a failed status check into false instead of an exception, so
    // the open below still reports the system's reason.
    std::error_code error;
    if (fs::is_directory(fileName, error))
        return CliText::text(QCoreApplication::translate("tovrel::cli::CliText", "is a folder, not a file"));
    // Without waiting: a pipe nobody writes to must not hold the command up.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // strerror(errno) turns the open's failure into the system's message, which callers print
    // after the file name.
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return {};
}

// Why no reader loads a file: the system's reason when it cannot be opened, else each
// reader's refusal.
std::string pictureLoadReason(const std::string &fileName, const std::string &readersRefusals)
{
    std::string reason = unreadableReason(fileName);
    // The system's reason takes precedence, so a missing file is not reported as a picture no
    // reader could load.
    if (!reason.empty())
        return reason;
    return RowReason::shown(PictureUploadJob::CantLoadPictureText + ": " + readersRefusals);
}

void loadLinkFormats(TSettings &settings)
{
    // Fills both the format list and the selected format, which chosenLinkFormat reads.
    settings.LoadLinkFormats();
    settings.LoadSelectedLinkFormat();
}

std::string chosenLinkFormat(const TSettings &settings, const Arguments &arguments)
{
    const LinkFormatList &formats = settings.linkFormats();
    // Without --link-format the settings' selected format is used; having none selected is a
    // CommandFailure (status 1), not a usage error.
    if (!arguments.linkFormat) {
        const std::optional<std::string> selected = settings.GetSelectedLinkFormat();
        if (!selected)
            throw CommandFailure{CliText::text(QCoreApplication::translate(
                "tovrel::cli::CliText", "no link format is selected in the settings"))};
        return *selected;
    }
    // names() and templates() are parallel: the i-th name gives the i-th template. The first name
    // equal ignoring ASCII case wins. An unknown name is a UsageError listing the names the
    // settings have.
    for (size_t i = 0; i < formats.names().size(); ++i) {
        if (sameIgnoringAsciiCase(formats.names()[i], *arguments.linkFormat))
            return formats.templates()[i];
    }
    throw UsageError(
        arguments.command,
        CliText::text(QCoreApplication::translate("tovrel::cli::CliText",
                                                  "no link format named \"%1\"; the settings have %2")
                          .arg(CliText::qs(*arguments.linkFormat), joined(formats.names()))));
}

// Loads the watermark and border pictures the record switches on, as the program applies
// its settings; a picture that does not load ends the command, since every file would fail.
void loadModificationPictures(TSettings &settings)
{
    const SettingsRecord record = settings.record();
    // With modification off, neither picture is loaded or checked, even when its own switch is on.
    if (record.modifyPicture != ModifyPicture::Yes)
        return;
    auto check = [](const std::string &file, const std::shared_ptr<const Picture> &picture,
                    const char *what) {
        // A null picture means the load failed; the system's reason is preferred, else the message
        // marked with QT_TRANSLATE_NOOP is translated here under the same context.
        if (picture)
            return;
        std::string reason = unreadableReason(file);
        throw CommandFailure{file + ": " +
                             (reason.empty()
                                  ? CliText::text(QCoreApplication::translate("tovrel::cli::CliText", what))
                                  : reason)};
    };
    if (record.watermarkOption == StepSwitch::On) {
        settings.LoadWatermarkPicture();
        check(record.watermarkFile, settings.watermarkPicture(),
              QT_TRANSLATE_NOOP("tovrel::cli::CliText", "Failed to load watermark"));
    }
    if (record.borderOption == StepSwitch::On) {
        settings.LoadBorderPicture();
        check(record.borderFile, settings.borderPicture(),
              QT_TRANSLATE_NOOP("tovrel::cli::CliText", "Failed to load border"));
    }
}

void loadOptions(TSettings &settings)
{
    settings.LoadPictureModify();
    settings.LoadResizeOptions();
    settings.LoadWatermarkOptions();
    settings.LoadBorderOptions();
    settings.LoadJPEGQuality();
    settings.LoadUploadOptions();
}

int runUpload(const Arguments &arguments, std::ostream &out, std::ostream &errors, bool terminal)
{
    std::unique_ptr<TSettings> settings = openSettings(arguments);
    loadLinkFormats(*settings);
    // The link format is resolved before the hosts are scanned, so a bad --link-format fails
    // before any plug-in is examined.
    const std::string linkFormat = chosenLinkFormat(*settings, arguments);
    settings->ScanHosts();
    settings->SelectStoredHost();
    loadOptions(*settings);

    std::vector<std::string> names;
    for (const HostEntry &host : settings->hosts())
        names.push_back(host.displayName);
    // `names` was built in the order of hosts(), so the found position is also the host's index
    // for selectHost.
    if (arguments.host) {
        const auto found = std::find_if(names.begin(), names.end(), [&](const std::string &name) {
            return SameHostName(name, *arguments.host);
        });
        if (found == names.end())
            throw UsageError(Command::Upload,
                             CliText::text(CliText::tr("no host named \"%1\"; %2 have %3")
                                               .arg(CliText::qs(*arguments.host),
                                                    folderNames(settings->hostFolders()), joined(names))));
        settings->selectHost(static_cast<int>(found - names.begin()));
    } else {
        // Without --host, the host chosen in the settings is used.
        settings->LoadChosenHost();
    }
    const std::shared_ptr<HostLibrary> host = settings->hostLibrary();
    // No library, or one that cannot upload, ends the command. The message names the host folders
    // and, when a library exists, its path and upload problem.
    if (!host || !host->canUpload())
        throw CommandFailure{CliText::text(CliText::tr("%1: %2").arg(
            CliText::qs(RowReason::shown(PictureUploadJob::NoUploadHostText)),
            host ? CliText::tr("%1 have no usable host plug-in (\"%2\" %3)")
                       .arg(folderNames(settings->hostFolders()), CliText::qs(host->path()),
                            CliText::qs(host->uploadProblem()))
                 : CliText::tr("%1 have no usable host plug-in").arg(folderNames(settings->hostFolders()))))};
    loadModificationPictures(*settings);

    // Files that cannot be opened fail here with the system's reason, not as an unreadable picture.
    bool allSent = true;
    std::vector<std::string> files;
    // Files failing this check are reported and dropped. The positions in `files`, the rows and
    // the results then differ from those in arguments.files.
    for (const std::string &file : arguments.files) {
        if (const std::string reason = unreadableReason(file); !reason.empty()) {
            errors << "tovrel-cli: " << file << ": " << reason << '\n';
            allSent = false;
        } else {
            files.push_back(file);
        }
    }

    // Every attempt goes into the history the window shows.
    ReturnLargeBuffersToTheSystem();
    const ProgramFolders folders = programFolders();
    // --history replaces the default file, the data folder joined with HistoryDatabase::FileName.
    HistoryDatabase history(arguments.historyFile.value_or(folders.dataDir + HistoryDatabase::FileName));
    // Each non-empty notice from opening the history or from importing the custom uploader's TSV
    // history is printed as a note; neither stops the upload.
    for (const std::string &notice :
         {history.openNotice(),
          importTsvHistoryOnce(history,
                               customuploader::ConfigStore(customuploader::ConfigStore::foldersUnder(
                                                               folders.hostConfigDir, folders.hostDataDir))
                                   .historyPath())})
        if (!notice.empty())
            errors << "tovrel-cli: " << notice << '\n';

    // The run prepares and sends on threads of its own, as many pictures at once as the
    // settings and the host allow, like the window's.
    ProgressPrinter progress(errors, terminal, static_cast<int>(files.size()));
    CliUploadRows rows(files, progress);
    {
        // The job lives only in this scope, so it is gone after wait() and before the results are
        // read. The options callback reads the settings each time it is called.
        PictureUploadJob job(rows, [&settings] { return settings->uploadOptions(); });
        job.setAttemptLog(&history);
        job.start();
        job.wait();
    }

    std::vector<LinkRow> sent;
    // Row id i is files[i], so results()[i] belongs to that file. The link's name is the file name
    // without its folder.
    for (size_t i = 0; i < files.size(); ++i) {
        const CliUploadRows::Result &result = rows.results()[i];
        if (result.done)
            sent.push_back({fs::path(files[i]).filename().string(), result.link, {}});
        else
            allSent = false;
    }
    // Links are printed even when some files failed, for those that were sent only.
    out << FormatLinks(linkFormat, sent) << std::flush;
    return allSent ? ExitOk : ExitFailed;
}

std::string outputPath(const Arguments &arguments, const PreparedPicture &picture)
{
    // -o wins. Otherwise --output-dir is dereferenced, so the parser must have set one of them.
    // Example: "out" and a picture named "/tmp/a.jpg" give "out/a.jpg".
    if (arguments.output)
        return *arguments.output;
    return (fs::path(*arguments.outputDir) / fs::path(picture.name).filename()).string();
}

// Replaced atomically, so a failure never leaves half a picture under the target's name.
std::string writeFile(const std::string &path, const std::vector<uint8_t> &bytes)
{
    const auto failure = replaceFileAtomically(
        path, std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
    // An empty string means the file was written.
    return failure ? *failure : std::string();
}

int runProcess(const Arguments &arguments, std::ostream &out, std::ostream &errors)
{
    std::unique_ptr<TSettings> settings = openSettings(arguments);
    loadOptions(*settings);
    // The overrides change the loaded record before the modification pictures are loaded. A
    // watermark or border file given on the command line is therefore the one checked and used.
    settings->editRecord([&](SettingsRecord &record) { arguments.overrides.applyTo(record); });
    loadModificationPictures(*settings);
    const UploadOptions options = settings->uploadOptions();

    if (arguments.outputDir) {
        std::error_code error;
        // Intermediate folders are created too, and an existing folder is no error. A path that
        // exists as a file fails the is_directory check.
        fs::create_directories(*arguments.outputDir, error);
        if (error || !fs::is_directory(*arguments.outputDir))
            throw CommandFailure{*arguments.outputDir + ": " +
                                 (error ? error.message() : CliText::text(CliText::tr("is not a folder")))};
    }

    bool allWritten = true;
    auto fail = [&](const std::string &file, const std::string &reason) {
        errors << "tovrel-cli: " << file << ": " << reason << '\n';
        allWritten = false;
    };
    std::set<std::string> written;
    for (const std::string &file : arguments.files) {
        std::optional<Prepared> picture;
        try {
            // A preparation that throws fails only this file; its message becomes the reason and
            // the loop goes on.
            picture = PreparePictureAs(file, options, arguments.format);
        } catch (const std::exception &e) {
            fail(file, e.what());
            continue;
        }
        if (!*picture) {
            fail(file, pictureLoadReason(file, picture->error()));
            continue;
        }
        const PreparedPicture &prepared = picture->value();
        const std::string target = outputPath(arguments, prepared);
        // Two spellings of one path are one output.
        std::error_code error;
        // weakly_canonical resolves the part of the path that exists, so "out/./a.jpg" and
        // "out/a.jpg" give one key. If it fails, the absolute path is the key.
        fs::path key = fs::weakly_canonical(target, error);
        if (error)
            key = fs::absolute(target, error);
        // equivalent is asked only when the target exists. -o naming the input itself is refused
        // before anything is written.
        if (fs::exists(target, error) && fs::equivalent(file, target, error)) {
            fail(file,
                 CliText::text(
                     CliText::tr("the output %1 would replace the picture itself").arg(CliText::qs(target))));
            continue;
        }
        // With --output-dir, two inputs of the same file name in different folders map to one
        // target. The first keeps it and the later ones fail.
        if (!written.insert(key.string()).second) {
            fail(file, CliText::text(CliText::tr("the output %1 was already written for another picture")
                                         .arg(CliText::qs(target))));
            continue;
        }
        if (const std::string reason = writeFile(target, prepared.bytes); !reason.empty()) {
            fail(file, CliText::text(
                           CliText::tr("cannot write %1: %2").arg(CliText::qs(target), CliText::qs(reason))));
            continue;
        }
        // Each path is printed and flushed as soon as it is written, so a script reading the
        // output sees it at once.
        out << target << '\n' << std::flush;
    }
    return allWritten ? ExitOk : ExitFailed;
}

int runLinks(const Arguments &arguments, std::ostream &out)
{
    std::unique_ptr<TSettings> settings = openSettings(arguments);
    loadLinkFormats(*settings);
    const std::string linkFormat = chosenLinkFormat(*settings, arguments);

    // Uses the first file only; the parser must supply at least one.
    const std::string &listFile = arguments.files.front();
    // The open check runs first, so a file that cannot be opened shows the system's reason rather
    // than the loader's.
    if (const std::string reason = unreadableReason(listFile); !reason.empty())
        throw CommandFailure{listFile + ": " + reason};
    PictureListModel list;
    if (const Result<int32_t> loaded = list.LoadFromFile(listFile); !loaded)
        throw CommandFailure{listFile + ": " + loaded.error()};

    std::vector<LinkRow> rows;
    // Each row gives its caption, its link sub-item and its record's comment, in list order.
    for (int row = 0; row < list.count(); ++row)
        rows.push_back(
            {list.caption(row), list.subItem(row, PictureListModel::SubItemLink), list.record(row).Comment});
    out << FormatLinks(linkFormat, rows) << std::flush;
    return ExitOk;
}

// A command of a plug-in: the first plug-in of the program's folders that offers the word
// runs it, as the window would load it.
int runPlugIn(const Arguments &arguments, std::ostream &out, std::ostream &errors)
{
    // The first command whose word matches wins, in the order FindHostCommands returns.
    for (const HostCommand &command : FindHostCommands(programFolders().hostFolders)) {
        if (command.word != arguments.plugInCommand)
            continue;
        const std::shared_ptr<HostLibrary> host = HostLibrary::load(command.path);
        // The library is loaded again from its path, and its command must still be the same word,
        // or the command fails with status 1.
        if (!host || host->command() != command.word)
            throw CommandFailure{command.path + ": " +
                                 CliText::text(CliText::tr("the plug-in could not be loaded again"))};
        // The plug-in's own exit status is returned unchanged.
        return host->runCommand(arguments.plugInWords, out, errors);
    }
    // No plug-in offers the word, so it is reported as an unknown command, without a command of
    // its own.
    throw UsageError(
        Command::None,
        CliText::text(CliText::tr("unknown command '%1'").arg(CliText::qs(arguments.plugInCommand))));
}

int runHosts(const Arguments &arguments, std::ostream &out, std::ostream &errors)
{
    std::unique_ptr<TSettings> settings = openSettings(arguments);
    std::error_code error;
    const std::vector<std::string> &folders = settings->hostFolders();
    // Fails only when none of the folders is a directory; with at least one present the scan goes
    // on.
    if (std::none_of(folders.begin(), folders.end(),
                     [&](const std::string &folder) { return fs::is_directory(folder, error); }))
        throw CommandFailure{CliText::text(CliText::tr("%1: no such folder").arg(folderNames(folders)))};
    settings->ScanHosts();
    settings->SelectStoredHost();
    const std::vector<HostEntry> &hosts = settings->hosts();
    // The selected host is marked "* " and the others get two spaces, so the names stay aligned.
    for (size_t i = 0; i < hosts.size(); ++i)
        out << (static_cast<int>(i) == settings->selectedHost() ? "* " : "  ") << hosts[i].displayName
            << '\n';
    // The list is flushed before the warnings, so on a shared terminal it appears first.
    out << std::flush;
    // What is not listed, or cannot upload, says why: found out here rather than at an upload.
    for (const std::string &folder : folders) {
        // Each folder is probed again. A probe without a display name was skipped and says why;
        // one with an upload problem is listed above but cannot upload.
        for (const HostProbe &probe : ProbeHosts(folder)) {
            if (!probe.displayName)
                errors << "tovrel-cli: "
                       << CliText::text(
                              CliText::tr("skipped %1").arg(CliText::qs(probe.displayName.error().text())))
                       << '\n';
            else if (!probe.uploadProblem.empty())
                errors << "tovrel-cli: " << joinPath(folder, probe.fileName) << ": "
                       << CliText::text(
                              CliText::tr("cannot upload: %1").arg(CliText::qs(probe.uploadProblem)))
                       << '\n';
        }
    }
    // An empty list is a warning only; the command still ends with ExitOk.
    if (hosts.empty())
        errors << "tovrel-cli: "
               << CliText::text(CliText::tr("%1: no usable host plug-in").arg(folderNames(folders))) << '\n';
    return ExitOk;
}

} // namespace

std::vector<PlugInCommandLine> PlugInCommandLines()
{
    std::vector<PlugInCommandLine> lines;
    // One line per command, with its word and summary, in FindHostCommands order.
    for (const HostCommand &command : FindHostCommands(programFolders().hostFolders))
        lines.push_back({command.word, command.summary});
    return lines;
}

int RunCommand(const Arguments &arguments, std::ostream &out, std::ostream &errors, bool terminal)
{
    // Only CommandFailure is caught here; a UsageError thrown by a runner reaches the caller.
    try {
        switch (arguments.command) {
        case Command::Upload:
            return runUpload(arguments, out, errors, terminal);
        case Command::Process:
            return runProcess(arguments, out, errors);
        case Command::Links:
            return runLinks(arguments, out);
        case Command::Hosts:
            return runHosts(arguments, out, errors);
        case Command::PlugIn:
            return runPlugIn(arguments, out, errors);
        // Command::None runs nothing and ends with ExitUsage.
        case Command::None:
            break;
        }
    } catch (const CommandFailure &failure) {
        errors << "tovrel-cli: " << failure.message << '\n';
        return ExitFailed;
    }
    return ExitUsage;
}

} // namespace tovrel::cli
