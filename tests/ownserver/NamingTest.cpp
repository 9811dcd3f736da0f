// Remote names, public links and the checks a destination passes before anything is sent.
#include "Samples.h"
#include "ownserver/Destination.h"
#include "ownserver/RemoteName.h"
#include "ownserver/Sender.h"
#include "ownserver/ServerTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace ownserver;

namespace
{

std::tm fixedTime()
{
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 2; // March
    tm.tm_mday = 7;
    tm.tm_hour = 9;
    tm.tm_min = 5;
    tm.tm_sec = 3;
    return tm;
}

struct PatternCase {
    const char *pattern;
    const char *fileName;
    const char *expected;
};

TEST(RemoteName, PatternFieldsAndFolders)
{
    const PatternCase cases[] = {
        {"{yyyy}/{mm}/{name}{ext}", "/home/me/Holiday.PNG", "2026/03/Holiday.png"},
        {"{yyyy}-{mm}-{dd}_{hh}{nn}{ss}{ext}", "a.jpg", "2026-03-07_090503.jpg"},
        {"{name}-{random}{ext}", "x.webp", "x-r4nd0m00.webp"},
        // The sent extension, not the original's: a re-encoded picture is named ".jpg".
        {"{name}{ext}", "/tmp/Été à Paris (2).jpg", "Été_à_Paris_2_.jpg"},
        {"{yyyy}/{mm}/{name}{ext}", "/home/me/東京.JPG", "2026/03/東京.jpg"},
        // Nothing may climb out of the folder or hide a file.
        {"../{name}{ext}", "x.png", "x.png"},
        {"{name}{ext}", "../../.bashrc", "bashrc"},
        {"//a///{name}{ext}", "x.png", "a/x.png"},
        {"{name}", "noext", "noext"},
        {"{name}{ext}", "weird.ex t", "weird"},
    };
    for (const PatternCase &c : cases)
        EXPECT_EQ(expandNamePattern(c.pattern, c.fileName, fixedTime(), "r4nd0m00"), c.expected)
            << c.pattern << " / " << c.fileName;
}

TEST(RemoteName, SafeNamesAndExtensions)
{
    const std::pair<const char *, const char *> names[] = {
        {"photo.jpg", "photo"},
        {"my photo (1).png", "my_photo_1_"},
        {".hidden.png", "hidden"},
        // Every script keeps its letters, marks and digits.
        {"日本.png", "日本"},
        {"東京.jpg", "東京"},
        {"Москва 2026.jpg", "Москва_2026"},
        {"नमस्ते.png", "नमस्ते"},
        {"E\u0301te\u0301.jpg", "Été"}, // decomposed letters are composed: one spelling, one link
        // What is no letter goes: separators of other scripts, invisible controls, no UTF-8.
        {"a\uFF0Fb\u2215c.png", "a_b_c"},
        {"\u202Egpj.exe.png", "_gpj.exe"},
        {"a\u200Bb.png", "a_b"},
        {"x\xff\xfey.png", "x_y"},
        {"tab\there\x7f.png", "tab_here_"},
        {"\xe2\x80.png", "_"},
        {"", "picture"},
        {"/a/b/c.tar.gz", "c.tar"},
        {"semi;colon$.gif", "semi_colon_"},
    };
    for (const auto &[in, out] : names)
        EXPECT_EQ(safeBaseName(in), out) << in;
    // At most 100 bytes, never half a character.
    std::string longName;
    for (int i = 0; i < 60; ++i)
        longName += "東";
    EXPECT_EQ(safeBaseName(longName + ".jpg"), longName.substr(0, 99));
    EXPECT_EQ(safeBaseName(std::string(150, 'a') + ".jpg"), std::string(100, 'a'));
    const std::pair<const char *, const char *> extensions[] = {
        {"a.JPG", ".jpg"}, {"a", ""},           {"a.", ""},         {".png", ""},
        {"a.p g", ""},     {"a.webp", ".webp"}, {"dir.d/file", ""},
    };
    for (const auto &[in, out] : extensions)
        EXPECT_EQ(sentExtension(in), out) << in;
    const std::string random = randomPart();
    EXPECT_EQ(random.size(), 8u);
    EXPECT_EQ(random.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    EXPECT_NE(randomPart(), randomPart());
}

TEST(RemoteName, CollisionSuffixGoesBeforeTheExtension)
{
    EXPECT_EQ(withCollisionSuffix("2026/x.jpg", 1), "2026/x-1.jpg");
    EXPECT_EQ(withCollisionSuffix("2026/x", 2), "2026/x-2");
    EXPECT_EQ(withCollisionSuffix("a.b/x", 3), "a.b/x-3") << "a dot in a folder is no extension";
    EXPECT_EQ(withCollisionSuffix("x.tar.gz", 1), "x.tar-1.gz");
}

TEST(PublicLink, PathIsEncodedPerSegment)
{
    EXPECT_EQ(publicLink("https://i.example.org/{path}", "2026/03/a b#c.jpg"),
              "https://i.example.org/2026/03/a%20b%23c.jpg");
    EXPECT_EQ(publicLink("https://i.example.org/pics/{path}?v=1", "x%y.png"),
              "https://i.example.org/pics/x%25y.png?v=1");
    EXPECT_EQ(encodePath("ä/~_-."), "%C3%A4/~_-.");
    EXPECT_EQ(publicLink("https://i.example.org/{path}", "2026/東京.jpg"),
              "https://i.example.org/2026/%E6%9D%B1%E4%BA%AC.jpg");
    EXPECT_EQ(joinPath("/var/www/", "/i"), "/var/www/i");
    EXPECT_EQ(joinPath("", "i"), "i");
    EXPECT_EQ(parentOf("a/b/c.jpg"), "a/b");
    EXPECT_EQ(parentOf("c.jpg"), "");
}

Destination goodSftp()
{
    return samples::sftp();
}

TEST(DestinationCheck, RefusesWhatCannotBeSentSafely)
{
    struct Case {
        const char *what;
        void (*change)(Destination &);
        const char *reasonPart;
    };
    const Case cases[] = {
        {"control character in the folder", [](Destination &d) { d.folder = "/var/www\r\nDELE x"; },
         "control characters"},
        {"control character in the password", [](Destination &d) { d.password = "pw\nQUIT"; }, "password"},
        {"no host", [](Destination &d) { d.host.clear(); }, "server name"},
        {"host with a path", [](Destination &d) { d.host = "example.org/x"; }, "server name"},
        {"relative SFTP folder", [](Destination &d) { d.folder = "www"; }, "absolute"},
        {"folder climbing up", [](Destination &d) { d.folder = "/var/../etc"; }, ".."},
        {"relative key file", [](Destination &d) { d.keyFile = "id_ed25519"; }, "full path"},
        {"port out of range", [](Destination &d) { d.port = 70000; }, "port"},
        {"no template", [](Destination &d) { d.linkTemplate.clear(); }, "link template"},
        {"template without {path}", [](Destination &d) { d.linkTemplate = "https://i.example.org/"; },
         "{path}"},
        {"template not a web address", [](Destination &d) { d.linkTemplate = "file:///{path}"; },
         "web address"},
        {"pattern climbing up", [](Destination &d) { d.namePattern = "../{name}"; }, "pattern"},
        {"absolute pattern", [](Destination &d) { d.namePattern = "/{name}"; }, "pattern"},
        {"WebDAV without address",
         [](Destination &d) {
             d.kind = Kind::WebDav;
             d.davUrl = "ftp://x/";
         },
         "WebDAV address"},
        {"S3 bucket with capitals",
         [](Destination &d) {
             d.kind = Kind::S3;
             d.endpoint = "https://s3.example.com";
             d.bucket = "Pictures";
         },
         "bucket"},
        {"WebDAV address with a password",
         [](Destination &d) {
             d.kind = Kind::WebDav;
             d.davUrl = "https://me:secret@dav.example.org/files/";
         },
         "user name or password"},
        {"S3 endpoint with a user",
         [](Destination &d) {
             d.kind = Kind::S3;
             d.endpoint = "http://AKIA:k@s3.example.com:9000";
             d.bucket = "pictures";
         },
         "user name or password"},
        {"link template with a password",
         [](Destination &d) { d.linkTemplate = "https://u:p@i.example.org/{path}"; },
         "user name or password"},
        {"S3 region with a slash",
         [](Destination &d) {
             d.kind = Kind::S3;
             d.endpoint = "https://s3.example.com";
             d.bucket = "pictures";
             d.region = "eu/1";
         },
         "region"},
    };
    EXPECT_EQ(problemWith(goodSftp()), "");
    for (const Case &c : cases) {
        Destination d = goodSftp();
        c.change(d);
        const std::string problem = problemWith(d);
        EXPECT_NE(problem.find(c.reasonPart), std::string::npos) << c.what << ": " << problem;
    }
    Destination s3 = goodSftp();
    s3.kind = Kind::S3;
    s3.host.clear();
    s3.endpoint = "https://s3.example.com";
    s3.bucket = "pictures";
    s3.linkTemplate.clear();
    EXPECT_EQ(problemWith(s3), "") << "S3 may do without a template: the object's address is the link";
    // An "@" after the host is no password.
    Destination dav = goodSftp();
    dav.kind = Kind::WebDav;
    dav.davUrl = "https://dav.example.org/files/me@example.org/";
    dav.linkTemplate = "https://i.example.org/{path}?by=me@x";
    EXPECT_EQ(problemWith(dav), "");
}

TEST(DestinationJson, RoundTripKeepsEverythingButThePassword)
{
    Destination d = goodSftp();
    d.port = 2222;
    d.keyFile = "/home/me/.ssh/id_ed25519";
    d.overwrite = true;
    d.namePattern = "{random}{ext}";
    d.password = "never-written";
    const std::string json = destinationToJson(d);
    EXPECT_EQ(json.find("never-written"), std::string::npos);
    Destination back;
    std::string error;
    ASSERT_TRUE(destinationFromJson(json, back, error)) << error;
    EXPECT_EQ(back.port, 2222);
    EXPECT_EQ(back.keyFile, d.keyFile);
    EXPECT_TRUE(back.overwrite);
    EXPECT_EQ(back.namePattern, d.namePattern);
    EXPECT_EQ(back.password, "");

    const std::pair<const char *, const char *> bad[] = {
        {"[]", "JSON object"},
        {R"({"name":"x","kind":"gopher"})", "kind"},
        {R"({"name":"x","kind":"sftp","host":"h","user":"u","folder":"/a/../b","linkTemplate":"https://x/{path}"})",
         ".."},
    };
    for (const auto &[text, part] : bad) {
        Destination ignored;
        EXPECT_FALSE(destinationFromJson(text, ignored, error)) << text;
        EXPECT_NE(error.find(part), std::string::npos) << error;
    }
    EXPECT_FALSE(destinationFromJson(std::string(70 * 1024, ' '), back, error)) << "bounded before parsing";
}

TEST(HostKeys, TrustingAppendsOneLineCreatingThePrivateFolder)
{
    const std::string dir = testing::TempDir() + "ownserver-kh-" + std::to_string(::getpid());
    const std::string file = dir + "/.ssh/known_hosts";
    std::string error;
    ASSERT_TRUE(trustHostKey(file, "[127.0.0.1]:2222 ssh-ed25519 AAAA", error)) << error;
    struct stat st {
    };
    ASSERT_EQ(::stat((dir + "/.ssh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A file without a final line break keeps its last line whole.
    {
        std::ofstream(file, std::ios::app) << "example.org ssh-rsa BBBB";
    }
    ASSERT_TRUE(trustHostKey(file, "other ssh-ed25519 CCCC", error));
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "[127.0.0.1]:2222 ssh-ed25519 AAAA\nexample.org ssh-rsa BBBB\nother ssh-ed25519 CCCC\n");
    EXPECT_FALSE(trustHostKey(file, "two\nlines", error));
    std::filesystem::remove_all(dir);
}

TEST(LinkPreview, ShowsWhatAnExampleWouldGet)
{
    Destination d = goodSftp();
    d.namePattern = "{yyyy}/{name}{ext}";
    std::tm tm = fixedTime();
    const std::time_t when = timegm(&tm);
    EXPECT_EQ(exampleLink(d, when), "https://i.example.org/2026/Summer_evening.png");
    d.kind = Kind::S3;
    d.linkTemplate.clear();
    EXPECT_NE(exampleLink(d, when).find("2026/Summer_evening.png"), std::string::npos);
}

TEST(ContentType, FromTheSentExtension)
{
    EXPECT_EQ(contentTypeFor(".jpg"), "image/jpeg");
    EXPECT_EQ(contentTypeFor(".png"), "image/png");
    EXPECT_EQ(contentTypeFor(".webp"), "image/webp");
    EXPECT_EQ(contentTypeFor(".exe"), "application/octet-stream");
    EXPECT_EQ(contentTypeFor(""), "application/octet-stream");
}

} // namespace
