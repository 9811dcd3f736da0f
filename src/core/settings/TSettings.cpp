#include "settings/TSettings.h"

#include <exception>

#include "imaging/PictureLoader.h"
#include "platform/AppPaths.h"
#include "settings/SettingsDB.h"

namespace tovrel
{

namespace
{

std::string withSeparator(std::string dir)
{
    if (dir.empty())
        dir = executableDir();
    if (dir.back() != '/' && dir.back() != '\\')
        dir += '/';
    return dir;
}

constexpr const char *HostNameKey = "HostName";

} // namespace

TSettings::TSettings(Paths paths, MessageHandler message, QObject *parent)
    : QObject(parent), programDir_(withSeparator(std::move(paths.programDir))),
      hostsFolder_(std::move(paths.hostsFolder)), message_(std::move(message)),
      db_(paths.settingsFile.empty()
              ? std::make_unique<TSettingsDBIni>(FileName, programDir_, paths.readOnly)
              : std::make_unique<TSettingsDBIni>(paths.settingsFile, std::string(), paths.readOnly))
{
    if (const std::string refusal = settingsFileRefusal(); !refusal.empty())
        report(Title(), refusal + "\nThe settings were not read: the defaults are in effect, and changes are "
                                  "not saved.");
}

TSettings::~TSettings() = default;

std::string TSettings::settingsFileRefusal() const
{
    return db_->FileRefusal();
}

std::string TSettings::defaultWatermarkFile() const
{
    return programDir_ + "watermarks/kestrin.png";
}
std::string TSettings::defaultBorderFile() const
{
    return programDir_ + "borders/black1white15.bmp";
}

void TSettings::report(const std::string &caption, const std::string &text) const
{
    if (message_)
        message_(caption, text);
}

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
}

void TSettings::ApplySettings()
{
    EndLinkFormatRename();
    StoreLinkFormatText();
    LoadChosenHost();
    LoadWatermarkPicture();
    LoadBorderPicture();
}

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
}

void TSettings::loadGroup(OptionGroup group)
{
    SettingsRecord r = live_.snapshot();
    for (const OptionKey &option : OptionKeys) {
        if (option.group != group)
            continue;
        if (auto *text = std::get_if<std::string SettingsRecord::*>(&option.member)) {
            std::string value = db_->ReadString("", option.key, "");
            // An empty path means the default file, shown and saved as an absolute path.
            r.*(*text) = value.empty() ? programDir_ + option.defaultFile : value;
        } else {
            auto member = std::get<int32_t SettingsRecord::*>(option.member);
            r.*member =
                fitLoadedValue(option, db_->ReadInteger("", option.key, option.defaultValue), r.*member);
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
        if (auto *text = std::get_if<std::string SettingsRecord::*>(&option.member)) {
            db_->WriteString("", option.key, r.*(*text));
            continue;
        }
        const int32_t value = r.*std::get<int32_t SettingsRecord::*>(option.member);
        switch (option.fit) {
        case OptionFit::OneOrZero:
            db_->WriteInteger("", option.key, value == 1 ? 1 : 0);
            break;
        case OptionFit::ChoiceOrKeep:
            // With no radio button checked the stored choice is kept.
            if (value >= option.min && value <= option.max)
                db_->WriteInteger("", option.key, value);
            break;
        case OptionFit::IndexOrNone:
        case OptionFit::Clamp:
        case OptionFit::PathOrDefault:
            db_->WriteInteger("", option.key, value);
            break;
        }
    }
}

void TSettings::editRecord(const std::function<void(SettingsRecord &)> &change)
{
    live_.edit(change);
    emit recordChanged();
}

std::shared_ptr<const Picture> TSettings::readPicture(const std::string &path) const
{
    try {
        std::unique_ptr<Picture> picture = LoadPictureFile(path, nullptr);
        return std::shared_ptr<const Picture>(std::move(picture));
    } catch (const std::exception &) {
        return nullptr;
    }
}

void TSettings::LoadWatermarkPicture()
{
    loadEffectPicture(watermarkPicture_, live_.snapshot().watermarkFile, "Failed load watermark",
                      "Failed to load watermark");
}

void TSettings::LoadBorderPicture()
{
    loadEffectPicture(borderPicture_, live_.snapshot().borderFile, "Failed load border",
                      "Failed load border");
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
    auto picture = readPicture(path);
    {
        std::lock_guard lock(effectMutex_);
        held = picture;
    }
    if (!picture)
        report(caption, text);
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

UploadOptions TSettings::uploadOptions() const
{
    const SettingsRecord r = live_.snapshot();
    UploadOptions o;
    o.modify = r.modifyPicture == 0;
    switch (r.resizeOption) {
    case 1:
        o.resize = UploadOptions::Resize::Width;
        if (r.predefinedIndex >= 0 && r.predefinedIndex < static_cast<int32_t>(PredefinedWidths.size()))
            o.width = PredefinedWidths[static_cast<std::size_t>(r.predefinedIndex)];
        else
            o.invalidReason = "No predefined width is selected in the settings";
        break;
    case 2:
        o.resize = UploadOptions::Resize::Width;
        o.width = r.customWidth;
        break;
    case 3:
        o.resize = UploadOptions::Resize::Percentage;
        o.percentage = r.percentage;
        break;
    default:
        o.resize = UploadOptions::Resize::None;
        break;
    }
    o.filterIndex = FilterIndex(r.resizeAlgorithm);
    if (o.resize != UploadOptions::Resize::None && o.filterIndex < 0 && o.invalidReason.empty())
        o.invalidReason = "No resize algorithm is selected in the settings";
    o.watermark = r.watermarkOption == 1;
    o.corner = r.watermarkCorner;
    o.offsetX = r.watermarkXOffset;
    o.offsetY = r.watermarkYOffset;
    o.border = r.borderOption == 1;
    o.quality = r.jpegQuality;
    std::lock_guard lock(effectMutex_);
    o.watermarkPicture = watermarkPicture_;
    o.borderPicture = borderPicture_;
    o.host = host_;
    return o;
}

void TSettings::LoadLinkFormats()
{
    const std::string error = linkFormats_.LoadLinkFormats(*db_);
    emit linkFormatsChanged();
    // Reported and passed over, so the rest of the settings still load.
    if (!error.empty())
        report(Title(), error);
}

void TSettings::LoadSelectedLinkFormat()
{
    linkFormats_.LoadSelectedLinkFormat(*db_);
    emit linkFormatsChanged();
}

void TSettings::EndLinkFormatRename()
{
    const std::string refusal = linkFormats_.EndLinkFormatRename();
    emit linkFormatsChanged();
    if (!refusal.empty())
        report("Rename link format", refusal);
}

void TSettings::StoreLinkFormatText()
{
    linkFormats_.StoreLinkFormatText();
    emit linkFormatsChanged();
}

void TSettings::SaveLinkFormats()
{
    linkFormats_.SaveLinkFormats(*db_);
}

void TSettings::SaveSelectedLinkFormat()
{
    linkFormats_.SaveSelectedLinkFormat(*db_);
}

void TSettings::ShowLinkFormat(int index)
{
    linkFormats_.ShowLinkFormat(index);
    emit linkFormatsChanged();
}

void TSettings::setLinkFormatMemoText(const std::string &text)
{
    if (text == linkFormats_.memoText())
        return;
    linkFormats_.setMemoText(text);
    emit linkFormatsChanged();
}

void TSettings::LinkFormatComboBoxSelect(int index)
{
    linkFormats_.LinkFormatComboBoxSelect(index);
    emit linkFormatsChanged();
}

void TSettings::LinkFormatComboBoxDropDown()
{
    const std::string refusal = linkFormats_.LinkFormatComboBoxDropDown();
    emit linkFormatsChanged();
    if (!refusal.empty())
        report("Rename link format", refusal);
}

void TSettings::LinkFormatComboBoxChange(const std::string &text)
{
    linkFormats_.LinkFormatComboBoxChange(text);
}

void TSettings::BeginLinkFormatRename()
{
    linkFormats_.BeginLinkFormatRename();
    emit linkFormatsChanged();
}

void TSettings::NewLinkFormatButtonClick()
{
    linkFormats_.NewLinkFormatButtonClick();
    emit linkFormatsChanged();
}

void TSettings::DeleteLinkFormatButtonClick()
{
    linkFormats_.DeleteLinkFormatButtonClick();
    emit linkFormatsChanged();
}

void TSettings::ScanHosts()
{
    // A missing folder leaves the list, and so the selection, as they were.
    std::optional<std::vector<HostEntry>> found = tovrel::ScanHosts(hostsFolder_);
    if (!found)
        return;
    hosts_ = std::move(*found);
    selectedHost_ = -1;
    emit hostsChanged();
}

void TSettings::SelectStoredHost()
{
    const std::string stored = db_->ReadString("", HostNameKey, "");
    if (hosts_.empty())
        return;
    selectedHost_ = tovrel::SelectStoredHost(hosts_, stored);
    emit hostsChanged();
}

void TSettings::LoadChosenHost()
{
    {
        // A running upload holds its own reference, so letting go here never unloads a
        // library under it.
        std::lock_guard lock(effectMutex_);
        host_.reset();
    }
    std::shared_ptr<HostLibrary> library = tovrel::LoadChosenHost(hosts_, selectedHost_, hostsFolder_);
    hostSettingsEnabled_ = library && library->hasSettingsWindow();
    {
        std::lock_guard lock(effectMutex_);
        host_ = std::move(library);
    }
    emit hostsChanged();
}

void TSettings::SaveHostName()
{
    if (selectedHost_ >= 0 && selectedHost_ < static_cast<int>(hosts_.size()))
        db_->WriteString("", HostNameKey, hosts_[static_cast<std::size_t>(selectedHost_)].displayName);
}

void TSettings::HostComboBoxSelect(int index)
{
    selectedHost_ = index >= 0 && index < static_cast<int>(hosts_.size()) ? index : -1;
    LoadChosenHost();
}

void TSettings::HostSettingsButtonClick()
{
    const std::shared_ptr<HostLibrary> library = hostLibrary();
    if (library && hostSettingsEnabled_)
        library->showSettingsWindow();
}

} // namespace tovrel
