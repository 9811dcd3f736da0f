#include "app/UploaderDescriptionImport.h"

#include "customuploader/ConfigStore.h"
#include "platform/PlainText.h"

#include <QCoreApplication>

namespace tovrel
{

namespace
{

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

// Where the pictures go comes first and the description's own words follow on one line of
// bounded length, so that nothing in them (line breaks, a look-alike sentence) can push the
// real target out of sight. The box shows all of it as plain text.
QString question(const QString &path, const customuploader::ImportCandidate &candidate)
{
    QString text = QCoreApplication::translate(
                       "tovrel::UploaderDescriptionImport",
                       "Pictures uploaded with the custom uploader description in %1 are sent to %2.\n\n"
                       "Import it as \"%3\"?")
                       .arg(oneLine(path), oneLine(fromStd(customuploader::requestTarget(candidate.config))),
                            oneLine(fromStd(candidate.config.name), 80));
    if (candidate.replaces)
        text +=
            QCoreApplication::translate("tovrel::UploaderDescriptionImport", "\n\n%1; importing replaces it.")
                .arg(oneLine(fromStd(customuploader::replaceNotice(candidate))));
    return text;
}

} // namespace

UploaderDescriptionImport::UploaderDescriptionImport(std::string storeFolder)
    : storeFolder_(std::move(storeFolder))
{
}

UploaderDescriptionImport::Result
UploaderDescriptionImport::run(const QString &path,
                               const std::function<bool(const QString &question)> &confirm) const
{
    customuploader::ConfigStore store(storeFolder_);
    customuploader::ImportCheck check = store.checkImportFile(path.toStdString());
    if (!check.ok)
        return {Outcome::Refused, QStringLiteral("%1: %2").arg(path, fromStd(check.error))};
    if (!confirm(question(path, check.candidate)))
        return {Outcome::Declined, {}};
    const QString name = fromStd(check.candidate.config.name);
    const customuploader::ImportResult stored = store.commitImport(std::move(check.candidate));
    if (!stored.ok)
        return {Outcome::Refused, QStringLiteral("%1: %2").arg(path, fromStd(stored.error))};
    return {Outcome::Imported,
            QCoreApplication::translate("tovrel::UploaderDescriptionImport",
                                        "Custom uploader description \"%1\" imported as %2.")
                .arg(name, fromStd(stored.fileName))};
}

} // namespace tovrel
