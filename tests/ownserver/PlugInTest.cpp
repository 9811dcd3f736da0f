// The plug-in as the program loads it, and tovrel-cli upload --host "Own server".
#include "ownserver/DestinationStore.h"
#include "ownserver/ServerTest.h"
#include "upload/HostLibrary.h"

#include "TestServers.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace ownserver;
namespace fs = std::filesystem;

namespace
{

class PlugIn : public testing::Test
{
protected:
    // The servers are checked first because every test here needs one. HOME points to home_, so
    // the known_hosts file the tests look for lies under it.
    void SetUp() override
    {
        std::string whyNot;
        ASSERT_TRUE(testservers::available(whyNot)) << whyNot;
        ASSERT_TRUE(work.isValid());
        folder_ = work.filePath(QStringLiteral("ownserver")).toStdString();
        home_ = work.filePath(QStringLiteral("home")).toStdString();
        fs::create_directories(home_);
        oldHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", home_.c_str(), 1);
        setenv("TOVREL_OWNSERVER_DIR", folder_.c_str(), 1);
        // None of these are cleared until TearDown, so the command-line child started by upload
        // inherits all three.
        setenv("TOVREL_OWNSERVER_NO_KEYRING", "1", 1);
    }
    void TearDown() override
    {
        setenv("HOME", oldHome_.c_str(), 1);
        unsetenv("TOVREL_OWNSERVER_DIR");
    }

    // Returns a folder under the temporary folder, creating it if it is missing.
    std::string dir(const char *name) const
    {
        const std::string path = work.filePath(QString::fromLatin1(name)).toStdString();
        fs::create_directories(path);
        return path;
    }

    struct CliRun {
        int status = -1;
        std::string out, err;
    };
    // Runs the built command-line program as a child process, with a history database in the
    // temporary folder and the "Own server" host. It waits up to 60 seconds; after a timeout the
    // check fails, but the exit code and output are still read.
    CliRun upload(const std::string &picture) const
    {
        QProcess cli;
        // systemEnvironment reads this process's current environment, so the child sees the HOME
        // and variables set in SetUp.
        cli.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        cli.setWorkingDirectory(work.path());
        cli.start(QStringLiteral(TOVREL_CLI),
                  {QStringLiteral("upload"), QStringLiteral("--history"),
                   work.filePath(QStringLiteral("history.sqlite")), QStringLiteral("--host"),
                   QStringLiteral("Own server"), QString::fromStdString(picture)});
        EXPECT_TRUE(cli.waitForFinished(60000));
        return {cli.exitCode(), cli.readAllStandardOutput().toStdString(),
                cli.readAllStandardError().toStdString()};
    }

    QTemporaryDir work;
    std::string folder_, home_, oldHome_;
};

TEST_F(PlugIn, SendsThroughTheProgramsInterfaceWithTheActiveDestination)
{
    testservers::WebDavServer server(dir("dav"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    DestinationStore store(folder_);
    Destination d;
    d.name = "Apache";
    d.kind = Kind::WebDav;
    d.davUrl = server.davUrl();
    d.user = server.user();
    d.password = server.password();
    d.namePattern = "shots/{name}{ext}";
    d.linkTemplate = server.publicUrl() + "{path}";
    std::string error;
    // Saved as the only destination. The sends below expect it to be the active one without any
    // activate step.
    ASSERT_FALSE(store.save({}, d, error).empty()) << error;

    // Loads the built plug-in library the way the program does, and checks what it reports about
    // itself.
    const auto host = tovrel::HostLibrary::load(TOVREL_OWNSERVER_PLUGIN);
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->isConcurrent());
    EXPECT_TRUE(host->hasSettingsWindow());
    const std::string &bytes = testPicture();
    // A byte view over the picture's string, with no copy made.
    const std::span<const uint8_t> span(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    // Records the two progress callbacks: the first sets the maximum, the second adds steps. The
    // checks require the steps to add up to the picture's size.
    struct Bar {
        int32_t max = -1;
        int64_t steps = 0;
    } bar;
    // Lambdas without captures convert to plain function pointers; the second member carries &bar
    // as their context.
    const TovrelCallback setMax{[](void *c, int32_t, int32_t v) { static_cast<Bar *>(c)->max = v; }, &bar};
    const TovrelCallback step{[](void *c, int32_t, int32_t v) { static_cast<Bar *>(c)->steps += v; }, &bar};
    const tovrel::HostReply reply = tovrel::SendPicture(*host, "/pictures/Cat.png", span, 7, setMax, step);
    ASSERT_EQ(reply.outcome, 0) << reply.text;
    // The link is the public URL plus the pattern "shots/{name}{ext}" filled from
    // "/pictures/Cat.png". The deletion address is the same path under the WebDAV URL.
    EXPECT_EQ(reply.text, server.publicUrl() + "shots/Cat.png");
    EXPECT_EQ(reply.deletion, server.davUrl() + "shots/Cat.png");
    EXPECT_EQ(bar.max, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(bar.steps, bar.max);

    // A program that speaks only the first edition sends through the parts and UploadPicture.
    host->reasetDllSream()();
    tovrel::SendParts(*host, span);
    const char *link = nullptr;
    const int32_t id = 8;
    int32_t outcome = 0;
    host->uploadPicture()("/pictures/Cat.png", 0, &link, setMax, step, 0, 0, &id, &outcome);
    EXPECT_EQ(outcome, 0);
    ASSERT_TRUE(link);
    // Sending the same name again yields Cat-1.png, because the first file is kept.
    EXPECT_EQ(std::string(link), server.publicUrl() + "shots/Cat-1.png")
        << "the first one is not overwritten";

    // A failure is a reason, transient or not, never a link.
    store.save(
        store.activeFileName(),
        [&] {
            Destination wrong = d;
            wrong.password = "wrong-dav-password";
            return wrong;
        }(),
        error);
    const tovrel::HostReply refused = tovrel::SendPicture(*host, "/pictures/Cat.png", span, 7, setMax, step);
    EXPECT_NE(refused.outcome, 0);
    // The 401 is named in the reason, the password never appears in it, and, like any 401, it is
    // not transient.
    EXPECT_NE(refused.text.find("HTTP 401"), std::string::npos) << refused.text;
    EXPECT_EQ(refused.text.find("wrong-dav-password"), std::string::npos);
    EXPECT_FALSE(refused.transient);
}

TEST_F(PlugIn, CommandLineRefusesAnUnknownHostKeyWithItsFingerprint)
{
    testservers::SftpServer server(dir("ssh"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    DestinationStore store(folder_);
    Destination d;
    d.name = "Web host";
    d.kind = Kind::Sftp;
    d.host = "127.0.0.1";
    d.port = server.port();
    d.user = server.user();
    d.keyFile = server.userKeyFile();
    d.folder = server.root() + "/www";
    d.namePattern = "{name}{ext}";
    d.linkTemplate = "https://i.example.org/{path}";
    std::string error;
    ASSERT_FALSE(store.save({}, d, error).empty()) << error;
    const std::string picture = dir("pictures") + "/Dog.png";
    std::ofstream(picture, std::ios::binary) << testPicture();

    // With the key unknown, the run fails and shows the fingerprint. known_hosts is still missing
    // afterwards, so the program did not add the key on its own.
    const CliRun refused = upload(picture);
    EXPECT_NE(refused.status, 0);
    EXPECT_NE((refused.out + refused.err).find(server.hostKeySha256()), std::string::npos)
        << refused.out << refused.err;
    EXPECT_FALSE(fs::exists(home_ + "/.ssh/known_hosts"));

    // After the key line is trusted, the same upload goes through.
    ASSERT_TRUE(trustHostKey(home_ + "/.ssh/known_hosts", server.hostKeyLine(), error)) << error;
    const CliRun sent = upload(picture);
    ASSERT_EQ(sent.status, 0) << sent.out << sent.err;
    // Only the "Dog." prefix is checked, not the extension.
    EXPECT_NE(sent.out.find("https://i.example.org/Dog."), std::string::npos) << sent.out;
    // The file that arrived in the server's folder must have a name starting with "Dog.".
    EXPECT_EQ(fs::directory_iterator(d.folder)->path().filename().string().rfind("Dog.", 0), 0u);
}

} // namespace
