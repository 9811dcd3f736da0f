/*
 * Picks one display language for the process and loads its catalogues. sessionLanguages reads the
 * environment and availableLanguages lists the shipped program catalogues. chooseLanguage matches
 * the setting, then the session's languages, against that list. installCatalogues then loads Qt's
 * and the program's translators and sets QLocale's default; installSessionCatalogues runs these
 * steps in that order.
 */
#include "language/Catalogues.h"
#include "common/base/TranslationsFolder.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tovrel
{

namespace
{

const QString ProgramCatalogue = QStringLiteral("tovrel");
const QString SourceLanguage = QStringLiteral("en");

// "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" name no language.
QString languageOf(QString locale)
{
    locale = locale.section(u'@', 0, 0).section(u'.', 0, 0).trimmed();
    if (locale == u"C" || locale == u"POSIX")
        return {};
    return locale;
}

} // namespace

QString translationsFolder()
{
    return QString::fromStdString(programFolders().sharedDir) + QStringLiteral("translations");
}

QStringList sessionLanguages(const QProcessEnvironment &environment)
{
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        if (!locale.isEmpty())
            break;
    }
    const QString language = languageOf(locale);
    // The C library ignores LANGUAGE while the locale is "C": the program speaks English then.
    if (language.isEmpty())
        return {};
    QStringList languages;
    // LANGUAGE entries keep their order and lose duplicates and encodings; e.g. LANGUAGE
    // "pt_BR:pt:pt_BR" with LANG "fr_FR.UTF-8" gives pt_BR, pt, fr_FR.
    for (const QString &entry :
         environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts)) {
        const QString named = languageOf(entry);
        if (!named.isEmpty() && !languages.contains(named))
            languages << named;
    }
    // The locale's own language comes last, unless LANGUAGE already named it.
    if (!languages.contains(language))
        languages << language;
    return languages;
}

QStringList availableLanguages(const QString &folder)
{
    QStringList languages;
    const QString prefix = ProgramCatalogue + u'_';
    // E.g. "tovrel_pt_BR.qm": dropping the prefix gives "pt_BR.qm", and dropping the last three
    // characters gives "pt_BR".
    for (const QString &file :
         QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}

QString chooseLanguage(const QString &setting, const QStringList &session, const QStringList &available)
{
    // Tries the exact name, then the part before '_'. E.g. "de_AT" with only "de" available gives
    // "de", and "en_GB" gives "en" without looking at the catalogues.
    const auto match = [&available](const QString &wanted) -> QString {
        if (wanted.isEmpty())
            return {};
        // English is the source texts: asking for it first means no catalogue at all.
        if (wanted.section(u'_', 0, 0) == SourceLanguage)
            return SourceLanguage;
        if (available.contains(wanted))
            return wanted;
        const QString language = wanted.section(u'_', 0, 0);
        return available.contains(language) ? language : QString();
    };
    // The setting wins over every session language.
    if (const QString chosen = match(setting); !chosen.isEmpty())
        return chosen;
    for (const QString &wanted : session) {
        if (const QString chosen = match(wanted); !chosen.isEmpty())
            return chosen;
    }
    return {};
}

bool installCatalogues(QCoreApplication &app, const QString &folder, const QString &language)
{
    // Set before the empty-language return, so plug-ins find the folder even when no catalogue is
    // loaded.
    app.setProperty(TranslationsFolderProperty, folder);
    if (language.isEmpty())
        return true;
    QLocale::setDefault(QLocale(language));
    if (language == SourceLanguage)
        return true;
    // Qt's catalogue is optional: when it does not load, the translator is deleted and nothing is
    // reported. The app parents each installed translator.
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(&app);
    // A failure here leaves Qt's translator and the new default locale in place.
    if (!own->load(ProgramCatalogue + u'_' + language, folder)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    return true;
}

QString installSessionCatalogues(QCoreApplication &app, const QString &setting)
{
    const QString folder = translationsFolder();
    const QString language = chooseLanguage(
        setting, sessionLanguages(QProcessEnvironment::systemEnvironment()), availableLanguages(folder));
    // A failed load returns empty, which callers read as English.
    return installCatalogues(app, folder, language) ? language : QString();
}

} // namespace tovrel
