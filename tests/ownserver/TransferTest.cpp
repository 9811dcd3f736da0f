// Pictures sent to real servers on 127.0.0.1: sshd (SFTP, SCP), Apache's WebDAV, and a
// Nextcloud stand-in for share links. HOME is a temporary folder in every test: the
// known-hosts file the plug-in reads and writes is never the user's own.
#include "ownserver/RemoteName.h"
#include "ownserver/Sender.h"
#include "ownserver/ServerTest.h"

#include "TestServers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace ownserver;
namespace fs = std::filesystem;

namespace
{

// Reads the whole file as raw bytes through the stream buffer. A file that cannot be opened gives
// an empty string, which makes comparisons against expected content fail rather than throw.
std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the current year in UTC; tm_year counts years since 1900, hence the addition. The tests
// build expected remote paths for the "{yyyy}" name pattern from this value, so a send and its
// check must fall in the same UTC year.
std::string thisYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    return std::to_string(tm.tm_year + 1900);
}

// Starts from testPicture() and appends the letters a to z in a cycle until the string reaches the
// requested size. For example, a request three bytes past the picture's length adds "abc". A size
// at or below the picture's own length returns the picture unchanged, so the result can be longer
// than asked.
std::string pictureBytes(std::size_t size)
{
    std::string bytes = testPicture();
    for (std::size_t i = 0; bytes.size() < size; ++i)
        bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

// Fixture shared by every transfer test: each test gets its own temporary working folder, which
// also serves as HOME while the test runs.
class Transfer : public testing::Test
{
protected:
    // Any failed ASSERT here ends the test before its body runs, so tests never start without the
    // helper servers or a working folder.
    void SetUp() override
    {
        std::string whyNot;
        ASSERT_TRUE(testservers::available(whyNot)) << whyNot;
        ASSERT_TRUE(work.isValid());
        // The previous HOME is kept so that TearDown can put it back; an unset HOME is kept as an
        // empty string.
        oldHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        // Pointing HOME at the temporary folder makes the plug-in's known-hosts file land in
        // work/.ssh, which is what knownHosts() returns.
        setenv("HOME", work.path().toLocal8Bit().constData(), 1);
        for (const char *proxy :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            unsetenv(proxy);
    }
    void TearDown() override { setenv("HOME", oldHome_.c_str(), 1); }

    // Returns an absolute path under the working folder and creates it, including any parents. It
    // is harmless to call again for a folder that already exists.
    std::string dir(const char *name) const
    {
        const std::string path = work.filePath(QString::fromLatin1(name)).toStdString();
        fs::create_directories(path);
        return path;
    }
    // This matches the plug-in's default location only because SetUp moved HOME to the working
    // folder.
    std::string knownHosts() const { return work.filePath(QStringLiteral(".ssh/known_hosts")).toStdString(); }
    // Writes the server's host-key line into the test known-hosts file, so later SSH sends pass
    // the host check without an acceptance. A failure stops the test and shows the helper's error.
    void trust(const testservers::SftpServer &server) const
    {
        std::string error;
        ASSERT_TRUE(trustHostKey(knownHosts(), server.hostKeyLine(), error)) << error;
    }

    // Wraps sendPicture for the common case. An empty stop function means the send is never asked
    // to stop. An empty accepted fingerprint means no unknown host key is accepted. The fixture's
    // current limits are used, so tests that change limits before calling this affect the send.
    SendResult send(const Destination &d, const std::string &fileName, const std::string &bytes,
                    std::function<bool()> stop = {}, const std::string &accepted = {}) const
    {
        SendRequest request;
        request.fileName = fileName;
        request.bytes = bytes;
        request.stop = std::move(stop);
        request.acceptedFingerprint = accepted;
        return sendPicture(d, limits, request);
    }

    // Builds an SFTP or SCP destination for the given test sshd. The remote folder is an absolute
    // path inside the server's root. The name pattern puts each picture in a year subfolder, and
    // the link template's {path} becomes the remote path relative to the folder, as the first test
    // checks.
    static Destination ssh(const testservers::SftpServer &server, Kind kind)
    {
        Destination d;
        d.name = "ssh";
        d.kind = kind;
        d.host = "127.0.0.1";
        d.port = server.port();
        d.user = server.user();
        d.keyFile = server.userKeyFile();
        d.folder = server.root() + "/www/i";
        d.namePattern = "{yyyy}/{name}{ext}";
        d.linkTemplate = "https://i.example.org/{path}";
        return d;
    }

    // Builds a WebDAV destination whose folder "pics" is relative to the DAV address. The link
    // template points at the server's public URL for the same folder, so a working send yields a
    // link that answers.
    static Destination dav(const testservers::WebDavServer &server)
    {
        Destination d;
        d.name = "dav";
        d.kind = Kind::WebDav;
        d.davUrl = server.davUrl();
        d.user = server.user();
        d.password = server.password();
        d.folder = "pics";
        d.namePattern = "{yyyy}/{name}{ext}";
        d.linkTemplate = server.publicUrl() + "pics/{path}";
        return d;
    }

    // Created once per test and removed with its contents when the fixture is destroyed, taking
    // the fake HOME and every server folder with it.
    QTemporaryDir work;
    // Tests may lower or raise limits.stallSeconds before a send; the other two values are left as
    // set here.
    TimeLimits limits{10, 10, 60};
    std::string oldHome_;
};

// Each kind gets its own folder under the server root, so the numbering of colliding names starts
// afresh for SCP after SFTP.
TEST_F(Transfer, SshKindsCreateFoldersAndNeverOverwrite)
{
    testservers::SftpServer server(dir("ssh"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    trust(server);
    const std::string bytes = pictureBytes(3000);
    for (const Kind kind : {Kind::Sftp, Kind::Scp}) {
        SCOPED_TRACE(kindName(kind));
        Destination d = ssh(server, kind);
        d.folder = server.root() + "/" + kindName(kind) + "/www";
        // With the pattern "{yyyy}/{name}{ext}", the file itself lands in a subfolder named for
        // the year.
        const std::string folder = d.folder + "/" + thisYear();
        std::vector<std::string> names;
        for (int i = 0; i < 3; ++i) {
            // The same local path is sent three times. The leading folders of the local path do
            // not appear in the remote name, and the space becomes an underscore.
            const SendResult r = send(d, "/home/me/Holiday photo.jpg", bytes);
            ASSERT_EQ(r.status, SendResult::Status::Done) << r.reason;
            names.push_back(r.remotePath);
            EXPECT_EQ(r.link, "https://i.example.org/" + r.remotePath);
            // The recorded address is the kind's name as scheme, followed by host:port and the
            // percent-encoded absolute remote path.
            EXPECT_EQ(r.remoteAddress, std::string(kindName(kind)) +
                                           "://127.0.0.1:" + std::to_string(server.port()) +
                                           encodePath(d.folder + "/" + r.remotePath));
            EXPECT_EQ(readAll(d.folder + "/" + r.remotePath), bytes);
        }
        // Without overwrite, a taken name gets "-1", then "-2", inserted before the extension, and
        // nothing already stored is replaced.
        EXPECT_EQ(names, (std::vector<std::string>{thisYear() + "/Holiday_photo.jpg",
                                                   thisYear() + "/Holiday_photo-1.jpg",
                                                   thisYear() + "/Holiday_photo-2.jpg"}));

        // With overwrite set, the base name is reused even though three files already exist, and
        // the first file's content is replaced.
        d.overwrite = true;
        const SendResult replaced = send(d, "Holiday photo.jpg", "new bytes");
        ASSERT_EQ(replaced.status, SendResult::Status::Done) << replaced.reason;
        EXPECT_EQ(replaced.remotePath, thisYear() + "/Holiday_photo.jpg");
        // Read through the year folder to check that the file at the base name, not a numbered
        // one, now holds the new bytes.
        EXPECT_EQ(readAll(folder + "/Holiday_photo.jpg"), "new bytes");
    }
}

// The host key is never written to known_hosts, and no upload happens, until the caller passes
// back the exact fingerprint that was reported. A key that differs from a trusted one is refused
// even when its new fingerprint is passed.
TEST_F(Transfer, UnknownHostKeyIsRefusedUntilAcceptedAndAChangedOneAlways)
{
    testservers::SftpServer server(dir("ssh"));
    // Left to itself the SSH library would show the ECDSA key; people compare the ed25519 one.
    server.offerEcdsaHostKey();
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const Destination d = ssh(server, Kind::Sftp);
    const std::string bytes = pictureBytes(500);

    // There is no known_hosts file yet, so the first send must stop at the host check and report
    // what was found.
    const SendResult unknown = send(d, "a.png", bytes);
    ASSERT_EQ(unknown.status, SendResult::Status::Failed);
    EXPECT_EQ(unknown.hostKey.state, HostKeyFinding::State::Unknown);
    EXPECT_EQ(unknown.hostKey.fingerprint, server.hostKeySha256());
    // The server offers both an ECDSA and an ed25519 key, and the finding must name the ed25519
    // one.
    EXPECT_EQ(unknown.hostKey.keyType, "ssh-ed25519");
    EXPECT_EQ(unknown.hostKey.hostPort, "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_NE(unknown.reason.find(server.hostKeySha256()), std::string::npos) << unknown.reason;
    // rfind with position 0 tests that the reason starts with "SFTP host:port: ", so the kind and
    // the server come first.
    EXPECT_EQ(unknown.reason.rfind("SFTP 127.0.0.1:" + std::to_string(server.port()) + ": ", 0), 0u)
        << unknown.reason;
    // An unknown host key is reported as not transient: repeating the send without the user's
    // acceptance would fail the same way.
    EXPECT_FALSE(unknown.transient);
    EXPECT_FALSE(fs::exists(knownHosts())) << "nothing is trusted without the user";
    // The remote folder does not exist either, which shows that nothing happened on the server
    // before the host check.
    EXPECT_FALSE(fs::exists(d.folder));

    // Another key than the one shown is no acceptance.
    EXPECT_EQ(send(d, "a.png", bytes, {}, "SHA256:someOtherKey").status, SendResult::Status::Failed);
    EXPECT_FALSE(fs::exists(knownHosts()));

    // Passing back the fingerprint from the first finding accepts it, and the upload goes through.
    const SendResult accepted = send(d, "a.png", bytes, {}, unknown.hostKey.fingerprint);
    ASSERT_EQ(accepted.status, SendResult::Status::Done) << accepted.reason;
    // The accepted key is written as exactly one line, ending in a line break, and the file holds
    // nothing else.
    EXPECT_EQ(readAll(knownHosts()), unknown.hostKey.line + "\n");
    EXPECT_EQ(unknown.hostKey.line, server.hostKeyLine());
    // No acceptance is passed this time: the line written above is enough.
    const SendResult known = send(d, "a.png", bytes);
    EXPECT_EQ(known.status, SendResult::Status::Done) << known.reason;

    // The snapshot taken before the send with the new key lets the test prove that the file is
    // left untouched afterwards.
    server.regenerateHostKey();
    const std::string before = readAll(knownHosts());
    // The new key's own fingerprint is passed as if accepted, yet the send must still fail with
    // state Changed.
    const SendResult changed = send(d, "a.png", bytes, {}, server.hostKeySha256());
    ASSERT_EQ(changed.status, SendResult::Status::Failed) << "an acceptance never covers a changed key";
    EXPECT_EQ(changed.hostKey.state, HostKeyFinding::State::Changed);
    EXPECT_NE(changed.reason.find("WARNING"), std::string::npos) << changed.reason;
    EXPECT_NE(changed.reason.find(server.hostKeySha256()), std::string::npos) << changed.reason;
    EXPECT_EQ(readAll(knownHosts()), before);
}

// A server offering only an ECDSA key is reported with that key's type, and accepting it works
// like accepting an ed25519 key.
TEST_F(Transfer, AServerWithoutAnEd25519HostKeyShowsTheKeyItHas)
{
    testservers::SftpServer server(dir("ssh"));
    server.offerOnlyEcdsaHostKey();
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const Destination d = ssh(server, Kind::Sftp);
    const SendResult unknown = send(d, "a.png", pictureBytes(500));
    ASSERT_EQ(unknown.hostKey.state, HostKeyFinding::State::Unknown) << unknown.reason;
    EXPECT_EQ(unknown.hostKey.keyType, "ecdsa-sha2-nistp256");
    // SCP connects twice (folders over SFTP, then the copy): the key is added once.
    const SendResult accepted =
        send(ssh(server, Kind::Scp), "a.png", pictureBytes(500), {}, unknown.hostKey.fingerprint);
    EXPECT_EQ(accepted.status, SendResult::Status::Done) << accepted.reason;
    EXPECT_EQ(readAll(knownHosts()), unknown.hostKey.line + "\n");
    // A later SFTP send with no acceptance relies on the one line written by the SCP send.
    EXPECT_EQ(send(d, "a.png", pictureBytes(500)).status, SendResult::Status::Done);
}

// Each case starts from a fresh SSH destination, applies one change, and expects a failure whose
// reason names the kind, the server and the step. Every reason is also checked to leave out the
// key's passphrase.
TEST_F(Transfer, SshRefusalsNameTheServerAndTheStep)
{
    testservers::SftpServer server(dir("ssh"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    trust(server);
    // A new ed25519 key that the server has never been told about, protected by a passphrase.
    const std::string stranger = dir("keys") + "/stranger";
    ASSERT_EQ(testservers::runProgram(
                  {"/usr/bin/ssh-keygen", "-q", "-t", "ed25519", "-N", "passphrase-secret", "-f", stranger}),
              0);
    // Shared middle part of the expected reasons; each case adds the kind in front of it.
    const std::string prefix = "127.0.0.1:" + std::to_string(server.port()) + ": ";
    struct Case {
        const char *what;
        Kind kind;
        std::function<void(Destination &)> change;
        std::string reason;
    };
    const Case cases[] = {
        {"a key the server does not know", Kind::Sftp,
         [&](Destination &d) {
             // The passphrase goes in the password field, so the key can be opened and is then
             // refused by the server rather than failing locally.
             d.keyFile = stranger;
             d.password = "passphrase-secret";
         },
         "SFTP " + prefix + "the user name or password was refused"},
        {"SFTP into a read-only folder", Kind::Sftp,
         [&](Destination &d) {
             d.folder = server.readOnlyFolder();
             // The pattern without a year subfolder makes the failing path exactly the read-only
             // folder, as the expected reason spells out.
             d.namePattern = "{name}{ext}";
         },
         "SFTP " + prefix + "permission denied for " + server.readOnlyFolder()},
        {"SCP into a read-only folder", Kind::Scp,
         [&](Destination &d) {
             d.folder = server.readOnlyFolder();
             d.namePattern = "{name}{ext}";
         },
         // SCP only says the store failed, not why.
         "SCP " + prefix + "uploading " + server.readOnlyFolder() + " failed"},
        {"nobody listening", Kind::Sftp, [&](Destination &d) { d.port = testservers::freePort(); },
         "could not connect"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Destination d = ssh(server, c.kind);
        c.change(d);
        const SendResult r = send(d, "a.png", pictureBytes(500));
        EXPECT_EQ(r.status, SendResult::Status::Failed);
        // find, not a prefix check, so each case only requires the expected text somewhere in the
        // reason.
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
        EXPECT_EQ(r.reason.find("passphrase-secret"), std::string::npos);
        // Only a refused connection is worth retrying later; refused credentials and permissions
        // are not.
        EXPECT_EQ(r.transient, std::string(c.what) == "nobody listening") << r.reason;
        // Checked for every case, including those that are not about the read-only folder.
        EXPECT_FALSE(fs::exists(server.readOnlyFolder() + "/a.png"));
    }
}

// Exercises the connection test used by the settings window, then real sends whose names collide,
// and finally a link template that points at a missing place.
TEST_F(Transfer, WebDavMakesFoldersAvoidsCollisionsAndTheLinkAnswers)
{
    testservers::WebDavServer server(dir("dav"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const Destination d = dav(server);

    // The window's test: a generated picture, then a HEAD request for its public link.
    const ServerTestReport report = testDestination(d, limits);
    ASSERT_TRUE(report.ok()) << report.summary();
    EXPECT_EQ(report.upload.link, server.publicUrl() + "pics/" + thisYear() + "/tovrel-test.png");
    // The remote address is the DAV URL followed by the folder and the remote path, while the link
    // uses the public URL.
    EXPECT_EQ(report.upload.remoteAddress, server.davUrl() + "pics/" + thisYear() + "/tovrel-test.png");
    EXPECT_FALSE(fs::exists(server.root() + "/pics/" + thisYear() + "/tovrel-test.png"))
        << "the test picture is removed after the check";
    // An empty removeProblem means that removing the test picture raised no error.
    EXPECT_EQ(report.removeProblem, "");

    const std::string bytes = pictureBytes(2000);
    // Non-ASCII letters stay in the remote name, and only the space becomes an underscore.
    const SendResult first = send(d, "Été 1.jpg", bytes);
    ASSERT_EQ(first.status, SendResult::Status::Done) << first.reason;
    const SendResult second = send(d, "Été 1.jpg", bytes);
    ASSERT_EQ(second.status, SendResult::Status::Done) << second.reason;
    // The letters stay; the link carries them percent-encoded and answers.
    EXPECT_EQ(first.remotePath, thisYear() + "/Été_1.jpg");
    EXPECT_EQ(second.remotePath, thisYear() + "/Été_1-1.jpg");
    // In the link, the accented letters appear as their UTF-8 bytes, percent-encoded.
    EXPECT_NE(second.link.find("/%C3%89t%C3%A9_1-1.jpg"), std::string::npos) << second.link;
    EXPECT_EQ(readAll(server.root() + "/pics/" + second.remotePath), bytes);
    std::string problem;
    // The link of a real send must answer 200 to a HEAD request. A failed request leaves its
    // explanation in problem.
    EXPECT_EQ(headStatus(second.link, {}, 10, problem), 200) << problem;

    // A link template that points elsewhere is caught by the test.
    Destination wrongLink = d;
    // The upload itself still works; only the link leads to a path with nothing behind it, so the
    // report must fail with status 404.
    wrongLink.linkTemplate = server.publicUrl() + "elsewhere/{path}";
    const ServerTestReport broken = testDestination(wrongLink, limits);
    EXPECT_FALSE(broken.ok());
    EXPECT_EQ(broken.linkStatus, 404);
    EXPECT_NE(broken.summary().find("404"), std::string::npos) << broken.summary();
}

// The password used by each case contains "secret", so any reason that echoes a password or URL
// credentials would fail the last check.
TEST_F(Transfer, WebDavRefusalsAreReportedWithoutTheSecret)
{
    testservers::WebDavServer server(dir("dav"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    // Reasons for WebDAV start with "WebDAV host:port: ", and each expected reason below must be
    // at the very start.
    const std::string prefix = "WebDAV 127.0.0.1:" + std::to_string(server.port()) + ": ";
    struct Case {
        const char *what;
        std::function<void(Destination &)> change;
        std::size_t size;
        std::string reason;
    };
    const Case cases[] = {
        {"wrong password", [](Destination &d) { d.password = "not-the-dav-secret"; }, 500,
         prefix + "the user name or password was refused (HTTP 401)"},
        {"read-only folder", [](Destination &d) { d.folder = "readonly"; }, 500,
         prefix + "permission denied for /readonly"},
        {"full location", [](Destination &d) { d.folder = "full"; }, 64 * 1024, prefix + "no room for /full"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Destination d = dav(server);
        // Without the year subfolder, the failing path in each reason is just "/" plus the case's
        // folder.
        d.namePattern = "{name}{ext}";
        c.change(d);
        const SendResult r = send(d, "a.png", pictureBytes(c.size));
        EXPECT_EQ(r.status, SendResult::Status::Failed);
        EXPECT_EQ(r.reason.rfind(c.reason, 0), 0u) << r.reason;
        EXPECT_EQ(r.reason.find("secret"), std::string::npos) << r.reason;
        // None of these refusals is treated as worth retrying.
        EXPECT_FALSE(r.transient);
    }
}

// First the stall limit alone ends a send to a server that stopped answering. Then a stop request
// ends a second send long before a much larger stall limit would.
TEST_F(Transfer, StalledServerEndsOnTheStallLimitOrAtOnceWhenStopped)
{
    testservers::WebDavServer server(dir("dav"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    server.stall(true);
    Destination d = dav(server);
    // Sends go to the "stall" folder while the server is set to stall.
    d.folder = "stall";

    // With a two-second stall limit, the failure must be transient and its reason must name the
    // limit.
    limits.stallSeconds = 2;
    const SendResult stalled = send(d, "a.png", pictureBytes(500));
    EXPECT_EQ(stalled.status, SendResult::Status::Failed);
    EXPECT_TRUE(stalled.transient) << stalled.reason;
    EXPECT_NE(stalled.reason.find("stopped answering for 2 seconds"), std::string::npos) << stalled.reason;

    // Stopped long before any limit: the transfer ends soon after the stop is asked for.
    limits.stallSeconds = 60;
    // Atomic because the stop function is polled by the sending code while the helper thread
    // writes the flag.
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const SendResult stopped = send(d, "a.png", pictureBytes(500), [&] { return stop.load(); });
    const auto took = std::chrono::steady_clock::now() - start;
    // Joined before the checks, so the thread never outlives the stop flag it refers to.
    stopper.join();
    EXPECT_EQ(stopped.status, SendResult::Status::Stopped) << stopped.reason;
    EXPECT_LT(took, std::chrono::seconds(10)) << "the stop was not waited out to the stall limit";
    std::cerr << "stopped after " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
              << " ms\n";
    // Lets the server answer again before the fixture and the server are torn down.
    server.stall(false);
}

// The Nextcloud stand-in, a Node.js script started for the test.
class FakeNextcloud
{
public:
    // Returns an empty string once the script has announced its port; otherwise it returns a
    // readable reason.
    std::string start()
    {
        // Skips the fork when there is no executable Node.js at this path, and says which package
        // supplies it.
        if (::access("/usr/bin/node", X_OK) != 0)
            return "the Nextcloud stand-in needs Node.js (Debian package nodejs)";
        int out[2];
        if (::pipe(out) != 0)
            return "no pipe";
        // The child sends its standard output into the pipe and runs the script named by
        // TOVREL_FAKE_OCS. If exec fails, it leaves at once with status 127, the usual exit code
        // for a command that could not be run.
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::execl("/usr/bin/node", "node", TOVREL_FAKE_OCS, static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        char ch;
        // Reads one byte at a time up to the first line break, end-of-file, or 64 characters, so
        // only the announcement line is taken from the pipe.
        while (line.size() < 64 && ::read(out[0], &ch, 1) == 1 && ch != '\n')
            line += ch;
        ::close(out[0]);
        // The script must first print a line like "PORT 41234". Anything else is passed back as
        // the reason, so a script error shows in the test output.
        if (line.rfind("PORT ", 0) != 0)
            return "the Nextcloud stand-in did not start: " + line;
        // Parses the digits after the five-character "PORT " prefix, so "PORT 41234" gives 41234.
        port_ = std::atoi(line.c_str() + 5);
        return {};
    }
    // Stops the script and waits for it, so no process is left behind once the object goes out of
    // scope, even when start() failed after the fork.
    ~FakeNextcloud()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// With createShare set, the link comes from the share created after the upload, not from a link
// template, which this destination leaves empty.
TEST_F(Transfer, NextcloudShareLinkBecomesTheLink)
{
    FakeNextcloud cloud;
    const std::string why = cloud.start();
    ASSERT_EQ(why, "");
    Destination d;
    d.name = "cloud";
    d.kind = Kind::WebDav;
    d.davUrl = cloud.base() + "/remote.php/dav/files/me/";
    d.user = "me";
    d.password = "nc-secret";
    // The leading slash is dropped when the folder is joined to the DAV address, as the expected
    // remote address shows.
    d.folder = "/Pictures/Shots"; // a leading "/" is still below the address
    d.namePattern = "{name}{ext}";
    d.createShare = true;

    const ServerTestReport report = testDestination(d, limits);
    ASSERT_TRUE(report.ok()) << report.summary();
    EXPECT_EQ(report.upload.link, cloud.base() + "/s/tok1/preview");
    EXPECT_EQ(report.upload.remoteAddress, d.davUrl + "Pictures/Shots/tovrel-test.png");

    // A wrong password must be refused with the HTTP status in the reason.
    d.password = "wrong";
    const SendResult refused = send(d, "b.png", pictureBytes(100));
    EXPECT_EQ(refused.status, SendResult::Status::Failed);
    EXPECT_NE(refused.reason.find("refused (HTTP 401)"), std::string::npos) << refused.reason;
}

} // namespace

namespace
{

// FTP destination for the given test server. caFile lets the client verify the server's
// certificate, and the folder is relative to the server's root.
Destination ftpTo(const testservers::FtpServer &server)
{
    Destination d;
    d.name = "ftp";
    d.kind = Kind::Ftp;
    d.host = "127.0.0.1";
    d.port = server.port();
    d.user = server.user();
    d.password = server.password();
    d.caFile = server.caFile();
    d.folder = "pub/i";
    d.namePattern = "{yyyy}/{name}{ext}";
    d.linkTemplate = "https://i.example.org/{path}";
    return d;
}

// Each pass starts its own server in its own folder, so the collision numbering starts afresh for
// plain FTP.
TEST_F(Transfer, FtpsAndPlainFtpCreateFoldersAndNeverOverwrite)
{
    for (const bool tls : {true, false}) {
        SCOPED_TRACE(tls ? "FTPS" : "plain FTP");
        testservers::FtpServer server(dir(tls ? "ftps" : "ftp"), tls);
        const testservers::Started started = server.start();
        ASSERT_TRUE(started.ok) << started.error;
        Destination d = ftpTo(server);
        // Plain FTP has to be asked for explicitly with noEncryption; without it, the encrypted
        // transfer of the first pass is used.
        d.noEncryption = !tls;
        const std::string bytes = pictureBytes(3000);
        const SendResult first = send(d, "/x/Boat.png", bytes);
        ASSERT_EQ(first.status, SendResult::Status::Done) << first.reason;
        const SendResult second = send(d, "/x/Boat.png", bytes);
        ASSERT_EQ(second.status, SendResult::Status::Done) << second.reason;
        EXPECT_EQ(first.remotePath, thisYear() + "/Boat.png");
        EXPECT_EQ(second.remotePath, thisYear() + "/Boat-1.png");
        EXPECT_EQ(second.link, "https://i.example.org/" + thisYear() + "/Boat-1.png");
        // Recorded as what it was: an encrypted transfer is no plain ftp:// one.
        EXPECT_EQ(second.remoteAddress, std::string(tls ? "ftps" : "ftp") +
                                            "://127.0.0.1:" + std::to_string(server.port()) + "/pub/i/" +
                                            thisYear() + "/Boat-1.png");
        // The file lands under the server's root at the relative folder "pub/i", and the remote
        // address gains a leading slash before that folder.
        EXPECT_EQ(readAll(server.root() + "/pub/i/" + second.remotePath), bytes);
    }
}

// A second server with an expired certificate runs beside the first. Each case changes one thing
// and expects a reason that starts with the kind, the server and what went wrong.
TEST_F(Transfer, FtpRefusalsNameTheServerAndTheStep)
{
    testservers::FtpServer server(dir("ftps"), true);
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    testservers::FtpServer expired(dir("expired"), true);
    expired.useExpiredCertificate();
    const testservers::Started expiredStarted = expired.start();
    ASSERT_TRUE(expiredStarted.ok) << expiredStarted.error;
    // Built from the main server's port; the expired-certificate case spells out its own prefix
    // with the other port.
    const std::string prefix = "FTPS 127.0.0.1:" + std::to_string(server.port()) + ": ";
    struct Case {
        const char *what;
        std::function<void(Destination &)> change;
        std::size_t size;
        std::string reason;
    };
    const Case cases[] = {
        {"wrong password", [](Destination &d) { d.password = "not-the-ftp-secret"; }, 500,
         prefix + "the user name or password was refused"},
        {"certificate of a CA not trusted", [](Destination &d) { d.caFile.clear(); }, 500,
         prefix + "the server's certificate is not trusted"},
        {"expired certificate",
         [&](Destination &d) {
             // Point at the expired-certificate server and give it its own CA file, so only the
             // expiry is wrong.
             d.port = expired.port();
             d.caFile = expired.caFile();
         },
         500,
         "FTPS 127.0.0.1:" + std::to_string(expired.port()) + ": the server's certificate is not trusted"},
        {"read-only folder", [&](Destination &d) { d.folder = server.readOnlyFolder(); }, 500,
         prefix + "permission denied for " + server.readOnlyFolder()},
        // Past the server's limit, yet small enough to be sent whole before the refusal comes:
        // a larger store may see only its connection cut.
        {"full location", [&](Destination &d) { d.folder = server.fullFolder(); }, 16 * 1024,
         prefix + "no room left for " + server.fullFolder()},
        {"plain FTP where TLS is required", [](Destination &d) { d.noEncryption = true; }, 500,
         "FTP 127.0.0.1:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Destination d = ftpTo(server);
        d.namePattern = "{name}{ext}";
        c.change(d);
        const SendResult r = send(d, "a.png", pictureBytes(c.size));
        EXPECT_EQ(r.status, SendResult::Status::Failed);
        EXPECT_EQ(r.reason.rfind(c.reason, 0), 0u) << r.reason;
        // The main server's password comes from the helper; this check catches it only if it
        // contains "secret", while the wrong-password case always does.
        EXPECT_EQ(r.reason.find("secret"), std::string::npos) << r.reason;
    }
    // A separate send checks that the reason for the expired server carries the TLS library's own
    // explanation, not just the generic text.
    Destination expiredOne = ftpTo(expired);
    const SendResult r = send(expiredOne, "a.png", pictureBytes(100));
    EXPECT_NE(r.reason.find("expired"), std::string::npos) << "curl's own words say why: " << r.reason;
}

// S3 destination: the access key goes in the user field and the secret key in the password field.
// No link template is set, so the link comes from the endpoint, the bucket and the path.
Destination s3To(const testservers::S3Server &server)
{
    Destination d;
    d.name = "s3";
    d.kind = Kind::S3;
    d.endpoint = server.endpoint();
    d.region = server.region();
    d.bucket = server.bucket();
    d.user = server.accessKey();
    d.password = server.secretKey();
    d.folder = "i";
    d.namePattern = "{yyyy}/{name}{ext}";
    d.publicRead = true;
    return d;
}

// Runs the connection test and a pair of colliding sends for both path-style and virtual-hosted
// addressing. Then it checks that a private object's link is refused.
TEST_F(Transfer, S3SignsPutsPublicObjectsAndAvoidsCollisions)
{
    testservers::S3Server server(dir("s3"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    struct Case {
        const char *what;
        std::function<void(Destination &)> change;
        std::string linkBase;
    };
    const std::string port = std::to_string(server.port());
    const Case cases[] = {
        {"path-style", [](Destination &) {}, server.endpoint() + "/pictures/i/"},
        {"virtual-hosted",
         [&](Destination &d) {
             // Virtual-hosted addressing puts the bucket in front of the host name, so the
             // endpoint uses "localhost" to keep that name resolvable. A folder of its own keeps
             // this pass from colliding with the first one.
             d.endpoint = "http://localhost:" + port;
             d.pathStyle = false;
             d.folder = "v";
         },
         "http://pictures.localhost:" + port + "/v/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Destination d = s3To(server);
        c.change(d);
        const ServerTestReport report = testDestination(d, limits);
        ASSERT_TRUE(report.ok()) << report.summary();
        EXPECT_EQ(report.upload.link, c.linkBase + thisYear() + "/tovrel-test.png");
        // The test picture must be gone from the server's folder for the bucket once the check is
        // done.
        EXPECT_FALSE(fs::exists(server.root() + "/pictures/" + d.folder + "/" + report.upload.remotePath))
            << "the test picture is removed after the check";
        // The test picture was removed, so its name is free again; the second send with the same
        // name must then get "-1".
        ASSERT_EQ(send(d, "tovrel-test.png", "first bytes").status, SendResult::Status::Done);
        const SendResult again = send(d, "tovrel-test.png", "other bytes");
        ASSERT_EQ(again.status, SendResult::Status::Done) << again.reason;
        EXPECT_EQ(again.remotePath, thisYear() + "/tovrel-test-1.png");
        EXPECT_EQ(readAll(server.root() + "/pictures/" + d.folder + "/" + again.remotePath), "other bytes");
    }

    // A private object is stored, but its link does not answer without a signature.
    Destination closed = s3To(server);
    // Without publicRead, the upload succeeds but an unsigned HEAD of its link gets 403, so the
    // report as a whole fails.
    closed.publicRead = false;
    closed.linkTemplate = server.endpoint() + "/pictures/i/{path}";
    const ServerTestReport report = testDestination(closed, limits);
    EXPECT_EQ(report.upload.status, SendResult::Status::Done) << report.upload.reason;
    EXPECT_EQ(report.linkStatus, 403);
    EXPECT_FALSE(report.ok());
}

// The wrong secret has the same shape as a real one, so the request is signed and then refused by
// the server.
TEST_F(Transfer, S3WrongSecretIsRefusedWithoutShowingIt)
{
    testservers::S3Server server(dir("s3"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    Destination d = s3To(server);
    d.password = "wrong/secret/key/0123456789abcdefghij0000";
    // With overwrite, the free-name check is skipped and the first signed request is the upload
    // itself.
    d.overwrite = true; // straight to the upload, whose answer says why
    const SendResult r = send(d, "a.png", pictureBytes(100));
    EXPECT_EQ(r.status, SendResult::Status::Failed);
    EXPECT_EQ(r.reason.rfind("S3 127.0.0.1:" + std::to_string(server.port()) + ": permission denied", 0), 0u)
        << r.reason;
    // The reason carries the S3 error code from the server's answer, but not the secret that was
    // used.
    EXPECT_NE(r.reason.find("SignatureDoesNotMatch"), std::string::npos) << r.reason;
    EXPECT_EQ(r.reason.find(d.password), std::string::npos);
    EXPECT_FALSE(r.transient);
}

} // namespace

namespace
{

// Splits text at line breaks. A final line break does not add an empty last line, and an empty
// text gives no lines.
std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Everything in a folder and below it, as paths relative to it.
std::vector<std::string> filesBelow(const std::string &folder)
{
    // The error_code overload keeps a missing folder from throwing and gives an empty list. Only
    // regular files are counted, so empty folders left behind do not show up. Sorting makes the
    // list comparable.
    std::vector<std::string> files;
    std::error_code error;
    for (const auto &entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// Each case reads the server's access log to check that the picture was sent in exactly one PUT
// that succeeded, so the body is not sent again after an authentication challenge.
TEST_F(Transfer, WebDavSendsThePictureOnceWithTheCredentialsOnTheFirstPut)
{
    testservers::WebDavServer server(dir("dav"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    // 200 KiB, so a second copy of the body would show clearly in the byte count.
    const std::string bytes = pictureBytes(200 * 1024);
    struct Case {
        const char *what;
        std::function<void(Destination &)> change;
    };
    const Case cases[] = {
        {"a free name asked for first", [](Destination &) {}},
        // Nothing before the PUT learns the server's scheme: a request without a body does.
        {"replacing, straight into the address's folder",
         [](Destination &d) {
             d.overwrite = true;
             d.folder.clear();
             d.namePattern = "{name}{ext}";
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Only log lines added after this offset belong to the current case; the file keeps
        // growing between cases.
        const std::size_t logged = readAll(server.accessLog()).size(); // Apache keeps the file open
        Destination d = dav(server);
        c.change(d);
        const SendResult r = send(d, "big.jpg", bytes);
        ASSERT_EQ(r.status, SendResult::Status::Done) << r.reason;
        // When the folder is empty, the picture lies right under the server's root.
        EXPECT_EQ(readAll(server.root() + "/" + (d.folder.empty() ? "" : d.folder + "/") + r.remotePath),
                  bytes);
        // Apache writes its log line when the request has ended; give it a moment.
        std::string log;
        // Waits until a MOVE appears in the new part of the log, or about one second has passed
        // (50 tries of 20 ms each).
        for (int i = 0;
             i < 50 && (log = readAll(server.accessLog()).substr(logged)).find("MOVE") == std::string::npos;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        int puts = 0;
        long long putBytes = 0;
        for (const std::string &line : linesOf(log)) {
            std::istringstream fields(line);
            std::string method, status;
            long long received = 0;
            // Each log line is read as method, status and bytes received, in that order; lines for
            // other methods are skipped.
            fields >> method >> status >> received;
            if (method != "PUT")
                continue;
            ++puts;
            putBytes += received;
            // Every PUT must have a status in the 2xx range.
            EXPECT_EQ(status.front(), '2') << line;
        }
        std::cerr << c.what << ": " << puts << " PUT, " << putBytes << " bytes received for a picture of "
                  << bytes.size() << "\n";
        EXPECT_EQ(puts, 1) << log;
        // The 2048 bytes leave room for request headers; a body sent twice would exceed the limit
        // by the size of the picture.
        EXPECT_LE(putBytes, static_cast<long long>(bytes.size()) + 2048)
            << "the picture and its headers only";
    }
}

// A transfer stopped halfway, or cut off by a full server, must leave no file in the folder,
// neither under the final name nor under any other.
TEST_F(Transfer, AStoppedOrFailedTransferLeavesNothingUnderAnyName)
{
    testservers::SftpServer sshd(dir("ssh"));
    const testservers::Started sshStarted = sshd.start();
    ASSERT_TRUE(sshStarted.ok) << sshStarted.error;
    trust(sshd);
    testservers::FtpServer ftp(dir("ftps"), true);
    const testservers::Started ftpStarted = ftp.start();
    ASSERT_TRUE(ftpStarted.ok) << ftpStarted.error;
    // Large enough to be stopped on its way over the loopback.
    const std::string big = pictureBytes(64 * 1024 * 1024);
    struct Case {
        const char *what;
        Destination d;
        std::string folderOnDisk;
    };
    // The SSH kinds use absolute folders on disk; FTP's folder is relative to its root, which is
    // why each case carries the path to inspect.
    Destination sftp = ssh(sshd, Kind::Sftp);
    sftp.folder = sshd.root() + "/sftp";
    sftp.namePattern = "{name}{ext}";
    Destination scp = ssh(sshd, Kind::Scp);
    scp.folder = sshd.root() + "/scp";
    scp.namePattern = "{name}{ext}";
    Destination ftps = ftpTo(ftp);
    ftps.folder = "pub/stop";
    ftps.namePattern = "{name}{ext}";
    const Case cases[] = {
        {"SFTP", sftp, sftp.folder}, {"SCP", scp, scp.folder}, {"FTPS", ftps, ftp.root() + "/pub/stop"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<bool> stop{false};
        SendRequest request;
        request.fileName = "partial.jpg";
        request.bytes = big;
        request.stop = [&] { return stop.load(); };
        // The progress callback sets the stop flag once 2 MiB are reported sent, and the send must
        // then end as Stopped.
        request.progress = [&](std::uint64_t sent, std::uint64_t) {
            if (sent >= 2 * 1024 * 1024)
                stop = true;
        };
        const SendResult r = sendPicture(c.d, limits, request);
        EXPECT_EQ(r.status, SendResult::Status::Stopped) << r.reason;
        EXPECT_EQ(filesBelow(c.folderOnDisk), std::vector<std::string>{}) << "no part of the picture stays";

        // A later whole send must get the plain name, with no "-1": nothing from the stopped send
        // remains to collide with.
        const SendResult whole = send(c.d, "partial.jpg", pictureBytes(4000));
        ASSERT_EQ(whole.status, SendResult::Status::Done) << whole.reason;
        EXPECT_EQ(filesBelow(c.folderOnDisk), std::vector<std::string>{"partial.jpg"});
    }

    // A store the server cuts off for want of room leaves nothing either.
    Destination full = ftpTo(ftp);
    full.folder = ftp.fullFolder();
    full.namePattern = "{name}{ext}";
    // 16 KiB is past the full folder's limit, and the refused store must leave nothing behind
    // either.
    const SendResult refused = send(full, "a.png", pictureBytes(16 * 1024));
    EXPECT_EQ(refused.status, SendResult::Status::Failed);
    EXPECT_EQ(filesBelow(ftp.root() + "/" + ftp.fullFolder()), std::vector<std::string>{});
}

// Covers key-file, key-type, folder and name-resolution failures for the SSH kinds. Each reason
// must be specific, never end in an empty "()" detail, and never be transient.
TEST_F(Transfer, SshLoginAndFolderFailuresSayWhatIsWrong)
{
    testservers::SftpServer server(dir("ssh"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    trust(server);
    const std::string keys = dir("keys");
    // A key protected by a passphrase, for the case where no passphrase is given.
    ASSERT_EQ(testservers::runProgram({"/usr/bin/ssh-keygen", "-q", "-t", "ed25519", "-N",
                                       "passphrase-secret", "-f", keys + "/locked"}),
              0);
    // An RSA key without a passphrase, which the server is told about just below.
    ASSERT_EQ(testservers::runProgram(
                  {"/usr/bin/ssh-keygen", "-q", "-t", "rsa", "-b", "2048", "-N", "", "-f", keys + "/rsa"}),
              0);
    // The server knows the RSA key: only the way the library signs with it is refused.
    {
        // Appended to the authorized_keys file next to the server's root folder. The inner scope
        // closes the stream, so the key is on disk before any case runs.
        std::ofstream authorized(fs::path(server.root()).parent_path() / "authorized_keys", std::ios::app);
        authorized << readAll(keys + "/rsa.pub");
    }
    const std::string prefix = "127.0.0.1:" + std::to_string(server.port()) + ": ";
    struct Case {
        const char *what;
        Kind kind;
        std::function<void(Destination &)> change;
        std::string reason;
    };
    const Case cases[] = {
        {"no key file", Kind::Sftp, [&](Destination &d) { d.keyFile = keys + "/missing"; },
         "SFTP " + prefix + "the key file " + keys + "/missing does not exist"},
        {"a folder as key file", Kind::Sftp, [&](Destination &d) { d.keyFile = keys; },
         "SFTP " + prefix + "the key file " + keys + " cannot be read"},
        {"a locked key without its passphrase", Kind::Scp,
         [&](Destination &d) {
             d.keyFile = keys + "/locked";
             // Clearing the password leaves the locked key with no passphrase to open it.
             d.password.clear();
         },
         "SCP " + prefix + "the key file " + keys + "/locked is protected by a passphrase"},
        {"an RSA key", Kind::Sftp, [&](Destination &d) { d.keyFile = keys + "/rsa"; },
         "SFTP " + prefix + "the server refused the RSA key " + keys + "/rsa"},
        {"an SFTP folder that cannot be made", Kind::Sftp,
         [&](Destination &d) { d.folder = server.readOnlyFolder() + "/sub"; },
         "SFTP " + prefix + "uploading " + server.readOnlyFolder() +
             "/sub failed (Creating the dir/file failed"},
        {"an SCP folder that cannot be made", Kind::Scp,
         [&](Destination &d) { d.folder = server.readOnlyFolder() + "/sub"; },
         "SCP " + prefix + "creating the folder " + server.readOnlyFolder() + "/sub failed ("},
        {"a name that does not resolve", Kind::Sftp, [&](Destination &d) { d.host = "no-such-host.invalid"; },
         "network error: could not find the host"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Destination d = ssh(server, c.kind);
        d.namePattern = "{name}{ext}";
        c.change(d);
        const SendResult r = send(d, "a.png", pictureBytes(500));
        EXPECT_EQ(r.status, SendResult::Status::Failed);
        // The second test alone decides the result, since it also holds whenever the reason starts
        // with the text.
        EXPECT_EQ(r.reason.rfind(c.reason, 0) == 0 || r.reason.find(c.reason) != std::string::npos, true)
            << r.reason;
        EXPECT_EQ(r.reason.find("()"), std::string::npos) << "never an empty detail: " << r.reason;
        EXPECT_FALSE(r.transient) << r.reason;
    }
    // The RSA refusal says what to do instead.
    Destination rsa = ssh(server, Kind::Sftp);
    rsa.keyFile = keys + "/rsa";
    // The reason for the RSA refusal must also point to ed25519 keys.
    EXPECT_NE(send(rsa, "a.png", pictureBytes(500)).reason.find("ed25519"), std::string::npos);
}

// Each case writes a known_hosts file with lines the plug-in cannot use ahead of the real key, and
// checks whether the key is still found. The file must come out byte for byte as it went in.
TEST_F(Transfer, KnownHostsIsReadLineByLinePastWhatItCannotUse)
{
    testservers::SftpServer server(dir("ssh"));
    server.offerEcdsaHostKey();
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const Destination d = ssh(server, Kind::Sftp);
    const std::string keyLine = server.hostKeyLine();
    // Drops the host field, leaving the key type and the key for lines that carry a marker or a
    // wildcard instead of a host.
    const std::string keyField = keyLine.substr(keyLine.find(' ') + 1); // "ssh-ed25519 AAAA..."
    // The line as ssh writes it with HashKnownHosts: "|1|salt|hash ssh-ed25519 AAAA...".
    const std::string hashedFile = dir("hashed") + "/known_hosts";
    // The temporary stream is flushed and closed at the end of this statement, before ssh-keygen
    // rewrites the file with hashed host names.
    std::ofstream(hashedFile) << keyLine << "\n";
    ASSERT_EQ(testservers::runProgram({"/usr/bin/ssh-keygen", "-q", "-H", "-f", hashedFile}), 0);
    const std::string hashedLine = readAll(hashedFile);
    // "|1|" at the start shows that ssh-keygen produced a hashed line.
    ASSERT_EQ(hashedLine.rfind("|1|", 0), 0u) << hashedLine;
    struct Case {
        const char *what;
        std::string file;
        bool trusted;
    };
    const Case cases[] = {
        {"a bare host name before the key", "old.example.org\n" + keyLine + "\n", true},
        {"a line over 4 KB before the key",
         "x.example.org ssh-ed25519 " + std::string(5000, 'A') + "\n" + keyLine + "\n", true},
        {"a key of an unknown type before the key", "y.example.org ssh-future AAAA\n" + keyLine + "\n", true},
        // The server offers ECDSA too: a hashed line of the host still counts, and no stand-in
        // line is added for a host it names.
        {"the key on a hashed line", hashedLine, true},
        {"the key marked revoked", "@revoked * " + keyField + "\n" + keyLine + "\n", false},
        {"only a certificate authority, not understood", "@cert-authority * " + keyField + "\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(fs::path(knownHosts()).parent_path());
        // Replaces the whole file for each case, so no case sees another case's lines.
        std::ofstream(knownHosts(), std::ios::trunc) << c.file;
        const SendResult r = send(d, "a.png", pictureBytes(300));
        EXPECT_EQ(r.status == SendResult::Status::Done, c.trusted) << r.reason;
        if (std::string(c.what) == "the key marked revoked") {
            // A revoked key must be named as revoked, not just reported unknown.
            EXPECT_NE(r.reason.find("revoked"), std::string::npos) << r.reason;
        }
        EXPECT_EQ(readAll(knownHosts()), c.file) << "the user's file is only read";
    }

    // Trusting a key after a last line without a line break adds a line that counts.
    std::ofstream(knownHosts(), std::ios::trunc) << "broken-last-line";
    const SendResult unknown = send(d, "a.png", pictureBytes(300));
    ASSERT_EQ(unknown.hostKey.state, HostKeyFinding::State::Unknown) << unknown.reason;
    ASSERT_EQ(send(d, "a.png", pictureBytes(300), {}, unknown.hostKey.fingerprint).status,
              SendResult::Status::Done);
    EXPECT_EQ(readAll(knownHosts()), "broken-last-line\n" + keyLine + "\n");
    // The line that was added must count on its own for a later send.
    EXPECT_EQ(send(d, "a.png", pictureBytes(300)).status, SendResult::Status::Done);
}

// Without overwrite, the first request is the free-name check. Its refusal must already carry the
// server's S3 error code for the wrong secret or the unknown access key.
TEST_F(Transfer, S3WrongCredentialsShowWhatTheServerSaidOnTheFirstCheck)
{
    testservers::S3Server server(dir("s3"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    struct Case {
        const char *what;
        std::function<void(Destination &)> change;
        const char *code;
    };
    const Case cases[] = {
        {"wrong secret", [](Destination &d) { d.password = "wrong/secret/key/0123456789abcdefghij0000"; },
         "SignatureDoesNotMatch"},
        {"unknown access key", [](Destination &d) { d.user = "NOSUCHACCESSKEY00000"; }, "InvalidAccessKeyId"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Destination d = s3To(server);
        c.change(d);
        const SendResult r = send(d, "a.png", pictureBytes(100));
        EXPECT_EQ(r.status, SendResult::Status::Failed);
        EXPECT_EQ(r.reason.rfind("S3 127.0.0.1:" + std::to_string(server.port()) + ": ", 0), 0u) << r.reason;
        EXPECT_NE(r.reason.find(c.code), std::string::npos) << r.reason;
        // d.password is the case's password: the wrong secret in one case, the helper's real
        // secret key in the other.
        EXPECT_EQ(r.reason.find(d.password), std::string::npos);
        EXPECT_FALSE(r.transient);
    }
}

// For this file name, the send must fail with no link. The reason must hold no escape character,
// so nothing the server sent can reach a terminal as a control sequence.
TEST_F(Transfer, ANextcloudShareAddressIsUsedOnlyAsAWebAddress)
{
    FakeNextcloud cloud;
    ASSERT_EQ(cloud.start(), "");
    Destination d;
    d.name = "cloud";
    d.kind = Kind::WebDav;
    d.davUrl = cloud.base() + "/remote.php/dav/files/me/";
    d.user = "me";
    d.password = "nc-secret";
    d.namePattern = "{name}{ext}";
    d.createShare = true;
    const SendResult r = send(d, "hostile.png", pictureBytes(100));
    EXPECT_EQ(r.status, SendResult::Status::Failed);
    EXPECT_EQ(r.link, "");
    EXPECT_NE(r.reason.find("without a usable link"), std::string::npos) << r.reason;
    EXPECT_EQ(r.reason.find('\x1b'), std::string::npos);
}

// The connection test must end soon after a stop request, even while it waits on a link check to a
// server that never answers.
TEST_F(Transfer, TheWindowsTestHonoursStopDuringItsLinkCheck)
{
    testservers::WebDavServer server(dir("dav"));
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    server.stall(true);
    Destination d = dav(server);
    // The link leads to a peer that never answers.
    d.linkTemplate = server.davUrl() + "stall/{path}";
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        stop = true;
    });
    const auto start = std::chrono::steady_clock::now();
    // The two empty arguments before the stop function are left at their defaults.
    const ServerTestReport report = testDestination(d, limits, {}, {}, [&] { return stop.load(); });
    const auto took = std::chrono::steady_clock::now() - start;
    stopper.join();
    // Lets the server answer again before the checks, so the removal looked at below is not held
    // up.
    server.stall(false);
    EXPECT_FALSE(report.ok());
    EXPECT_LT(took, std::chrono::seconds(5)) << "the link check was waited out, not stopped";
    // The upload may or may not finish before the stop; if it did, its test picture must still
    // have been removed.
    if (report.upload.status == SendResult::Status::Done) {
        EXPECT_FALSE(fs::exists(server.root() + "/pics/" + report.upload.remotePath))
            << "the test picture is removed even after a stop";
    }
}

} // namespace
