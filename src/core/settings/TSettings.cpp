/*
 * Implements the settings model: it settles the folders, opens the "setings.ini" store, and moves
 * each option group between the store and the live record by walking the OptionKeys table. It also
 * puts settings into effect: the watermark and border pictures and the chosen host library. These
 * are held as shared pointers under effectMutex_, so uploadOptions() can copy them together with a
 * record snapshot from any thread. The program runs LoadSettings, then ApplySettings;
 * ApplySettings reads the picture paths from the record that LoadSettings filled.
 */
#include "settings/TSettings.h"

#include <exception>
#include <filesystem>

#include "imaging/PictureLoader.h"
#include "platform/AppPaths.h"
#include "settings/SettingsDB.h"

#include <QCoreApplication>

namespace tovrel
{

namespace
{

// Used only when the host folders are the program's own and no cache file was given.
constexpr const char *HostCacheName = "hosts.cache";

// An empty folder becomes `programs`; any other gets a trailing slash so that file names can be
// appended directly, e.g. "/opt/cfg" gives "/opt/cfg/".
std::string folderOr(std::string dir, const std::string &programs)
{
    if (dir.empty())
        return programs;
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

// programFolders() is consulted only when some folder is missing, and each empty folder is filled
// from it; when all are given, they are only slash-terminated and the cache file stays as given
// (empty: no cache).
SettingsPaths withProgramFolders(SettingsPaths paths)
{
    if (paths.configDir.empty() || paths.sharedDir.empty() || paths.hostFolders.empty()) {
        const ProgramFolders program = programFolders();
        paths.configDir = folderOr(std::move(paths.configDir), program.configDir);
        paths.sharedDir = folderOr(std::move(paths.sharedDir), program.sharedDir);
        if (paths.hostFolders.empty()) {
            paths.hostFolders = program.hostFolders;
            // A cache file given by the caller wins even over the program's own folders.
            if (paths.hostCacheFile.empty())
                paths.hostCacheFile = program.cacheDir + HostCacheName;
        }
    } else {
        paths.configDir = folderOr(std::move(paths.configDir), {});
        paths.sharedDir = folderOr(std::move(paths.sharedDir), {});
    }
    return paths;
}

constexpr const char *HostNameKey = "HostName";

} // namespace

TSettings::TSettings(Paths given, MessageHandler message, QObject *parent)
    : QObject(parent), message_(std::move(message))
{
    Paths paths = withProgramFolders(std::move(given));
    configDir_ = std::move(paths.configDir);
    sharedDir_ = std::move(paths.sharedDir);
    hostFolders_ = std::move(paths.hostFolders);
    hostCacheFile_ = std::move(paths.hostCacheFile);
    // The folder is created only when the default file is used and writes may reach disk.
    // Permissions are set only when create_directories actually created it, so an existing folder
    // keeps its permissions. Errors are left in `ec`, and the store reports an unreadable file
    // itself.
    if (!paths.readOnly && paths.settingsFile.empty()) {
        // An installed program's first start: the user's settings folder may not exist yet.
        // Made readable by the user alone, as the settings may name private files.
        std::error_code ec;
        if (std::filesystem::create_directories(configDir_, ec))
            std::filesystem::permissions(configDir_, std::filesystem::perms::owner_all, ec);
    }
    // An explicit settings file is passed with an empty folder, so its path is used as it stands.
    db_ = paths.settingsFile.empty()
              ? std::make_unique<TSettingsDBIni>(FileName, configDir_, paths.readOnly)
              : std::make_unique<TSettingsDBIni>(paths.settingsFile, std::string(), paths.readOnly);
    // Reported once, here; loading then goes ahead on the defaults.
    if (const std::string refusal = settingsFileRefusal(); !refusal.empty())
        report(Title(),
               QCoreApplication::translate("tovrel::TSettings",
                                           "%1\nThe settings were not read: the defaults are in effect, "
                                           "and changes are not saved.")
                   .arg(QString::fromStdString(refusal))
                   .toStdString());
}

TSettings::~TSettings() = default;

std::string TSettings::StoredLanguage(const std::string &configDir)
{
    // A separate read-only store, so reading the language never writes; the key name comes from
    // the option table so that it matches the "Language" row.
    const TSettingsDBIni db(FileName, configDir, true);
    return db.ReadString("", optionKey("Language").key, "");
}

std::string TSettings::settingsFileRefusal() const
{
    return db_->FileRefusal();
}

std::string TSettings::defaultWatermarkFile() const
{
    return sharedDir_ + "watermarks/kestrin.png";
}
std::string TSettings::defaultBorderFile() const
{
    return sharedDir_ + "borders/black1white15.bmp";
}

// Without a handler, messages are dropped silently.
void TSettings::report(const std::string &caption, const std::string &text) const
{
    if (message_)
        message_(caption, text);
}

// Link formats load before the selected one, and hosts are scanned before the stored host is
// looked up in the scanned list.
void TSettings::LoadSettings()
{
    LoadLinkFormats();
    LoadSelectedLinkFormat();
    ScanHosts();
    SelectStoredHost();
    LoadPictureModify();
    LoadResizeOptions();
    LoadWatermarkOptions();
    LoadBorderOptions();
    LoadJPEGQuality();
    LoadUploadOptions();
}

// The rename is ended before the text is stored. The pictures are read from the paths in the live
// record, so this must follow LoadSettings.
void TSettings::ApplySettings(HostLoad host)
{
    EndLinkFormatRename();
    StoreLinkFormatText();
    if (host == HostLoad::Now)
        LoadChosenHost();
    else
        hostPending_ = true;
    LoadWatermarkPicture();
    LoadBorderPicture();
}

// Keys are written in table order; a WriteError leaves the earlier groups written.
void TSettings::SaveSettings()
{
    SaveLinkFormats();
    SaveSelectedLinkFormat();
    SaveHostName();
    SavePictureModify();
    SaveResizeOptions();
    SaveWatermarkOptions();
    SaveBorderOptions();
    SaveJPEGQuality();
    SaveUploadOptions();
}

// Works on a copy of the record and assigns it whole, so the upload thread never sees a
// half-loaded group; recordChanged fires once per group.
void TSettings::loadGroup(OptionGroup group)
{
    SettingsRecord r = live_.snapshot();
    for (const OptionKey &option : OptionKeys) {
        if (option.group != group)
            continue;
        // An empty path is stored as sharedDir_ plus the key's defaultFile; numbers read with the
        // key's default when absent, then loadStoredNumber fits them to the member.
        if (auto *text = std::get_if<std::string SettingsRecord::*>(&option.member)) {
            std::string value = db_->ReadString("", option.key, "");
            // An empty path means the default file, shown and saved as an absolute path.
            r.*(*text) = value.empty() && option.fit == OptionFit::PathOrDefault
                             ? sharedDir_ + option.defaultFile
                             : value;
        } else {
            loadStoredNumber(option, r, db_->ReadInteger("", option.key, option.defaultValue));
        }
    }
    live_.assign(r);
    emit recordChanged();
}

void TSettings::saveGroup(OptionGroup group)
{
    const SettingsRecord r = live_.snapshot();
    for (const OptionKey &option : OptionKeys) {
        if (option.group != group)
            continue;
        // Texts are written as they are, empty included.
        if (auto *text = std::get_if<std::string SettingsRecord::*>(&option.member)) {
            db_->WriteString("", option.key, r.*(*text));
            continue;
        }
        // With no radio button checked the stored choice is kept.
        if (const std::optional<int32_t> number = numberToSave(option, r))
            db_->WriteInteger("", option.key, *number);
    }
}

void TSettings::editRecord(const std::function<void(SettingsRecord &)> &change)
{
    // `change` runs with the LiveSettings mutex held, so it must not read or edit the record
    // itself.
    live_.edit(change);
    emit recordChanged();
}

// Both a failed result and a thrown exception come back as null, which the caller reports.
std::shared_ptr<const Picture> TSettings::readPicture(const std::string &path) const
{
    try {
        Result<std::unique_ptr<Picture>> picture = LoadPictureFile(path);
        return picture ? std::shared_ptr<const Picture>(std::move(picture.value())) : nullptr;
    } catch (const std::exception &) {
        return nullptr;
    }
}

void TSettings::LoadWatermarkPicture()
{
    loadEffectPicture(watermarkPicture_, live_.snapshot().watermarkFile,
                      QT_TRANSLATE_NOOP("tovrel::TSettings", "Failed load watermark"),
                      QT_TRANSLATE_NOOP("tovrel::TSettings", "Failed to load watermark"));
}

void TSettings::LoadBorderPicture()
{
    loadEffectPicture(borderPicture_, live_.snapshot().borderFile,
                      QT_TRANSLATE_NOOP("tovrel::TSettings", "Failed load border"),
                      QT_TRANSLATE_NOOP("tovrel::TSettings", "Failed load border"));
}

// The old picture is let go first: a running upload keeps its own reference, and a file
// that no longer loads must not leave the previous picture in effect.
void TSettings::loadEffectPicture(std::shared_ptr<const Picture> &held, const std::string &path,
                                  const char *caption, const char *text)
{
    {
        std::lock_guard lock(effectMutex_);
        held.reset();
    }
    // The file is read outside the lock so the getters and uploadOptions() are not blocked
    // meanwhile; until it finishes they return null.
    auto picture = readPicture(path);
    {
        std::lock_guard lock(effectMutex_);
        held = picture;
    }
    // caption and text are untranslated keys, marked by QT_TRANSLATE_NOOP, and translated here.
    if (!picture)
        report(QCoreApplication::translate("tovrel::TSettings", caption).toStdString(),
               QCoreApplication::translate("tovrel::TSettings", text).toStdString());
}

std::shared_ptr<const Picture> TSettings::watermarkPicture() const
{
    std::lock_guard lock(effectMutex_);
    return watermarkPicture_;
}

std::shared_ptr<const Picture> TSettings::borderPicture() const
{
    std::lock_guard lock(effectMutex_);
    return borderPicture_;
}

std::shared_ptr<HostLibrary> TSettings::hostLibrary() const
{
    std::lock_guard lock(effectMutex_);
    return host_;
}

// Worked case: Predefined with predefinedIndex 2 gives width 800; index -1 leaves the width unset
// and sets invalidReason. When no resize is asked for, a missing algorithm is not an error, and
// the first reason found is kept.
UploadOptions TSettings::uploadOptions() const
{
    const SettingsRecord r = live_.snapshot();
    UploadOptions o;
    o.modify = r.modifyPicture == ModifyPicture::Yes;
    switch (r.resizeOption) {
    case ResizeOption::Predefined:
        o.resize = UploadOptions::Resize::Width;
        if (r.predefinedIndex >= 0 && r.predefinedIndex < static_cast<int32_t>(PredefinedWidths.size()))
            o.width = PredefinedWidths[static_cast<std::size_t>(r.predefinedIndex)];
        else
            o.invalidReason = "No predefined width is selected in the settings";
        break;
    case ResizeOption::Custom:
        o.resize = UploadOptions::Resize::Width;
        o.width = r.customWidth;
        break;
    case ResizeOption::Percentage:
        o.resize = UploadOptions::Resize::Percentage;
        o.percentage = r.percentage;
        break;
    case ResizeOption::Original:
    case ResizeOption::Unset:
        o.resize = UploadOptions::Resize::None;
        break;
    }
    o.filterIndex = FilterIndex(r.resizeAlgorithm);
    if (o.resize != UploadOptions::Resize::None && o.filterIndex < 0 && o.invalidReason.empty())
        o.invalidReason = "No resize algorithm is selected in the settings";
    o.watermark = r.watermarkOption == StepSwitch::On;
    o.corner = r.watermarkCorner;
    o.offsetX = r.watermarkXOffset;
    o.offsetY = r.watermarkYOffset;
    o.border = r.borderOption == StepSwitch::On;
    o.quality = r.jpegQuality;
    // A list with nothing selected sends JPEG, as before there was a choice.
    o.outputFormat =
        storedNumber(r.outputFormat) >= 0 && storedNumber(r.outputFormat) <= storedNumber(OutputFormat::Png)
            ? r.outputFormat
            : OutputFormat::Jpeg;
    o.webpQuality = r.webpQuality;
    o.avifQuality = r.avifQuality;
    o.convertUnshown = r.convertUnshown;
    o.retries = r.uploadRetries;
    o.parallelUploads = r.parallelUploads;
    o.removeMetadata = r.removeMetadata;
    o.autoOrient = r.autoOrient;
    // The effect fields are copied under one lock, so host_ and hostName_ always match.
    std::lock_guard lock(effectMutex_);
    o.watermarkPicture = watermarkPicture_;
    o.borderPicture = borderPicture_;
    o.host = host_;
    o.hostName = hostName_;
    return o;
}

// No lock: link formats belong to the user-interface thread.
void TSettings::editLinkFormats(const std::function<void(LinkFormatList &)> &change)
{
    change(linkFormats_);
    emit linkFormatsChanged();
}

void TSettings::LoadLinkFormats()
{
    std::string error;
    editLinkFormats([&](LinkFormatList &list) { error = list.LoadLinkFormats(*db_); });
    // Reported and passed over, so the rest of the settings still load.
    if (!error.empty())
        report(Title(), error);
}

void TSettings::LoadSelectedLinkFormat()
{
    editLinkFormats([&](LinkFormatList &list) { list.LoadSelectedLinkFormat(*db_); });
}

void TSettings::EndLinkFormatRename()
{
    std::string refusal;
    editLinkFormats([&](LinkFormatList &list) { refusal = list.EndLinkFormatRename(); });
    if (!refusal.empty())
        report(QCoreApplication::translate("tovrel::TSettings", "Rename link format").toStdString(), refusal);
}

void TSettings::StoreLinkFormatText()
{
    editLinkFormats(&LinkFormatList::StoreLinkFormatText);
}

void TSettings::SaveLinkFormats()
{
    linkFormats_.SaveLinkFormats(*db_);
}

void TSettings::SaveSelectedLinkFormat()
{
    linkFormats_.SaveSelectedLinkFormat(*db_);
}

void TSettings::ScanHosts()
{
    // A missing folder leaves the list, and so the selection, as they were.
    std::optional<std::vector<HostEntry>> found = tovrel::ScanHosts(hostFolders_, hostCacheFile_);
    // A new list resets the selection, since old indices no longer apply.
    if (!found)
        return;
    hosts_ = std::move(*found);
    selectedHost_ = -1;
    emit hostsChanged();
}

void TSettings::SelectStoredHost()
{
    // With no hosts scanned the selection stays as it was.
    const std::string stored = db_->ReadString("", HostNameKey, "");
    if (hosts_.empty())
        return;
    selectedHost_ = tovrel::SelectStoredHost(hosts_, stored);
    emit hostsChanged();
}

void TSettings::LoadPendingHost()
{
    if (hostPending_)
        LoadChosenHost();
}

void TSettings::LoadChosenHost()
{
    // Cleared first, so LoadPendingHost loads at most once per ApplySettings.
    hostPending_ = false;
    {
        // A running upload holds its own reference, so letting go here never unloads a
        // library under it.
        std::lock_guard lock(effectMutex_);
        // The old library is let go before the new one loads, so the model never holds two at
        // once.
        host_.reset();
    }
    std::shared_ptr<HostLibrary> library = tovrel::LoadChosenHost(hosts_, selectedHost_);
    hostSettingsEnabled_ = library && library->hasSettingsWindow();
    {
        std::lock_guard lock(effectMutex_);
        // The name is set under the same lock as host_, and is empty when no library loaded.
        hostName_ = library ? hosts_[static_cast<std::size_t>(selectedHost_)].displayName : std::string();
        host_ = std::move(library);
    }
    emit hostsChanged();
}

void TSettings::SaveHostName()
{
    // With no valid selection nothing is written, so the stored host name survives.
    if (selectedHost_ >= 0 && selectedHost_ < static_cast<int>(hosts_.size()))
        db_->WriteString("", HostNameKey, hosts_[static_cast<std::size_t>(selectedHost_)].displayName);
}

void TSettings::selectHost(int index)
{
    // An out-of-range index counts as no host; loading happens at once, unlike ApplySettings with
    // HostLoad::Later.
    selectedHost_ = index >= 0 && index < static_cast<int>(hosts_.size()) ? index : -1;
    LoadChosenHost();
}

void TSettings::showHostSettings()
{
    const std::shared_ptr<HostLibrary> library = hostLibrary();
    // Both a loaded library and the flag set by LoadChosenHost are needed.
    if (library && hostSettingsEnabled_)
        library->showSettingsWindow();
}

} // namespace tovrel
