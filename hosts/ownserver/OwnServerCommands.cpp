/*
 * Runs the own-server command line: runOwnServerCommand checks the action and its argument count,
 * opens the destination store on its default folder, then hands off to list, activate or test.
 * Each path asks the DestinationStore for destinations and reports through problem(), so every
 * message goes to `err` with the program's prefix and control characters replaced. find() resolves
 * a NAME to one stored destination for activate and test. The test action calls initCurlOnce,
 * loads the destination with its password and runs testDestination, printing its summary on
 * success and a fuller explanation on failure.
 */
#include "OwnServerCommands.h"

#include "DestinationStore.h"
#include "ServerTest.h"

#include <QString>

#include <curl/curl.h>

#include <mutex>
#include <optional>

namespace ownserver
{
namespace
{

// The process exit statuses: 0 done, 1 the action failed, 2 the command line was wrong.
enum Exit { Ok = 0, Failed = 1, Usage = 2 };

// A server's words or a file name may hold escape sequences: nothing of them reaches the
// terminal.
std::string printable(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // 0xc2 followed by 0x80..0x9f is a C1 control in UTF-8; both bytes become one '?' and the
        // second is skipped. Other multi-byte characters are copied byte by byte.
        const bool c1 = c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) < 0xa0;
        // C0 controls and DEL each become '?', so "\x1b[2J" is printed as "?[2J".
        if (c < 0x20 || c == 0x7f) {
            out += '?';
        } else if (c1) {
            out += '?';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void problem(std::ostream &err, const std::string &text)
{
    // Every message, server text and file names included, passes through printable() and gets the
    // same prefix.
    err << "tovrel-cli: " << printable(text) << '\n';
}

// A destination by its file name, or by its name with letter case ignored.
std::optional<StoredDestination> find(DestinationStore &store, const std::string &name, std::string &error)
{
    std::vector<std::string> problems;
    std::vector<StoredDestination> named;
    // An exact file name match returns at once, even when earlier entries already matched by name.
    for (StoredDestination &stored : store.list(&problems)) {
        if (stored.fileName == name)
            return std::move(stored);
        // Compared as QStrings, so letter case is ignored for non-ASCII letters as well.
        if (QString::fromStdString(stored.destination.name)
                .compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
            named.push_back(std::move(stored));
    }
    // Exactly one match by name is accepted; none and several are errors.
    if (named.size() == 1)
        return std::move(named.front());
    if (named.empty()) {
        error = "no destination is named \"" + name + "\"; 'tovrel-cli own-server list' shows them";
        // A store problem that starts with "NAME:" replaces the general message. When several do,
        // the last one wins.
        for (const std::string &p : problems)
            if (p.rfind(name + ":", 0) == 0)
                error = p; // the file is there but cannot be used: say why
        return std::nullopt;
    }
    // Several matches: the message lists their file names, separated by commas, so the user can
    // pick one.
    error = "several destinations are named \"" + name + "\" (";
    for (std::size_t i = 0; i < named.size(); ++i)
        error += (i ? ", " : "") + named[i].fileName;
    error += "); give the file name";
    return std::nullopt;
}

int list(DestinationStore &store, std::ostream &out, std::ostream &err)
{
    std::vector<std::string> problems;
    const std::vector<StoredDestination> all = store.list(&problems);
    std::string activeProblem;
    // The active destination is looked up separately; its problem text explains why none is
    // active, or where the files belong.
    const std::optional<StoredDestination> active = store.active(&activeProblem);
    // Each line is marker, name, file and server, separated by tabs. '*' marks the entry whose
    // file name equals the active one's.
    for (const StoredDestination &stored : all)
        out << (active && active->fileName == stored.fileName ? "* " : "  ")
            << printable(stored.destination.name) << '\t' << printable(stored.fileName) << '\t'
            << printable(serverForPeople(stored.destination)) << '\n';
    // Standard output is flushed before any problem is written, so the list comes out ahead of the
    // messages on a shared terminal.
    out << std::flush;
    for (const std::string &p : problems)
        problem(err, p);
    for (const StoredDestination &stored : all)
        if (const std::string note = store.missingSecretNote(stored); !note.empty())
            problem(err, note);
    // The active problem is reported only when destinations exist but none is active. With none at
    // all it is reported further down.
    if (!active && !all.empty())
        problem(err, activeProblem);
    if (all.empty() && problems.empty())
        problem(err, activeProblem); // where destination files go
    // Listing succeeds even when files or passwords were reported on `err`.
    return Ok;
}

int activate(DestinationStore &store, const std::string &name, std::ostream &err)
{
    std::string error;
    const std::optional<StoredDestination> stored = find(store, name, error);
    // When find() succeeds but setActive refuses, `error` holds setActive's reason instead.
    if (stored && store.setActive(stored->fileName, error))
        return Ok;
    problem(err, error);
    return Failed;
}

int test(DestinationStore &store, const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    std::string error;
    // args[0] is "test", so args[1] is the optional NAME. Without it the active destination is
    // tested.
    const std::optional<StoredDestination> stored =
        args.size() > 1 ? find(store, args[1], error) : store.active(&error);
    if (!stored) {
        problem(err, error);
        return Failed;
    }
    // find() leaves the password out; the test needs it.
    const std::optional<StoredDestination> full = store.load(stored->fileName, &error);
    if (!full) {
        problem(err, error);
        return Failed;
    }
    // curl's global setup must run before testDestination starts any transfer.
    initCurlOnce();
    // No known-hosts file or accepted fingerprint is passed, so the default file is used and an
    // unknown SSH key is reported, not trusted.
    const ServerTestReport report = testDestination(full->destination, store.timeLimits());
    if (report.ok()) {
        out << printable(report.summary()) << '\n' << std::flush;
        return Ok;
    }
    // On failure the summary goes to `err`, led by the destination's file name.
    std::string text = full->fileName + ": " + report.summary();
    if (report.upload.hostKey.state == HostKeyFinding::State::Unknown)
        text += " (a new host key is trusted only after you compare it: Test in the host settings asks)";
    // The note about a missing password is added only when the upload itself did not finish.
    if (const std::string note = store.missingSecretNote(*full);
        report.upload.status != SendResult::Status::Done && !note.empty())
        text += "; " + note;
    problem(err, text);
    return Failed;
}

} // namespace

void initCurlOnce()
{
    // std::call_once makes concurrent first callers wait until curl_global_init has returned.
    // Later calls do nothing.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string ownServerCommandHelp()
{
    return "Usage: tovrel-cli own-server list\n"
           "       tovrel-cli own-server activate NAME\n"
           "       tovrel-cli own-server test [NAME]\n"
           "\n"
           "Manages the destinations of the host \"Own server\" as its settings window does. They\n"
           "are kept in \"ownserver\" in the folder \"Hosts\" beside a portable program, in\n"
           "$XDG_CONFIG_HOME/kestrin-tovrel/ownserver for an installed one, or in the folder\n"
           "TOVREL_OWNSERVER_DIR names.\n"
           "\n"
           "  list      one destination a line, tab-separated: its name, its file and its server;\n"
           "            the active one, which uploads use, is marked with '*'. Files that cannot\n"
           "            be used and destinations without a stored password are named on standard\n"
           "            error\n"
           "  activate  makes the destination active (NAME: its name, letter case ignored, or its\n"
           "            file name)\n"
           "  test      sends a small picture (tovrel-test.png) to the destination, the active\n"
           "            one without NAME, and asks for its link, as Test in the window does; an\n"
           "            unknown SSH host key is refused with its fingerprint\n";
}

int runOwnServerCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    // No arguments gives an empty action, which is reported as a usage error below.
    const std::string what = args.empty() ? std::string() : args.front();
    if (what == "help" || what == "--help" || what == "-h") {
        out << ownServerCommandHelp() << std::flush;
        return Ok;
    }
    // The whole command line is checked before the store is opened, so a wrong one never touches
    // the destinations' folder.
    std::string usage;
    if (what.empty())
        usage = "say what to do: list, activate or test";
    else if (what != "list" && what != "activate" && what != "test")
        usage = "unknown action '" + what + "' (list, activate or test)";
    else if (what == "list" && args.size() != 1)
        usage = "list takes no arguments";
    else if (what == "activate" && args.size() != 2)
        usage = "activate takes one destination's name";
    else if (what == "test" && args.size() > 2)
        usage = "test takes at most one destination's name";
    if (!usage.empty()) {
        problem(err, "own-server: " + usage + "; 'tovrel-cli own-server --help' explains");
        return Usage;
    }
    DestinationStore store(DestinationStore::defaultFolder());
    if (what == "list")
        return list(store, out, err);
    if (what == "activate")
        return activate(store, args[1], err);
    // The checks above leave only "test" by this point.
    return test(store, args, out, err);
}

} // namespace ownserver
