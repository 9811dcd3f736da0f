// Drives the plug-in's settings window on the offscreen platform.
#include "SettingsWindow.h"
#include "ConfigEditDialog.h"
#include "platform/DynamicLibrary.h"
#include "support/AccessibilityAudit.h"
#include "tovrel_host.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace customuploader;

namespace
{

// Reads the whole file as bytes; the edit test uses it to search the saved .sxcu text for a secret
// that must not be there.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Searches every descendant of parent, not only its direct children, and returns the first push
// button whose visible text matches exactly, or nullptr when none does; callers click the result
// straight away.
QPushButton *buttonNamed(QWidget *parent, const QString &text)
{
    for (QPushButton *b : parent->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Each test gets two new temporary folders: folder holds the store the window and dialogs write
// to, and files holds the .sxcu sources being imported, so a source and its imported copy never
// share a path.
class CustomUploaderWindow : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        setenv("TOVREL_CUSTOMUPLOADER_NO_KEYRING", "1", 1);
        for (const char *v : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        static int argc = 1;
        static char name[] = "customuploader_window_tests";
        static char *argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    // The unnamed ofstream is destroyed at the end of the statement, which flushes and closes the
    // file before any import reads it.
    QString writeSxcu(const char *name, const std::string &text)
    {
        const QString path = files.filePath(QString::fromLatin1(name));
        std::ofstream(path.toStdString()) << text;
        return path;
    }

    // Passed as both paths of the window's settings, so configurations and secrets share one
    // folder.
    QTemporaryDir folder;
    QTemporaryDir files;
};

// A multipart configuration with one secret header. It sends to port 1 on loopback, where nothing
// listens, so the test upload fails quickly. Its Name gives the stored file name Pictures.sxcu.
const std::string kGood = R"({"Version":"15.0.0","Name":"Pictures","RequestURL":"http://127.0.0.1:1/up",
  "Headers":{"X-API-Key":"hidden-key-42"},"Body":"MultipartFormData","FileFormName":"image","URL":"{json:url}"})";

// The second file is refused because a JSON body cannot carry a file, so only the good one is
// listed. The status reports it under its stored name, Pictures.sxcu, not under good.sxcu.
TEST_F(CustomUploaderWindow, ImportListsTheGoodFileAndSaysWhyTheOtherWasRefused)
{
    SettingsWindow window({folder.path().toStdString(), folder.path().toStdString()});
    window.importFiles(
        {writeSxcu("good.sxcu", kGood),
         writeSxcu("text.sxcu", R"({"Version":"15.0.0","RequestURL":"https://x.test","Body":"JSON"})")});
    auto *list = window.findChild<QListWidget *>(QStringLiteral("configurations"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Pictures (active)"));
    const QString status = window.findChild<QLabel *>(QStringLiteral("status"))->text();
    EXPECT_TRUE(status.contains(QStringLiteral("Imported: Pictures.sxcu"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("text.sxcu: Body JSON cannot carry a file")))
        << status.toStdString();
    const QString note = window.findChild<QLabel *>(QStringLiteral("secretsNote"))->text();
    EXPECT_TRUE(note.contains(QStringLiteral("readable only by you"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("secrets.json")));
}

TEST_F(CustomUploaderWindow, NamesAndReasonsFromFilesAreShownAsPlainText)
{
    // Strings Qt's automatic format would take for markup (and load images for).
    const char *const hostile[] = {R"(<img src="/dev/zero">)", "<!-- x -->hidden", "<b>x</b>", "&lt;e&gt;"};
    for (const char *text : hostile) {
        SCOPED_TRACE(text);
        // A folder for each string, so every import starts from an empty store and the one row
        // checked below is this string's.
        QTemporaryDir own;
        SettingsWindow window({own.path().toStdString(), own.path().toStdString()});
        QJsonObject description = QJsonDocument::fromJson(QByteArray::fromStdString(kGood)).object();
        description.insert(QStringLiteral("Name"), QString::fromUtf8(text));
        // The refused file is named after the hostile text; '/' cannot appear in a file name, so
        // <img src="/dev/zero"> becomes <img src="_dev_zero">.sxcu. Its content is not JSON, so it
        // is refused and its name reaches the status text.
        std::string refusedName = std::string(text) + ".sxcu";
        std::replace(refusedName.begin(), refusedName.end(), '/', '_');
        window.importFiles({writeSxcu("named.sxcu", QJsonDocument(description).toJson().toStdString()),
                            writeSxcu(refusedName.c_str(), "{ not json")});
        const auto *status = window.findChild<QLabel *>(QStringLiteral("status"));
        // With the plain text format the status shows the name literally instead of letting Qt
        // guess whether it is markup.
        EXPECT_EQ(status->textFormat(), Qt::PlainText);
        EXPECT_TRUE(status->text().contains(QString::fromStdString(refusedName + ": ")))
            << status->text().toStdString();
        auto *list = window.findChild<QListWidget *>(QStringLiteral("configurations"));
        ASSERT_EQ(list->count(), 1);
        EXPECT_TRUE(list->item(0)->text().startsWith(QString::fromUtf8(text)));
        // The tooltip is rich text that shows its words as they are.
        QTextDocument tip;
        // Parsing the tooltip back as HTML must give the literal name followed by " - " and the
        // URL. That only holds if the name was escaped inside the rich text.
        tip.setHtml(list->item(0)->toolTip());
        EXPECT_TRUE(tip.toPlainText().endsWith(QStringLiteral(" - http://127.0.0.1:1/up")))
            << tip.toPlainText().toStdString();
        EXPECT_TRUE(Qt::mightBeRichText(list->item(0)->toolTip()));
    }
}

TEST_F(CustomUploaderWindow, ImportingAStoredNameAsksFirstShowingBothHosts)
{
    SettingsWindow window({folder.path().toStdString(), folder.path().toStdString()});
    window.importFiles({writeSxcu("first.sxcu", kGood)});
    QString question;
    bool replace = false;
    // Stands in for the confirmation dialog: it records the question and answers with whatever
    // replace holds at that moment.
    window.setReplaceConfirmation([&](const QString &text) {
        question = text;
        return replace;
    });
    std::string moved = kGood;
    moved.replace(moved.find("http://127.0.0.1:1"), 18, "https://other.test");
    const QString second = writeSxcu("second.sxcu", moved);
    auto *status = window.findChild<QLabel *>(QStringLiteral("status"));

    window.importFiles({second});
    EXPECT_TRUE(question.contains(QStringLiteral("sends to http://127.0.0.1:1;"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("sends to https://other.test"))) << question.toStdString();
    EXPECT_EQ(status->text(), QStringLiteral("Kept as they were: Pictures.sxcu"));
    // A fresh ConfigStore reads from disk, which shows that declining left the stored file as it
    // was.
    EXPECT_EQ(ConfigStore(folder.path().toStdString()).active()->config.requestUrl, "http://127.0.0.1:1/up");

    replace = true;
    window.importFiles({second});
    EXPECT_EQ(status->text(), QStringLiteral("Imported: Pictures.sxcu"));
    EXPECT_EQ(ConfigStore(folder.path().toStdString()).active()->config.requestUrl, "https://other.test/up");
}

TEST_F(CustomUploaderWindow, MakeActiveMovesTheMark)
{
    SettingsWindow window({folder.path().toStdString(), folder.path().toStdString()});
    window.importFiles(
        {writeSxcu("a.sxcu", kGood),
         writeSxcu("b.sxcu",
                   R"({"Version":"15.0.0","Name":"Second","RequestURL":"https://x.test","Body":"Binary"})")});
    auto *list = window.findChild<QListWidget *>(QStringLiteral("configurations"));
    ASSERT_EQ(list->count(), 2);
    // Make active acts on the selected row, so the second configuration is selected first.
    list->setCurrentRow(1);
    buttonNamed(&window, QStringLiteral("Make active"))->click();
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Pictures"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Second (active)"));
    EXPECT_EQ(ConfigStore(folder.path().toStdString()).activeFileName(), "Second.sxcu");
}

TEST_F(CustomUploaderWindow, EditShowsSecretsMaskedUntilClickedAndRefusesBrokenText)
{
    ConfigStore store(folder.path().toStdString());
    ASSERT_TRUE(store.importText(kGood).ok);
    const auto stored = store.active();
    // The dialog is built straight on the store, without the window, and saveEdit writes back
    // through the same store.
    ConfigEditDialog dialog(store, *stored);
    auto *text = dialog.findChild<QPlainTextEdit *>(QStringLiteral("sxcuText"));
    // The editable text leaves out the secret's value; the secret shows only in its own field,
    // named "secret:" plus its path.
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("hidden-key-42")));
    auto *secret = dialog.findChild<QLineEdit *>(QStringLiteral("secret:Headers/X-API-Key"));
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
    EXPECT_EQ(secret->text(), QStringLiteral("hidden-key-42"));
    buttonNamed(&dialog, QStringLiteral("Show"))->click();
    EXPECT_EQ(secret->echoMode(), QLineEdit::Normal);
    buttonNamed(&dialog, QStringLiteral("Hide"))->click();
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);

    // Broken text is refused and explained in the error label.
    text->setPlainText(QStringLiteral("{ broken"));
    EXPECT_FALSE(dialog.saveEdit());
    EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("editError"))
                    ->text()
                    .startsWith(QStringLiteral("Not saved: not valid JSON")));

    // Valid text from the stored configuration, with only the URL template changed and the secret
    // field edited as well, is what saveEdit accepts.
    text->setPlainText(QString::fromStdString(toSxcuJson(stored->config))
                           .replace(QStringLiteral("{json:url}"), QStringLiteral("{json:data.link}")));
    secret->setText(QStringLiteral("changed-key-7"));
    ASSERT_TRUE(dialog.saveEdit());
    const auto saved = store.active();
    EXPECT_EQ(saved->config.url, "{json:data.link}");
    // The new key must not appear in the saved .sxcu file; it is found in the store's secrets
    // under the file name and the header path.
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("Pictures.sxcu")).toStdString()).find("changed-key-7"),
              std::string::npos);
    EXPECT_EQ(store.secrets().lookup("Pictures.sxcu", "Headers/X-API-Key"),
              std::optional<std::string>("changed-key-7"));
}

TEST_F(CustomUploaderWindow, EveryControlHasANameOfItsOwnAndTabGoesRoundTopToBottom)
{
    // Two secret headers give the dialog two secret rows, each with its own Show button, which the
    // naming audit must tell apart.
    const std::string twoSecrets =
        R"({"Version":"15.0.0","Name":"Pictures","RequestURL":"http://127.0.0.1:1/up",
  "Headers":{"X-API-Key":"k1","Authorization":"Bearer t2"},"Body":"MultipartFormData","FileFormName":"image"})";
    SettingsWindow window({folder.path().toStdString(), folder.path().toStdString()});
    window.importFiles({writeSxcu("good.sxcu", twoSecrets)});
    EXPECT_EQ(accessibilitytest::namingProblems(&window).join(u'\n').toStdString(), "");
    EXPECT_EQ(accessibilitytest::focusOrderProblems(&window).join(u'\n').toStdString(), "");

    ConfigStore store(folder.path().toStdString());
    ConfigEditDialog dialog(store, *store.active());
    // Each secret row has its own "Show" button; the spoken names tell them apart.
    EXPECT_EQ(accessibilitytest::namingProblems(&dialog).join(u'\n').toStdString(), "");
    auto *secret = dialog.findChild<QLineEdit *>(QStringLiteral("secret:Headers/X-API-Key"));
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->accessibleName(), QStringLiteral("Headers/X-API-Key"));
    // Looks for a label that is the field's buddy and shows the same path, so the field is both
    // named and labelled.
    bool labelled = false;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labelled =
            labelled || (label->buddy() == secret && label->text() == QStringLiteral("Headers/X-API-Key"));
    EXPECT_TRUE(labelled);
    // Tab leaves the text for the secrets rather than typing into it.
    EXPECT_EQ(accessibilitytest::focusOrderProblems(&dialog).join(u'\n').toStdString(), "");
}

TEST_F(CustomUploaderWindow, TestReportsTheOutcomeWithoutBlockingTheWindow)
{
    SettingsWindow window({folder.path().toStdString(), folder.path().toStdString()});
    window.importFiles({writeSxcu("good.sxcu", kGood)});
    auto *status = window.findChild<QLabel *>(QStringLiteral("status"));
    buttonNamed(&window, QStringLiteral("Test"))->click();
    // qWaitFor keeps the event loop running for up to 10 s while the upload to port 1 fails in the
    // background.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return status->text().startsWith(QStringLiteral("Test upload failed")); }, 10000))
        << status->text().toStdString();
    EXPECT_TRUE(status->text().contains(QStringLiteral("could not connect to 127.0.0.1")));
    EXPECT_FALSE(status->text().contains(QStringLiteral("hidden-key-42")));
    // The button is enabled again once the failure is reported, and the status never shows the
    // header's secret.
    EXPECT_TRUE(buttonNamed(&window, QStringLiteral("Test"))->isEnabled());
}

TEST_F(CustomUploaderWindow, HostFormOfTheLoadedPlugInOpensTheWindowOnTheConfigurationsBesideIt)
{
    // The plug-in finds this configuration through the environment variable set next.
    ASSERT_TRUE(ConfigStore(folder.path().toStdString()).importText(kGood).ok);
    setenv("TOVREL_CUSTOMUPLOADER_DIR", folder.path().toLocal8Bit().constData(), 1);
    // Loads the built plug-in as a shared library, the way the program loads it.
    tovrel::DynamicLibrary library(TOVREL_CUSTOMUPLOADER_PLUGIN);
    ASSERT_TRUE(library.isLoaded()) << library.errorText();

    QString title;
    QStringList rows;
    // HostForm is modal: look at the window from inside its event loop, then close it.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        title = modal->windowTitle();
        if (auto *list = modal->findChild<QListWidget *>(QStringLiteral("configurations")))
            for (int i = 0; i < list->count(); ++i)
                rows << list->item(i)->text();
        modal->close();
    });
    // If the first timer finds no modal window, this one closes any modal window after 5 s, so
    // HostForm still returns.
    QTimer::singleShot(5000, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    library.function<HostFormProc>("HostForm")();
    unsetenv("TOVREL_CUSTOMUPLOADER_DIR");
    EXPECT_EQ(title, QStringLiteral("Custom uploader"));
    EXPECT_EQ(rows, QStringList{QStringLiteral("Pictures (active)")});
}

// The first edition of the plug-in interface cannot ask an upload to stop; the plug-in ends
// its transfer itself when the program's event loop ends.
TEST_F(CustomUploaderWindow, ThePlugInEndsItsTransferWhenTheProgramCloses)
{
    // A host that takes the connection and never answers.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel choose a free port, which getsockname reads back into address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), length), 0);
    // The kernel completes connections into the backlog without accept ever being called, so the
    // upload connects but never gets an answer.
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/up";
    ASSERT_TRUE(ConfigStore(folder.path().toStdString())
                    .importText(R"({"Version":"15.0.0","RequestURL":")" + url + R"(","Body":"Binary"})")
                    .ok);
    // Makes the imported file active and sets a 30 s stall timeout, longer than the 10 s wait
    // below, so the stall timeout does not end the upload before quitting does.
    std::ofstream(folder.filePath(QStringLiteral("settings.json")).toStdString())
        << R"({"Active":"127.0.0.1.sxcu","StallTimeoutSeconds":30})";
    setenv("TOVREL_CUSTOMUPLOADER_DIR", folder.path().toLocal8Bit().constData(), 1);
    tovrel::DynamicLibrary library(TOVREL_CUSTOMUPLOADER_PLUGIN);
    ASSERT_TRUE(library.isLoaded()) << library.errorText();
    // Attached as the program attaches it: its quitting signal turns on when the event loop
    // ends, as the program's does.
    static std::atomic<bool> quitting{false};
    const auto connection = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { quitting = true; });
    TovrelProgramInfo program{};
    program.size = sizeof program;
    program.quitting = [](void *) -> int32_t { return quitting ? 1 : 0; };
    library.function<TovrelHostAttachProc>("TovrelHostAttach")(&program);

    int32_t outcome = 0;
    std::string reason;
    // UploadPicture blocks until the transfer ends, so it runs on its own thread while this thread
    // runs the event loop that must end. The 7 bytes sent are the length of "picture".
    std::thread upload([&] {
        library.function<ReasetDllSreamProc>("ReasetDllSream")();
        library.function<SendPartProc>("SendPart")("picture", 7, 0);
        const char *link = nullptr;
        const int32_t id = 1;
        library.function<UploadPictureProc>("UploadPicture")("/p/a.png", 0, &link, TovrelCallback{},
                                                             TovrelCallback{}, 0, 0, &id, &outcome);
        reason = link ? link : "";
    });
    // Waits up to 10 s for the upload's connection to reach the listener before quitting.
    pollfd waiting{listener, POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 10000), 1) << "the upload never connected";
    // The quit is queued, so exec starts and then ends at once, emitting aboutToQuit, which turns
    // quitting on.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
    upload.join();
    QObject::disconnect(connection);
    // Detaches only after the upload thread has joined, so the callback is never called after
    // program goes out of scope.
    library.function<TovrelHostAttachProc>("TovrelHostAttach")(nullptr);
    ::close(listener);
    unsetenv("TOVREL_CUSTOMUPLOADER_DIR");
    EXPECT_NE(outcome, 0);
    // The link out-parameter carries the reason when the upload is stopped.
    EXPECT_EQ(reason, "stopped");
}

} // namespace
