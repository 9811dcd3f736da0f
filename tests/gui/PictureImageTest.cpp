// The images the preview, the history thumbnails and the file dialog show: Qt's readers,
// and the program's own for the formats Qt has no reader of here.
#include "gui/PictureImage.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tovrel;

TEST(PictureImage, EveryReadableFormatGivesAnImageOfItsSize)
{
    int argc = 0;
    QGuiApplication app(argc, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("in.png"));
    QImage source(30, 20, QImage::Format_RGB32);
    source.fill(qRgb(200, 40, 10));
    ASSERT_TRUE(source.save(png));
    struct Case {
        const char *file;
        const char *make; // %1 the PNG, %2 the file
    };
    const Case cases[] = {
        {"in.png", nullptr},
        {"photo.webp", "cwebp -quiet -q 80 '%1' -o '%2'"},
        {"photo.avif", "avifenc -s 10 '%1' '%2'"},
        {"photo.heic", "heif-enc -q 50 '%1' -o '%2'"},
        {"photo.jxl", "cjxl -d 1 '%1' '%2'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = dir.filePath(QString::fromUtf8(c.file));
        if (c.make) {
            ASSERT_EQ(
                std::system((QString::fromUtf8(c.make).arg(png, file) + QStringLiteral(" >/dev/null 2>&1"))
                                .toLocal8Bit()
                                .constData()),
                0);
        }
        const QImage full = readPictureImage(file);
        ASSERT_FALSE(full.isNull());
        EXPECT_EQ(full.size(), QSize(30, 20));
        const QColor middle = full.pixelColor(15, 10);
        EXPECT_NEAR(middle.red(), 200, 12);
        EXPECT_NEAR(middle.green(), 40, 12);
        EXPECT_EQ(readPictureImage(file, QSize(15, 15)).size(), QSize(15, 10)) << "shrunk to fit";
        EXPECT_EQ(readPictureImage(file, QSize(60, 60), true).size(), QSize(60, 40)) << "enlarged to fit";
    }
    EXPECT_TRUE(readPictureImage(dir.filePath(QStringLiteral("missing.webp"))).isNull());
    EXPECT_TRUE(readPictureImage(dir.path()).isNull());
}
