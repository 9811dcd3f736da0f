// tovrel-cli custom-uploader run as a process in a folder of its own, as a script would.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace
{

// What one run of the command line gave back: its exit code and everything it wrote to standard
// output and standard error, kept as text for exact comparison; runCli always overwrites the -1
// default with the exit code.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Each test gets a fresh temporary folder. It is both the command line's working directory and,
// under Hosts/customuploader, the place its descriptions are kept, so no test sees another test's
// descriptions.
class CustomUploaderCli : public testing::Test
{
protected:
    // Every helper writes into or reads from this folder, so a missing folder stops the test here
    // rather than later with a puzzling mismatch.
    void SetUp() override { ASSERT_TRUE(work.isValid()); }

    // Puts the plug-in's command word first, so tests name only the action and its arguments;
    // runCli is for the program's own top-level commands.
    CliRun run(const QStringList &arguments) const
    {
        return runCli(QStringList{QStringLiteral("custom-uploader")} + arguments);
    }

    CliRun runCli(const QStringList &arguments) const
    {
        QProcess cli;
        // Starts from the test process's environment and adds two variables, so the child still
        // sees everything else the machine provides.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The folder the plug-in would use is the program's; the test keeps to its own.
        environment.insert(QStringLiteral("TOVREL_CUSTOMUPLOADER_DIR"),
                           work.filePath(QStringLiteral("Hosts/customuploader")));
        // The same switch the plug-in tests set; with it, the host tests find the secrets in a
        // file of the descriptions folder.
        environment.insert(QStringLiteral("TOVREL_CUSTOMUPLOADER_NO_KEYRING"), QStringLiteral("1"));
        cli.setProcessEnvironment(environment);
        // The bare names returned by write are resolved by the child against this folder.
        cli.setWorkingDirectory(work.path());
        cli.start(QStringLiteral(TOVREL_CLI), arguments);
        // A hang fails the test after 30 seconds, but the run is still returned, so the checks
        // that follow report what was read until then.
        EXPECT_TRUE(cli.waitForFinished(30000));
        return {cli.exitCode(), cli.readAllStandardOutput().toStdString(),
                cli.readAllStandardError().toStdString()};
    }

    // Writes the text into the working folder and returns only the bare name, which the command
    // line resolves against its working directory; the same name starts its error messages, e.g.
    // "text.sxcu: ...".
    QString write(const char *name, const std::string &text) const
    {
        std::ofstream(work.filePath(QString::fromLatin1(name)).toStdString()) << text;
        return QString::fromLatin1(name);
    }

    // Reads a description as the command line stored it; an absent file gives an empty string.
    std::string stored(const char *name) const
    {
        std::ifstream in(work.filePath(QStringLiteral("Hosts/customuploader/")).toStdString() + name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A minimal description that imports cleanly: a multipart body with a file field, and a link
    // taken from the reply's JSON. The name is spliced raw into the JSON, so it must hold no quote
    // or backslash. description("Pictures", ...) carries the header value "Bearer tok-Pictures",
    // the token the import test looks for.
    static std::string description(const std::string &name, const std::string &url)
    {
        return R"({"Version":"15.0.0","Name":")" + name + R"(","RequestURL":")" + url +
               R"(","Headers":{"Authorization":"Bearer tok-)" + name +
               R"("},"Body":"MultipartFormData","FileFormName":"file","URL":"{json:url}"})";
    }

    QTemporaryDir work;
};

TEST_F(CustomUploaderCli, ImportsListsActivatesAndRemovesBesideThePlugIn)
{
    // This address carries credentials, a port and a path, which list must reduce to scheme, host
    // and port.
    const QString first = write("first.sxcu", description("Pictures", "https://pictures.test/api"));
    const QString second = write("second.sxcu", description("Files", "https://user:pw@files.test:8443/up"));

    // Both files go in one call. Each stored file is named after the description's Name, not the
    // imported file's, and the names are printed one per line in argument order.
    CliRun r = run({QStringLiteral("import"), first, second});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Pictures.sxcu\nFiles.sxcu\n");
    EXPECT_EQ(stored("Pictures.sxcu").find("tok-Pictures"), std::string::npos) << "the secret is kept apart";
    // The stored description is readable and writable by its owner only: 0600 once the file-type
    // bits are masked off.
    struct stat st {
    };
    ASSERT_EQ(
        ::stat(work.filePath(QStringLiteral("Hosts/customuploader/Files.sxcu")).toLocal8Bit().constData(),
               &st),
        0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    r = run({QStringLiteral("list")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out,
        "  Files\tFiles.sxcu\thttps://files.test:8443\n* Pictures\tPictures.sxcu\thttps://pictures.test\n");

    // Lower-case "files" still finds Files, so activate matches names regardless of case.
    EXPECT_EQ(run({QStringLiteral("activate"), QStringLiteral("files")}).status, 0);
    // The first eight characters are enough: a sorted list that starts with "* Files\t" has Files
    // active.
    EXPECT_EQ(run({QStringLiteral("list")}).out.substr(0, 8), "* Files\t");

    // remove takes the stored file name; with the active Files gone, the one left, Pictures, is
    // shown as active again.
    r = run({QStringLiteral("remove"), QStringLiteral("Files.sxcu")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(run({QStringLiteral("list")}).out, "* Pictures\tPictures.sxcu\thttps://pictures.test\n");

    // A name no longer set up fails with status 1, the status of a refused action, as against 2
    // for a wrong command line.
    r = run({QStringLiteral("activate"), QStringLiteral("Files")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "tovrel-cli: no custom uploader description is named \"Files\"; 'tovrel-cli custom-uploader "
              "list' shows them\n");
}

TEST_F(CustomUploaderCli, ImportRefusesWithTheWindowsReasonsAndReplacesOnlyWhenTold)
{
    const QString good = write("good.sxcu", description("Pictures", "https://pictures.test/api"));
    const QString text =
        write("text.sxcu", R"({"Version":"15.0.0","RequestURL":"https://x.test","Body":"JSON"})");
    const QString moved = write("moved.sxcu", description("Pictures", "https://elsewhere.test/api"));

    // The refused file comes first, yet the good one after it is still imported and printed. Any
    // refusal makes the status 1 and is reported on standard error, prefixed with that file's
    // name.
    CliRun r = run({QStringLiteral("import"), text, good});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Pictures.sxcu\n") << "the other files are still imported";
    EXPECT_EQ(
        r.err,
        "tovrel-cli: text.sxcu: Body JSON cannot carry a file; only MultipartFormData and Binary can\n");

    // This has the same Name as the stored description but another origin. Without --replace it is
    // refused, and the stored file keeps the old address.
    r = run({QStringLiteral("import"), moved});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tovrel-cli: moved.sxcu: \"Pictures\" (Pictures.sxcu) is already set up and sends to "
                     "https://pictures.test; the imported \"Pictures\" sends to https://elsewhere.test; not "
                     "replaced (--replace replaces it)\n");
    EXPECT_NE(stored("Pictures.sxcu").find("https://pictures.test/api"), std::string::npos);

    // --replace may stand before the files; with it, the stored description takes the new address.
    r = run({QStringLiteral("import"), QStringLiteral("--replace"), moved});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(stored("Pictures.sxcu").find("https://elsewhere.test/api"), std::string::npos);
}

TEST_F(CustomUploaderCli, AWrongCommandLineSaysWhatIsWrong)
{
    // Each wrong command line exits with 2, names what is wrong and points to the plug-in's own
    // help; the last two cases show that options are checked against the action they are given
    // with.
    const std::pair<QStringList, const char *> cases[] = {
        {{}, "say what to do: list, import, activate or remove"},
        {{QStringLiteral("frob")}, "unknown action 'frob'"},
        {{QStringLiteral("import")}, "no .sxcu file given"},
        {{QStringLiteral("activate")}, "activate takes one description's name"},
        {{QStringLiteral("remove"), QStringLiteral("a"), QStringLiteral("b")}, "remove takes one"},
        {{QStringLiteral("list"), QStringLiteral("--replace")}, "option '--replace' belongs to import"},
        {{QStringLiteral("list"), QStringLiteral("--host"), QStringLiteral("x")}, "unknown option '--host'"},
    };
    for (const auto &[arguments, message] : cases) {
        const CliRun r = run(arguments);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("tovrel-cli custom-uploader --help"), std::string::npos) << r.err;
    }
    // Help asked for explicitly is not an error: status 0, with the usage on standard output.
    const CliRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("tovrel-cli custom-uploader import [--replace] FILE.sxcu..."), std::string::npos);
}

// The command is the plug-in's: the program lists it among its own from what the plug-in
// says, and knows no such word once no plug-in offers it.
TEST_F(CustomUploaderCli, TheProgramsHelpListsThePlugInsCommand)
{
    // The program's own help, without the plug-in's command word, lists the plug-in's one-line
    // summary among its commands.
    const CliRun help = runCli({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("\n  custom-uploader  list, import, activate or remove .sxcu descriptions\n"),
              std::string::npos)
        << help.out;
    // A word no plug-in offers is refused by the program itself with status 2 and the general help
    // hint.
    const CliRun unknown = runCli({QStringLiteral("own-thing"), QStringLiteral("list")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err,
              "tovrel-cli: unknown command 'own-thing'\nRun 'tovrel-cli --help' for the usage.\n");
}

} // namespace
