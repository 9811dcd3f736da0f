/*
 * Runs the custom-uploader command line. parse splits the words into options and positional words,
 * and usageProblem rejects a wrong shape before any store exists. runCustomUploaderCommand then
 * builds a ConfigStore on the default folders and hands it to list, import or change. Each failure
 * message goes to the error stream prefixed with "tovrel-cli: ". The returned value is the exit
 * status: 0 on success, 1 when an action failed, 2 for a wrong command line.
 */
#include "Commands.h"

#include "ConfigStore.h"

#include <QString>

#include <optional>

namespace customuploader
{

namespace
{

// Status 2 comes only from a command line that parse or usageProblem rejects. Status 1 means the
// action ran and failed.
enum ExitStatus { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// The command line after the command word: the action and its arguments, and the options.
struct Words {
    // Every positional word in order, with the action first: for "import --replace a.sxcu b.sxcu"
    // this is {import, a.sxcu, b.sxcu}.
    std::vector<std::string> files;
    bool replace = false;
    bool help = false;
    // Holds only the first unknown option, cut at any "=", so "--foo=1 --bar" reports "--foo".
    std::string unknownOption;

    // The static empty string lets the returned reference stay valid when no word was given.
    const std::string &action() const
    {
        static const std::string none;
        return files.empty() ? none : files.front();
    }
};

Words parse(const std::vector<std::string> &args)
{
    Words words;
    bool optionsEnded = false;
    // Options may appear anywhere among the words. After "--", every word counts as positional,
    // even "-x" or "--help", so a file name may start with a dash.
    for (const std::string &arg : args) {
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (!optionsEnded && (arg == "-h" || arg == "--help"))
            words.help = true;
        else if (!optionsEnded && arg == "--replace")
            words.replace = true;
        else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            // This branch is reached only for dash words longer than one character; a bare "-"
            // becomes a file word.
            if (words.unknownOption.empty())
                words.unknownOption = arg.substr(0, arg.find('='));
        } else
            words.files.push_back(arg);
    }
    return words;
}

// files includes the action, so a count of 1 means no arguments: "remove foo" has a count of 2.
// Returns the first problem found, or nothing when the words fit.
std::optional<std::string> usageProblem(const Words &words)
{
    const std::string &what = words.action();
    const std::size_t count = words.files.size();
    if (what.empty())
        return "say what to do: list, import, activate or remove";
    if (what != "list" && what != "import" && what != "activate" && what != "remove")
        return "unknown action '" + what + "' (list, import, activate or remove)";
    if (words.replace && what != "import")
        return "option '--replace' belongs to import";
    if (what == "list" && count != 1)
        return "list takes no arguments";
    // Import takes any number of files above zero; the import function handles each one
    // separately.
    if (what == "import" && count == 1)
        return "no .sxcu file given";
    if ((what == "activate" || what == "remove") && count != 2)
        return what + " takes one description's name";
    return std::nullopt;
}

const char *helpText()
{
    return "Usage: tovrel-cli custom-uploader list\n"
           "       tovrel-cli custom-uploader import [--replace] FILE.sxcu...\n"
           "       tovrel-cli custom-uploader activate NAME\n"
           "       tovrel-cli custom-uploader remove NAME\n"
           "\n"
           "Manages the descriptions (.sxcu files) of the host \"Custom uploader\" as its settings\n"
           "window does. They are kept in \"customuploader\" in the program's configuration\n"
           "folder (\"Hosts\" beside a portable program), or in the folder\n"
           "TOVREL_CUSTOMUPLOADER_DIR names.\n"
           "\n"
           "  list       one description a line, tab-separated: its name, its file and where it\n"
           "             sends pictures; the active one, which uploads use, is marked with '*'\n"
           "  import     checks each file as the window does, keeps its secrets in the desktop\n"
           "             keyring or a private file, and prints the stored file's name; the first\n"
           "             one becomes active when none is\n"
           "  --replace  lets import replace a stored description of the same name; without it\n"
           "             such a file is refused, naming where each of the two sends pictures\n"
           "  activate   makes the description active (NAME: its name, letter case ignored, or\n"
           "             its file name)\n"
           "  remove     deletes the description and its secrets\n";
}

// Gives the comma-separated file names of the candidates, used in the message for an ambiguous
// name.
std::string joined(const std::vector<StoredConfig> &configs)
{
    std::string text;
    for (const StoredConfig &c : configs)
        text += (text.empty() ? "" : ", ") + c.fileName;
    return text;
}

// A description by its file name, or by its name with letter case ignored.
std::optional<StoredConfig> find(const ConfigStore &store, const std::string &name, std::string &error)
{
    // An exact file-name match returns at once, even when other descriptions share that name.
    // Otherwise exactly one case-insensitive name match is needed; zero or several matches leave
    // the reason in error.
    std::vector<StoredConfig> named;
    // The loop moves out of the elements of the temporary vector returned by store.list(), which
    // nothing reads afterwards.
    for (StoredConfig &c : store.list()) {
        if (c.fileName == name)
            return std::move(c);
        if (QString::fromStdString(c.config.name)
                .compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
            named.push_back(std::move(c));
    }
    if (named.size() == 1)
        return std::move(named.front());
    error = named.empty() ? "no custom uploader description is named \"" + name +
                                "\"; 'tovrel-cli custom-uploader list' shows them"
                          : "several descriptions are named \"" + name + "\" (" + joined(named) +
                                "); give the file name";
    return std::nullopt;
}

// Prints one tab-separated line per readable description and marks the active one by file name. It
// then reports the files list could not load. An empty folder is reported, but the status is still
// 0.
int list(ConfigStore &store, std::ostream &out, std::ostream &errors)
{
    std::vector<std::string> problems;
    const std::vector<StoredConfig> configs = store.list(&problems);
    const std::optional<StoredConfig> active = store.active();
    for (const StoredConfig &c : configs)
        out << (active && active->fileName == c.fileName ? "* " : "  ") << c.config.name << '\t' << c.fileName
            << '\t' << requestTarget(c.config) << '\n';
    // Flushing here makes the listing come out before the warnings written to the other stream.
    out << std::flush;
    for (const std::string &problem : problems)
        errors << "tovrel-cli: " << problem << '\n';
    if (configs.empty())
        errors << "tovrel-cli: " << store.folder() << ": no custom uploader descriptions\n";
    return ExitOk;
}

// Handles each file after the action word on its own. A failure is reported and the loop goes on
// to the next file, but any failure makes the status 1.
int import(ConfigStore &store, const Words &words, std::ostream &out, std::ostream &errors)
{
    bool allImported = true;
    for (auto file = words.files.begin() + 1; file != words.files.end(); ++file) {
        ImportCheck check = store.checkImportFile(*file);
        std::string error = check.error;
        // checkImportFile reports a name clash as ok. It is refused here unless --replace was
        // given, and the notice names where the stored and the imported description each send
        // pictures.
        if (check.ok && check.candidate.replaces && !words.replace)
            error = replaceNotice(check.candidate) + "; not replaced (--replace replaces it)";
        if (error.empty()) {
            const ImportResult result = store.commitImport(std::move(check.candidate));
            error = result.error;
            // Only the stored file name goes to the output stream, one line per imported file.
            if (result.ok)
                out << result.fileName << '\n' << std::flush;
        }
        if (!error.empty()) {
            errors << "tovrel-cli: " << *file << ": " << error << '\n';
            allImported = false;
        }
    }
    return allImported ? ExitOk : ExitFailed;
}

// Serves both activate and remove. usageProblem has already made sure that files[1] exists.
int change(ConfigStore &store, const Words &words, std::ostream &errors)
{
    std::string error;
    const std::optional<StoredConfig> config = find(store, words.files[1], error);
    // If find fails, neither setActive nor remove runs, and error keeps find's message for the
    // line below.
    const bool done = config && (words.action() == "activate" ? store.setActive(config->fileName, error)
                                                              : store.remove(config->fileName, error));
    if (done)
        return ExitOk;
    errors << "tovrel-cli: " << error << '\n';
    return ExitFailed;
}

} // namespace

int runCustomUploaderCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    const Words words = parse(args);
    // Help takes precedence over everything, even an unknown option or an invalid action.
    if (words.help) {
        out << helpText() << std::flush;
        return ExitOk;
    }
    std::optional<std::string> problem;
    // An unknown option is reported before the action itself is checked.
    if (!words.unknownOption.empty())
        problem = "unknown option '" + words.unknownOption + "' for custom-uploader";
    else
        problem = usageProblem(words);
    if (problem) {
        err << "tovrel-cli: " << *problem << '\n'
            << "Run 'tovrel-cli custom-uploader --help' for the usage.\n";
        return ExitUsage;
    }
    // The store is built only after the words are known to be valid, so a usage error returns
    // before any folder is chosen.
    ConfigStore store(ConfigStore::defaultFolders());
    const std::string &what = words.action();
    if (what == "list")
        return list(store, out, err);
    if (what == "import")
        return import(store, words, out, err);
    // Anything left is activate or remove, because usageProblem admits only four actions.
    return change(store, words, err);
}

} // namespace customuploader
