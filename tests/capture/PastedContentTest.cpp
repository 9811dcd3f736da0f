// What a paste or a drop brings, by the shapes desktops put on the clipboard.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMimeData>

#include "capture/PastedContent.h"

namespace
{

using namespace tovrel;

// Encodes the image in memory in the named format, giving the bytes a program would place on the
// clipboard for that type.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A tiny opaque picture keeps both the PNG and the JPEG encoding small and gives a known 4 by 3
// size to check against.
QImage smallPicture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(qRgb(200, 20, 40));
    return image;
}

// The one result each case expects read to pick: file paths, raw PNG bytes, a decoded image, web
// addresses, or nothing along with a refusal.
enum class Taken { Files, Png, Image, Addresses, Nothing };

TEST(PastedContent, ShapesTable)
{
    const QByteArray png = encoded(smallPicture(), "png");
    const QByteArray jpeg = encoded(smallPicture(), "jpg");
    // A PNG header claiming more pixels than a picture may have.
    QByteArray huge = png;
    // Eight bytes at offset 16 are overwritten and the rest of the PNG is left as encoded; the
    // table expects read to take nothing from it.
    huge.replace(16, 8, QByteArray("\x00\x01\x00\x00\x00\x01\x00\x00", 8));
    // The cases pin the precedence: local files from any of the three list types win over picture
    // data beside them, and picture data wins over a list holding only addresses. Only http and
    // https addresses count, so ftp is dropped. Comment lines and a folder path are skipped,
    // percent escapes are decoded, and plain text yields addresses only from lines that are one.
    const struct {
        const char *name;
        QList<std::pair<QString, QByteArray>> formats;
        Taken taken;
        QStringList files;
        QStringList addresses;
    } cases[] = {
        {"png data", {{QStringLiteral("image/png"), png}}, Taken::Png, {}, {}},
        {"jpeg data", {{QStringLiteral("image/jpeg"), jpeg}}, Taken::Image, {}, {}},
        {"uri list of files",
         {{QStringLiteral("text/uri-list"), "# comment\r\nfile:///tmp/a%20b.png\r\nfile:///tmp/c.jpg\r\n"}},
         Taken::Files,
         {QStringLiteral("/tmp/a b.png"), QStringLiteral("/tmp/c.jpg")},
         {}},
        {"gnome copied files",
         {{QStringLiteral("x-special/gnome-copied-files"), "copy\nfile:///tmp/g.png"}},
         Taken::Files,
         {QStringLiteral("/tmp/g.png")},
         {}},
        {"kde list",
         {{QStringLiteral("application/x-kde4-urilist"), "file:///tmp/k.png\n"}},
         Taken::Files,
         {QStringLiteral("/tmp/k.png")},
         {}},
        {"files and addresses mixed, picture data beside",
         {{QStringLiteral("text/uri-list"), "file:///tmp/a.png\nhttps://example.org/b.png\nftp://x/y.png\n"},
          {QStringLiteral("image/png"), png}},
         Taken::Files,
         {QStringLiteral("/tmp/a.png")},
         {QStringLiteral("https://example.org/b.png")}},
        {"browser: picture data wins over its address",
         {{QStringLiteral("text/uri-list"), "https://example.org/b.png\n"},
          {QStringLiteral("image/png"), png}},
         Taken::Png,
         {},
         {}},
        {"address in a uri list",
         {{QStringLiteral("text/uri-list"), "http://example.org/x.jpg"}},
         Taken::Addresses,
         {},
         {QStringLiteral("http://example.org/x.jpg")}},
        {"addresses as plain text",
         {{QStringLiteral("text/plain"),
           "  https://a.example/1.png\nnot an address\nhttp://b.example/2.gif\n"}},
         Taken::Addresses,
         {},
         {QStringLiteral("https://a.example/1.png"), QStringLiteral("http://b.example/2.gif")}},
        {"plain text that is no address",
         {{QStringLiteral("text/plain"), "hello world"}},
         Taken::Nothing,
         {},
         {}},
        {"a folder is no picture",
         {{QStringLiteral("text/uri-list"), "file:///tmp/"}},
         Taken::Nothing,
         {},
         {}},
        {"damaged picture data", {{QStringLiteral("image/png"), png.left(20)}}, Taken::Nothing, {}, {}},
        {"huge picture", {{QStringLiteral("image/png"), huge}}, Taken::Nothing, {}, {}},
        {"empty", {}, Taken::Nothing, {}, {}},
    };
    for (const auto &c : cases) {
        QMimeData data;
        // Every listed type goes into one QMimeData, so a case with two entries tests which of
        // them read prefers.
        for (const auto &[type, bytes] : c.formats)
            data.setData(type, bytes);
        const PastedContent content = PastedContent::read(data);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(content.files, c.files);
        QStringList addresses;
        for (const QUrl &url : content.addresses)
            addresses << url.toString();
        EXPECT_EQ(addresses, c.addresses);
        // Each expected kind maps to exactly one filled field, and a refusal text must be present
        // exactly when nothing was taken.
        EXPECT_EQ(!content.pngBytes.isEmpty(), c.taken == Taken::Png);
        EXPECT_EQ(!content.image.isNull(), c.taken == Taken::Image);
        EXPECT_EQ(content.isEmpty(), c.taken == Taken::Nothing);
        EXPECT_EQ(content.refusal.isEmpty(), c.taken != Taken::Nothing) << content.refusal.toStdString();
    }
}

TEST(PastedContent, QtsOwnPictureTypeAndBoundedLists)
{
    QMimeData data;
    // setImageData stores the picture as Qt's own image data rather than under an image MIME type,
    // and read is expected to take it as a decoded image of the same size.
    data.setImageData(smallPicture());
    const PastedContent content = PastedContent::read(data);
    EXPECT_EQ(content.image.size(), QSize(4, 3));

    QByteArray many;
    // The list has MaxEntries plus ten file lines, and read must keep exactly MaxEntries of them
    // and drop the rest.
    for (int i = 0; i < PastedContent::MaxEntries + 10; ++i)
        many += "file:///tmp/" + QByteArray::number(i) + ".png\n";
    QMimeData list;
    list.setData(QStringLiteral("text/uri-list"), many);
    EXPECT_EQ(PastedContent::read(list).files.size(), PastedContent::MaxEntries);
}

} // namespace
