/*
 * Tests for the custom uploader's ConfigStore, which keeps uploader descriptions as .sxcu files in
 * one folder, along with a settings file and a separate secret store. Each fixture test gets a
 * fresh temporary folder and a ConfigStore over it. The tests drive imports, activation, removal
 * and secret filling through the store, then read the written files straight from disk to check
 * their contents and permission bits. The last two tests check secret field names and masking
 * without any store.
 */
#include "ConfigStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace customuploader;

namespace
{

// A missing file gives an empty string, so the find() checks in these tests report that a value is
// absent instead of failing.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the permission bits are kept, so a result compares directly to 0600 or 0700. A failed stat
// gives 0, which never matches, so a missing file fails the check.
unsigned modeOf(const std::string &path)
{
    struct stat st {
    };
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// The key appears twice, as the "key" parameter and inside "Bearer <key>" in the Authorization
// header, while "expiration" and "Accept" are ordinary values. Name and key are pasted in raw, so
// they must hold no quotes.
std::string keyed(const std::string &name, const std::string &key)
{
    return R"({"Version":"15.0.0","Name":")" + name + R"(","RequestURL":"https://up.test/api",
      "Parameters":{"key":")" +
           key + R"(","expiration":"60"},"Headers":{"Authorization":"Bearer )" + key +
           R"(","Accept":"application/json"},"Body":"MultipartFormData","FileFormName":"image","URL":"{json:url}"})";
}

// dir is declared before store, so the folder exists when the store is built over it and outlives
// the store on teardown.
class CustomUploaderStore : public testing::Test
{
protected:
    // Runs once before the fixture tests and overwrites any existing value; the first test asserts
    // that this leaves the secret store on its File backend.
    static void SetUpTestSuite() { setenv("TOVREL_CUSTOMUPLOADER_NO_KEYRING", "1", 1); }
    std::string path(const char *name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
    QTemporaryDir dir;
    ConfigStore store{dir.path().toStdString()};
};

// "My host" is stored as "My_host.sxcu". The secret stays out of that file, goes only to the
// secrets file (mode 0600, with no ".tmp" left behind), and fillSecrets puts it back.
TEST_F(CustomUploaderStore, ImportKeepsSecretsOutOfTheFileAndGivesThemBackForUploads)
{
    ASSERT_EQ(store.secrets().backend(), SecretStore::Backend::File);
    const ImportResult r = store.importText(keyed("My host", "s3cr3t-value"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.fileName, "My_host.sxcu");

    const std::string stored = readFile(path("My_host.sxcu"));
    EXPECT_EQ(stored.find("s3cr3t-value"), std::string::npos);
    EXPECT_NE(stored.find("application/json"), std::string::npos) << "ordinary headers stay in the file";
    EXPECT_NE(readFile(store.secrets().filePath()).find("s3cr3t-value"), std::string::npos);
    EXPECT_EQ(modeOf(store.secrets().filePath()), 0600u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(store.secrets().filePath() + ".tmp")));

    auto active = store.active();
    ASSERT_TRUE(active);
    std::string error;
    ASSERT_TRUE(store.fillSecrets(active->config, active->fileName, error)) << error;
    // Lists come back in name order, for example expiration before key and Accept before
    // Authorization.
    EXPECT_EQ(active->config.parameters, (NameValueList{{"expiration", "60"}, {"key", "s3cr3t-value"}}));
    EXPECT_EQ(active->config.headers,
              (NameValueList{{"Accept", "application/json"}, {"Authorization", "Bearer s3cr3t-value"}}));
}

// The folder is created two levels deep. The import writes the description and settings.json, and
// every file and the folder are closed to other users.
TEST_F(CustomUploaderStore, EveryFileIsTheUsersAlone)
{
    // A token can sit in an address, where no field name says it is secret.
    const std::string folder = path("new/customuploader");
    ConfigStore fresh(folder);
    const ImportResult r = fresh.importText(R"({"Version":"15.0.0","Name":"Tokened",
      "RequestURL":"https://up.test/u/tok-987","Body":"Binary"})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder + "/Tokened.sxcu"), 0600u);
    EXPECT_EQ(modeOf(folder + "/settings.json"), 0600u);

    // One written before, open to others, is closed when it is read.
    ASSERT_EQ(::chmod((folder + "/Tokened.sxcu").c_str(), 0644), 0);
    // Loading a file that was opened to others with 0644 sets it back to 0600.
    ASSERT_TRUE(fresh.load("Tokened.sxcu"));
    EXPECT_EQ(modeOf(folder + "/Tokened.sxcu"), 0600u);
}

TEST_F(CustomUploaderStore, AnImportOfAStoredNameNamesBothHostsAndWritesNothingUntilCommitted)
{
    ASSERT_TRUE(store.importText(keyed("Host", "old-key")).ok);
    std::string other = keyed("Host", "new-key");
    other.replace(other.find("https://up.test"), 15, "https://elsewhere.test:8443");

    // Checking reports the clash and builds the notice, which names only scheme, host and port.
    // Nothing is written until commitImport, so the old address and the old secrets remain.
    ImportCheck check = store.checkImportText(other);
    ASSERT_TRUE(check.ok) << check.error;
    ASSERT_TRUE(check.candidate.replaces);
    EXPECT_EQ(check.candidate.replaces->fileName, "Host.sxcu");
    EXPECT_EQ(replaceNotice(check.candidate), "\"Host\" (Host.sxcu) is already set up and sends to "
                                              "https://up.test; the imported \"Host\" sends to "
                                              "https://elsewhere.test:8443");
    EXPECT_EQ(store.active()->config.requestUrl, "https://up.test/api") << "checking wrote nothing";
    EXPECT_EQ(readFile(store.secrets().filePath()).find("new-key"), std::string::npos);

    ASSERT_TRUE(store.commitImport(std::move(check.candidate)).ok);
    EXPECT_EQ(store.active()->config.requestUrl, "https://elsewhere.test:8443/api");
    // A name that is not stored yet replaces nothing.
    EXPECT_FALSE(store.checkImportText(keyed("Another", "k-key")).candidate.replaces);
}

// A second import under the same name leaves one entry, and the old key is gone from the secrets
// file.
TEST_F(CustomUploaderStore, ReimportReplacesTheConfigurationAndItsSecrets)
{
    ASSERT_TRUE(store.importText(keyed("Host", "old-key")).ok);
    ASSERT_TRUE(store.importText(keyed("Host", "new-key")).ok);
    EXPECT_EQ(store.list().size(), 1u);
    const std::string secrets = readFile(store.secrets().filePath());
    EXPECT_EQ(secrets.find("old-key"), std::string::npos);
    EXPECT_NE(secrets.find("new-key"), std::string::npos);
}

// The choice is saved to disk, as a second store over the same folder shows. Removing the active
// host falls back to the one that remains and drops its secrets, and removing the last leaves none
// active.
TEST_F(CustomUploaderStore, ActiveChoiceSurvivesImportsAndFallsBackWhenRemoved)
{
    ASSERT_TRUE(store.importText(keyed("First", "a-key")).ok);
    ASSERT_TRUE(store.importText(keyed("Second", "b-key")).ok);
    EXPECT_EQ(store.activeFileName(), "First.sxcu") << "the first import becomes active, later ones do not";
    std::string error;
    ASSERT_TRUE(store.setActive("Second.sxcu", error)) << error;
    EXPECT_EQ(ConfigStore(dir.path().toStdString()).active()->fileName, "Second.sxcu");

    ASSERT_TRUE(store.remove("Second.sxcu", error)) << error;
    EXPECT_EQ(store.active()->fileName, "First.sxcu");
    EXPECT_EQ(readFile(store.secrets().filePath()).find("b-key"), std::string::npos);
    ASSERT_TRUE(store.remove("First.sxcu", error)) << error;
    EXPECT_FALSE(store.active());
}

// Unparsable JSON, an ftp address and a deleted file all make active() return nothing, with an
// error naming Private.sxcu, rather than switching to "Another".
TEST_F(CustomUploaderStore, ABrokenActiveDescriptionIsNeverReplacedByAnother)
{
    // "Another" sorts first: the old fallback would have sent there.
    ASSERT_TRUE(store.importText(keyed("Another", "a-key")).ok);
    ASSERT_TRUE(store.importText(keyed("Private", "p-key")).ok);
    std::string error;
    ASSERT_TRUE(store.setActive("Private.sxcu", error)) << error;
    const std::pair<const char *, const char *> damages[] = {
        {"{ not json", "Private.sxcu"},
        {R"({"Version":"15.0.0","Name":"Private","RequestURL":"ftp://up.test/"})", "Private.sxcu"},
    };
    for (const auto &[text, part] : damages) {
        std::ofstream(path("Private.sxcu"), std::ios::trunc) << text;
        error.clear();
        EXPECT_FALSE(store.active(&error)) << text;
        EXPECT_NE(error.find(part), std::string::npos) << error;
    }
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path("Private.sxcu"))));
    EXPECT_FALSE(store.active(&error)) << "a description removed by hand leaves no active one";
    EXPECT_NE(error.find("Private.sxcu"), std::string::npos) << error;
}

// With nothing chosen, a lone description is used without being recorded, since activeFileName
// stays empty. Two descriptions give an error that points to activating one.
TEST_F(CustomUploaderStore, WithoutAChoiceOnlyASingleDescriptionIsTaken)
{
    std::string error;
    EXPECT_FALSE(store.active(&error));
    EXPECT_NE(error.find("no custom uploader is set up"), std::string::npos) << error;
    std::ofstream(path("One.sxcu")) << keyed("One", "");
    ASSERT_TRUE(store.activeFileName().empty());
    ASSERT_TRUE(store.active(&error)) << error;
    EXPECT_EQ(store.active()->fileName, "One.sxcu");
    std::ofstream(path("Two.sxcu")) << keyed("Two", "");
    EXPECT_FALSE(store.active(&error)) << "two and no choice: neither is guessed";
    EXPECT_NE(error.find("activate"), std::string::npos) << error;
}

// A JSON body is refused as unable to carry a file, and neither a description nor a secrets file
// is created.
TEST_F(CustomUploaderStore, ARefusedImportWritesNothing)
{
    const ImportResult r =
        store.importText(R"({"Version":"15.0.0","Name":"Text","RequestURL":"https://x.test",
      "Headers":{"Authorization":"tok-123456"},"Body":"JSON"})");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("cannot carry a file"), std::string::npos);
    EXPECT_TRUE(store.list().empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(store.secrets().filePath())));
}

// A broken file is left out of the list and named in the problems, and the good one still loads.
TEST_F(CustomUploaderStore, BrokenFilesInTheFolderAreNamedNotFatal)
{
    ASSERT_TRUE(store.importText(keyed("Good", "g-key")).ok);
    std::ofstream(path("broken.sxcu")) << "{ not json";
    std::vector<std::string> problems;
    const auto all = store.list(&problems);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].fileName, "Good.sxcu");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("broken.sxcu"), std::string::npos);
}

// The error asks for the secret again but never contains its value.
TEST_F(CustomUploaderStore, AMissingSecretIsNamedWithoutAnyValue)
{
    ASSERT_TRUE(store.importText(keyed("Host", "lost-key")).ok);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(store.secrets().filePath())));
    auto active = store.active();
    std::string error;
    EXPECT_FALSE(store.fillSecrets(active->config, active->fileName, error));
    EXPECT_NE(error.find("enter it again"), std::string::npos) << error;
    EXPECT_EQ(error.find("lost-key"), std::string::npos);
}

// Storing and then looking up a secret round-trips, and the lookup closes a secrets file that was
// opened with 0644.
TEST_F(CustomUploaderStore, ASecretsFileOpenToOthersIsClosedWhenRead)
{
    std::string error;
    ASSERT_TRUE(store.secrets().store("a.sxcu", "Headers/Authorization", "tok", error)) << error;
    ASSERT_EQ(::chmod(store.secrets().filePath().c_str(), 0644), 0);
    EXPECT_EQ(store.secrets().lookup("a.sxcu", "Headers/Authorization"), std::optional<std::string>("tok"));
    EXPECT_EQ(modeOf(store.secrets().filePath()), 0600u);
}

// Out-of-range values are clamped: a connect timeout of 0 becomes 1, an upload timeout of 1e300
// becomes 86400, and 900 redirects become 50. setActive rewrites settings.json but keeps the other
// keys.
TEST_F(CustomUploaderStore, NetworkLimitsAreReadAndKeptInRange)
{
    EXPECT_EQ(store.networkSettings().stallTimeoutSeconds, NetworkSettings{}.stallTimeoutSeconds);
    EXPECT_EQ(store.networkSettings().uploadTimeoutSeconds, 600);
    std::ofstream(path("settings.json")) << R"({"Active":"x.sxcu","ConnectTimeoutSeconds":0,
      "StallTimeoutSeconds":5,"UploadTimeoutSeconds":1e300,"MaxRedirects":900})";
    const NetworkSettings n = store.networkSettings();
    EXPECT_EQ(n.connectTimeoutSeconds, 1);
    EXPECT_EQ(n.stallTimeoutSeconds, 5);
    EXPECT_EQ(n.uploadTimeoutSeconds, 86400);
    EXPECT_EQ(n.maxRedirects, 50);
    std::string error;
    ASSERT_TRUE(store.setActive("y.sxcu", error));
    EXPECT_EQ(store.networkSettings().stallTimeoutSeconds, 5) << "choosing a host keeps the other settings";
}

// Names in mixed case, such as "Token" and "key", count as secret, while ordinary form and header
// names do not.
TEST(CustomUploaderSecrets, CredentialFieldNamesAreRecognised)
{
    for (const char *name :
         {"Authorization", "X-API-Key", "key", "apikey", "access_token", "Token", "password", "Cookie"})
        EXPECT_TRUE(isSecretFieldName(name)) << name;
    for (const char *name : {"expiration", "reqtype", "Accept", "Content-Type", "album", "title"})
        EXPECT_FALSE(isSecretFieldName(name)) << name;
}

// Secret values are themselves made of stars, so masking must terminate. Six stars contain the
// five-star value, which becomes "****" plus the leftover star, giving five. "album" is masked
// only because secretFields lists it, while "600" and "application/json" stay visible.
TEST(CustomUploaderSecrets, EverySecretIsMaskedAndTheMaskingEnds)
{
    SxcuConfig config;
    config.headers = {{"Authorization", "Bearer tok-abc"}, {"Accept", "application/json"}};
    config.parameters = {{"key", "*****"}, {"api_key", "****"}, {"expiration", "600"}};
    config.arguments = {{"album", "my-token-in-a-field"}};
    config.secretFields = {"Arguments/album"};
    EXPECT_EQ(maskSecrets("echo Bearer tok-abc, tok-abc, ******, 600, my-token-in-a-field, application/json",
                          config),
              "echo ****, ****, *****, 600, ****, application/json");
}

} // namespace
