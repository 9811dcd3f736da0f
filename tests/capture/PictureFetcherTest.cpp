// Fetching picture addresses against a local server: what is taken, what is refused, and
// that every refusal names the address and the reason.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "capture/PictureFetcher.h"

namespace
{

using namespace tovrel;

// Shares one local picture server across every test of the suite. SetUpTestSuite starts it once
// and TearDownTestSuite ends it, so the static fields below hold from the first test to the last.
class PictureFetcherTest : public ::testing::Test
{
protected:
    // Saves an 8x8 single-colour PNG into a temporary folder and starts the Python server script
    // with that picture's path. The first line the server prints is read as its port, so no test
    // can run before that line arrives, for up to 10 seconds.
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        picture_ = dir_->filePath(QStringLiteral("cat.png"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(qRgb(1, 2, 3));
        // In a static set-up an assertion only returns from this function, so the server is never
        // started when the picture cannot be saved.
        ASSERT_TRUE(image.save(picture_));
        server_ = new QProcess;
        server_->start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(TOVREL_CAPTURE_TEST_DIR "/picture_server.py"), picture_});
        ASSERT_TRUE(server_->waitForReadyRead(10000));
        // A first line that is not a number makes toInt() give 0, and every address built
        // afterwards then names port 0.
        port_ = QString::fromUtf8(server_->readLine()).trimmed().toInt();
    }
    static void TearDownTestSuite()
    {
        server_->closeWriteChannel();
        server_->kill();
        // Waiting after the kill reaps the process before the QProcess object is deleted.
        server_->waitForFinished();
        delete server_;
        delete dir_;
    }
    static QUrl address(const char *path)
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QString::fromLatin1(path)));
    }

    static inline QTemporaryDir *dir_ = nullptr;
    static inline QProcess *server_ = nullptr;
    static inline QString picture_;
    static inline int port_ = 0;
};

// Both the direct path and the redirect must yield exactly the saved file's bytes. The file name
// is the percent-decoded last segment of the address asked for, so "cat%20photo.png" comes back as
// "cat photo.png".
TEST_F(PictureFetcherTest, PictureDirectAndThroughARedirect)
{
    QFile file(picture_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const char *path : {"/pictures/cat%20photo.png", "/redirect"}) {
        const auto fetched = PictureFetcher().fetch(address(path));
        ASSERT_TRUE(fetched.ok()) << fetched.error().toStdString();
        EXPECT_EQ(fetched->bytes, bytes);
        // The name of the address given; a redirect's own has no picture extension.
        EXPECT_EQ(fetched->fileName, QString::fromLatin1(path) == u"/redirect"
                                         ? QStringLiteral("redirect.png")
                                         : QStringLiteral("cat photo.png"));
    }
}

TEST_F(PictureFetcherTest, RefusalsNameTheAddressAndTheReason)
{
    // The limits are tight so that refusals come quickly. 1 << 20 is 1,048,576 bytes, which the
    // refusal shows as "1.0 MB", and the 2-second overall limit is what "/stall.png" runs into.
    FetchLimits limits;
    limits.maxBytes = 1 << 20;
    limits.overallSeconds = 2;
    const struct {
        const char *path;
        const char *reason;
    } cases[] = {
        {"/to-file", "not http or https"},  {"/to-ftp", "not http or https"},
        {"/loop", "more than 5 redirects"}, {"/big.png", "larger than 1.0 MB"},
        {"/fake.png", "not a picture"},     {"/stall.png", "time limit"},
        {"/missing.png", "HTTP 404"},
    };
    // Each case uses a fresh fetcher, so no state carries across cases. The refusal must contain
    // the whole address as QUrl prints it and must also contain the reason fragment.
    for (const auto &c : cases) {
        const auto fetched = PictureFetcher(limits).fetch(address(c.path));
        ASSERT_FALSE(fetched.ok()) << c.path;
        EXPECT_TRUE(fetched.error().contains(address(c.path).toString())) << fetched.error().toStdString();
        EXPECT_TRUE(fetched.error().contains(QString::fromLatin1(c.reason))) << fetched.error().toStdString();
    }
}

// Schemes other than http and https are refused. For the address with user info, the refusal must
// not repeat the password part of it.
TEST_F(PictureFetcherTest, OnlyWebAddressesWithoutCredentials)
{
    for (const char *url : {"file:///etc/passwd", "ftp://127.0.0.1/x.png", "gopher://127.0.0.1/"})
        EXPECT_FALSE(PictureFetcher().fetch(QUrl(QString::fromLatin1(url))).ok()) << url;
    QUrl withUser = address("/credentials");
    withUser.setUserInfo(QStringLiteral("me:secret"));
    const auto fetched = PictureFetcher().fetch(withUser);
    ASSERT_FALSE(fetched.ok());
    EXPECT_FALSE(fetched.error().contains(QStringLiteral("secret")));
}

// sniffPictureExtension decides by the leading bytes alone, and unrecognised or empty input gives
// an empty extension. fileNameFor keeps the last path segment with its own letter case and drops
// the query. When the path has no segment it falls back to "picture." plus the given extension. A
// percent-encoded "../" chain is reduced to its final segment.
TEST(PictureSniffing, ExtensionsByTheFirstBytes)
{
    const struct {
        QByteArray bytes;
        const char *extension;
    } cases[] = {
        {QByteArray("\x89PNG\r\n\x1a\n....", 12), "png"},
        {QByteArray("\xff\xd8\xff\xe0", 4), "jpg"},
        {"GIF89a..", "gif"},
        {QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), "webp"},
        {QByteArray("\0\0\0\x1c"
                    "ftypavif",
                    12),
         "avif"},
        {QByteArray("\0\0\0\x1c"
                    "ftypheic",
                    12),
         "heic"},
        {"<html>", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sniffPictureExtension(c.bytes), QString::fromLatin1(c.extension)) << c.bytes.toStdString();
    EXPECT_EQ(PictureFetcher::fileNameFor(QUrl(QStringLiteral("https://h/a/photo.JPEG?x=1")),
                                          QStringLiteral("jpg")),
              QStringLiteral("photo.JPEG"));
    EXPECT_EQ(PictureFetcher::fileNameFor(QUrl(QStringLiteral("https://h/")), QStringLiteral("png")),
              QStringLiteral("picture.png"));
    EXPECT_EQ(PictureFetcher::fileNameFor(QUrl(QStringLiteral("https://h/..%2F..%2Fevil.png")),
                                          QStringLiteral("png")),
              QStringLiteral("evil.png"));
}

} // namespace
