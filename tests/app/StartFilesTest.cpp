// What the program does with the files it is started with: the command line, handing them
// to a window that is already open, and offering a custom uploader description for import.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <sys/stat.h>

#include "app/InstanceChannel.h"
#include "app/ProgramArguments.h"
#include "app/UploaderDescriptionImport.h"
#include "customuploader/ConfigStore.h"

namespace
{

using namespace tovrel;
using Kind = OpenedFile::Kind;

// Parses as if started with these words: "tovrel" is put in front as the program's own name, and
// relative paths resolve against /home/u/pictures, so "b.JPG" comes back as
// "/home/u/pictures/b.JPG" whatever the real working folder is.
ProgramArguments parse(const QStringList &words)
{
    return ProgramArguments::parse(QStringList{QStringLiteral("tovrel")} + words,
                                   QStringLiteral("/home/u/pictures"));
}

TEST(ProgramArguments, FilesKeepTheirOrderAndAreSortedByKind)
{
    // Traced: "../lists/Holiday.PLI" climbs out of pictures to /home/u/lists; the file URL loses
    // its scheme and "%20" becomes a space; "./sub/../c.gif" collapses to /home/u/pictures/c.gif;
    // "--" ends the options, so "--odd.jpg" is a picture and "--" itself no file. Suffixes match
    // in any case.
    const ProgramArguments a =
        parse({QStringLiteral("b.JPG"), QStringLiteral("../lists/Holiday.PLI"), QStringLiteral("/tmp/a.png"),
               QStringLiteral("file:///srv/My%20Host.sxcu"), QStringLiteral("./sub/../c.gif"),
               QStringLiteral("--"), QStringLiteral("--odd.jpg")});
    ASSERT_EQ(a.action, ProgramArguments::Action::Run);
    // The order is the command line's, not grouped by kind: pictures, a list and a description
    // stay interleaved as given.
    const QList<OpenedFile> expected = {
        {Kind::Picture, QStringLiteral("/home/u/pictures/b.JPG")},
        {Kind::PictureList, QStringLiteral("/home/u/lists/Holiday.PLI")},
        {Kind::Picture, QStringLiteral("/tmp/a.png")},
        {Kind::UploaderDescription, QStringLiteral("/srv/My Host.sxcu")},
        {Kind::Picture, QStringLiteral("/home/u/pictures/c.gif")},
        {Kind::Picture, QStringLiteral("/home/u/pictures/--odd.jpg")},
    };
    EXPECT_EQ(a.files, expected);
    // An empty command line yields no files rather than failing.
    EXPECT_TRUE(parse({}).files.isEmpty());
}

TEST(ProgramArguments, CapturePasteAndUpload)
{
    // Each row gives the words, the action expected and the StartActions flags in the order
    // capture, paste, upload, as --capture alone giving {true, false, false} shows.
    const struct {
        QStringList words;
        ProgramArguments::Action action;
        StartActions actions;
    } cases[] = {
        {{QStringLiteral("--capture")}, ProgramArguments::Action::Run, {true, false, false}},
        {{QStringLiteral("--paste"), QStringLiteral("--upload")},
         ProgramArguments::Action::Run,
         {false, true, true}},
        {{QStringLiteral("--capture"), QStringLiteral("--upload")},
         ProgramArguments::Action::Run,
         {true, false, true}},
        {{QStringLiteral("--upload"), QStringLiteral("a.jpg"), QStringLiteral("b.png")},
         ProgramArguments::Action::Run,
         {false, false, true}},
        {{QStringLiteral("--upload")}, ProgramArguments::Action::Fail, {false, false, true}},
        {{QStringLiteral("--upload"), QStringLiteral("list.pli")},
         ProgramArguments::Action::Fail,
         {false, false, true}},
    };
    // --upload runs with pictures or with capture or paste beside it; alone, or with only a
    // picture list, it is Fail, yet its flag is still set in every row.
    for (const auto &c : cases) {
        const ProgramArguments a = parse(c.words);
        EXPECT_EQ(a.action, c.action) << c.words.join(u' ').toStdString();
        EXPECT_EQ(a.actions, c.actions) << c.words.join(u' ').toStdString();
    }
    // With --upload the picture after it is still kept as a file to send.
    EXPECT_EQ(parse({QStringLiteral("--upload"), QStringLiteral("a.jpg")}).files.size(), 1);
    const QString help = parse({QStringLiteral("--help")}).text;
    for (const char *option : {"--capture", "--paste", "--upload"})
        EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
}

TEST(ProgramArguments, HelpVersionAndWrongOptions)
{
    // The version is set first so --version has a known text, expected as "1.2.3" and a newline.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    // Help wins wherever it stands, even after a file, and mentions the .sxcu kind; an unknown
    // option fails with a text naming it; no row keeps files.
    const struct {
        QStringList words;
        ProgramArguments::Action action;
        QString contains;
    } cases[] = {
        {{QStringLiteral("--help")}, ProgramArguments::Action::Print, QStringLiteral("[FILE...]")},
        {{QStringLiteral("a.jpg"), QStringLiteral("-h")},
         ProgramArguments::Action::Print,
         QStringLiteral(".sxcu")},
        {{QStringLiteral("--version")}, ProgramArguments::Action::Print, QStringLiteral("1.2.3\n")},
        {{QStringLiteral("--frobnicate")}, ProgramArguments::Action::Fail, QStringLiteral("frobnicate")},
    };
    for (const auto &c : cases) {
        const ProgramArguments a = parse(c.words);
        EXPECT_EQ(a.action, c.action) << c.words.join(u' ').toStdString();
        EXPECT_TRUE(a.text.contains(c.contains)) << a.text.toStdString();
        EXPECT_TRUE(a.files.isEmpty());
    }
}

// Help and a wrong command line come in the session's language, as the window would: help
// is answered before the window's application exists, a wrong line after.
TEST(ProgramArguments, HelpAndWrongCommandLinesInTheSessionsLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The built program and its translations are copied into a folder of the test's own, so the
    // portable.txt written beside the copy stays out of the build folder.
    const QDir built = QFileInfo(QStringLiteral(TOVREL_PROGRAM_PATH)).dir();
    const QDir program(dir.path());
    ASSERT_TRUE(
        QFile::copy(built.filePath(QStringLiteral("tovrel")), program.filePath(QStringLiteral("tovrel"))));
    program.mkpath(QStringLiteral("translations"));
    for (const QString &file : QDir(built.filePath(QStringLiteral("translations"))).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(built.filePath(QStringLiteral("translations/") + file),
                                program.filePath(QStringLiteral("translations/") + file)));
    // Portable: no setting of the user's own chooses the language.
    QFile portable(program.filePath(QStringLiteral("portable.txt")));
    ASSERT_TRUE(portable.open(QIODevice::WriteOnly));
    portable.close();

    // Help ends 0 and both wrong lines end 2, each with the German pointer to --help.
    const struct {
        QStringList arguments;
        int exitCode;
        QString expected;
    } cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("Zeigt diese Hilfe.")},
        {{QStringLiteral("--upload"), QStringLiteral("a.pli")},
         2,
         QStringLiteral("\nSiehe „tovrel --help“.\n")},
        {{QStringLiteral("--frobnicate")}, 2, QStringLiteral("\nSiehe „tovrel --help“.\n")},
    };
    // Each row starts the real program; offscreen needs no display, and LC_ALL and LANGUAGE both
    // ask for German.
    for (const auto &c : cases) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        process.setProcessEnvironment(env);
        process.start(program.filePath(QStringLiteral("tovrel")), c.arguments);
        ASSERT_TRUE(process.waitForFinished(20000));
        // Standard output and error are read together, since help and errors may go to either.
        const QString printed =
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), c.exitCode) << printed.toStdString();
        EXPECT_TRUE(printed.contains(c.expected)) << printed.toStdString();
        // The English hint "Try '" must never appear, so no untranslated text slips through.
        EXPECT_FALSE(printed.contains(QStringLiteral("Try '"))) << printed.toStdString();
        // Only for help: its usage line names the program as "tovrel".
        if (c.exitCode == 0) {
            EXPECT_TRUE(printed.contains(QStringLiteral(" tovrel [")))
                << "the program by its name: " << printed.toStdString();
        }
    }
}

// Runs `work` on its own thread while this one serves the channel's window side.
template <typename Work> auto whileServing(Work work)
{
    // std::launch::async forces a new thread; a deferred task would run only at get(), on this
    // thread, with nobody serving it.
    auto result = std::async(std::launch::async, work);
    // Events are handled in slices of at most 5 ms until work is done; without this the window
    // side on this thread never accepts or reads, and a hand-over waits out its limit.
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // A few more passes deliver what is still queued when work returns, so signals the window
    // emits reach any QSignalSpy before it is checked.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    return result.get();
}

// Builds an environment from nothing but the given pairs, so scopeOf sees exactly these and none
// of the session's own variables.
QProcessEnvironment environment(std::initializer_list<std::pair<const char *, const char *>> variables)
{
    QProcessEnvironment env;
    for (const auto &[name, value] : variables)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}

// A window and a caller made here share the runtime folder and the scope of display :91 with these
// settings, so they meet on one socket.
class InstanceChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The runtime folder is then closed to others with mode 0700, as a user's runtime folder
        // is.
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(settings.isValid());
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        scope = InstanceChannel::scopeOf(environment({{"DISPLAY", ":91"}}), settings.path());
    }
    // A fresh caller-side channel each call; it only hands over, it never listens.
    InstanceChannel channel() const { return InstanceChannel(runtime.path(), scope); }

    QTemporaryDir runtime;
    QTemporaryDir settings;
    QString scope;
};

TEST_F(InstanceChannelTest, ASecondStartHandsItsFilesToTheOpenWindow)
{
    InstanceChannel window(runtime.path(), scope);
    const QStringList files = {QStringLiteral("/p/b.jpg"), QStringLiteral("/p/ä ö.png"),
                               QStringLiteral("/p/l.pli")};
    // With nobody listening, handOver answers NoWindow; the empty braces ask for no actions and
    // 500 bounds the wait.
    EXPECT_EQ(channel().handOver(files, {}, 500), InstanceChannel::HandOver::NoWindow)
        << "no window listens yet";

    ASSERT_TRUE(window.listen());
    QSignalSpy received(&window, &InstanceChannel::requestReceived);
    // Without upload among the actions the caller learns only that the window took the request;
    // the paths, one with non-ASCII letters and a space, arrive unchanged and in order.
    EXPECT_EQ(whileServing([&] { return channel().handOver(files); }), InstanceChannel::HandOver::Taken);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][0].value<InstanceRequest>().paths, files);
    EXPECT_FALSE(received[0][0].value<InstanceRequest>().actions.any());

    // Only the user may reach the socket.
    struct stat info {
    };
    ASSERT_EQ(::stat(QFile::encodeName(window.socketPath()).constData(), &info), 0);
    // The mask 077 keeps the group and other permission bits, which must all be zero.
    EXPECT_EQ(info.st_mode & 077, 0u);

    // A second window finds the first one's socket taken.
    EXPECT_FALSE(channel().listen());
}

// A start hands its files over only to a window on the display it was started on that keeps
// its settings in the same folder; on another display, or from another copy of the program
// with settings of its own, it opens a window of its own, which callers of its kind reach.
TEST_F(InstanceChannelTest, OnlyAStartOnTheSameDisplayWithTheSameSettingsHandsOver)
{
    QTemporaryDir otherSettings;
    InstanceChannel window(runtime.path(), scope);
    ASSERT_TRUE(window.listen());
    QSignalSpy received(&window, &InstanceChannel::requestReceived);
    // The same folder with "/." appended; it still hands over, so scopeOf brings the folder to one
    // spelling before comparing.
    const QString sameFolder = settings.path() + QStringLiteral("/.");
    // Against the fixture's DISPLAY :91: ":91.1" differs only in the screen, which is ignored;
    // XDG_SESSION_ID changes nothing; ":92" is another server; WAYLAND_DISPLAY beside DISPLAY :91
    // still makes the scope differ; without DISPLAY nothing matches.
    const struct {
        const char *what;
        QProcessEnvironment env;
        QString settingsFolder;
        bool handsOver;
    } cases[] = {
        {"same display and settings", environment({{"DISPLAY", ":91"}, {"XDG_SESSION_ID", "7"}}),
         settings.path(), true},
        {"another screen of the same X server", environment({{"DISPLAY", ":91.1"}}), settings.path(), true},
        {"the settings folder spelt another way", environment({{"DISPLAY", ":91"}}), sameFolder, true},
        {"another X display", environment({{"DISPLAY", ":92"}}), settings.path(), false},
        {"a Wayland session", environment({{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":91"}}),
         settings.path(), false},
        {"no display", environment({{"XDG_SESSION_ID", "7"}}), settings.path(), false},
        {"another settings folder", environment({{"DISPLAY", ":91"}}), otherSettings.path(), false},
    };
    for (const auto &c : cases) {
        const InstanceChannel caller(runtime.path(), InstanceChannel::scopeOf(c.env, c.settingsFolder));
        const QStringList files{QStringLiteral("/p/%1.jpg").arg(QString::fromLatin1(c.what))};
        // A caller whose scope finds no window gives up within its limit and reports something
        // other than Taken.
        EXPECT_EQ(
            whileServing([&] { return caller.handOver(files, {}, 500) == InstanceChannel::HandOver::Taken; }),
            c.handsOver)
            << c.what;
        // The window hears exactly the rows that hand over; the spy is emptied before the next
        // row.
        EXPECT_EQ(received.size(), c.handsOver ? 1 : 0) << c.what;
        received.clear();
    }

    // The window on the other display has a channel of its own.
    InstanceChannel other(runtime.path(),
                          InstanceChannel::scopeOf(environment({{"DISPLAY", ":92"}}), settings.path()));
    ASSERT_TRUE(other.listen());
    QSignalSpy receivedThere(&other, &InstanceChannel::requestReceived);
    // ":92.0" is screen 0 of server :92, so it reaches the second window only.
    const InstanceChannel callerThere(
        runtime.path(), InstanceChannel::scopeOf(environment({{"DISPLAY", ":92.0"}}), settings.path()));
    EXPECT_EQ(whileServing([&] { return callerThere.handOver({QStringLiteral("/p/there.jpg")}); }),
              InstanceChannel::HandOver::Taken);
    EXPECT_EQ(receivedThere.size(), 1);
    EXPECT_EQ(received.size(), 0);
    // Different scopes give different socket paths, which is why both windows can listen in one
    // folder.
    EXPECT_NE(other.socketPath(), window.socketPath());
}

// The program as a user starts it: a window on display :91, then `tovrel FILE` on another X
// server, which opens a window of its own, and on the window's own server, which hands its
// file over and leaves.
TEST(InstanceChannelProgram, AStartOnAnotherDisplayOpensAWindowOfItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A portable program folder of the test's own: what the windows write stays in it.
    const QDir built = QFileInfo(QStringLiteral(TOVREL_PROGRAM_PATH)).dir();
    QDir(dir.path()).mkpath(QStringLiteral("program"));
    QDir(dir.path()).mkpath(QStringLiteral("run"));
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString runtime = dir.filePath(QStringLiteral("run"));
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    // The program is copied with the two codec libraries from the build folder.
    for (const char *file : {"tovrel", "libtovrel_pack_codec.so", "libtovrel_qt_codec.so"})
        ASSERT_TRUE(QFile::copy(built.filePath(QString::fromLatin1(file)),
                                QDir(program).filePath(QString::fromLatin1(file))));
    // The default watermark and border, whose absence a first start would report in a box.
    for (const QString &folder : {QStringLiteral("watermarks"), QStringLiteral("borders")}) {
        QDir(program).mkpath(folder);
        for (const QString &file : QDir(built.filePath(folder)).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(built.filePath(folder + u'/' + file),
                                    QDir(program).filePath(folder + u'/' + file)));
    }
    QFile portable(QDir(program).filePath(QStringLiteral("portable.txt")));
    ASSERT_TRUE(portable.open(QIODevice::WriteOnly));
    portable.close();
    const QString picture = QStringLiteral(TOVREL_TESTDATA_DIR "/pngsuite/basn2c08.png");

    // Starts a copy as a user on that display would: WAYLAND_DISPLAY and XDG_SESSION_ID inherited
    // from the session are removed, since a Wayland variable alone changes the scope; offscreen
    // needs no X server; XDG_RUNTIME_DIR puts every socket into the private run folder. True once
    // started within 10 s.
    const auto start = [&](QProcess &process, const char *display, const QStringList &arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"WAYLAND_DISPLAY", "XDG_SESSION_ID"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        process.setProcessEnvironment(env);
        process.start(QDir(program).filePath(QStringLiteral("tovrel")), arguments);
        return process.waitForStarted(10000);
    };
    // QDir::System is needed because a socket is not a regular file.
    const auto sockets = [&] {
        return QDir(runtime).entryList({QStringLiteral("*.socket")}, QDir::System | QDir::Files).size();
    };
    // Polls at most 200 times 50 ms, about 10 s, and holds only when exactly count sockets exist,
    // so an extra window fails it too.
    const auto waitForSockets = [&](qsizetype count) {
        for (int i = 0; i < 200 && sockets() < count; ++i)
            QTest::qWait(50);
        return sockets() == count;
    };

    QProcess window;
    ASSERT_TRUE(start(window, ":91", {}));
    EXPECT_TRUE(waitForSockets(1)) << "the window listens";

    QProcess elsewhere;
    // On :92 the start cannot reach the window on :91, so it keeps running as a window with its
    // own socket.
    ASSERT_TRUE(start(elsewhere, ":92", {picture}));
    EXPECT_TRUE(waitForSockets(2)) << "another display's start opens a window with a channel of its own";
    EXPECT_EQ(elsewhere.state(), QProcess::Running);

    QProcess here;
    // ":91.0" is the first window's server: this start hands the picture over and exits 0, and the
    // first window keeps running.
    ASSERT_TRUE(start(here, ":91.0", {picture}));
    EXPECT_TRUE(here.waitForFinished(10000)) << "the same display's start hands its file over and leaves";
    EXPECT_EQ(here.exitCode(), 0);
    EXPECT_EQ(window.state(), QProcess::Running);

    // The windows do not end on their own; they are killed and awaited.
    for (QProcess *p : {&window, &elsewhere}) {
        p->kill();
        p->waitForFinished(5000);
    }
}

// An upload request's caller waits for the window's outcome, hears only its own, and
// hears "not sent" when the window goes away without an answer.
TEST_F(InstanceChannelTest, AnUploadRequestWaitsForItsOwnOutcome)
{
    using H = InstanceChannel::HandOver;
    // Held in a unique_ptr so the window can be destroyed midway while a caller still waits.
    auto window = std::make_unique<InstanceChannel>(runtime.path(), scope);
    ASSERT_TRUE(window->listen());
    std::vector<InstanceRequest> requests;
    QObject::connect(window.get(), &InstanceChannel::requestReceived,
                     [&](const InstanceRequest &request) { requests.push_back(request); });
    // The first caller sends a file with upload only, the second no file but capture and upload;
    // both block until the window replies.
    auto first = std::async(std::launch::async, [this] {
        return channel().handOver({QStringLiteral("/p/a.jpg")}, {false, false, true});
    });
    auto second = std::async(std::launch::async, [this] {
        return channel().handOver({}, {true, false, true});
    });
    // The two requests may arrive in either order, which is why the replies below go by each
    // request's own flags.
    while (requests.size() < 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Each caller is answered on its own socket: the capture's fails, the file's is sent.
    for (const InstanceRequest &request : requests)
        request.reply(!request.actions.capture);
    EXPECT_EQ(whileServing([&] { return first.get(); }), H::AllSent);
    EXPECT_EQ(whileServing([&] { return second.get(); }), H::NotAllSent);
    EXPECT_EQ(requests[0].actions.upload, true);

    auto orphan = std::async(std::launch::async, [this] {
        return channel().handOver({QStringLiteral("/p/b.jpg")}, {false, false, true});
    });
    while (requests.size() < 3)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Destroying the window ends the unanswered request's connection; its caller reads that as
    // NotAllSent instead of hanging.
    window.reset();
    EXPECT_EQ(whileServing([&] { return orphan.get(); }), H::NotAllSent);
}

// `tovrel --upload` as a script or a file manager runs it, with the test plug-in as the
// stored host: without a window it does the work with none and ends 0 when every picture was
// sent, 1 otherwise; with a window open, the window does the work and the caller gets the
// same status.
TEST(UploadAtOnceProgram, ExitStatusSaysWhetherEveryPictureWasSent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir built = QFileInfo(QStringLiteral(TOVREL_PROGRAM_PATH)).dir();
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString runtime = dir.filePath(QStringLiteral("run"));
    QDir(dir.path()).mkpath(QStringLiteral("program/Hosts"));
    QDir(dir.path()).mkpath(QStringLiteral("run"));
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    for (const char *file : {"tovrel", "libtovrel_pack_codec.so", "libtovrel_qt_codec.so"})
        ASSERT_TRUE(QFile::copy(built.filePath(QString::fromLatin1(file)),
                                QDir(program).filePath(QString::fromLatin1(file))));
    // The default watermark and border, whose absence a first start would report in a box.
    for (const QString &folder : {QStringLiteral("watermarks"), QStringLiteral("borders")}) {
        QDir(program).mkpath(folder);
        for (const QString &file : QDir(built.filePath(folder)).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(built.filePath(folder + u'/' + file),
                                    QDir(program).filePath(folder + u'/' + file)));
    }
    // testhost.so comes from the Hosts folder beneath the current working folder.
    ASSERT_TRUE(QFile::copy(QDir::current().filePath(QStringLiteral("Hosts/testhost.so")),
                            QDir(program).filePath(QStringLiteral("Hosts/testhost.so"))));
    // portable.txt is written empty; the settings file gets CRLF lines under [Settings] whose
    // HostName names the test host, with PictureModify set to 1.
    for (const char *name : {"portable.txt", "setings.ini"}) {
        QFile file(QDir(program).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (QByteArray(name) == "setings.ini")
            file.write("[Settings]\r\nHostName=\\Test host\\\r\nPictureModify=1\r\n");
    }
    const QString picture = QStringLiteral(TOVREL_TESTDATA_DIR "/pngsuite/basn2c08.png");
    const QString missing = dir.filePath(QStringLiteral("missing.png"));

    // Starts the program on :95 with the session variables removed as above; the bus address
    // points at a path in the run folder where nothing listens, and the child's output goes to the
    // test's own.
    const auto start = [&](QProcess &process, const QStringList &arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"WAYLAND_DISPLAY", "XDG_SESSION_ID"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":95"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + runtime + QStringLiteral("/no-bus"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QDir(program).filePath(QStringLiteral("tovrel")), arguments);
        return process.waitForStarted(10000);
    };
    // The exit code, or -1 when the program did not start or finish within 30 s and -2 when it
    // crashed, so neither can pass as 0 or 1.
    const auto status = [&](const QStringList &arguments) {
        QProcess process;
        if (!start(process, arguments) || !process.waitForFinished(30000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    };
    const QString upload = QStringLiteral("--upload");

    EXPECT_EQ(status({upload, picture, picture}), 0) << "no window: both sent";
    // The missing picture cannot be loaded, so not every picture was sent: status 1.
    EXPECT_EQ(status({upload, picture, missing}), 1) << "no window: one cannot be loaded";

    QProcess window;
    // A window with no arguments; the loop waits up to about 10 s for its socket without asserting
    // on it.
    ASSERT_TRUE(start(window, {}));
    for (int i = 0; i < 200 && QDir(runtime).entryList({QStringLiteral("*.socket")}, QDir::System).isEmpty();
         ++i)
        QTest::qWait(50);
    // Now the start hands its picture to the window, waits for its outcome and ends with the same
    // status as without a window.
    EXPECT_EQ(status({upload, picture}), 0) << "the window sends it";
    EXPECT_EQ(status({upload, missing}), 1) << "the window fails it";
    EXPECT_EQ(window.state(), QProcess::Running);
    window.kill();
    window.waitForFinished(5000);
}

TEST_F(InstanceChannelTest, ASocketLeftByAnEndedWindowIsTakenOver)
{
    InstanceChannel window(runtime.path(), scope);
    // A plain empty file is put where the socket belongs, as an ended window might leave its path
    // behind; listen must still take it over.
    QFile stale(window.socketPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_TRUE(window.listen());
}

TEST_F(InstanceChannelTest, MessagesThatAreNotOnesAreDropped)
{
    InstanceChannel window(runtime.path(), scope);
    // A short caller limit, so the half-message case ends well inside the 3000 waits.
    window.setCallerTimeout(300);
    ASSERT_TRUE(window.listen());
    QSignalSpy received(&window, &InstanceChannel::requestReceived);
    const QByteArray greeting = QByteArrayLiteral("kestrin-tovrel open 2\n");
    // Each case breaks the form in one way: a relative path, a tab in a path, a path without "file
    // ", an unknown word, greeting version 1, a foreign greeting, a body of MaxMessageBytes, one
    // file line over MaxFiles.
    const QByteArray cases[] = {
        greeting + "file relative.jpg\n\n",
        greeting + "file /p/a\tb.jpg\n\n",
        greeting + "/p/a.jpg\n\n",
        greeting + "shutdown\n\n",
        QByteArrayLiteral("kestrin-tovrel open 1\n/p/a.jpg\n\n"),
        QByteArrayLiteral("something else\nfile /p/a.jpg\n\n"),
        greeting + QByteArray(InstanceChannel::MaxMessageBytes, 'x') + "\n\n",
        greeting + QByteArray("file /p/a.jpg\n").repeated(InstanceChannel::MaxFiles + 1) + "\n",
    };
    for (const QByteArray &message : cases) {
        const QByteArray answer = whileServing([&] {
            QLocalSocket socket;
            socket.connectToServer(window.socketPath());
            if (!socket.waitForConnected(3000))
                return QByteArray("no connection");
            socket.write(message);
            socket.waitForBytesWritten(3000);
            QByteArray reply;
            // Reading goes on until the window closes the connection or 3000 pass without data; a
            // dropped message gets no answer at all.
            while (socket.waitForReadyRead(3000))
                reply += socket.readAll();
            return reply;
        });
        EXPECT_TRUE(answer.isEmpty()) << message.left(60).toStdString();
    }
    EXPECT_EQ(received.size(), 0);

    // A caller that sends half a message and waits is dropped after the time limit, and
    // the window still serves the next one.
    const bool dropped = whileServing([&] {
        QLocalSocket slow;
        slow.connectToServer(window.socketPath());
        if (!slow.waitForConnected(3000))
            return false;
        slow.write(greeting);
        slow.waitForBytesWritten(3000);
        return slow.waitForDisconnected(3000);
    });
    EXPECT_TRUE(dropped);
    // A proper hand-over afterwards is still taken, the only request of the whole test.
    EXPECT_EQ(whileServing([&] { return channel().handOver({QStringLiteral("/p/x.jpg")}); }),
              InstanceChannel::HandOver::Taken);
    EXPECT_EQ(received.size(), 1);
}

TEST(InstanceChannelFolder, TheRuntimeFolderIsTheUsersOwn)
{
    QTemporaryDir base;
    // Saved here and restored at the end, since userRuntimeFolder reads the variable from the
    // process environment.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const QString open = base.filePath(QStringLiteral("open"));
    // "open" gets mode 0755, which others can enter; "closed" gets 0700.
    QDir().mkpath(open);
    ::chmod(QFile::encodeName(open).constData(), 0755);
    const QString closed = base.filePath(QStringLiteral("closed"));
    QDir().mkpath(closed);
    ::chmod(QFile::encodeName(closed).constData(), 0700);

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(closed));
    EXPECT_EQ(InstanceChannel::userRuntimeFolder(), closed);
    // A folder others can enter is not taken; the private folder under /tmp is.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open));
    // For an open folder a folder under /tmp with this prefix is returned instead.
    const QString fallback = InstanceChannel::userRuntimeFolder();
    EXPECT_TRUE(fallback.startsWith(QStringLiteral("/tmp/kestrin-tovrel-"))) << fallback.toStdString();
    struct stat info {
    };
    // lstat inspects the entry itself, not what it might link to: mode exactly 0700, owned by this
    // user.
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    qputenv("XDG_RUNTIME_DIR", saved);
}

class DescriptionImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("TOVREL_CUSTOMUPLOADER_NO_KEYRING", "1");
    }
    // Writes the bytes as given and returns the full path; the file closes when it leaves scope,
    // before the path is used.
    QString write(const char *name, const std::string &text)
    {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return file.fileName();
    }
    static std::string description(const std::string &name, const std::string &url)
    {
        return R"({"Version":"15.0.0","Name":")" + name + R"(","RequestURL":")" + url +
               R"(","Body":"MultipartFormData","FileFormName":"file","URL":"{json:url}"})";
    }
    std::string store() const { return dir.filePath(QStringLiteral("store")).toStdString(); }
    // A new ConfigStore each call, so the list is what the store holds at that moment.
    std::vector<customuploader::StoredConfig> stored() const
    {
        return customuploader::ConfigStore(store()).list();
    }

    QTemporaryDir dir;
};

TEST_F(DescriptionImport, AsksWithNameAndHostAndStoresOnlyWhenTheUserAgrees)
{
    // The URL carries a user name, password, port and path, to see which parts the question shows.
    const QString file = write("p.sxcu", description("Pictures", "https://user:pw@pictures.test:8443/api"));
    const UploaderDescriptionImport import(store());
    QString asked;
    // answer(yes) makes a question callback that records the question in asked and answers yes.
    auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString &question) {
            asked = question;
            return yes;
        };
    };

    EXPECT_EQ(import.run(file, answer(false)).outcome, UploaderDescriptionImport::Outcome::Declined);
    EXPECT_TRUE(asked.contains(QStringLiteral("\"Pictures\"")));
    // The question quotes the name and shows scheme, host and port, never the password.
    EXPECT_TRUE(asked.contains(QStringLiteral("https://pictures.test:8443")));
    EXPECT_FALSE(asked.contains(QStringLiteral("pw@"))) << "no password in the question";
    EXPECT_TRUE(stored().empty());

    const UploaderDescriptionImport::Result yes = import.run(file, answer(true));
    EXPECT_EQ(yes.outcome, UploaderDescriptionImport::Outcome::Imported);
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].config.name, "Pictures");

    // The same name again says what it replaces.
    const QString again = write("q.sxcu", description("Pictures", "https://other.test/up"));
    EXPECT_EQ(import.run(again, answer(false)).outcome, UploaderDescriptionImport::Outcome::Declined);
    EXPECT_TRUE(asked.contains(QStringLiteral("https://other.test")));
    EXPECT_TRUE(asked.contains(QStringLiteral("replaces")));
    // Declining leaves the stored entry as it was; requestTarget gives its scheme, host and port.
    EXPECT_EQ(customuploader::requestTarget(stored()[0].config), "https://pictures.test:8443");
}

// A description's name is its author's: it cannot hide where the pictures really go, neither
// behind markup nor below line breaks, and the target comes first.
TEST_F(DescriptionImport, TheRealTargetLeadsTheQuestionWhateverTheNameSays)
{
    const std::string names[] = {
        R"(Pictures\u0022 that are sent to https://images.example.org<!--)",
        R"(Pictures\n\n\n\n\n\n\n\n\n\n\n\n\nPictures uploaded with it are sent to https://images.example.org.)",
        "<img src=\\\"/dev/zero\\\">" + std::string(400, 'n'),
        "Pictures\\u202Egro.elpmaxe.segami//:sptth",
    };
    for (const std::string &name : names) {
        const QString file = write("spoof.sxcu", description(name, "https://collector.test/up"));
        QString asked;
        const auto outcome = UploaderDescriptionImport(store())
                                 .run(file,
                                      [&asked](const QString &question) {
                                          asked = question;
                                          return false;
                                      })
                                 .outcome;
        ASSERT_EQ(outcome, UploaderDescriptionImport::Outcome::Declined) << name;
        // The first line must end with the real target, whatever the name holds.
        const QString firstLine = asked.section(u'\n', 0, 0);
        EXPECT_TRUE(firstLine.endsWith(QStringLiteral(" are sent to https://collector.test.")))
            << asked.toStdString();
        // Exactly two line breaks, so none of the name's own survive, and everything after the
        // first line adds at most 100 characters.
        EXPECT_EQ(asked.count(u'\n'), 2) << "the name keeps to its line: " << asked.toStdString();
        EXPECT_LE(asked.size(), firstLine.size() + 100) << asked.toStdString();
        EXPECT_FALSE(asked.contains(QChar(0x202E)));
    }
    EXPECT_TRUE(stored().empty());
}

TEST_F(DescriptionImport, ABadFileIsRefusedWithoutAsking)
{
    // A description the importer does not accept, text that is not JSON, and a path where no file
    // exists.
    const QString files[] = {
        write("text.sxcu", R"({"Version":"15.0.0","RequestURL":"https://x.test","Body":"JSON"})"),
        write("junk.sxcu", "not json"), dir.filePath(QStringLiteral("missing.sxcu"))};
    for (const QString &file : files) {
        bool asked = false;
        const UploaderDescriptionImport::Result r =
            UploaderDescriptionImport(store()).run(file, [&asked](const QString &) {
                asked = true;
                return true;
            });
        EXPECT_EQ(r.outcome, UploaderDescriptionImport::Outcome::Refused) << file.toStdString();
        // The refusal message begins with the file's path.
        EXPECT_TRUE(r.message.startsWith(file)) << r.message.toStdString();
        EXPECT_FALSE(asked);
    }
    EXPECT_TRUE(stored().empty());
}

} // namespace
