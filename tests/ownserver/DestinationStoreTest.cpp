// The destinations' folder: private files, passwords kept apart, the active one.
#include "ownserver/DestinationStore.h"
#include "Samples.h"
#include "tovrel_host_glue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace ownserver;

namespace
{
// What the program handed over, as the plug-in's exports would keep it: this test binary
// stands in for them (its definition wins over the plug-in code's stand-in that knows none).
const TovrelProgramInfo *handedOver = nullptr;
} // namespace

extern "C" const TovrelProgramInfo *tovrel_host_program(void)
{
    return handedOver;
}

namespace
{

class DestinationStoreTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { setenv("TOVREL_OWNSERVER_NO_KEYRING", "1", 1); }
    void SetUp() override { ASSERT_TRUE(work.isValid()); }

    std::string folder() const { return work.filePath(QStringLiteral("ownserver")).toStdString(); }
    std::string read(const std::string &name) const
    {
        std::ifstream in(folder() + "/" + name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static unsigned modeOf(const std::string &path)
    {
        struct stat st {
        };
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }
    static Destination ftp(const std::string &name) { return samples::ftp(name); }

    QTemporaryDir work;
};

TEST_F(DestinationStoreTest, SavesPrivatelyWithThePasswordApart)
{
    DestinationStore store(folder());
    std::string error;
    const std::string name = store.save({}, ftp("Web host"), error);
    ASSERT_EQ(name, "Web_host.json") << error;
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_EQ(modeOf(folder() + "/" + name), 0600u);
    EXPECT_EQ(read(name).find("ftp-pass"), std::string::npos);
    EXPECT_EQ(modeOf(store.secrets().filePath()), 0600u);
    EXPECT_NE(read("secrets.json").find("ftp-pass-Web host"), std::string::npos);

    const auto loaded = store.load(name);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->destination.password, "ftp-pass-Web host");
    // Saving again without a password keeps the stored one (the window leaves the field empty).
    Destination edited = loaded->destination;
    edited.password.clear();
    edited.folder = "/pics";
    ASSERT_EQ(store.save(name, edited, error), name) << error;
    EXPECT_EQ(store.load(name)->destination.password, "ftp-pass-Web host");
    EXPECT_EQ(store.load(name)->destination.folder, "/pics");

    EXPECT_TRUE(store.save({}, ftp("bad\nname"), error).empty());
    EXPECT_NE(error.find("control"), std::string::npos);
    EXPECT_TRUE(store.save("../escape.json", ftp("x"), error).empty());
    EXPECT_TRUE(store.save("settings.json", ftp("x"), error).empty());
}

TEST_F(DestinationStoreTest, ActiveFollowsAddsAndRemovals)
{
    DestinationStore store(folder());
    std::string error;
    EXPECT_FALSE(store.active(&error));
    EXPECT_NE(error.find("no destination"), std::string::npos);
    const std::string first = store.save({}, ftp("One"), error);
    const std::string second = store.save({}, ftp("Two"), error);
    const std::string again = store.save({}, ftp("One"), error);
    EXPECT_EQ(again, "One-2.json") << "a second destination of one name gets a file of its own";
    EXPECT_EQ(store.activeFileName(), first) << "the first one added is active";
    ASSERT_TRUE(store.setActive(second, error));
    EXPECT_EQ(store.active()->destination.name, "Two");
    EXPECT_EQ(store.active()->destination.password, "ftp-pass-Two");
    EXPECT_FALSE(store.setActive("missing.json", error));

    ASSERT_TRUE(store.remove(second, error)) << error;
    EXPECT_NE(store.activeFileName(), second) << "removing the active one makes another active";
    EXPECT_FALSE(store.activeFileName().empty());
    EXPECT_EQ(read("secrets.json").find("ftp-pass-Two"), std::string::npos) << "its password goes too";
    EXPECT_EQ(store.list().size(), 2u);
}

TEST_F(DestinationStoreTest, ABrokenActiveDestinationIsNeverReplacedByAnother)
{
    DestinationStore store(folder());
    std::string error;
    // "Another" sorts first: the old fallback would have sent there.
    ASSERT_FALSE(store.save({}, ftp("Another"), error).empty()) << error;
    const std::string chosen = store.save({}, ftp("Private"), error);
    ASSERT_TRUE(store.setActive(chosen, error)) << error;
    const char *const sftp = R"("name":"Private","kind":"sftp","host":"h","user":"u")";
    const std::pair<std::string, const char *> damages[] = {
        {"{not json", "JSON"},
        {std::string("{") + sftp + R"(,"folder":"www","linkTemplate":"https://x/{path}"})", "absolute"},
        {R"({"name":"Private","kind":"s3","endpoint":"https://s3.example.com","bucket":"Pictures","user":"A"})",
         "bucket"},
        {std::string("{") + sftp + R"(,"linkTemplate":"https://x/"})", "{path}"},
    };
    for (const auto &[text, part] : damages) {
        std::ofstream(folder() + "/" + chosen, std::ios::trunc) << text;
        error.clear();
        EXPECT_FALSE(store.active(&error)) << text;
        EXPECT_NE(error.find(chosen), std::string::npos) << error;
        EXPECT_NE(error.find(part), std::string::npos) << error;
    }
    ASSERT_TRUE(QFile::remove(QString::fromStdString(folder() + "/" + chosen)));
    EXPECT_FALSE(store.active(&error)) << "a destination removed by hand leaves no active one";
    EXPECT_NE(error.find(chosen), std::string::npos) << error;
}

TEST_F(DestinationStoreTest, WithoutAChoiceOnlyASingleDestinationIsTaken)
{
    DestinationStore store(folder());
    std::string error;
    EXPECT_FALSE(store.active(&error));
    EXPECT_NE(error.find(folder()), std::string::npos) << "says where destination files go: " << error;
    QDir().mkpath(QString::fromStdString(folder()));
    std::ofstream(folder() + "/one.json") << destinationToJson(ftp("One"));
    ASSERT_TRUE(store.activeFileName().empty());
    ASSERT_TRUE(store.active(&error)) << error;
    std::ofstream(folder() + "/two.json") << destinationToJson(ftp("Two"));
    EXPECT_FALSE(store.active(&error)) << "two and no choice: neither is guessed";
    EXPECT_NE(error.find("activate"), std::string::npos) << error;
}

TEST_F(DestinationStoreTest, ACopiedFileSaysItHasNoPassword)
{
    DestinationStore store(folder());
    std::string error;
    const std::string original = store.save({}, ftp("Web"), error);
    ASSERT_FALSE(original.empty()) << error;
    ASSERT_TRUE(QFile::copy(QString::fromStdString(folder() + "/" + original),
                            QString::fromStdString(folder() + "/variant.json")));
    EXPECT_EQ(store.missingSecretNote(*store.load(original)), "");
    const std::string note = store.missingSecretNote(*store.load("variant.json"));
    EXPECT_NE(note.find("no password is stored for variant.json"), std::string::npos) << note;
    // A key file needs no password: nothing to say.
    Destination keyed = ftp("Keyed");
    keyed.kind = Kind::Sftp;
    keyed.folder = "/www";
    keyed.keyFile = "/home/me/.ssh/id_ed25519";
    keyed.password.clear();
    const std::string keyedName = store.save({}, keyed, error);
    EXPECT_EQ(store.missingSecretNote(*store.load(keyedName)), "");
}

TEST_F(DestinationStoreTest, AFolderMadeByHandIsClosedToOthers)
{
    QDir().mkpath(QString::fromStdString(folder()));
    ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
    DestinationStore store(folder());
    store.list();
    EXPECT_EQ(modeOf(folder()), 0700u);
}

TEST_F(DestinationStoreTest, HandWrittenFileHasItsPasswordTakenIn)
{
    QDir().mkpath(QString::fromStdString(folder()));
    {
        std::ofstream(folder() + "/mine.json")
            << R"({"name":"Mine","kind":"webdav","davUrl":"https://cloud.example.org/remote.php/dav/files/me/",
                  "user":"me","password":"dav-pass","createShare":true})";
        std::ofstream(folder() + "/broken.json") << "{not json";
    }
    DestinationStore store(folder());
    std::vector<std::string> problems;
    const auto all = store.list(&problems);
    ASSERT_EQ(all.size(), 1u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("broken.json"), std::string::npos);
    EXPECT_EQ(read("mine.json").find("dav-pass"), std::string::npos)
        << "the file is written again without it";
    EXPECT_EQ(modeOf(folder() + "/mine.json"), 0600u);
    EXPECT_EQ(store.load("mine.json")->destination.password, "dav-pass");

    // Importing a file from elsewhere copies it in the same way.
    const std::string outside = work.filePath(QStringLiteral("s3.json")).toStdString();
    std::ofstream(outside)
        << R"({"name":"Bucket","kind":"s3","endpoint":"https://s3.example.com","bucket":"pics",
                                 "region":"eu-1","user":"AKIA","password":"s3-secret"})";
    std::string error;
    const std::string imported = store.importFile(outside, error);
    ASSERT_EQ(imported, "Bucket.json") << error;
    EXPECT_EQ(read(imported).find("s3-secret"), std::string::npos);
    EXPECT_EQ(store.load(imported)->destination.password, "s3-secret");
}

TEST_F(DestinationStoreTest, FolderFollowsTheProgramsRule)
{
    setenv("TOVREL_OWNSERVER_DIR", "/tmp/somewhere", 1);
    EXPECT_EQ(DestinationStore::defaultFolder(), "/tmp/somewhere");
    unsetenv("TOVREL_OWNSERVER_DIR");

    // The folder the program hands over, with or without its closing separator.
    for (const char *config : {"/opt/program/Hosts/", "/opt/program/Hosts"}) {
        TovrelProgramInfo program{};
        program.size = sizeof program;
        program.config_dir = config;
        program.data_dir = "/opt/program/Hosts/";
        program.portable = 1;
        handedOver = &program;
        EXPECT_EQ(DestinationStore::defaultFolder(), "/opt/program/Hosts/ownserver") << config;
        handedOver = nullptr;
    }
    // A program that told nothing: the user's configuration folder, never the current one.
    const std::string folder = DestinationStore::defaultFolder();
    EXPECT_EQ(folder.front(), '/') << folder;
    EXPECT_EQ(folder.substr(folder.size() - std::string("/kestrin-tovrel/ownserver").size()),
              "/kestrin-tovrel/ownserver");
}

TEST_F(DestinationStoreTest, TimeLimitsAreReadAndBounded)
{
    QDir().mkpath(QString::fromStdString(folder()));
    std::ofstream(folder() + "/settings.json")
        << R"({"ConnectTimeoutSeconds": 5, "StallTimeoutSeconds": 1e300, "UploadTimeoutSeconds": -4})";
    const TimeLimits limits = DestinationStore(folder()).timeLimits();
    EXPECT_EQ(limits.connectSeconds, 5);
    EXPECT_EQ(limits.stallSeconds, 3600);
    EXPECT_EQ(limits.overallSeconds, 1);
}

} // namespace
