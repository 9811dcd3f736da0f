// The test servers themselves, checked with the curl command line tool: each one takes an
// upload and gives it back, and refuses what a real server of its kind refuses.
#include "TestServers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace testservers;

namespace
{

// An absolute path, since runProgram requires argv[0] to be one.
const std::string curlProgram = "/usr/bin/curl";

struct CurlResult {
    int exitCode;
    std::string output;
};

// curl, never through a proxy and never for long; its exit code and everything it printed.
CurlResult curl(std::vector<std::string> args)
{
    // The caller's arguments follow these; a later --max-time, as in the stall test, replaces the
    // 20 seconds because curl keeps the last value of an option.
    args.insert(args.begin(), {curlProgram, "-sS", "--noproxy", "*", "--max-time", "20"});
    CurlResult result{};
    // Standard output and error land in one string, so -sS keeps the progress meter out while
    // error messages still end up next to any body.
    result.exitCode = runProgram(args, &result.output);
    return result;
}

// The HTTP status of a request and the body it came with; minus curl's exit code when the
// request failed before any answer.
struct HttpResult {
    int status;
    std::string body;
};

// Appends a write-out of a newline and the status code, then splits at the last newline: an output
// of "abc\n200" gives status 200 and body "abc". A failed transfer, for example exit code 7, gives
// status -7 with the whole output as body.
HttpResult http(std::vector<std::string> args)
{
    // The leading newline separates the code from a body that does not end in one, and rfind still
    // finds it when the body contains newlines.
    args.insert(args.end(), {"-w", "\n%{http_code}"});
    const CurlResult r = curl(args);
    const std::size_t cut = r.output.rfind('\n');
    if (r.exitCode != 0 || cut == std::string::npos)
        return {-r.exitCode, r.output};
    return {std::atoi(r.output.c_str() + cut + 1), r.output.substr(0, cut)};
}

// Every test gets its own mkdtemp folder with a 1500-byte payload file; the servers are local to
// each test body, so they are destroyed before TearDown removes the folder.
class ServersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string whyNot;
        // The test fails with the given reason when available reports false, before any folder is
        // made.
        ASSERT_TRUE(available(whyNot)) << whyNot;
        // mkdtemp replaces the trailing XXXXXX in place, which needs the string's writable buffer.
        std::string pattern = (fs::temp_directory_path() / "tovrel-servers-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        payload_ = dir_ + "/payload.bin";
        writePayload(payload_, 1500);
    }
    void TearDown() override
    {
        std::error_code ignored;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(dir_, ignored);
    }
    std::string work(const std::string &name) const { return dir_ + "/" + name; }
    // Byte i is 'a' + i % 26, so byte 0 is 'a' and byte 27 is 'b': a predictable, printable
    // content for comparing stored and fetched files.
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
    // substr(7) drops the "SHA256:" prefix (seven characters) that the fingerprint starts with,
    // leaving the part --hostpubsha256 takes.
    return {"--key", key, "--pubkey", key + ".pub", "--hostpubsha256", server.hostKeySha256().substr(7)};
}

TEST_F(ServersTest, SftpAndScpStoreAndReturnAFile)
{
    SftpServer server(work("ssh"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    // One server serves both schemes in turn, each storing and reading back its own file name.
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
        // Without -T curl writes the fetched file to standard output, and -sS prints nothing else
        // on success, so the output must equal the payload exactly.
        EXPECT_EQ(fetched.output, readFile(payload_));
    }
}

TEST_F(ServersTest, SftpRefusesAWrongKeyAndTheReadOnlyFolder)
{
    SftpServer server(work("ssh"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string strangerKey = work("stranger");
    // A fresh key without passphrase that is not in authorized_keys, so the server must refuse it.
    ASSERT_EQ(runProgram({"/usr/bin/ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", strangerKey}), 0);
    const std::string base = "://" + server.user() + "@127.0.0.1:" + std::to_string(server.port());

    struct Case {
        const char *what;
        std::string scheme, key, path;
        int curlError;
    };
    // Expected curl exit codes: 67 for a refused login, 9 for remote access denied, 25 for a
    // failed upload.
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
        // The URL path is a local path, so the refused store is checked directly on disk.
        EXPECT_FALSE(fs::exists(c.path));
    }
}

TEST_F(ServersTest, SftpHostKeyLineAndFingerprintDescribeTheServedKeyUntilItChanges)
{
    SftpServer server(work("ssh"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string firstFingerprint = server.hostKeySha256();
    // rfind with position 0 returns 0 only when the string starts with the prefix.
    ASSERT_EQ(firstFingerprint.rfind("SHA256:", 0), 0u) << firstFingerprint;
    EXPECT_EQ(
        server.hostKeyLine().rfind("[127.0.0.1]:" + std::to_string(server.port()) + " ssh-ed25519 AAAA", 0),
        0u)
        << server.hostKeyLine();

    // The known_hosts line names the same key as the fingerprint.
    writeFile(work("known_hosts"), server.hostKeyLine() + "\n");
    std::string listed;
    // ssh-keygen lists the fingerprint of each key in the known_hosts file, which must contain the
    // one the server reports.
    ASSERT_EQ(runProgram({"/usr/bin/ssh-keygen", "-l", "-E", "sha256", "-f", work("known_hosts")}, &listed),
              0);
    EXPECT_NE(listed.find(firstFingerprint), std::string::npos) << listed;

    // The trailing slash together with -l asks curl for a listing of names only, a request that
    // needs only a successful login.
    const std::string url =
        "sftp://" + server.user() + "@127.0.0.1:" + std::to_string(server.port()) + server.root() + "/";
    const int port = server.port();
    // The port must stay the same so that only the key differs between the two requests below.
    server.regenerateHostKey();
    EXPECT_EQ(server.port(), port);
    EXPECT_NE(server.hostKeySha256(), firstFingerprint);

    const std::string key = server.userKeyFile();
    const CurlResult old = curl(
        {"--key", key, "--pubkey", key + ".pub", "--hostpubsha256", firstFingerprint.substr(7), "-l", url});
    // A host key that does not match the given fingerprint ends curl with 60, the
    // peer-verification failure.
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

    // MKCOL creates the collection and answers 201 Created; the upload into it also answers 201.
    EXPECT_EQ(http({"-u", auth, "-X", "MKCOL", server.davUrl() + "2026/"}).status, 201);
    EXPECT_EQ(http({"-u", auth, "-T", payload_, server.davUrl() + "2026/a.png"}).status, 201);
    EXPECT_EQ(readFile(server.root() + "/2026/a.png"), readFile(payload_));

    // publicUrl is read without credentials, unlike davUrl.
    const HttpResult got = http({server.publicUrl() + "2026/a.png"});
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, readFile(payload_));
    EXPECT_EQ(http({"-I", server.publicUrl() + "2026/missing.png"}).status, 404);
    // PROPFIND with Depth 1 lists the collection and its members in a 207 Multi-Status answer.
    EXPECT_EQ(http({"-u", auth, "-X", "PROPFIND", "-H", "Depth: 1", server.davUrl() + "2026/"}).status, 207);
}

TEST_F(ServersTest, WebDavRefusesBadCredentialsReadOnlyAndOversizedStores)
{
    WebDavServer server(work("dav"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string auth = server.user() + ":" + server.password();
    const std::string big = work("big.bin");
    // 64 KiB exceeds what the full folder accepts, while the 1500-byte payload still fits.
    writePayload(big, 64 * 1024);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());

    struct Case {
        const char *what;
        std::vector<std::string> args;
        int status;
    };
    // The cases run in order; the small store into the full folder succeeds, so the checks after
    // the loop only cover the root and read-only folders.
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
    // The first two cases stored to davUrl()+"x.png", which maps to the root folder, and both were
    // refused.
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

    // While stalled the server holds requests, so curl's one-second limit runs out with exit code
    // 28.
    server.stall(true);
    const CurlResult held = curl({"-u", auth, "--max-time", "1", "-T", payload_, url});
    EXPECT_EQ(held.exitCode, 28) << "a stalled request times out: " << held.output;
    server.stall(false);
    // The same upload succeeds once the stall is switched off.
    EXPECT_EQ(http({"-u", auth, "-T", payload_, url}).status, 201);
}

// ---- FTP ----------------------------------------------------------------------------------

std::string ftpUrl(const FtpServer &server, const std::string &path)
{
    return "ftp://127.0.0.1:" + std::to_string(server.port()) + path;
}

TEST_F(ServersTest, FtpStoresAndReturnsAFileWithAndWithoutTls)
{
    // Each variant gets its own server and folder.
    for (const bool tlsRequired : {true, false}) {
        SCOPED_TRACE(tlsRequired ? "TLS required" : "plain allowed");
        FtpServer server(work(tlsRequired ? "ftps" : "ftp"), tlsRequired);
        const Started started = server.start();
        ASSERT_TRUE(started.ok) << started.error;
        const std::string auth = server.user() + ":" + server.password();
        std::vector<std::string> security;
        if (tlsRequired)
            security = {"--ssl-reqd", "--cacert", server.caFile()};

        std::vector<std::string> put = security;
        put.insert(put.end(),
                   {"-u", auth, "--ftp-create-dirs", "-T", payload_, ftpUrl(server, "/2026/12/a.png")});
        const CurlResult stored = curl(put);
        ASSERT_EQ(stored.exitCode, 0) << stored.output;
        EXPECT_TRUE(readFile(server.root() + "/2026/12/a.png") == readFile(payload_));

        std::vector<std::string> get = security;
        get.insert(get.end(), {"-u", auth, ftpUrl(server, "/2026/12/a.png")});
        const CurlResult fetched = curl(get);
        EXPECT_EQ(fetched.exitCode, 0) << fetched.output;
        EXPECT_TRUE(fetched.output == readFile(payload_));
    }
}

TEST_F(ServersTest, FtpRefusesWhatARealServerRefuses)
{
    FtpServer server(work("ftps"), true);
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string auth = server.user() + ":" + server.password();
    const std::string big = work("big.bin");
    writePayload(big, 64 * 1024);
    const std::vector<std::string> trusted = {"--ssl-reqd", "--cacert", server.caFile()};

    struct Case {
        const char *what;
        std::vector<std::string> args;
        int curlError;
        std::string leftOnDisk;
    };
    // Copies the first list and appends the second, for building each case on the trusted options.
    auto with = [](std::vector<std::string> a, const std::vector<std::string> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Each case names its expected curl exit code and the path under the root that must not exist
    // afterwards: 67 for a refused login, 60 for an untrusted certificate.
    const Case cases[] = {
        {"a client without TLS", {"-u", auth, "-T", payload_, ftpUrl(server, "/a.png")}, 67, "/a.png"},
        {"a client that does not trust the CA",
         {"--ssl-reqd", "-u", auth, "-T", payload_, ftpUrl(server, "/a.png")},
         60,
         "/a.png"},
        {"a wrong password",
         with(trusted, {"-u", server.user() + ":wrong", "-T", payload_, ftpUrl(server, "/a.png")}), 67,
         "/a.png"},
        {"a store into the read-only folder",
         with(trusted, {"-u", auth, "-T", payload_, ftpUrl(server, server.readOnlyFolder() + "/a.png")}), 13,
         "/readonly/a.png"},
        {"a large store into the full folder",
         with(trusted, {"-u", auth, "-T", big, ftpUrl(server, server.fullFolder() + "/big.bin")}), 70,
         "/full/big.bin"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CurlResult r = curl(c.args);
        // A store the quota cuts off may end on the client's side with the broken data
        // connection (55) before the server's "disk full" reply (70) is read: both refuse.
        if (c.curlError == 70 && r.exitCode == 55)
            EXPECT_NE(r.output.find("Send failure"), std::string::npos) << r.output;
        else
            EXPECT_EQ(r.exitCode, c.curlError) << r.output;
        EXPECT_FALSE(fs::exists(server.root() + c.leftOnDisk));
    }
    // After the large store is refused, a small one into the same folder still succeeds, so the
    // limit is on size.
    const CurlResult small =
        curl(with(trusted, {"-u", auth, "-T", payload_, ftpUrl(server, server.fullFolder() + "/small.png")}));
    EXPECT_EQ(small.exitCode, 0) << "a small store fits in the full folder: " << small.output;
}

TEST_F(ServersTest, FtpServesAnExpiredCertificateWhenAsked)
{
    FtpServer server(work("ftps"), true);
    // Called before start, so the server is started with that certificate.
    server.useExpiredCertificate();
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const CurlResult r =
        curl({"--ssl-reqd", "--cacert", server.caFile(), "-u", server.user() + ":" + server.password(), "-T",
              payload_, ftpUrl(server, "/a.png")});
    EXPECT_EQ(r.exitCode, 60) << r.output;
    // Besides exit code 60, curl's message must say that the certificate has expired.
    EXPECT_NE(r.output.find("expired"), std::string::npos) << r.output;
}

// ---- S3 -----------------------------------------------------------------------------------

const std::string unsignedPayload = "UNSIGNED-PAYLOAD";
// The hash named for an empty body, declared for requests that carry none (GET, HEAD, listing)
// and, in the mismatch case, for an upload that does carry a body.
const std::string emptySha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// sha256sum prints the hex digest first and then the file name; the first 64 characters are the
// digest.
std::string sha256Of(const std::string &path)
{
    std::string out;
    runProgram({"/usr/bin/sha256sum", path}, &out);
    return out.substr(0, 64);
}

// curl's own Signature V4 signing, with a resolve entry for the virtual-hosted names. S3 wants
// the payload's hash in x-amz-content-sha256, which this curl signs but does not add itself.
std::vector<std::string> signedBy(const S3Server &server, const std::string &access,
                                  const std::string &secret, const std::string &region,
                                  const std::string &contentSha256)
{
    const std::string port = std::to_string(server.port());
    std::vector<std::string> args = {"--aws-sigv4", "aws:amz:" + region + ":s3",
                                     "--user",      access + ":" + secret,
                                     "--resolve",   server.bucket() + ".localhost:" + port + ":127.0.0.1",
                                     "--resolve",   server.bucket() + ".127.0.0.1:" + port + ":127.0.0.1"};
    // An empty hash leaves the header out entirely, as the "no payload hash" case needs.
    if (!contentSha256.empty())
        args.insert(args.end(), {"-H", "x-amz-content-sha256: " + contentSha256});
    return args;
}

// Concatenates two argument lists, the left one taken by value and extended.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ServersTest, S3StoresAndReturnsSignedObjectsInBothAddressStyles)
{
    S3Server server(work("s3"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string port = std::to_string(server.port());
    auto sign = [&](const std::string &contentSha256) {
        return signedBy(server, server.accessKey(), server.secretKey(), server.region(), contentSha256);
    };

    // Path-style puts the bucket in the path, virtual-hosted in the host name; the stores declare
    // either the real payload hash or UNSIGNED-PAYLOAD.
    const struct {
        const char *style;
        std::string objectUrl;
        std::string putSha256;
    } cases[] = {
        {"path-style", server.endpoint() + "/" + server.bucket() + "/2026/path.png", sha256Of(payload_)},
        {"virtual-hosted on localhost",
         "http://" + server.bucket() + ".localhost:" + port + "/2026/localhost.png", unsignedPayload},
        {"virtual-hosted on the address",
         "http://" + server.bucket() + ".127.0.0.1:" + port + "/2026/address.png", sha256Of(payload_)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        const HttpResult put =
            http(sign(c.putSha256) + std::vector<std::string>{"-T", payload_, c.objectUrl});
        EXPECT_EQ(put.status, 200) << put.body;
        const std::string key = c.objectUrl.substr(c.objectUrl.find("/2026/") + 1);
        EXPECT_TRUE(readFile(server.root() + "/" + server.bucket() + "/" + key) == readFile(payload_));

        const HttpResult get = http(sign(emptySha256) + std::vector<std::string>{c.objectUrl});
        EXPECT_EQ(get.status, 200);
        EXPECT_TRUE(get.body == readFile(payload_));
        // -I sends a HEAD request, which must also be accepted with a signature.
        EXPECT_EQ(http(sign(emptySha256) + std::vector<std::string>{"-I", c.objectUrl}).status, 200);
    }
    EXPECT_EQ(
        http(sign(emptySha256) + std::vector<std::string>{"-I", cases[0].objectUrl + ".missing"}).status,
        404);

    // list-type=2 with prefix "2026/a" matches only address.png among the three stored keys.
    const HttpResult listing =
        http(sign(emptySha256) + std::vector<std::string>{server.endpoint() + "/" + server.bucket() +
                                                          "?list-type=2&prefix=2026/a"});
    EXPECT_EQ(listing.status, 200);
    EXPECT_NE(listing.body.find("<Key>2026/address.png</Key>"), std::string::npos) << listing.body;
    // path.png is absent, so the prefix actually filters.
    EXPECT_EQ(listing.body.find("path.png"), std::string::npos) << listing.body;
}

TEST_F(ServersTest, S3RefusesBadSignaturesAndUnsignedAccessToPrivateObjects)
{
    S3Server server(work("s3"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    const std::string url = server.endpoint() + "/" + server.bucket() + "/a.png";
    const std::string virtualUrl =
        "http://" + server.bucket() + ".localhost:" + std::to_string(server.port()) + "/a.png";
    const std::string hash = sha256Of(payload_);
    // The unsigned upload, to which the signing options are prepended per case.
    const std::vector<std::string> put = {"-T", payload_, url};

    // Each refusal names its HTTP status and the S3 error code that must appear in the XML body.
    const struct {
        const char *what;
        std::vector<std::string> args;
        int status;
        const char *code;
    } cases[] = {
        {"a wrong secret, path-style",
         signedBy(server, server.accessKey(), server.secretKey() + "x", server.region(), hash) + put, 403,
         "SignatureDoesNotMatch"},
        {"a wrong secret, virtual-hosted",
         signedBy(server, server.accessKey(), "wrong", server.region(), hash) +
             std::vector<std::string>{"-T", payload_, virtualUrl},
         403, "SignatureDoesNotMatch"},
        {"an unknown access key",
         signedBy(server, "SOMEONEELSE", server.secretKey(), server.region(), hash) + put, 403,
         "InvalidAccessKeyId"},
        {"another region", signedBy(server, server.accessKey(), server.secretKey(), "us-east-1", hash) + put,
         400, "AuthorizationHeaderMalformed"},
        {"a body that is not the one signed",
         signedBy(server, server.accessKey(), server.secretKey(), server.region(), emptySha256) + put, 400,
         "XAmzContentSHA256Mismatch"},
        {"no payload hash",
         signedBy(server, server.accessKey(), server.secretKey(), server.region(), "") + put, 400,
         "InvalidRequest"},
        {"an unsigned store", put, 403, "AccessDenied"},
        {"another bucket",
         signedBy(server, server.accessKey(), server.secretKey(), server.region(), hash) +
             std::vector<std::string>{"-T", payload_, server.endpoint() + "/other/a.png"},
         404, "NoSuchBucket"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const HttpResult r = http(c.args);
        EXPECT_EQ(r.status, c.status) << r.body;
        EXPECT_NE(r.body.find(std::string("<Code>") + c.code + "</Code>"), std::string::npos) << r.body;
    }
    // The virtual-hosted case also names the key a.png in the same bucket, so no case left the
    // object behind.
    EXPECT_FALSE(fs::exists(server.root() + "/" + server.bucket() + "/a.png"));
}

TEST_F(ServersTest, S3PublicReadObjectsAnswerUnsignedRequests)
{
    S3Server server(work("s3"));
    const Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    // UNSIGNED-PAYLOAD lets both uploads skip hashing their bodies.
    const std::vector<std::string> sign =
        signedBy(server, server.accessKey(), server.secretKey(), server.region(), unsignedPayload);
    const std::string base = server.endpoint() + "/" + server.bucket() + "/";

    // The public-read ACL allows unsigned reads of this object, and its Content-Type is stored to
    // be returned on reads.
    ASSERT_EQ(
        http(sign + std::vector<std::string>{"-H", "x-amz-acl: public-read", "-H", "Content-Type: image/png",
                                             "-T", payload_, base + "public.png"})
            .status,
        200);
    ASSERT_EQ(http(sign + std::vector<std::string>{"-T", payload_, base + "private.png"}).status, 200);

    // -D - writes the response headers to standard output before the body, so the Content-Type
    // header is searched in the body.
    const HttpResult open = http({"-D", "-", base + "public.png"});
    EXPECT_EQ(open.status, 200);
    EXPECT_NE(open.body.find("Content-Type: image/png"), std::string::npos) << open.body;
    EXPECT_EQ(http({"-I", base + "public.png"}).status, 200);
    // The object stored without the ACL refuses the unsigned read with 403 AccessDenied.
    const HttpResult closed = http({base + "private.png"});
    EXPECT_EQ(closed.status, 403);
    EXPECT_NE(closed.body.find("<Code>AccessDenied</Code>"), std::string::npos) << closed.body;
}

// ---- all of them --------------------------------------------------------------------------

// Starts a server and drops it at once: the port it had, 0 when it did not start.
template <class Server, class... Options> int portOfDroppedServer(const std::string &dir, Options... options)
{
    // The port is read before the server is destroyed on return; 0 stands for a failed start.
    Server server(dir, options...);
    return server.start().ok ? server.port() : 0;
}

// A daemon left running would hold its port (and the machine) after the test.
TEST_F(ServersTest, EveryServerStopsWithItsFixture)
{
    // Each server is started and destroyed before the next one starts.
    const std::pair<const char *, int> ports[] = {
        {"SFTP", portOfDroppedServer<SftpServer>(work("ssh"))},
        {"FTP", portOfDroppedServer<FtpServer>(work("ftp"), true)},
        {"WebDAV", portOfDroppedServer<WebDavServer>(work("dav"))},
        {"S3", portOfDroppedServer<S3Server>(work("s3"))},
    };
    for (const auto &[name, port] : ports) {
        SCOPED_TRACE(name);
        // A port of 0 means that server never started, so there is nothing to check.
        ASSERT_NE(port, 0);
        // Nothing may accept on the port once the server object is gone.
        EXPECT_FALSE(accepts(port));
    }
}

} // namespace
