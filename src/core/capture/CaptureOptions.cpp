/*
 * Reads and writes the capture options as five keys in the settings store's "Capture" section, one
 * key for each field. Loading trims each text and falls back to the patterns of defaults() when a
 * text is missing or blank. The folder is left empty when unset, and effectiveFolder() turns an
 * empty folder into the pictures folder's "Screenshots" subfolder. The two switches are stored as
 * 1 or 0.
 */
#include "capture/CaptureOptions.h"

#include "settings/SettingsDB.h"

#include <QDir>
#include <QStandardPaths>

namespace tovrel
{

namespace
{

const std::string Section = "Capture";
const char *const FolderKey = "ScreenshotFolder";
const char *const ScreenshotKey = "ScreenshotName";
const char *const PastedKey = "PastedName";
const char *const HideKey = "HideWhileCapturing";
const char *const UploadKey = "UploadCapturedAtOnce";

// Missing, empty and whitespace-only values all give `fallback`: for example, "   " trims to ""
// and yields the default pattern.
QString readText(const TSettingsDB &store, const char *key, const QString &fallback)
{
    const QString text = QString::fromStdString(store.ReadString(Section, key, {})).trimmed();
    return text.isEmpty() ? fallback : text;
}

} // namespace

CaptureOptions CaptureOptions::defaults()
{
    CaptureOptions options;
    options.screenshotPattern = QStringLiteral("Screenshot YYYY-MM-DD HH-MM-SS.png");
    options.pastedPattern = QStringLiteral("Pasted YYYY-MM-DD HH-MM-SS.png");
    return options;
}

QString CaptureOptions::defaultFolder()
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // With no pictures location reported, the default becomes the home folder's "Screenshots".
    if (pictures.isEmpty())
        pictures = QDir::homePath();
    return QDir(pictures).filePath(QStringLiteral("Screenshots"));
}

QString CaptureOptions::effectiveFolder() const
{
    return folder.isEmpty() ? defaultFolder() : folder;
}

CaptureOptions CaptureOptions::load(const TSettingsDB &store)
{
    const CaptureOptions fallback = defaults();
    CaptureOptions options;
    // The fallback is empty, not defaultFolder(), so an unset folder keeps following the default
    // through effectiveFolder().
    options.folder = readText(store, FolderKey, {});
    options.screenshotPattern = readText(store, ScreenshotKey, fallback.screenshotPattern);
    options.pastedPattern = readText(store, PastedKey, fallback.pastedPattern);
    // Switches: 1 is on, any other number off.
    options.hideWindow = store.ReadInteger(Section, HideKey, 1) == 1;
    // Missing keys read as the struct's own defaults: hiding on (1), uploading at once off (0).
    options.uploadAtOnce = store.ReadInteger(Section, UploadKey, 0) == 1;
    return options;
}

void CaptureOptions::save(TSettingsDB &store) const
{
    // Every field is written, an empty folder too, so load() gives back exactly what was saved.
    store.WriteString(Section, FolderKey, folder.toStdString());
    store.WriteString(Section, ScreenshotKey, screenshotPattern.toStdString());
    store.WriteString(Section, PastedKey, pastedPattern.toStdString());
    store.WriteInteger(Section, HideKey, hideWindow ? 1 : 0);
    store.WriteInteger(Section, UploadKey, uploadAtOnce ? 1 : 0);
}

} // namespace tovrel
