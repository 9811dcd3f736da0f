#include "app/UploaderDescriptionImport.h"

#include "customuploader/ConfigStore.h"

namespace tovrel
{

namespace
{

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

QString question(const QString &path, const customuploader::ImportCandidate &candidate)
{
    QString text = QStringLiteral("Import the custom uploader description \"%1\" from %2?\n\n"
                                  "Pictures uploaded with it are sent to %3.")
                       .arg(fromStd(candidate.config.name), path,
                            fromStd(customuploader::requestTarget(candidate.config)));
    if (candidate.replaces)
        text += QStringLiteral("\n\n%1; importing replaces it.")
                    .arg(fromStd(customuploader::replaceNotice(candidate)));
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
    return {Outcome::Imported, QStringLiteral("Custom uploader description \"%1\" imported as %2.")
                                   .arg(name, fromStd(stored.fileName))};
}

} // namespace tovrel
