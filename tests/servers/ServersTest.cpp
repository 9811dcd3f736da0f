// The test servers themselves, checked with the curl command line tool: each one takes an
// upload and gives it back, and refuses what a real server of its kind refuses.
#include "TestServers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace testservers;

namespace
{

const std::string curlProgram = "/usr/bin/curl";

struct CurlResult {
    int exitCode;
    std::string output;
};

// curl -sS with a bounded time; "-w %{http_code}" callers read the code at the end of output.
CurlResult curl(std::vector<std::string> args)
{
    args.insert(args.begin(), {curlProgram, "-sS", "--noproxy", "*", "--max-time", "20"});
    CurlResult result{};
    result.exitCode = runProgram(args, &result.output);
    return result;
}

// The HTTP status of a request, and its body before it.
struct HttpResult {
    int status;
    std::string body;
};

HttpResult http(std::vector<std::string> args)
{
    args.insert(args.end(), {"-w", "\n%{http_code}"});
    const CurlResult r = curl(args);
    const std::size_t cut = r.output.rfind('\n');
    if (r.exitCode != 0 || cut == std::string::npos)
        return {-r.exitCode, r.output};
    return {std::atoi(r.output.c_str() + cut + 1), r.output.substr(0, cut)};
}

class ServersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string whyNot;
        ASSERT_TRUE(available(whyNot)) << whyNot;
        std::string pattern = (fs::temp_directory_path() / "tovrel-servers-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        payload_ = dir_ + "/payload.bin";
        writePayload(payload_, 1500);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::string work(const std::string &name) const { return dir_ + "/" + name; }
    static void writePayload(const std::string &path, std::size_t size)
    {
        std::string bytes;
        for (std::size_t i = 0; i < size; ++i)
            bytes += static_cast<char>('a' + i % 26);
        writeFile(path, bytes);
    }

    std::string dir_;
    std::string payload_;
};

// ---- SFTP and SCP -------------------------------------------------------------------------

std::vector<std::string> keyOptions(const SftpServer &server, const std::string &key)
{
    return {"--key", key, "--pubkey", key + ".pub", "--hostpubsha256", server.hostKeySha256().substr(7)};
}

TEST_F(ServersTest, SftpAndScpStoreAndReturnAFile)
{
    SftpServer server(work("ssh"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    for (const std::string scheme : {"sftp", "scp"}) {
        SCOPED_TRACE(scheme);
        const std::string url =
            scheme + "://" + server.user() + "@127.0.0.1:" + std::to_string(server.port()) + server.root();
        std::vector<std::string> put = keyOptions(server, server.userKeyFile());
        put.insert(put.end(), {"-T", payload_, url + "/" + scheme + ".bin"});
        const CurlResult stored = curl(put);
        ASSERT_EQ(stored.exitCode, 0) << stored.output;
        EXPECT_EQ(readFile(server.root() + "/" + scheme + ".bin"), readFile(payload_));

        std::vector<std::string> get = keyOptions(server, server.userKeyFile());
        get.push_back(url + "/" + scheme + ".bin");
        const CurlResult fetched = curl(get);
        ASSERT_EQ(fetched.exitCode, 0) << fetched.output;
        EXPECT_EQ(fetched.output, readFile(payload_));
    }
}

TEST_F(ServersTest, SftpRefusesAWrongKeyAndTheReadOnlyFolder)
{
    SftpServer server(work("ssh"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string strangerKey = work("stranger");
    ASSERT_EQ(runProgram({"/usr/bin/ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", strangerKey}), 0);
    const std::string base = "://" + server.user() + "@127.0.0.1:" + std::to_string(server.port());

    struct Case {
        const char *what;
        std::string scheme, key, path;
        int curlError;
    };
    const Case cases[] = {
        {"a key the server does not know", "sftp", strangerKey, server.root() + "/x.bin", 67},
        {"an SFTP store into the read-only folder", "sftp", server.userKeyFile(),
         server.readOnlyFolder() + "/x.bin", 9},
        {"an SCP store into the read-only folder", "scp", server.userKeyFile(),
         server.readOnlyFolder() + "/x.bin", 25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> put = keyOptions(server, c.key);
        put.insert(put.end(), {"-T", payload_, c.scheme + base + c.path});
        const CurlResult r = curl(put);
        EXPECT_EQ(r.exitCode, c.curlError) << r.output;
        EXPECT_FALSE(fs::exists(c.path));
    }
}

TEST_F(ServersTest, SftpHostKeyLineAndFingerprintDescribeTheServedKeyUntilItChanges)
{
    SftpServer server(work("ssh"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string firstFingerprint = server.hostKeySha256();
    ASSERT_EQ(firstFingerprint.rfind("SHA256:", 0), 0u) << firstFingerprint;
    EXPECT_EQ(
        server.hostKeyLine().rfind("[127.0.0.1]:" + std::to_string(server.port()) + " ssh-ed25519 AAAA", 0),
        0u)
        << server.hostKeyLine();

    // The known_hosts line names the same key as the fingerprint.
    writeFile(work("known_hosts"), server.hostKeyLine() + "\n");
    std::string listed;
    ASSERT_EQ(runProgram({"/usr/bin/ssh-keygen", "-l", "-E", "sha256", "-f", work("known_hosts")}, &listed),
              0);
    EXPECT_NE(listed.find(firstFingerprint), std::string::npos) << listed;

    const std::string url =
        "sftp://" + server.user() + "@127.0.0.1:" + std::to_string(server.port()) + server.root() + "/";
    const int port = server.port();
    server.regenerateHostKey();
    EXPECT_EQ(server.port(), port);
    EXPECT_NE(server.hostKeySha256(), firstFingerprint);

    const std::string key = server.userKeyFile();
    const CurlResult old = curl(
        {"--key", key, "--pubkey", key + ".pub", "--hostpubsha256", firstFingerprint.substr(7), "-l", url});
    EXPECT_EQ(old.exitCode, 60) << "the old key must no longer match: " << old.output;
    const CurlResult current = curl({"--key", key, "--pubkey", key + ".pub", "--hostpubsha256",
                                     server.hostKeySha256().substr(7), "-l", url});
    EXPECT_EQ(current.exitCode, 0) << current.output;
}

// ---- WebDAV -------------------------------------------------------------------------------

TEST_F(ServersTest, WebDavStoresWithAuthenticationAndServesPublicly)
{
    WebDavServer server(work("dav"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string auth = server.user() + ":" + server.password();

    EXPECT_EQ(http({"-u", auth, "-X", "MKCOL", server.davUrl() + "2026/"}).status, 201);
    EXPECT_EQ(http({"-u", auth, "-T", payload_, server.davUrl() + "2026/a.png"}).status, 201);
    EXPECT_EQ(readFile(server.root() + "/2026/a.png"), readFile(payload_));

    const HttpResult got = http({server.publicUrl() + "2026/a.png"});
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, readFile(payload_));
    EXPECT_EQ(http({"-I", server.publicUrl() + "2026/missing.png"}).status, 404);
    EXPECT_EQ(http({"-u", auth, "-X", "PROPFIND", "-H", "Depth: 1", server.davUrl() + "2026/"}).status, 207);
}

TEST_F(ServersTest, WebDavRefusesBadCredentialsReadOnlyAndOversizedStores)
{
    WebDavServer server(work("dav"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string auth = server.user() + ":" + server.password();
    const std::string big = work("big.bin");
    writePayload(big, 64 * 1024);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());

    struct Case {
        const char *what;
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {"no credentials", {"-T", payload_, server.davUrl() + "x.png"}, 401},
        {"a wrong password",
         {"-u", server.user() + ":wrong", "-T", payload_, server.davUrl() + "x.png"},
         401},
        {"the read-only folder", {"-u", auth, "-T", payload_, base + server.readOnlyPath() + "x.png"}, 403},
        {"a large store in the full folder",
         {"-u", auth, "-T", big, base + server.fullPath() + "x.png"},
         413},
        {"a small store in the full folder",
         {"-u", auth, "-T", payload_, base + server.fullPath() + "x.png"},
         201},
        {"reading the read-only folder",
         {"-u", auth, "-X", "PROPFIND", "-H", "Depth: 1", base + server.readOnlyPath()},
         207},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(http(c.args).status, c.status);
    }
    EXPECT_FALSE(fs::exists(server.root() + "/x.png"));
    EXPECT_FALSE(fs::exists(server.root() + "/readonly/x.png"));
}

TEST_F(ServersTest, WebDavStallHoldsRequestsUntilSwitchedOff)
{
    WebDavServer server(work("dav"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string auth = server.user() + ":" + server.password();
    const std::string url = server.davUrl() + "stall/a.png";

    server.stall(true);
    const CurlResult held = curl({"-u", auth, "--max-time", "1", "-T", payload_, url});
    EXPECT_EQ(held.exitCode, 28) << "a stalled request times out: " << held.output;
    server.stall(false);
    EXPECT_EQ(http({"-u", auth, "-T", payload_, url}).status, 201);
}

} // namespace
