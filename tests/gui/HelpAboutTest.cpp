/*
 * Checks how help page addresses are formed from HelpBaseUrl and that a page in the program's
 * language is chosen when its folder holds that page. It also checks that every page in HelpPages,
 * and every relative link in the shipped help folder, points to a file in the source tree. Finally
 * it checks that the About box shows its fixed texts and closes with OK. The tests that need local
 * files skip or narrow their checks when the base address is on a web server.
 */
#include "gui/Help.h"
#include "gui/TAboutBox.h"
#include "platform/AppPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

TEST(Help, PagesLieBelowTheHelpFolderBesideTheProgram)
{
    const QString base = tovrel::HelpBaseUrl();
    EXPECT_TRUE(base.endsWith(u'/'));
    // The base can be a local file URL or a web address. Only the Index page differs between them:
    // with a web base the base itself is the index.
    const bool local = QUrl(base).isLocalFile();
    using tovrel::HelpPage;
    EXPECT_EQ(tovrel::helpPageAddress(HelpPage::Index), local ? base + QStringLiteral("index.html") : base);
    EXPECT_EQ(tovrel::helpPageAddress(HelpPage::HowTo), base + QStringLiteral("how_to.html"));
    EXPECT_EQ(tovrel::helpPageAddress(HelpPage::SettingsBorder),
              base + QStringLiteral("settings_border.html"));
    EXPECT_EQ(tovrel::helpPageAddress(HelpPage::SettingsWatermark),
              base + QStringLiteral("settings_watermark.html"));
    EXPECT_EQ(tovrel::helpPageAddress(HelpPage::SettingsUpload),
              base + QStringLiteral("settings_upload.html"));
    // Values cast from outside the listed pages, on both sides, give an empty address.
    EXPECT_TRUE(tovrel::helpPageAddress(static_cast<HelpPage>(19)).isEmpty());
    EXPECT_TRUE(tovrel::helpPageAddress(static_cast<HelpPage>(-1)).isEmpty());
    if (local) {
        // With a local base the help folder is help/ beside the executable.
        EXPECT_EQ(QUrl(base).toLocalFile(),
                  QString::fromStdString(tovrel::executableDir()) + QStringLiteral("help/"));
    }
}

// A page translated into the program's language is taken from the language's folder; the others
// stay English.
TEST(Help, APageInTheProgramsLanguageIsTakenWhereItExists)
{
    const QString base = tovrel::HelpBaseUrl();
    if (!QUrl(base).isLocalFile())
        GTEST_SKIP() << "the help pages are on a web server";
    // A language no page is shipped in, with a page of the test's own.
    const QString folder = QUrl(base).toLocalFile() + QStringLiteral("it");
    // The test makes base/it with an empty how_to.html. The exists check stops it from overwriting
    // and later removing a shipped page.
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile page(folder + QStringLiteral("/how_to.html"));
    ASSERT_FALSE(page.exists()) << "an Italian page of the tests' own";
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // The locale is Italian in Switzerland and the folder expected is "it", so only the language
    // decides the folder.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Switzerland));
    using tovrel::HelpPage;
    EXPECT_EQ(tovrel::helpPageAddress(HelpPage::HowTo), base + QStringLiteral("it/how_to.html"));
    // No Italian settings_border.html exists, so that page stays the English one.
    EXPECT_EQ(tovrel::helpPageAddress(HelpPage::SettingsBorder),
              base + QStringLiteral("settings_border.html"));
    // The default locale is reset before the check, because other tests read the default locale
    // too.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(tovrel::helpPageAddress(HelpPage::HowTo), base + QStringLiteral("how_to.html"));
    page.remove();
    QDir().rmdir(folder);
}

TEST(Help, EveryPageOfTheTableIsShipped)
{
    const QString folder = QStringLiteral(TOVREL_SOURCE_DIR "/help/");
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("index.html")));
    // Empty entries in HelpPages are skipped by the *page test.
    for (const char *page : tovrel::HelpPages)
        if (*page) {
            EXPECT_TRUE(QFileInfo::exists(folder + QString::fromUtf8(page))) << page;
        }
}

// A translated page stands for an English one, and its links (to the pages translated beside
// it or to the English ones above) lead to pages that are shipped.
TEST(Help, EveryLinkOfEveryPageLeadsToAShippedPage)
{
    const QDir help(QStringLiteral(TOVREL_SOURCE_DIR "/help"));
    const QRegularExpression link(
        QStringLiteral("<(?:a|link|img)\\s[^>]*(?:href|src)=\"(?![a-z]+:)([^\"#]+)"));
    QStringList folders{QStringLiteral(".")};
    // The help root, named ".", plus each language subfolder.
    folders += help.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    int translated = 0;
    for (const QString &name : folders) {
        const QDir folder(help.filePath(name));
        for (const QString &page : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            if (name != QStringLiteral(".")) {
                // A translated page must have an English page of the same name in the help root.
                EXPECT_TRUE(help.exists(page)) << name.toStdString() << "/" << page.toStdString();
                ++translated;
            }
            QFile file(folder.filePath(page));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = link.globalMatch(text); match.hasNext();) {
                const QString target = match.next().captured(1);
                // Targets are resolved against the page's own folder, so "../index.html" from a
                // translated page reaches the English index.
                EXPECT_TRUE(QFileInfo::exists(folder.filePath(target)))
                    << name.toStdString() << "/" << page.toStdString() << " -> " << target.toStdString();
            }
        }
    }
    // Without at least one translated page, the translated-page branch would have checked nothing.
    EXPECT_GT(translated, 0);
}

TEST(AboutBox, ShowsTheProgramAndClosesWithOk)
{
    tovrel::TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Kestrin tovrel"));
    EXPECT_EQ(box.size(), QSize(298, 213));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("Tovrel"));
    EXPECT_EQ(box.Version->text(), QStringLiteral("Version: 1.0.0.0"));
    EXPECT_TRUE(box.OKButton->isDefault());
    box.show();
    // Clicking OK must both hide the box and set its result to Accepted.
    box.OKButton->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}
