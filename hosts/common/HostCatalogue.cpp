/*
 * Installs a plug-in's translation catalogue into the running Qt application at most once per
 * name, from the folder the application publishes as a property.
 */
#include "common/HostCatalogue.h"
#include "common/base/TranslationsFolder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QTranslator>

namespace hostcommon
{

void installHostCatalogue(const QString &name)
{
    static QSet<QString> installed;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || installed.contains(name))
        return;
    const QString folder = app->property(TranslationsFolderProperty).toString();
    if (folder.isEmpty())
        return;
    // The name is recorded before loading, so a language without a file is not searched for again
    // on the next call.
    installed.insert(name);
    // Owned by the application, whose QTranslator code outlives an unloaded plug-in.
    auto *translator = new QTranslator(app);
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace hostcommon
