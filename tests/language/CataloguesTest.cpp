// Which language the program speaks: the session's wishes as the C library reads them, the
// setting over them, and the catalogues that exist.
#include "language/Catalogues.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tovrel;
using namespace Qt::StringLiterals;

namespace
{

QProcessEnvironment environment(std::initializer_list<std::pair<const char *, const char *>> variables)
{
    QProcessEnvironment e;
    for (const auto &[name, value] : variables)
        e.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return e;
}

} // namespace

TEST(SessionLanguages, FollowTheCLibrarysOrder)
{
    struct Case {
        QProcessEnvironment environment;
        QStringList languages;
    } cases[] = {
        {environment({}), {}},
        {environment({{"LANG", "de_DE.UTF-8"}}), {u"de_DE"_s}},
        {environment({{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}), {u"fr_FR"_s}},
        {environment({{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP.UTF-8"}}), {u"ja_JP"_s}},
        // An empty variable counts as unset.
        {environment({{"LANG", "de_DE"}, {"LC_ALL", ""}}), {u"de_DE"_s}},
        {environment({{"LANG", "ru_RU.KOI8-R"}, {"LANGUAGE", "uk:pl_PL"}}),
         {u"uk"_s, u"pl_PL"_s, u"ru_RU"_s}},
        {environment({{"LANG", "sr_RS@latin"}}), {u"sr_RS"_s}},
        // The C library ignores LANGUAGE under the "C" locale.
        {environment({{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}), {}},
        {environment({{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}), {}},
        {environment({{"LANGUAGE", "de"}}), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sessionLanguages(c.environment), c.languages)
            << c.environment.toStringList().join(u' ').toStdString();
}

TEST(ChooseLanguage, TheSettingFirstThenTheSessionsFirstLanguageWithACatalogue)
{
    const QStringList available = {u"de"_s, u"ja"_s, u"pt_BR"_s, u"zh_CN"_s};
    struct Case {
        QString setting;
        QStringList session;
        QString chosen;
    } cases[] = {
        {u""_s, {}, u""_s},
        {u""_s, {u"it_IT"_s, u"de_AT"_s}, u"de"_s},
        {u""_s, {u"pt_BR"_s}, u"pt_BR"_s},
        // Portuguese from Portugal is not Brazil's: no catalogue fits.
        {u""_s, {u"pt_PT"_s}, u""_s},
        {u""_s, {u"zh_CN"_s}, u"zh_CN"_s},
        {u"ja"_s, {u"de_DE"_s}, u"ja"_s},
        // English asked for first is the source texts, even with a catalogue for a later wish.
        {u""_s, {u"en_GB"_s, u"de_DE"_s}, u"en"_s},
        {u"en"_s, {u"de_DE"_s}, u"en"_s},
        // A setting naming a language without a catalogue gives way to the session.
        {u"it"_s, {u"de_DE"_s}, u"de"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseLanguage(c.setting, c.session, available), c.chosen)
            << c.setting.toStdString() << " / " << c.session.join(u':').toStdString();
}

TEST(AvailableLanguages, AreTheProgramsCataloguesInTheFolder)
{
    QTemporaryDir dir;
    for (const char *name :
         {"tovrel_de.qm", "tovrel_pt_BR.qm", "ownserver_fr.qm", "tovrel_ja.ts", "qtbase_ru.qm"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(availableLanguages(dir.path()), (QStringList{u"de"_s, u"pt_BR"_s}));
    EXPECT_TRUE(availableLanguages(dir.filePath(QStringLiteral("missing"))).isEmpty());
}
