// The settings window: destinations kept and edited, the link preview, and the test that asks
// before it trusts an unknown SSH host key.
#include "ownserver/SettingsWindow.h"

#include "Samples.h"
#include "TestServers.h"
#include "common/PlainText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <QDir>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace ownserver;
namespace fs = std::filesystem;

namespace
{

// Kept at namespace scope because the QApplication built from them refers to argc and argv for as
// long as it exists.
int argc = 1;
char name[] = "ownserver_window_tests";
char *argv[] = {name, nullptr};

class Window : public testing::Test
{
protected:
    // One QApplication for the whole test program, created only if none exists yet and never
    // deleted.
    static void SetUpTestSuite()
    {
        setenv("TOVREL_OWNSERVER_NO_KEYRING", "1", 1);
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    // HOME moves into the temporary folder, so the ~/.ssh/known_hosts that the host-key test
    // checks belongs to this test. The windows get folder_ directly.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        folder_ = work.filePath(QStringLiteral("ownserver")).toStdString();
        oldHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", work.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { setenv("HOME", oldHome_.c_str(), 1); }

    // Waits up to 30 seconds for testFinished and returns false on a timeout, which the caller
    // asserts against.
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
    // The preview uses a sample file name: "{yyyy}" gives a year starting with 2, and
    // "{name}{ext}" gives Summer_evening.png.
    window.showDestination(d);
    EXPECT_TRUE(window.linkPreview().endsWith(QStringLiteral("/Summer_evening.png")));
    EXPECT_TRUE(window.linkPreview().startsWith(QStringLiteral("https://cdn.example.org/2")));
    // On failure, saveEdited returns false and leaves the reason in statusText.
    ASSERT_TRUE(window.saveEdited()) << window.statusText().toStdString();

    d.linkTemplate = "https://cdn.example.org/no-path";
    window.showDestination(d);
    // A template without {path} is refused, with the status naming {path}; the store still holds a
    // single file afterwards.
    EXPECT_FALSE(window.saveEdited());
    EXPECT_TRUE(window.statusText().contains(QStringLiteral("{path}"))) << window.statusText().toStdString();

    DestinationStore store(folder_);
    const auto all = store.list();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front().destination.bucket, "pics");
    // The password comes back from load even though the file's text does not hold it, so it is
    // kept apart from the JSON file.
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
    // Shown so that isVisible can report the warning's state; it is false for a child whose window
    // is hidden.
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
    // noEncryption is still set here, yet SFTP gives no warning.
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
    Destination d = samples::sftpFor(server);
    d.name = "ssh";
    const std::string knownHosts = work.filePath(QStringLiteral(".ssh/known_hosts")).toStdString();

    // Each pass uses a new window. The refused pass must leave known_hosts absent, so the trusted
    // pass is asked again.
    for (const bool trust : {false, true}) {
        SCOPED_TRACE(trust ? "trusted" : "refused");
        SettingsWindow window(folder_);
        QString asked;
        // Replaces the question dialog with a callback that records the text and gives the pass's
        // answer.
        window.setHostKeyQuestion([&](const QString &question) {
            asked = question;
            return trust;
        });
        window.showDestination(d);
        // The test runs asynchronously, and its end is reported by testFinished.
        window.startTest();
        ASSERT_TRUE(waitForTest(window));
        EXPECT_TRUE(asked.contains(QString::fromStdString(server.hostKeySha256()))) << asked.toStdString();
        // Which server and which of its keys to compare: host:port, the type and its file.
        EXPECT_TRUE(asked.contains(QStringLiteral("127.0.0.1:%1").arg(server.port()))) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QStringLiteral("ssh-ed25519"))) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QStringLiteral("ssh_host_ed25519_key.pub"))) << asked.toStdString();
        // known_hosts is written only when the key was trusted.
        EXPECT_EQ(fs::exists(knownHosts), trust);
        // The upload went through once trusted; the public link of this made-up host cannot answer.
        EXPECT_EQ(window.statusText().startsWith(QStringLiteral("Sent as")), trust)
            << window.statusText().toStdString();
    }
}

// A sample SFTP destination with a typed password, so that closing has unsaved changes to ask
// about.
Destination filledIn()
{
    Destination d = samples::sftp();
    d.password = "typed";
    return d;
}

TEST_F(Window, CloseAsksBeforeThrowingAwayAFilledInDestination)
{
    // The answer given to the question, whether the window then closes, and whether a file gets
    // saved.
    struct Case {
        QMessageBox::StandardButton answer;
        bool closed;
        bool saved;
    };
    const Case cases[] = {
        {QMessageBox::Cancel, false, false},
        {QMessageBox::Discard, true, false},
        {QMessageBox::Save, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case uses its own folder, so the saved count belongs to that case alone.
        QTemporaryDir own;
        SettingsWindow window(own.path().toStdString());
        int asked = 0;
        window.setUnsavedQuestion([&](const QString &question) {
            ++asked;
            EXPECT_TRUE(question.contains(QStringLiteral("Web host"))) << question.toStdString();
            return c.answer;
        });
        window.show();
        window.showDestination(filledIn());
        // reject is the closing path; it must ask exactly once, then act on the answer.
        window.reject();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(!window.isVisible(), c.closed);
        EXPECT_EQ(DestinationStore(own.path().toStdString()).list().size(), c.saved ? 1u : 0u);
    }

    // Saved, or loaded as stored: nothing to ask.
    SettingsWindow window(folder_);
    window.showDestination(filledIn());
    ASSERT_TRUE(window.saveEdited()) << window.statusText().toStdString();
    int asked = 0;
    window.setUnsavedQuestion([&](const QString &) {
        ++asked;
        return QMessageBox::Cancel;
    });
    window.show();
    window.reject();
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(window.isVisible());
    // A new window that loads the stored destination has nothing unsaved.
    SettingsWindow again(folder_);
    EXPECT_FALSE(again.hasUnsavedChanges());
}

TEST_F(Window, PasswordFieldSaysUnchangedOnlyForAStoredDestination)
{
    SettingsWindow window(folder_);
    const auto *password = window.findChild<QLineEdit *>(QStringLiteral("password"));
    ASSERT_TRUE(password);
    EXPECT_FALSE(password->placeholderText().contains(QStringLiteral("unchanged"))) << "a new destination";
    window.showDestination(filledIn());
    ASSERT_TRUE(window.saveEdited());
    EXPECT_TRUE(password->placeholderText().contains(QStringLiteral("unchanged")));
    // addDestination starts a new destination, and the placeholder no longer says "unchanged".
    window.addDestination();
    EXPECT_FALSE(password->placeholderText().contains(QStringLiteral("unchanged")));
}

TEST_F(Window, BrowseButtonsFillTheKeyAndCertificateFields)
{
    SettingsWindow window(folder_);
    QStringList titles;
    // Stands in for the file dialog. Returning chosen-1 and then chosen-2 shows that each field
    // was filled by its own button.
    window.setFileChooser([&](const QString &title, const QString &) {
        titles << title;
        return QStringLiteral("/home/me/chosen-%1").arg(titles.size());
    });
    for (const char *button : {"browseKeyFile", "browseCaFile"}) {
        auto *browse = window.findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_TRUE(browse) << button;
        browse->click();
    }
    EXPECT_EQ(titles.size(), 2);
    EXPECT_EQ(window.editedDestination().keyFile, "/home/me/chosen-1");
    EXPECT_EQ(window.editedDestination().caFile, "/home/me/chosen-2");
}

TEST_F(Window, PreviewPromisesNoOwnAddressWhereThereIsNone)
{
    SettingsWindow window(folder_);
    Destination d = filledIn();
    d.linkTemplate.clear();
    // With no link template, the file-transfer kinds must ask for one. Only S3, below, offers an
    // own address.
    for (const Kind kind : {Kind::Sftp, Kind::Scp, Kind::Ftp, Kind::WebDav}) {
        d.kind = kind;
        d.davUrl = "https://dav.example.org/";
        window.showDestination(d);
        EXPECT_FALSE(window.linkPreview().contains(QStringLiteral("own address"))) << kindName(kind);
        EXPECT_TRUE(window.linkPreview().contains(QStringLiteral("link template"))) << kindName(kind);
    }
    d.kind = Kind::S3;
    d.endpoint = "https://s3.example.com";
    d.bucket = "pics";
    window.showDestination(d);
    EXPECT_TRUE(window.linkPreview().contains(QStringLiteral("own address"))) << "an S3 object has one";
}

// Strings that Qt's automatic format would take for markup.
const char *const hostile[] = {
    R"(<img src="/dev/zero">)", "<!-- x -->hidden", "<b>x</b>", "<qt>rich</qt>", "&lt;entity&gt;",
};

TEST_F(Window, TextFromOutsideIsShownAsPlainText)
{
    // Each string serves as a file name and as the end of a link template, with both labels
    // checked.
    for (const char *text : hostile) {
        SCOPED_TRACE(text);
        QTemporaryDir own;
        const std::string folder = own.filePath(QStringLiteral("ownserver")).toStdString();
        QDir().mkpath(QString::fromStdString(folder));
        // A file name reaches the status line; a template the link preview.
        std::string fileName = text;
        // '/' cannot be part of a file name, so it becomes '_'.
        std::replace(fileName.begin(), fileName.end(), '/', '_');
        // A lone "{" makes the file unreadable, so refresh names it in the status line.
        std::ofstream(folder + "/" + fileName + ".json") << "{";
        SettingsWindow window(folder);
        Destination d = filledIn();
        d.linkTemplate = std::string("https://i.example.org/{path}") + text;
        window.showDestination(d);
        window.refresh(); // names the unreadable file
        for (const char *name : {"status", "linkPreview"}) {
            const auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
            ASSERT_TRUE(label) << name;
            // PlainText makes the labels show markup as literal characters.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
        }
        EXPECT_TRUE(window.statusText().contains(QString::fromStdString(fileName)))
            << window.statusText().toStdString();
        EXPECT_TRUE(window.linkPreview().endsWith(QString::fromUtf8(text)))
            << window.linkPreview().toStdString();
    }
}

TEST_F(Window, MessageBoxesAndTooltipsShowTextLiterally)
{
    for (const char *text : hostile) {
        SCOPED_TRACE(text);
        const QString literal = QString::fromUtf8(text);
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        // A zero-time single shot runs once the message box's event loop is running. It reads the
        // active modal box and closes it with No.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            format = box->textFormat();
            shown = box->text();
            box->done(QMessageBox::No);
        });
        // The answer No makes askPlainQuestion return false.
        EXPECT_FALSE(hostcommon::askPlainQuestion(nullptr, QStringLiteral("Question"), literal));
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, literal);
        // A tooltip is rich text whose document shows the string as it was.
        QTextDocument document;
        // The tooltip is HTML; turning it back into plain text must give the original string.
        document.setHtml(hostcommon::plainToolTip(literal));
        EXPECT_EQ(document.toPlainText(), literal);
    }
}

} // namespace
