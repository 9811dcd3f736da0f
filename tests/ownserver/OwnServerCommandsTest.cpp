// "tovrel-cli own-server ...": listing, choosing and testing destinations without the window.
#include "ownserver/OwnServerCommands.h"

#include "Samples.h"
#include "TestServers.h"
#include "ownserver/DestinationStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ownserver;

namespace
{

// What runOwnServerCommand returned, with what it wrote to its output and error streams.
struct Outcome {
    int status;
    std::string out, err;
};

class OwnServerCommands : public testing::Test
{
protected:
    // Set once for the whole suite and never unset, so every test here runs with
    // TOVREL_OWNSERVER_NO_KEYRING present.
    static void SetUpTestSuite() { setenv("TOVREL_OWNSERVER_NO_KEYRING", "1", 1); }
    // Each test gets its own destination folder through TOVREL_OWNSERVER_DIR, and a HOME inside
    // the temporary folder so that ~/.ssh/known_hosts belongs to the test. The old HOME is kept
    // for TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        folder_ = work.filePath(QStringLiteral("ownserver")).toStdString();
        setenv("TOVREL_OWNSERVER_DIR", folder_.c_str(), 1);
        // getenv returns null for an unset HOME. That case is saved as empty, so TearDown then
        // sets HOME to "" rather than removing it.
        oldHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", work.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override
    {
        unsetenv("TOVREL_OWNSERVER_DIR");
        setenv("HOME", oldHome_.c_str(), 1);
    }
    // Runs the command in this process with string streams, so its status and both outputs can be
    // compared exactly.
    static Outcome run(const std::vector<std::string> &args)
    {
        std::ostringstream out, err;
        const int status = runOwnServerCommand(args, out, err);
        return {status, out.str(), err.str()};
    }
    static Destination ftp(const std::string &name) { return samples::ftp(name); }
    // An empty first argument saves the destination as a new file, and the store chooses the file
    // name. An empty result fails the test and prints the store's error.
    std::string save(const Destination &d)
    {
        std::string error;
        // A store opened on folder_, the same folder the commands find through
        // TOVREL_OWNSERVER_DIR.
        const std::string name = DestinationStore(folder_).save({}, d, error);
        EXPECT_FALSE(name.empty()) << error;
        return name;
    }

    // Deleted with all its contents when the fixture is destroyed.
    QTemporaryDir work;
    std::string folder_, oldHome_;
};

TEST_F(OwnServerCommands, WrongCommandLinesAreRefusedWithStatusTwo)
{
    // Each line is a usage error: nothing given, a misspelled command, an extra argument or a
    // missing name. Each must give status 2, nothing on standard output, and usage text naming
    // own-server on standard error.
    const std::vector<std::string> wrong[] = {
        {}, {"lsit"}, {"list", "x"}, {"activate"}, {"activate", "a", "b"}, {"test", "a", "b"},
    };
    for (const auto &args : wrong) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2) << (args.empty() ? "(nothing)" : args.front());
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("own-server"), std::string::npos) << r.err;
    }
    // --help is not an error: status 0, with the usage on standard output.
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("own-server test [NAME]"), std::string::npos);
}

TEST_F(OwnServerCommands, ListWithNothingSetUpSaysWhereFilesGo)
{
    // An empty list is not a failure (status 0), but the note goes to standard error and names the
    // folder. test with nothing set up fails with 1.
    const Outcome r = run({"list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no destination is set up"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(folder_), std::string::npos) << r.err;
    const Outcome t = run({"test"});
    EXPECT_EQ(t.status, 1);
    EXPECT_NE(t.err.find(folder_), std::string::npos) << t.err;
}

TEST_F(OwnServerCommands, ListMarksTheActiveOneAndActivateChangesIt)
{
    const std::string first = save(ftp("Public"));
    const std::string second = save(ftp("Private"));
    Outcome r = run({"list"});
    EXPECT_EQ(r.status, 0);
    // Private is listed before Public although it was saved later. Public, saved first, carries
    // the "* " mark, and the other line starts with two spaces. The fields are name, file name and
    // address, separated by tabs.
    EXPECT_EQ(r.out, "  Private\t" + second + "\tftp://ftp.example.org\n* Public\t" + first +
                         "\tftp://ftp.example.org\n");
    EXPECT_EQ(r.err, "");

    // By name with letter case ignored, or by file name.
    for (const std::string &name : {std::string("private"), first, second}) {
        r = run({"activate", name});
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        EXPECT_EQ(DestinationStore(folder_).activeFileName(), name == "private" ? second : name);
    }
    // An unknown name fails with status 1 and quotes the name.
    r = run({"activate", "Nowhere"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no destination is named \"Nowhere\""), std::string::npos) << r.err;

    save(ftp("Public")); // a second "Public": the name alone no longer says which
    // Once two files share a name, activating by that name fails rather than picking one of them.
    r = run({"activate", "public"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("several destinations"), std::string::npos) << r.err;
}

TEST_F(OwnServerCommands, ProblemsAreNamedOnStandardErrorWithoutControls)
{
    const std::string good = save(ftp("Good"));
    // A copy made by hand to make a variant: its password stays with the original.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(folder_ + "/" + good),
                            QString::fromStdString(folder_ + "/variant.json")));
    // The file name holds an escape sequence. The expectation on the next lines shows the control
    // bytes written as '?' and no raw escape byte reaching standard error.
    std::ofstream(folder_ + "/broken\x1b]0;pwned\x07.json") << "{";
    Outcome r = run({"list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Good\tvariant.json"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("no password is stored for variant.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("broken?]0;pwned?.json"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);

    // The active one broken: said, and no other one is marked in its place.
    std::ofstream(folder_ + "/" + good, std::ios::trunc) << R"({"name":"Good","kind":"ftp"})";
    r = run({"list"});
    // No "* " appears at all, so no other destination is marked as active in place of the broken
    // one.
    EXPECT_EQ(r.out.find("* "), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("the active destination " + good + " cannot be used"), std::string::npos) << r.err;
    r = run({"test"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(good), std::string::npos) << r.err;
}

TEST_F(OwnServerCommands, TestSendsWithTheActiveOrTheNamedDestination)
{
    std::string whyNot;
    // Needs the local test servers, and fails rather than skips when they are missing.
    ASSERT_TRUE(testservers::available(whyNot)) << whyNot;
    testservers::SftpServer server(work.filePath(QStringLiteral("ssh")).toStdString());
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    Destination d = samples::sftpFor(server);
    d.name = "ssh";
    d.linkTemplate = "http://127.0.0.1:9/{path}"; // nothing answers there
    save(ftp("Other"));
    save(d);

    // Not known yet: refused with the fingerprint to compare, nothing sent.
    Outcome r = run({"test", "ssh"});
    // The run is refused with status 1 and the fingerprint. The missing www folder shows that no
    // file reached the server.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(server.hostKeySha256()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Test in the host settings"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(server.root() + "/www"));

    // Writing the server's key line into the test HOME's known_hosts makes the key known without
    // any question.
    QDir().mkpath(work.filePath(QStringLiteral(".ssh")));
    std::ofstream(work.filePath(QStringLiteral(".ssh/known_hosts")).toStdString())
        << server.hostKeyLine() << '\n';
    r = run({"test", "ssh"});
    // The file was sent (www now exists), yet the status is 1 because the link check finds nothing
    // answering.
    EXPECT_EQ(r.status, 1) << "the link does not answer";
    EXPECT_NE(r.err.find("Sent as sftp://127.0.0.1"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("does not answer"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(server.root() + "/www"));
}

} // namespace
