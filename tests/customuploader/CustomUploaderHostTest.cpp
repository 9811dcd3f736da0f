// Loads the real plug-in and drives it through its C exports as the program does, against
// local stand-ins for image hosts.
#include "ConfigStore.h"
#include "TestServer.h"
#include "platform/DynamicLibrary.h"
#include "tovrel_host.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace
{

// Put in for %KEY% in the descriptions the tests import. Tests search stored files, received
// requests and failure reasons for it to see where the secret goes and where it must not.
const char *const kKey = "k3y-Secret-0123";

// Binary mode keeps the picture's bytes exactly as on disk; a missing file gives an empty string,
// which the tests guard against with size checks.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string sha256(const std::string &bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string replaceAll(std::string s, const std::string &from, const std::string &to)
{
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Gathers what the plug-in reports through the two progress callbacks. maximum stays -1 until
// set_max is called, stepped adds up every step so a finished upload ends equal to the maximum,
// and foreignId stays true once any call carries an id other than the 42 the tests pass.
struct Progress {
    int32_t maximum = -1;
    int64_t stepped = 0;
    int calls = 0;
    bool foreignId = false;
};

// Both callbacks get their Progress through the context pointer handed over with them; the id
// check shows whether the plug-in passes back the caller's id unchanged.
void onSetMax(void *context, int32_t id, int32_t value)
{
    auto *p = static_cast<Progress *>(context);
    p->foreignId = p->foreignId || id != 42;
    p->maximum = value;
}

// Steps are added up rather than stored, so the total is right however the plug-in splits the
// bytes into steps; calls counts them.
void onStep(void *context, int32_t id, int32_t value)
{
    auto *p = static_cast<Progress *>(context);
    p->foreignId = p->foreignId || id != 42;
    p->stepped += value;
    ++p->calls;
}

// The answer of either edition in one shape, so the same checks apply to both. outcome is 0 on
// success with the first edition and a TOVREL_UPLOAD_ value with the second.
struct Sent {
    int32_t outcome = 0;
    bool linkSet = false;
    std::string link; // the link, or with the first edition the reason on failure
    Progress progress;
    // The second edition's answer besides the link.
    std::string thumbnail;
    std::string deletion;
    std::string reason;
    // Whether the plug-in judged the failure worth trying again later, with the wait in seconds
    // when the host named one, as 60 for the 429 case and 7 for the busy host.
    bool transient = false;
    int32_t retryAfterSeconds = 0;
};

// The stop callback the program hands to the second edition.
struct StopFlag {
    // Atomic because the test thread sets it while the plug-in polls it from the uploading thread.
    std::atomic<bool> set{false};
    // The stop callback: 1 asks the plug-in to stop, 0 lets it go on.
    static int32_t ask(void *context) { return static_cast<StopFlag *>(context)->set.load() ? 1 : 0; }
};

// The result's strings may be null; null becomes an empty string, so a missing thumbnail or
// deletion address compares equal to "".
std::string text(const char *s)
{
    return s ? s : "";
}

// One test server and one loaded plug-in serve the whole suite. Every test gets its own
// descriptions folder, named through the environment, and a reset server.
class CustomUploaderHost : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Requests to 127.0.0.1 must not wander off to a proxy of the machine running the tests.
        for (const char *v :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        // The same switch the command-line tests set; with it, the key ends up in secrets.json of
        // the folder, where the key test looks for it.
        setenv("TOVREL_CUSTOMUPLOADER_NO_KEYRING", "1", 1);
        // Started once for the suite. A start error is kept rather than asserted here, so that
        // each test reports it from SetUp.
        server = new TestServer;
        serverError = server->start();
        // Loaded once and kept for the suite, so all tests drive the same loaded plug-in and any
        // state it holds between calls carries over from test to test.
        library = new tovrel::DynamicLibrary(TOVREL_CUSTOMUPLOADER_PLUGIN);
    }

    // The plug-in is unloaded before the server is deleted, and both pointers are cleared
    // afterwards.
    static void TearDownTestSuite()
    {
        delete library;
        delete server;
        library = nullptr;
        server = nullptr;
    }

    void SetUp() override
    {
        // A failed server start or library load ends each test here with its own message rather
        // than a call through a missing library.
        ASSERT_TRUE(serverError.empty()) << serverError;
        ASSERT_TRUE(library->isLoaded()) << library->errorText();
        ASSERT_TRUE(folder.isValid());
        // Clears what the server recorded, so lastRequest, sinkRequest and requestCount speak only
        // of this test.
        httpGet(server->base() + "/_reset");
        // The plug-in stays loaded across tests, so the tests rely on it reading this variable
        // after load to find this test's folder.
        setenv("TOVREL_CUSTOMUPLOADER_DIR", folder.path().toLocal8Bit().constData(), 1);
        // Short limits so the stall test ends in a second.
        writeSettings(R"({"ConnectTimeoutSeconds": 2, "StallTimeoutSeconds": 1, "MaxRedirects": 5})");
    }

    // Unset after each test so the next one sets its own. tovrel-cli started while it is set
    // inherits it.
    void TearDown() override { unsetenv("TOVREL_CUSTOMUPLOADER_DIR"); }

    // Stores the description straight through ConfigStore in this test's folder, after putting in
    // the server's two addresses and the key. A failed import is only an EXPECT, so the test goes
    // on and fails at the upload with the plug-in's own reason. The stored file name is returned.
    std::string import(const std::string &sxcu)
    {
        customuploader::ConfigStore store(folder.path().toStdString());
        std::string text = replaceAll(sxcu, "%BASE%", server->base());
        text = replaceAll(text, "%OTHER%", server->otherBase());
        text = replaceAll(text, "%KEY%", kKey);
        const auto result = store.importText(text);
        EXPECT_TRUE(result.ok) << result.error;
        return result.fileName;
    }

    // ReasetDllSream, SendPart in 25,600-byte parts, UploadPicture, as the upload job calls them.
    Sent send(const std::string &path, const std::string &bytes)
    {
        // Reset comes first, so bytes of an earlier picture are dropped. The bytes then go in
        // parts of TOVREL_HOST_PART_SIZE, numbered from 0, with the last one shorter, e.g. 70,000
        // bytes as 25,600, 25,600 and 18,800 with indices 0, 1 and 2.
        auto reset = library->function<ReasetDllSreamProc>("ReasetDllSream");
        auto part = library->function<SendPartProc>("SendPart");
        auto upload = library->function<UploadPictureProc>("UploadPicture");
        reset();
        int32_t index = 0;
        for (std::size_t at = 0; at < bytes.size(); at += TOVREL_HOST_PART_SIZE, ++index)
            part(bytes.data() + at,
                 static_cast<int32_t>(std::min<std::size_t>(TOVREL_HOST_PART_SIZE, bytes.size() - at)),
                 index);
        Sent sent;
        // Left null so that linkSet can tell whether the plug-in wrote anything; with this edition
        // a failure sets it too, to the reason.
        const char *link = nullptr;
        const int32_t id = 42;
        upload(path.c_str(), 0, &link, TovrelCallback{onSetMax, &sent.progress},
               TovrelCallback{onStep, &sent.progress}, 0, 0, &id, &sent.outcome);
        sent.linkSet = link != nullptr;
        sent.link = link ? link : "";
        return sent;
    }

    // One call of the second edition's upload, as the program makes it, then release.
    static Sent upload(const std::string &path, const std::string &bytes, StopFlag *stop = nullptr)
    {
        // Asked afresh on each call. Any edition other than TOVREL_HOST_EDITION yields null, and
        // then an empty Sent comes back.
        const TovrelHostInterface *host =
            library->function<TovrelHostQueryProc>("TovrelHostQuery")(TOVREL_HOST_EDITION);
        Sent sent;
        if (!host)
            return sent;
        // Used when the caller gives no flag, so the stop callback always has a live context,
        // which never asks to stop.
        StopFlag never;
        // Zero-initialised so every field not set below is zero or null; both size fields carry
        // the size of the struct this test was built with.
        TovrelUploadRequest request{};
        request.size = sizeof request;
        request.file_name = path.c_str();
        request.bytes = reinterpret_cast<const uint8_t *>(bytes.data());
        request.byte_count = bytes.size();
        request.id = 42;
        request.set_max = TovrelCallback{onSetMax, &sent.progress};
        request.step = TovrelCallback{onStep, &sent.progress};
        request.stop = &StopFlag::ask;
        request.stop_context = stop ? stop : &never;
        TovrelUploadResult result{};
        result.size = sizeof result;
        // The plug-in reads the bytes from the caller's string, so that string must outlive the
        // call; the threaded tests keep theirs alive until the threads are joined.
        sent.outcome = host->upload(&request, &result);
        // Every string is copied out before release, which clears them, as the two checks after it
        // confirm for link and reason.
        sent.linkSet = result.link != nullptr;
        sent.link = text(result.link);
        sent.thumbnail = text(result.thumbnail);
        sent.deletion = text(result.deletion);
        sent.reason = text(result.reason);
        sent.transient = result.transient != 0;
        sent.retryAfterSeconds = result.retry_after_seconds;
        host->release(&result);
        EXPECT_EQ(result.link, nullptr);
        EXPECT_EQ(result.reason, nullptr);
        return sent;
    }

    // Replaces the whole settings file, so a later call drops the limits SetUp wrote, as the stop
    // test does on purpose.
    void writeSettings(const char *json)
    {
        QFile settings(folder.filePath(QStringLiteral("settings.json")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(json);
    }

    // What the server recorded about the last request to any route, and separately about the last
    // one to reach a sink route; count is how many requests it has had since the reset.
    QJsonObject lastRequest() const { return serverState("/_last"); }
    QJsonObject sinkRequest() const { return serverState("/_sink"); }
    int requestCount() const { return serverState("/_count").value(QStringLiteral("count")).toInt(); }

    // An empty or non-JSON reply parses to an empty object, so sinkRequest is empty when nothing
    // reached the sink.
    static QJsonObject serverState(const char *path)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(httpGet(server->base() + path))).object();
    }

    // The program's own history records uploads now; the plug-in keeps none.
    bool wroteHistory() const
    {
        // Checks only that no history.tsv appears in the descriptions folder.
        return std::filesystem::exists(folder.filePath(QStringLiteral("history.tsv")).toStdString());
    }

    // Static so the suite setup can fill them once; the parameterised fixtures derive from this
    // class and use the same server and library.
    static inline TestServer *server = nullptr;
    static inline std::string serverError;
    static inline tovrel::DynamicLibrary *library = nullptr;
    // Fresh for every test and deleted with it.
    QTemporaryDir folder;
};

// A TIFF from the test data; the upload test asserts that it is longer than two parts.
const std::string kTiffPath = std::string(TOVREL_TESTDATA_DIR) + "/tiff-libtiff/rgb-3c-8b.tiff";

TEST_F(CustomUploaderHost, ExportsTheInterfaceAndIgnoresHostFormWithoutAWindowApplication)
{
    EXPECT_EQ(library->function<TovrelDllVersionProc>("TovrelDllVersion")(), 1);
    EXPECT_STREQ(library->function<TovrelDllNameProc>("TovrelDllName")(), "Custom uploader");
    EXPECT_STRNE(library->function<TovrelDllFormProc>("TovrelDllForm")(), "");
    library->function<HostFormProc>("HostForm")(); // no QApplication here: returns at once

    const auto query = library->function<TovrelHostQueryProc>("TovrelHostQuery");
    ASSERT_NE(query, nullptr);
    const TovrelHostInterface *host = query(TOVREL_HOST_EDITION);
    ASSERT_NE(host, nullptr);
    EXPECT_GE(host->size, sizeof(TovrelHostInterface));
    // The plug-in declares that uploads may run at once; the four-thread test checks that they do.
    EXPECT_TRUE(host->flags & TOVREL_HOST_CONCURRENT);
    EXPECT_NE(host->upload, nullptr);
    EXPECT_NE(host->release, nullptr);
    // Only the current edition is answered; 0, 1 and 3 each get null.
    for (uint32_t other : {0u, 1u, 3u})
        EXPECT_EQ(query(other), nullptr) << "edition " << other;
}

// A description that uploads, and what each edition must give back; an empty thumbnail or deletion
// means the second edition reports none.
struct SuccessCase {
    const char *what;
    const char *sxcu;
    const char *shownPath; // the file name the program passes; empty: the test picture's own
    const char *link;      // %SHA8% is the first 8 hex digits of the picture's SHA-256
    const char *thumbnail;
    const char *deletion;
};

class CustomUploaderUploads : public CustomUploaderHost, public testing::WithParamInterface<SuccessCase>
{
};

TEST_P(CustomUploaderUploads, DeliverTheBytesAndReturnTheLink)
{
    const SuccessCase &c = GetParam();
    import(c.sxcu);
    const std::string bytes = readFile(kTiffPath);
    // The picture must span more than two parts, so that send hands it over in at least three and
    // progress has to add up across them.
    ASSERT_GT(bytes.size(), 2u * TOVREL_HOST_PART_SIZE);
    // An empty shownPath uses the picture's own path; the raw PUT case passes a name with a blank
    // and a '#', which its address must still carry.
    const std::string path = *c.shownPath ? c.shownPath : kTiffPath;
    const std::string sha8 = sha256(bytes).substr(0, 8);

    const Sent sent = send(path, bytes);

    // With this edition a failure puts the reason in the link, so the link is printed.
    ASSERT_EQ(sent.outcome, 0) << sent.link;
    EXPECT_EQ(sent.link, replaceAll(c.link, "%SHA8%", sha8));
    // The maximum is the whole byte count, and the steps add up to it exactly.
    EXPECT_EQ(sent.progress.maximum, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(sent.progress.stepped, sent.progress.maximum);
    EXPECT_FALSE(sent.progress.foreignId);

    const QJsonObject last = lastRequest();
    // The server records a multipart file under "file" and a raw body under "body"; both carry the
    // size and digest of what arrived.
    const QJsonObject received = last.contains(QStringLiteral("file"))
                                     ? last.value(QStringLiteral("file")).toObject()
                                     : last.value(QStringLiteral("body")).toObject();
    EXPECT_EQ(received.value(QStringLiteral("sha256")).toString().toStdString(), sha256(bytes));
    EXPECT_EQ(received.value(QStringLiteral("size")).toInt(), static_cast<int>(bytes.size()));

    // The second edition sends the same and reports the other addresses as well.
    const Sent second = upload(path, bytes);
    ASSERT_EQ(second.outcome, TOVREL_UPLOAD_DONE) << second.reason;
    EXPECT_EQ(second.link, sent.link);
    EXPECT_EQ(second.thumbnail, replaceAll(c.thumbnail, "%SHA8%", sha8));
    EXPECT_EQ(second.deletion, replaceAll(c.deletion, "%SHA8%", sha8));
    EXPECT_EQ(second.reason, "");
    EXPECT_EQ(second.progress.maximum, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(second.progress.stepped, second.progress.maximum);
    EXPECT_FALSE(second.progress.foreignId);
    // Neither edition leaves history in the folder.
    EXPECT_FALSE(wroteHistory());
}

// Each case names a route of the test server that acts as one kind of host. The regex case takes
// the link from group 1 of the second pattern ("$regex:2|1$") and the deletion id from group 1 of
// the first. The test names come from each case's what.
INSTANTIATE_TEST_SUITE_P(
    Endpoints, CustomUploaderUploads,
    testing::Values(
        SuccessCase{"PlainTextReply",
                    R"x({"Version":"15.0.0","Name":"Catbox-like","RequestMethod":"POST",
                        "RequestURL":"%BASE%/catbox/user/api.php","Body":"MultipartFormData",
                        "Arguments":{"reqtype":"fileupload","userhash":""},"FileFormName":"fileToUpload"})x",
                    "", "https://files.catbox.test/%SHA8%.tiff", "", ""},
        SuccessCase{"JsonWithThumbnailAndDeletion",
                    R"x({"Version":"15.0.0","Name":"ImgBB-like","RequestMethod":"POST",
                        "RequestURL":"%BASE%/imgbb/1/upload","Parameters":{"key":"%KEY%","expiration":"600"},
                        "Body":"MultipartFormData","FileFormName":"image","URL":"{json:data.url}",
                        "ThumbnailURL":"{json:data.thumb.url}","DeletionURL":"{json:data.delete_url}",
                        "ErrorMessage":"{json:error.message}"})x",
                    "", "https://i.ibb.test/%SHA8%/rgb-3c-8b.tiff", "https://i.ibb.test/%SHA8%/t.jpg",
                    "https://ibb.test/%SHA8%/delete-token"},
        SuccessCase{
            "HeaderKey",
            R"x({"Version":"15.0.0","Name":"Chevereto-like","RequestURL":"%BASE%/chevereto/api/1/upload",
                        "Headers":{"X-API-Key":"%KEY%"},"Body":"MultipartFormData","FileFormName":"source",
                        "URL":"{json:image.url}","ThumbnailURL":"{json:image.thumb.url}"})x",
            "", "https://chev.test/images/%SHA8%.png", "https://chev.test/images/%SHA8%.th.png", ""},
        SuccessCase{"RawPutWithFileNameInTheAddress",
                    R"x({"Version":"15.0.0","Name":"Pixeldrain-like","RequestMethod":"PUT",
                        "RequestURL":"%BASE%/pixeldrain/api/file/{filename}",
                        "Headers":{"Authorization":"Basic {base64::%KEY%}"},"Body":"Binary",
                        "URL":"https://pd.test/u/{json:id}","DeletionURL":"https://pd.test/api/file/{json:id}"})x",
                    "/home/someone/Pictures/my shot #1.tiff", "https://pd.test/u/%SHA8%", "",
                    "https://pd.test/api/file/%SHA8%"},
        SuccessCase{"LinkInTheLocationHeader",
                    R"x({"Version":"13.1.0","RequestURL":"%BASE%/location/upload","Body":"MultipartFormData",
                        "FileFormName":"file","ResponseType":"LocationHeader"})x",
                    "", "https://loc.test/%SHA8%", "", ""},
        SuccessCase{"TwoLineReplyWithRegexList",
                    R"x({"Name":"Two lines","RequestType":"POST","RequestURL":"%BASE%/twoline/upload",
                        "FileFormName":"file","RegexList":["id=(\\w+)","(https://\\S+)"],
                        "URL":"$regex:2|1$","DeletionURL":"https://two.test/delete/$regex:1|1$"})x",
                    "", "https://two.test/%SHA8%.png", "", "https://two.test/delete/%SHA8%"}),
    [](const testing::TestParamInfo<SuccessCase> &info) { return std::string(info.param.what); });

TEST_F(CustomUploaderHost, MultipartCarriesFieldsFileNameAndTypeAsTheServerReadsThem)
{
    import(R"x({"Version":"15.0.0","Name":"ImgBB-like","RequestURL":"%BASE%/imgbb/1/upload",
               "Parameters":{"key":"%KEY%","expiration":"600"},"Arguments":{"name":"{filename}"},
               "Body":"MultipartFormData","FileFormName":"image","URL":"{json:data.url}"})x");
    const std::string png = readFile(std::string(TOVREL_TESTDATA_DIR) + "/pngsuite/basn6a08.png");
    ASSERT_FALSE(png.empty());
    // The base name shot.png becomes the part's file name and fills {filename} in the form field
    // "name", and the .png extension gives image/png; Parameters go into the query string,
    // Arguments into form fields.
    const Sent sent = send("/tmp/pictures/shot.png", png);
    ASSERT_EQ(sent.outcome, 0) << sent.link;

    const QJsonObject last = lastRequest();
    const QJsonObject file = last.value(QStringLiteral("file")).toObject();
    EXPECT_EQ(file.value(QStringLiteral("field")).toString(), QStringLiteral("image"));
    EXPECT_EQ(file.value(QStringLiteral("filename")).toString(), QStringLiteral("shot.png"));
    EXPECT_EQ(file.value(QStringLiteral("mimeType")).toString(), QStringLiteral("image/png"));
    EXPECT_EQ(last.value(QStringLiteral("fields")).toObject().value(QStringLiteral("name")).toString(),
              QStringLiteral("shot.png"));
    const QJsonObject query = last.value(QStringLiteral("query")).toObject();
    EXPECT_EQ(query.value(QStringLiteral("key")).toString().toStdString(), kKey);
    EXPECT_EQ(query.value(QStringLiteral("expiration")).toString(), QStringLiteral("600"));
}

TEST_F(CustomUploaderHost, RawPutSendsTheTypeAndTheFileNameAsOnePathSegment)
{
    import(
        R"x({"Version":"15.0.0","Name":"Raw","RequestMethod":"PUT","RequestURL":"%BASE%/pixeldrain/api/file/{filename}",
               "Headers":{"Authorization":"Basic {base64::%KEY%}"},"Body":"Binary","URL":"https://pd.test/u/{json:id}"})x");
    // A blank and a '?' in the name: the server decodes the path and gets the name back whole, so
    // it was sent as one encoded segment and not cut at the '?'. The upper-case .JPG still gives
    // image/jpeg.
    const Sent sent = send("/x/holiday photo?.JPG", "not really a jpeg, but bytes all the same");
    ASSERT_EQ(sent.outcome, 0) << sent.link;
    const QJsonObject last = lastRequest();
    EXPECT_EQ(last.value(QStringLiteral("method")).toString(), QStringLiteral("PUT"));
    EXPECT_EQ(last.value(QStringLiteral("name")).toString(), QStringLiteral("holiday photo?.JPG"));
    EXPECT_EQ(
        last.value(QStringLiteral("headers")).toObject().value(QStringLiteral("content-type")).toString(),
        QStringLiteral("image/jpeg"));
}

TEST_F(CustomUploaderHost, ANewPictureForgetsTheBytesOfTheOneBefore)
{
    import(R"x({"Version":"15.0.0","RequestURL":"%BASE%/catbox/user/api.php","Body":"MultipartFormData",
               "Arguments":{"reqtype":"fileupload"},"FileFormName":"fileToUpload"})x");
    // 70,000 bytes, of which only the first part is handed over. No upload follows, so these bytes
    // would reach the server only if the next send kept them.
    const std::string first(70000, 'a');
    library->function<ReasetDllSreamProc>("ReasetDllSream")();
    library->function<SendPartProc>("SendPart")(first.data(), TOVREL_HOST_PART_SIZE, 0);
    // send resets first, so only "second picture" reaches the server, as the digest shows.
    const Sent sent = send("/p/b.png", "second picture");
    ASSERT_EQ(sent.outcome, 0) << sent.link;
    EXPECT_EQ(lastRequest()
                  .value(QStringLiteral("file"))
                  .toObject()
                  .value(QStringLiteral("sha256"))
                  .toString()
                  .toStdString(),
              sha256("second picture"));
}

TEST_F(CustomUploaderHost, KeysAreStoredOutsideTheConfigurationInAPrivateFile)
{
    const std::string fileName =
        import(R"x({"Version":"15.0.0","Name":"Keyed","RequestURL":"%BASE%/imgbb/1/upload",
        "Parameters":{"key":"%KEY%"},"Body":"MultipartFormData","FileFormName":"image","URL":"{json:data.url}"})x");
    // The stored description does not hold the key; secrets.json beside it does, readable and
    // writable by its owner only.
    EXPECT_EQ(readFile(folder.filePath(QString::fromStdString(fileName)).toStdString()).find(kKey),
              std::string::npos);
    const std::string secrets = folder.filePath(QStringLiteral("secrets.json")).toStdString();
    EXPECT_NE(readFile(secrets).find(kKey), std::string::npos);
    struct stat st {
    };
    ASSERT_EQ(stat(secrets.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // ...and the upload still authenticates with it.
    EXPECT_EQ(send("/p/a.png", "abc").outcome, 0);
}

// An upload that must fail, the text its reason must contain and how the second edition must
// classify it; an empty notInReason skips that check, and retryAfterSeconds stays 0 unless the
// host names a wait.
struct FailureCase {
    const char *what;
    const char *sxcu;
    const char *reason;      // the reason must contain this
    const char *notInReason; // and must not contain this
    bool transient;          // worth trying again later
    int32_t retryAfterSeconds = 0;
};

class CustomUploaderFailures : public CustomUploaderHost, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(CustomUploaderFailures, AreReportedWithATruthfulShortReason)
{
    const FailureCase &c = GetParam();
    import(c.sxcu);
    // 30,000 bytes go as two parts, the second of 4,400 bytes.
    const Sent sent = send("/p/picture.png", std::string(30000, 'x'));
    EXPECT_NE(sent.outcome, 0);
    // With the first edition a failure still sets the link, to the reason.
    ASSERT_TRUE(sent.linkSet);
    EXPECT_NE(sent.link.find(c.reason), std::string::npos) << sent.link;
    if (*c.notInReason) {
        EXPECT_EQ(sent.link.find(c.notInReason), std::string::npos) << sent.link;
    }
    // The key is never part of the reason, even where the host echoes it, and the reason stays at
    // most 300 characters long.
    EXPECT_EQ(sent.link.find(kKey), std::string::npos) << sent.link;
    EXPECT_LE(sent.link.size(), 300u);

    // The second edition gives the same reason in its own field, sets no link, and says whether
    // trying later is worthwhile.
    const Sent second = upload("/p/picture.png", std::string(30000, 'x'));
    EXPECT_EQ(second.outcome, TOVREL_UPLOAD_FAILED);
    EXPECT_EQ(second.reason, sent.link);
    EXPECT_FALSE(second.linkSet);
    EXPECT_EQ(second.transient, c.transient);
    EXPECT_EQ(second.retryAfterSeconds, c.retryAfterSeconds);
    EXPECT_FALSE(wroteHistory());
}

// Stall ends after the one second that StallTimeoutSeconds in SetUp allows, and RedirectLoop after
// the five that MaxRedirects allows. EchoedKeyIsMasked expects the wrong key in the host's message
// to be shown as "****". ErrorInsideASuccessfulReply must fail even though the host's answer
// carries a link-less success.
INSTANTIATE_TEST_SUITE_P(
    Endpoints, CustomUploaderFailures,
    testing::Values(
        FailureCase{"TooLarge", R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/413","Body":"Binary"})x",
                    "HTTP 413 from 127.0.0.1: file too large", "", false},
        FailureCase{"TooManyRequests",
                    R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/429","Body":"Binary"})x",
                    "HTTP 429 from 127.0.0.1: too many requests", "", true, 60},
        FailureCase{
            "BadGatewayHtmlPage",
            R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/502","Body":"Binary","URL":"{json:data.url}",
                        "ErrorMessage":"{json:error.message}"})x",
            "HTTP 502 from 127.0.0.1: bad gateway", "JSON", true},
        FailureCase{
            "WebPageInsteadOfData",
            R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/html200","Body":"Binary","URL":"{json:data.url}"})x",
            "web page", "is not JSON", false},
        FailureCase{"WebPageAsWholeReply",
                    R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/html200","Body":"Binary"})x",
                    "web page", "", false},
        FailureCase{
            "NoLinkInTheReply",
            R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/nolink","Body":"Binary","URL":"{json:data.url}"})x",
            "no link in the reply from 127.0.0.1: no value at JSON path data.url", "", false},
        FailureCase{
            "ErrorInsideASuccessfulReply",
            R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/refused200","Body":"Binary","URL":"{json:data.url}",
                        "ErrorMessage":"{json:error.message}"})x",
            "127.0.0.1 refused the upload: Upload limit reached", "", false},
        FailureCase{"Stall", R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/stall","Body":"Binary"})x",
                    "timed out: 127.0.0.1 stopped answering for 1 second", "", true},
        FailureCase{"RedirectLoop",
                    R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/loop","Body":"Binary"})x",
                    "too many redirects from 127.0.0.1", "", false},
        FailureCase{"ErrorMessageOfTheConfiguration",
                    R"x({"Version":"15.0.0","RequestURL":"%BASE%/imgbb/1/upload","Parameters":{"key":"wrong"},
                        "Body":"MultipartFormData","FileFormName":"image","URL":"{json:data.url}",
                        "ErrorMessage":"{json:error.message}"})x",
                    "HTTP 400 from 127.0.0.1: Invalid API v1 key.", "", false},
        FailureCase{"EchoedKeyIsMasked",
                    R"x({"Version":"15.0.0","RequestURL":"%BASE%/chevereto/api/1/upload",
                        "Headers":{"X-API-Key":"wrong-key-9876"},"Body":"MultipartFormData","FileFormName":"source",
                        "URL":"{json:image.url}","ErrorMessage":"{json:error.message}"})x",
                    "HTTP 401 from 127.0.0.1: Invalid API key ****", "wrong-key-9876", false},
        FailureCase{"NothingListening",
                    R"x({"Version":"15.0.0","RequestURL":"http://127.0.0.1:1/up","Body":"Binary"})x",
                    "could not connect to 127.0.0.1", "", true},
        FailureCase{"NoProtocolButTheWeb",
                    R"x({"Version":"15.0.0","RequestURL":"file:///etc/passwd","Body":"Binary"})x",
                    "not an http or https address", "", false},
        FailureCase{
            "LinkNotAWebAddress",
            R"x({"Version":"15.0.0","RequestURL":"%BASE%/shape/notweb","Body":"Binary","URL":"{json:url}"})x",
            "the reply's link is not a web address (127.0.0.1)", "javascript", false},
        FailureCase{"LineBreakInAHeaderOfTheDescription",
                    R"x({"Version":"15.0.0","RequestURL":"%BASE%/catbox/user/api.php","Body":"Binary",
                        "Headers":{"X-Album":"a\r\nX-Injected: 1"}})x",
                    "Headers: the value of X-Album holds a line break or NUL; not sent", "", false},
        FailureCase{
            "AskingAPersonIsRefused",
            R"x({"Version":"15.0.0","RequestURL":"%BASE%/catbox/user/api.php?u={inputbox:User}","Body":"Binary"})x",
            "asks a person", "", false}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.what); });

// The ThumbnailURL and DeletionURL put into the description, and what the second edition must
// report for each; "" means left out.
struct ExtraAddressCase {
    const char *what;
    const char *thumbnailUrl;
    const char *deletionUrl;
    const char *thumbnail;
    const char *deletion;
};

class CustomUploaderExtraAddresses : public CustomUploaderHost,
                                     public testing::WithParamInterface<ExtraAddressCase>
{
};

// The picture is on the server once the link is there: a thumbnail or deletion address that
// is no web address is left out, and the upload still gives its link.
TEST_P(CustomUploaderExtraAddresses, ThatAreNoWebAddressesAreLeftOutAndTheLinkKept)
{
    const ExtraAddressCase &c = GetParam();
    import(R"x({"Version":"15.0.0","RequestURL":"%BASE%/shape/notweb","Body":"Binary","URL":"{json:ok}",
                "ThumbnailURL":")x" +
           std::string(c.thumbnailUrl) + R"x(","DeletionURL":")x" + c.deletionUrl + R"x("})x");
    const Sent sent = upload("/p/picture.png", "bytes");
    ASSERT_EQ(sent.outcome, TOVREL_UPLOAD_DONE) << sent.reason;
    EXPECT_EQ(sent.link, "https://shape.test/ok.png");
    EXPECT_EQ(sent.thumbnail, c.thumbnail);
    EXPECT_EQ(sent.deletion, c.deletion);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, CustomUploaderExtraAddresses,
    testing::Values(
        ExtraAddressCase{"FtpThumbnail", "{json:ftp}", "{json:ok}", "", "https://shape.test/ok.png"},
        ExtraAddressCase{"ScriptDeletion", "{json:ok}", "{json:url}", "https://shape.test/ok.png", ""},
        ExtraAddressCase{"BothUnusable", "{json:url}", "{json:ftp}", "", ""},
        ExtraAddressCase{"MissingFromTheReply", "{json:nothing}", "{json:nothing}", "", ""}),
    [](const testing::TestParamInfo<ExtraAddressCase> &info) { return std::string(info.param.what); });

TEST_F(CustomUploaderHost, ABusyHostIsReportedAsWorthRetryingAfterItsOwnWait)
{
    import(R"x({"Version":"15.0.0","Name":"Busy","RequestURL":"%BASE%/busy/once?after=7",
               "Body":"MultipartFormData","FileFormName":"image","URL":"{json:data.url}"})x");
    // after=7 has the route answer 503 with a wait of 7 seconds. The plug-in hands that wait back
    // instead of waiting itself, and the next call succeeds.
    const Sent busy = upload("/p/a.png", "bytes");
    EXPECT_EQ(busy.outcome, TOVREL_UPLOAD_FAILED);
    EXPECT_EQ(busy.reason, "HTTP 503 from 127.0.0.1: busy, come back later");
    EXPECT_TRUE(busy.transient);
    EXPECT_EQ(busy.retryAfterSeconds, 7);

    const Sent again = upload("/p/a.png", "bytes");
    EXPECT_EQ(again.outcome, TOVREL_UPLOAD_DONE) << again.reason;
    EXPECT_EQ(again.link, "https://busy.test/a.png");
    EXPECT_FALSE(again.transient);
}

TEST_F(CustomUploaderHost, AStopEndsATransferTheHostNeverAnswersWithinASecond)
{
    // Neither the stall limit nor the overall one may end it first.
    writeSettings(R"({"StallTimeoutSeconds": 60, "UploadTimeoutSeconds": 120})");
    import(R"x({"Version":"15.0.0","RequestURL":"%BASE%/fail/stall","Body":"Binary"})x");
    // Set from this thread and polled by the plug-in on the sender's.
    StopFlag stop;
    Sent sent;
    // The upload runs on its own thread while this one sets the flag half a second later, well
    // after the transfer has begun against a route that never answers.
    std::thread sender([&] { sent = upload("/p/a.png", std::string(100000, 's'), &stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto asked = std::chrono::steady_clock::now();
    stop.set = true;
    sender.join();
    // Time is measured from the stop, not from the start, so the check is on how fast the plug-in
    // notices the flag: under a second.
    const auto took = std::chrono::steady_clock::now() - asked;
    EXPECT_EQ(sent.outcome, TOVREL_UPLOAD_STOPPED);
    EXPECT_FALSE(sent.linkSet);
    EXPECT_LT(took, std::chrono::seconds(1));
}

// The server answers only once four uploads wait at the same time, each with its own file's
// name and digest: transfers on four threads overlap and none gets another's link.
TEST_F(CustomUploaderHost, FourTransfersOnFourThreadsRunAtOnceAndEachGetsItsOwnLink)
{
    import(R"x({"Version":"15.0.0","RequestURL":"%BASE%/together?n=4","Body":"MultipartFormData",
               "FileFormName":"file","URL":"{json:url}"})x");
    std::vector<std::string> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.push_back(std::string(40000 + 1000 * i, static_cast<char>('a' + i)));
    std::vector<Sent> sent(4);
    std::vector<std::thread> threads;
    // i is captured by value. The vectors are captured by reference but filled or sized
    // beforehand, so each thread writes only its own slot.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(
            [&, i] { sent[i] = upload("/p/picture" + std::to_string(i) + ".jpg", pictures[i]); });
    for (std::thread &t : threads)
        t.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[i].outcome, TOVREL_UPLOAD_DONE) << sent[i].reason;
        EXPECT_EQ(sent[i].link, "https://together.test/picture" + std::to_string(i) + ".jpg/" +
                                    sha256(pictures[i]).substr(0, 8));
        // Each transfer's steps add up to its own picture's size, so every callback reached the
        // right Progress.
        EXPECT_EQ(sent[i].progress.stepped, static_cast<int64_t>(pictures[i].size()));
    }
}

// A description, in one of the shapes published files take, with the link and thumbnail it must
// yield and what the server must have received.
struct ShapeCase {
    const char *what;
    const char *sxcu;
    const char *link; // %SHA8%: the first 8 hex digits of the picture's SHA-256; %BASE%: the server
    const char *thumbnail;
    const char *receivedUrl;  // non-empty: the address as the server received it
    const char *receivedMeta; // non-empty: the form field "meta" as the server received it
};

class CustomUploaderShapes : public CustomUploaderHost, public testing::WithParamInterface<ShapeCase>
{
};

// Descriptions in each shape published files take, imported, stored, read back and used.
TEST_P(CustomUploaderShapes, GiveTheLinkAndSendWhatTheDescriptionSays)
{
    const ShapeCase &c = GetParam();
    import(c.sxcu);
    const std::string bytes = readFile(kTiffPath);
    const std::string sha8 = sha256(bytes).substr(0, 8);
    // Puts in the digest and the server's own address; only the redirect cases have the server's
    // address in the link.
    const auto expected = [&](const char *text) {
        return replaceAll(replaceAll(text, "%SHA8%", sha8), "%BASE%", server->base());
    };

    const Sent sent = send("/pictures/shot.tiff", bytes);

    ASSERT_EQ(sent.outcome, 0) << sent.link;
    EXPECT_EQ(sent.link, expected(c.link));
    // Only the second edition reports the thumbnail, so the same upload is made again; it sends
    // the same bytes, so the digest check below holds whichever request came last.
    EXPECT_EQ(upload("/pictures/shot.tiff", bytes).thumbnail, expected(c.thumbnail));
    const QJsonObject last = lastRequest();
    EXPECT_EQ(last.value(QStringLiteral("file"))
                  .toObject()
                  .value(QStringLiteral("sha256"))
                  .toString()
                  .toStdString(),
              sha256(bytes));
    if (*c.receivedUrl) {
        EXPECT_EQ(last.value(QStringLiteral("url")).toString().toStdString(), c.receivedUrl);
    }
    if (*c.receivedMeta) {
        EXPECT_EQ(last.value(QStringLiteral("fields"))
                      .toObject()
                      .value(QStringLiteral("meta"))
                      .toString()
                      .toStdString(),
                  c.receivedMeta);
    }
}

// Descriptions in the older $...$ syntax: a JSON path, an XML path, a regex group chosen after a
// bar, after a comma or by name, the address a redirect ended at, and a reply header. The last
// case needs the address percent-encoded as UTF-8: the blank as %20, the brackets as %5B and %5D,
// and ü as %C3%BC.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, CustomUploaderShapes,
    testing::Values(
        ShapeCase{
            "OlderJsonWithLiteralBracesInAField",
            R"x({"Version":"13.7.1","Name":"Old JSON","RequestURL":"%BASE%/shape/json/up","Body":"MultipartFormData",
                      "FileFormName":"file","Arguments":{"meta":"{\"path\": \"/x\"}"},
                      "URL":"$json:data.url$","ThumbnailURL":"$json:data.thumb$"})x",
            "https://shape.test/j/%SHA8%.png", "https://shape.test/j/%SHA8%.th.png", "", R"({"path": "/x"})"},
        ShapeCase{
            "OlderXml",
            R"x({"Version":"13.1.0","Name":"Old XML","RequestURL":"%BASE%/shape/xml/up","FileFormName":"file",
                      "URL":"$xml:/upload/links/original$","ThumbnailURL":"$xml://thumb$"})x",
            "https://shape.test/x/%SHA8%.png", "https://shape.test/x/%SHA8%.th.png", "", ""},
        ShapeCase{
            "OlderRegexGroupAfterABar",
            R"x({"Version":"13.0.0","Name":"Bar","RequestURL":"%BASE%/twoline/upload","FileFormName":"file",
                      "RegexList":["id=(\\w+)","(https://\\S+)"],"URL":"$regex:2|1$",
                      "ThumbnailURL":"https://two.test/t/$regex:1|1$"})x",
            "https://two.test/%SHA8%.png", "https://two.test/t/%SHA8%", "", ""},
        ShapeCase{
            "OlderRegexGroupNumberAfterAComma",
            R"x({"Version":"13.0.0","Name":"Comma","RequestURL":"%BASE%/twoline/upload","FileFormName":"file",
                      "RegexList":["id=(\\w+)","(https://\\S+)"],"URL":"$regex:2,1$"})x",
            "https://two.test/%SHA8%.png", "", "", ""},
        ShapeCase{
            "OlderRegexGroupNameAfterAComma",
            R"x({"Version":"13.0.0","Name":"Named","RequestURL":"%BASE%/twoline/upload","FileFormName":"file",
                      "RegexList":["id=(?<id>\\w+)"],"URL":"https://two.test/v/$regex:1,id$"})x",
            "https://two.test/v/%SHA8%", "", "", ""},
        ShapeCase{
            "OlderResponseUrlAfterARedirect",
            R"x({"Version":"12.3.1","Name":"Moved","RequestType":"POST","RequestURL":"%BASE%/shape/moved/up",
                      "FileFormName":"file","ResponseType":"RedirectionURL"})x",
            "%BASE%/shape/result/%SHA8%", "", "", ""},
        ShapeCase{
            "OlderResponseUrlCall",
            R"x({"Version":"13.5.0","Name":"Moved call","RequestURL":"%BASE%/shape/moved/up","FileFormName":"file",
                      "URL":"$responseurl$"})x",
            "%BASE%/shape/result/%SHA8%", "", "", ""},
        ShapeCase{
            "OlderHeader",
            R"x({"Version":"13.2.1","Name":"Header","RequestURL":"%BASE%/shape/header/up","FileFormName":"file",
                      "URL":"$header:X-Image-Link$"})x",
            "https://shape.test/h/%SHA8%.png", "", "", ""},
        ShapeCase{
            "BlanksBracketsAndNonAsciiInTheAddress",
            R"x({"Version":"15.0.0","Name":"Spaces","RequestURL":"%BASE%/shape/json/my pictures/[1]/\u00fc up?tag=a b",
                      "Body":"MultipartFormData","FileFormName":"file","URL":"{json:data.url}"})x",
            "https://shape.test/j/%SHA8%.png", "", "/shape/json/my%20pictures/%5B1%5D/%C3%BC%20up?tag=a%20b",
            ""}),
    [](const testing::TestParamInfo<ShapeCase> &info) { return std::string(info.param.what); });

// The status the first route answers with, whether it points at the server's second port (another
// origin), and what the sink must then see.
struct RedirectLeakCase {
    const char *what;
    int status;
    bool elsewhere;
    const char *method; // at the end of the redirect
    bool carriesHeader;
    bool carriesUpload;
};

class CustomUploaderRedirectLeaks : public CustomUploaderHost,
                                    public testing::WithParamInterface<RedirectLeakCase>
{
};

// The picture, the configured headers and the form fields go only to the origin the
// description names; the second port of the server is another origin.
TEST_P(CustomUploaderRedirectLeaks, CarryNothingToAnotherOrigin)
{
    const RedirectLeakCase &c = GetParam();
    // The sink's address goes percent-encoded into the to= query, so its own ':' and '/' stay
    // inside the parameter.
    const std::string sink = (c.elsewhere ? server->otherBase() : server->base()) + "/sink";
    import(R"x({"Version":"15.0.0","Name":"Redirected","RequestURL":"%BASE%/redirect/)x" +
           std::to_string(c.status) +
           "?to=" + QUrl::toPercentEncoding(QString::fromStdString(sink)).toStdString() +
           R"x(","Headers":{"X-API-Key":"%KEY%"},"Body":"MultipartFormData","FileFormName":"image",
               "Arguments":{"album":"private-album"},"URL":"{json:url}"})x");
    const Sent sent = send("/p/a.png", "the picture's bytes");
    ASSERT_EQ(sent.outcome, 0) << sent.link;
    EXPECT_EQ(sent.link, "https://sink.test/result.png");

    const QJsonObject received = sinkRequest();
    const QJsonObject headers = received.value(QStringLiteral("headers")).toObject();
    // The port confirms which origin was reached.
    EXPECT_EQ(received.value(QStringLiteral("port")).toInt(),
              c.elsewhere ? server->otherPort() : server->port());
    EXPECT_EQ(received.value(QStringLiteral("method")).toString().toStdString(), c.method);
    EXPECT_EQ(headers.contains(QStringLiteral("x-api-key")), c.carriesHeader);
    EXPECT_EQ(received.value(QStringLiteral("file"))
                  .toObject()
                  .value(QStringLiteral("sha256"))
                  .toString()
                  .toStdString(),
              c.carriesUpload ? sha256("the picture's bytes") : "");
    EXPECT_EQ(received.value(QStringLiteral("fields")).toObject().contains(QStringLiteral("album")),
              c.carriesUpload);
    // Without the upload, the sink got no body at all.
    if (!c.carriesUpload) {
        EXPECT_EQ(received.value(QStringLiteral("bodySize")).toInt(), 0);
    }
}

// 307 and 308 within the origin repeat the POST with headers, file and fields. 302 and 303 turn
// into a GET without a body but keep the header within the origin. Toward another origin the
// header is dropped as well, and 301 is tried only there.
INSTANTIATE_TEST_SUITE_P(
    Redirects, CustomUploaderRedirectLeaks,
    testing::Values(RedirectLeakCase{"RepeatWithinTheOrigin", 307, false, "POST", true, true},
                    RedirectLeakCase{"PermanentRepeatWithinTheOrigin", 308, false, "POST", true, true},
                    RedirectLeakCase{"SeeOtherWithinTheOrigin", 303, false, "GET", true, false},
                    RedirectLeakCase{"FoundWithinTheOrigin", 302, false, "GET", true, false},
                    RedirectLeakCase{"SeeOtherElsewhere", 303, true, "GET", false, false},
                    RedirectLeakCase{"FoundElsewhere", 302, true, "GET", false, false},
                    RedirectLeakCase{"MovedElsewhere", 301, true, "GET", false, false}),
    [](const testing::TestParamInfo<RedirectLeakCase> &info) { return std::string(info.param.what); });

TEST_F(CustomUploaderHost, ARedirectElsewhereAskingForTheUploadAgainSendsNothingThere)
{
    // The same name, Again, is imported once for each status, and each round must refuse to follow
    // the redirect and leave the sink empty.
    for (const char *status : {"307", "308"}) {
        import(std::string(R"x({"Version":"15.0.0","Name":"Again","RequestURL":"%BASE%/redirect/)x") +
               status +
               R"x(?to=%OTHER%/sink","Headers":{"X-API-Key":"%KEY%"},"Body":"MultipartFormData",
                   "FileFormName":"image","URL":"{json:url}"})x");
        const Sent sent = send("/p/a.png", "bytes");
        EXPECT_NE(sent.outcome, 0);
        // The reason names the other origin with its port.
        EXPECT_EQ(sent.link,
                  "redirected to 127.0.0.1:" + std::to_string(server->otherPort()) + ": not followed");
        EXPECT_TRUE(sinkRequest().isEmpty()) << status;
    }
}

TEST_F(CustomUploaderHost, AFileNameWithALineBreakCannotAddAHeader)
{
    // The name carries a carriage return and a line feed that would start a new header if copied
    // into one.
    const std::string name = "/p/a\r\nX-Injected: yes\r\n.png";
    import(
        R"x({"Version":"15.0.0","Name":"Named header","RequestURL":"%BASE%/catbox/user/api.php","Body":"Binary",
               "Headers":{"X-File-Name":"{filename}"}})x");
    // The count before and after shows that the refusal comes before any request is sent.
    const int before = requestCount();
    const Sent refused = send(name, "bytes");
    EXPECT_NE(refused.outcome, 0);
    EXPECT_EQ(refused.link, "Headers: the value of X-File-Name holds a line break or NUL; not sent");
    EXPECT_EQ(requestCount(), before) << "nothing was sent";

    // In a form the name is escaped by the form's own rules: the part and the request keep
    // their headers.
    import(
        R"x({"Version":"15.0.0","Name":"Named header","RequestURL":"%BASE%/shape/json/up","Body":"MultipartFormData",
               "FileFormName":"file","URL":"{json:data.url}"})x");
    // In a multipart form the same name is accepted: no x-injected header arrives, and the file
    // name the server reads holds no line feed.
    const Sent sent = send(name, "bytes");
    ASSERT_EQ(sent.outcome, 0) << sent.link;
    const QJsonObject last = lastRequest();
    EXPECT_FALSE(last.value(QStringLiteral("headers")).toObject().contains(QStringLiteral("x-injected")));
    EXPECT_EQ(last.value(QStringLiteral("file"))
                  .toObject()
                  .value(QStringLiteral("sha256"))
                  .toString()
                  .toStdString(),
              sha256("bytes"));
    EXPECT_EQ(last.value(QStringLiteral("file"))
                  .toObject()
                  .value(QStringLiteral("filename"))
                  .toString()
                  .toStdString()
                  .find('\n'),
              std::string::npos);
}

TEST_F(CustomUploaderHost, ProxiesFromTheEnvironmentAreUsed)
{
    // The stand-in server plays the proxy: it is asked for the absolute address and routes by its path.
    import(R"x({"Version":"15.0.0","RequestURL":"http://uploads.example.invalid/catbox/user/api.php",
               "Body":"MultipartFormData","Arguments":{"reqtype":"fileupload"},"FileFormName":"fileToUpload"})x");
    // Set only around this one send, so later tests run without a proxy. uploads.example.invalid
    // cannot be resolved, so success means the request went through the server as the proxy, and
    // the Host header still names the described host.
    setenv("http_proxy", server->base().c_str(), 1);
    const Sent sent = send("/p/a.png", "through the proxy");
    unsetenv("http_proxy");
    ASSERT_EQ(sent.outcome, 0) << sent.link;
    const QJsonObject headers = lastRequest().value(QStringLiteral("headers")).toObject();
    EXPECT_EQ(headers.value(QStringLiteral("host")).toString(), QStringLiteral("uploads.example.invalid"));
}

TEST_F(CustomUploaderHost, WithoutAConfigurationTheUploadFailsAndSaysWhatToDo)
{
    // The fresh folder has no description imported.
    const Sent sent = send("/p/a.png", "abc");
    EXPECT_NE(sent.outcome, 0);
    EXPECT_NE(sent.link.find("import a .sxcu file"), std::string::npos) << sent.link;
}

// The shipped plug-in as the command line uses it: found in "Hosts" of the current folder,
// fed by the real upload job, its link printed in the chosen link format.
TEST_F(CustomUploaderHost, TheCommandLineUploadsThroughTheShippedPlugIn)
{
    import(R"x({"Version":"15.0.0","Name":"Catbox-like","RequestURL":"%BASE%/catbox/user/api.php",
               "Body":"MultipartFormData","Arguments":{"reqtype":"fileupload"},"FileFormName":"fileToUpload"})x");
    // The child inherits this process's environment, including the folder SetUp named, so it
    // uploads with the description imported above; history and settings point at files in an empty
    // temporary folder.
    QTemporaryDir work;

    QProcess cli;
    cli.setWorkingDirectory(work.path());
    cli.start(QStringLiteral(TOVREL_CLI),
              {QStringLiteral("upload"), QStringLiteral("--history"),
               work.filePath(QStringLiteral("history.sqlite")), QStringLiteral("--settings"),
               work.filePath(QStringLiteral("none.ini")), QStringLiteral("--link-format"),
               QStringLiteral("None"), QString::fromStdString(kTiffPath)});
    ASSERT_TRUE(cli.waitForFinished(30000));
    const std::string err = cli.readAllStandardError().toStdString();
    ASSERT_EQ(cli.exitCode(), 0) << err;

    // An unmodified TIFF goes as the file's own bytes, under its own name.
    const std::string bytes = readFile(kTiffPath);
    // With link format None the bare link is printed, ended by "\r\n".
    EXPECT_EQ(cli.readAllStandardOutput().toStdString(),
              "https://files.catbox.test/" + sha256(bytes).substr(0, 8) + ".tiff\r\n");
    const QJsonObject file = lastRequest().value(QStringLiteral("file")).toObject();
    EXPECT_EQ(file.value(QStringLiteral("sha256")).toString().toStdString(), sha256(bytes));
    // The server gets the picture's base name, not its full path.
    EXPECT_EQ(file.value(QStringLiteral("filename")).toString(), QStringLiteral("rgb-3c-8b.tiff"));
}

// Without a window: imported by the command line into "Hosts/customuploader" of the current
// folder, where the plug-in loaded from "Hosts" finds it.
TEST_F(CustomUploaderHost, WhatTheCommandLineImportsThePlugInUploadsWith)
{
    QTemporaryDir work;
    std::ofstream(work.filePath(QStringLiteral("imgbb.sxcu")).toStdString()) << replaceAll(
        replaceAll(R"x({"Version":"13.0.0","Name":"ImgBB-like","RequestURL":"%BASE%/imgbb/1/upload",
            "Parameters":{"key":"%KEY%"},"Body":"MultipartFormData","FileFormName":"image",
            "URL":"$json:data.url$"})x",
                   "%BASE%", server->base()),
        "%KEY%", kKey);
    // The descriptions folder is set explicitly here, over the inherited one, so the import and
    // the upload both use work/customuploader.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program's plug-in (beside tovrel-cli) uploads; the descriptions stay in the test's folder.
    environment.insert(QStringLiteral("TOVREL_CUSTOMUPLOADER_DIR"),
                       work.filePath(QStringLiteral("customuploader")));
    // Each call must exit with 0, showing standard error when it does not; standard output is
    // returned for comparison.
    const auto run = [&](const QStringList &arguments) {
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.setWorkingDirectory(work.path());
        cli.start(QStringLiteral(TOVREL_CLI), arguments);
        EXPECT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        return cli.readAllStandardOutput().toStdString();
    };

    // The relative file name is resolved against the working folder, and the stored name comes
    // from the description's Name.
    EXPECT_EQ(
        run({QStringLiteral("custom-uploader"), QStringLiteral("import"), QStringLiteral("imgbb.sxcu")}),
        "ImgBB-like.sxcu\n");
    const std::string links =
        run({QStringLiteral("upload"), QStringLiteral("--history"),
             work.filePath(QStringLiteral("history.sqlite")), QStringLiteral("--settings"),
             work.filePath(QStringLiteral("none.ini")), QStringLiteral("--link-format"),
             QStringLiteral("None"), QString::fromStdString(kTiffPath)});
    EXPECT_EQ(links,
              "https://i.ibb.test/" + sha256(readFile(kTiffPath)).substr(0, 8) + "/rgb-3c-8b.tiff\r\n");
    // The key from the imported description reached the server's query string.
    EXPECT_EQ(lastRequest()
                  .value(QStringLiteral("query"))
                  .toObject()
                  .value(QStringLiteral("key"))
                  .toString()
                  .toStdString(),
              kKey);
}

} // namespace
