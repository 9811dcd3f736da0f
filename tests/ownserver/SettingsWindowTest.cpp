// The settings window: destinations kept and edited, the link preview, and the test that asks
// before it trusts an unknown SSH host key.
#include "ownserver/SettingsWindow.h"

#include "TestServers.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace ownserver;
namespace fs = std::filesystem;

namespace
{

int argc = 1;
char name[] = "ownserver_window_tests";
char *argv[] = {name, nullptr};

class Window : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        setenv("TOVREL_OWNSERVER_NO_KEYRING", "1", 1);
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        folder_ = work.filePath(QStringLiteral("ownserver")).toStdString();
        oldHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", work.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { setenv("HOME", oldHome_.c_str(), 1); }

    static bool waitForTest(SettingsWindow &window)
    {
        QSignalSpy finished(&window, &SettingsWindow::testFinished);
        return finished.count() > 0 || finished.wait(30000);
    }

    QTemporaryDir work;
    std::string folder_, oldHome_;
};

TEST_F(Window, KeepsDestinationsAndPreviewsTheLink)
{
    SettingsWindow window(folder_);
    Destination d;
    d.name = "Bucket";
    d.kind = Kind::S3;
    d.endpoint = "https://s3.example.com";
    d.bucket = "pics";
    d.user = "AKIA";
    d.password = "s3-secret-key";
    d.namePattern = "{yyyy}/{name}{ext}";
    d.linkTemplate = "https://cdn.example.org/{path}";
    window.showDestination(d);
    EXPECT_TRUE(window.linkPreview().endsWith(QStringLiteral("/Summer_evening.png")));
    EXPECT_TRUE(window.linkPreview().startsWith(QStringLiteral("https://cdn.example.org/2")));
    ASSERT_TRUE(window.saveEdited()) << window.statusText().toStdString();

    d.linkTemplate = "https://cdn.example.org/no-path";
    window.showDestination(d);
    EXPECT_FALSE(window.saveEdited());
    EXPECT_TRUE(window.statusText().contains(QStringLiteral("{path}"))) << window.statusText().toStdString();

    DestinationStore store(folder_);
    const auto all = store.list();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front().destination.bucket, "pics");
    EXPECT_EQ(store.load(all.front().fileName)->destination.password, "s3-secret-key");
    std::ifstream in(folder_ + "/" + all.front().fileName);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("s3-secret-key"), std::string::npos);

    // A second window shows what the first stored, without the password.
    SettingsWindow again(folder_);
    EXPECT_EQ(again.editedDestination().bucket, "pics");
    EXPECT_EQ(again.editedDestination().password, "");
}

TEST_F(Window, WarnsThatPlainFtpSendsThePasswordInClear)
{
    SettingsWindow window(folder_);
    window.show();
    const auto *warning = window.findChild<QLabel *>(QStringLiteral("clearTextWarning"));
    ASSERT_TRUE(warning);
    Destination d;
    d.name = "ftp";
    d.kind = Kind::Ftp;
    d.host = "ftp.example.org";
    d.user = "me";
    d.linkTemplate = "https://i.example.org/{path}";
    window.showDestination(d);
    EXPECT_FALSE(warning->isVisible()) << "TLS by default: nothing to warn about";
    d.noEncryption = true;
    window.showDestination(d);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_TRUE(warning->text().contains(QStringLiteral("password")));
    d.kind = Kind::Sftp;
    window.showDestination(d);
    EXPECT_FALSE(warning->isVisible()) << "SFTP is always encrypted";
    // WebDAV over http:// sends the password in Basic authentication as plainly.
    d.kind = Kind::WebDav;
    d.davUrl = "http://dav.example.org/files/";
    window.showDestination(d);
    EXPECT_TRUE(warning->isVisible());
    d.davUrl = "https://dav.example.org/files/";
    window.showDestination(d);
    EXPECT_FALSE(warning->isVisible());
}

TEST_F(Window, TestAsksBeforeTrustingAnUnknownHostKey)
{
    std::string whyNot;
    ASSERT_TRUE(testservers::available(whyNot)) << whyNot;
    testservers::SftpServer server(work.filePath(QStringLiteral("ssh")).toStdString());
    const testservers::Started started = server.start();
    ASSERT_TRUE(started.ok) << started.error;
    Destination d;
    d.name = "ssh";
    d.kind = Kind::Sftp;
    d.host = "127.0.0.1";
    d.port = server.port();
    d.user = server.user();
    d.keyFile = server.userKeyFile();
    d.folder = server.root() + "/www";
    d.linkTemplate = "https://i.example.org/{path}";
    const std::string knownHosts = work.filePath(QStringLiteral(".ssh/known_hosts")).toStdString();

    for (const bool trust : {false, true}) {
        SCOPED_TRACE(trust ? "trusted" : "refused");
        SettingsWindow window(folder_);
        QString asked;
        window.setHostKeyQuestion([&](const QString &question) {
            asked = question;
            return trust;
        });
        window.showDestination(d);
        window.startTest();
        ASSERT_TRUE(waitForTest(window));
        EXPECT_TRUE(asked.contains(QString::fromStdString(server.hostKeySha256()))) << asked.toStdString();
        EXPECT_EQ(fs::exists(knownHosts), trust);
        // The upload went through once trusted; the public link of this made-up host cannot answer.
        EXPECT_EQ(window.statusText().startsWith(QStringLiteral("Sent as")), trust)
            << window.statusText().toStdString();
    }
}

} // namespace
