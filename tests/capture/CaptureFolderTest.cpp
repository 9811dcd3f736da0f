// The screenshots folder: names from patterns, safe names, never overwriting, nothing
// half-written left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "capture/CaptureFolder.h"
#include "capture/CaptureOptions.h"
#include "settings/SettingsDB.h"

namespace
{

using namespace tovrel;

// Each pattern is expanded at one fixed time, so every expected name is exact: MM alone gives the
// month rather than the minutes, leading dots are dropped, slashes and control characters become
// underscores, and a name with nothing usable left falls back to picture.png.
TEST(CaptureFolder, NamePatternsAndSafeNames)
{
    const QDateTime time(QDate(2026, 3, 7), QTime(9, 5, 2));
    const struct {
        QString pattern;
        QString name;
    } patterns[] = {
        {QStringLiteral("Screenshot YYYY-MM-DD HH-MM-SS.png"),
         QStringLiteral("Screenshot 2026-03-07 09-05-02.png")},
        {QStringLiteral("Pasted YYYY-MM-DD HH-MM-SS.png"), QStringLiteral("Pasted 2026-03-07 09-05-02.png")},
        {QStringLiteral("MM.png"), QStringLiteral("03.png")},
        {QStringLiteral("../x/YYYY.png"), QStringLiteral("_x_2026.png")},
        {QStringLiteral(".hidden.png"), QStringLiteral("hidden.png")},
        {QStringLiteral("a\nb\x1b.png"), QStringLiteral("a_b_.png")},
        {QStringLiteral("..."), QStringLiteral("picture.png")},
    };
    for (const auto &p : patterns)
        EXPECT_EQ(expandNamePattern(p.pattern, time), p.name) << p.pattern.toStdString();

    // Three hundred é characters take two UTF-8 bytes each, so the name is 604 bytes; the test
    // expects it cut to at most MaxNameBytes while keeping .png, so the cut must count bytes, not
    // characters.
    const QString longName = QString(300, u'\u00e9') + QStringLiteral(".png");
    const QString bounded = safeFileName(longName, QStringLiteral("x"));
    EXPECT_LE(bounded.toUtf8().size(), MaxNameBytes);
    EXPECT_TRUE(bounded.endsWith(QStringLiteral(".png")));
}

TEST(CaptureFolder, NeverOverwritesAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    // The folder sits two levels below a directory that does not exist yet, so the first save has
    // to create both levels.
    const CaptureFolder folder(dir.filePath(QStringLiteral("new/Screenshots")));
    const QString name = QStringLiteral("shot.png");
    QStringList written;
    // Saving the same name three times must add -1 and then -2 before the extension instead of
    // replacing the earlier file.
    for (const char *bytes : {"first", "second", "third"}) {
        const auto saved = folder.saveBytes(name, QByteArray(bytes));
        ASSERT_TRUE(saved.ok()) << saved.error();
        written << QFileInfo(saved.value()).fileName();
    }
    EXPECT_EQ(written, (QStringList{QStringLiteral("shot.png"), QStringLiteral("shot-1.png"),
                                    QStringLiteral("shot-2.png")}));
    // The unsuffixed file still holds the first bytes, which shows the later saves did not write
    // over it.
    QFile first(folder.path() + QStringLiteral("/shot.png"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QByteArray("first"));
    // Only the pictures: no temporary file stays.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(CaptureFolder, APngIsWrittenAndACopyKeepsTheBytes)
{
    QTemporaryDir dir;
    const CaptureFolder folder(dir.path());
    // Half-transparent pixels make the comparison fail if the alpha channel is lost on the way
    // through the PNG.
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 128));
    const auto png = folder.savePng(QStringLiteral("p.png"), image);
    ASSERT_TRUE(png.ok()) << png.error();
    // The loaded image may come back in another format, so it is converted before the
    // pixel-for-pixel comparison.
    EXPECT_EQ(QImage(png.value()).convertToFormat(QImage::Format_ARGB32), image);

    // Copying the saved file under its own name finds p.png taken, so the copy lands on p-1.png.
    const auto copy = folder.copyFile(QStringLiteral("p.png"), png.value());
    ASSERT_TRUE(copy.ok());
    QFile a(png.value()), b(copy.value());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_TRUE(copy.value().endsWith(QStringLiteral("p-1.png")));

    // A source that does not exist must fail the copy and leave no file under the requested name.
    const auto missing = folder.copyFile(QStringLiteral("q.png"), dir.filePath(QStringLiteral("gone.png")));
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("q.png"))));
}

// A folder that cannot be made (a file stands where it would be) is said, and nothing is
// written anywhere.
TEST(CaptureFolder, AFolderThatCannotBeMadeSaysSo)
{
    QTemporaryDir dir;
    // A plain file named taken stands where the parent directory would go, so creating
    // taken/Screenshots cannot succeed.
    QFile blocker(dir.filePath(QStringLiteral("taken")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto saved = CaptureFolder(dir.filePath(QStringLiteral("taken/Screenshots")))
                           .saveBytes(QStringLiteral("a.png"), "x");
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("Cannot make the folder"), std::string::npos) << saved.error();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("taken")});
}

TEST(CaptureOptions, StoredAndDefaults)
{
    QTemporaryDir dir;
    // A store in a fresh temporary directory holds no values yet, so loading from it must give
    // exactly the defaults.
    TSettingsDBIni store("setings.ini", dir.path().toStdString() + "/");
    const CaptureOptions defaults = CaptureOptions::load(store);
    EXPECT_EQ(defaults, CaptureOptions::defaults());
    EXPECT_TRUE(defaults.effectiveFolder().endsWith(QStringLiteral("/Screenshots")));

    // Four fields are changed and saved; loading them back must compare equal, and a folder set
    // explicitly comes back from effectiveFolder unchanged.
    CaptureOptions changed = defaults;
    changed.folder = QStringLiteral("/srv/shots");
    changed.pastedPattern = QStringLiteral("P HH.png");
    changed.hideWindow = false;
    changed.uploadAtOnce = true;
    changed.save(store);
    EXPECT_EQ(CaptureOptions::load(store), changed);
    EXPECT_EQ(changed.effectiveFolder(), QStringLiteral("/srv/shots"));
}

} // namespace
