#pragma once

#include "platform/BuildConfig.h"
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "linkformat/LinkFormatList.h"
#include "settings/SettingsOptions.h"
#include "settings/SettingsRecord.h"
#include "upload/HostCatalog.h"
#include "upload/HostLibrary.h"
#include "upload/UploadOptions.h"

namespace tovrel
{

class TSettingsDB;

// Where the settings model finds its files.
// Each folder left empty is the program's own (ProgramFolders in platform/AppPaths.h).
struct SettingsPaths {
    // Holds "setings.ini".
    std::string configDir;
    // Holds the shipped "watermarks" and "borders".
    std::string sharedDir;
    // The plug-in folders, searched in this order.
    std::vector<std::string> hostFolders;
    // The plug-in discovery cache; empty: none, unless the plug-in folders are the program's
    // own, whose cache is "hosts.cache" in the program's cache folder.
    std::string hostCacheFile;
    // The settings file; empty: "setings.ini" in configDir.
    std::string settingsFile;
    // Writes stay in memory, so reading the settings (which may store the default link
    // formats) never creates or changes the file: the command line only reads them.
    bool readOnly = false;
};

// The settings model: owns the store on "setings.ini", moves the options between the file
// and the live record, and puts them into effect (the chosen host, the watermark and border
// pictures, the link formats). The settings dialog mirrors its state and writes every edit
// back at once; the upload job takes uploadOptions() from any thread.
//
// Everything but uploadOptions(), record() and the picture/host getters belongs to the
// user-interface thread.
class TSettings : public QObject
{
    Q_OBJECT

public:
    using Paths = SettingsPaths;
    // Shows a message box with an OK button: caption, then text.
    using MessageHandler = std::function<void(const std::string &caption, const std::string &text)>;

    static constexpr const char *FileName = "setings.ini";

    // Opens the store; loads nothing yet (the program runs LoadSettings and ApplySettings).
    explicit TSettings(Paths paths = {}, MessageHandler message = {}, QObject *parent = nullptr);
    ~TSettings() override;

    void setMessageHandler(MessageHandler message) { message_ = std::move(message); }

    static std::string Title() { return TOVREL_EDITION_TITLE; }
    // The "Language" setting in the settings file of `configDir`, read before anything else
    // exists: the catalogues are loaded before the first window is built.
    static std::string StoredLanguage(const std::string &configDir);
    const std::string &configDir() const { return configDir_; }
    // The settings file itself, for the sections kept apart from the record (capture).
    TSettingsDB &store() { return *db_; }
    const std::string &sharedDir() const { return sharedDir_; }
    const std::vector<std::string> &hostFolders() const { return hostFolders_; }
    // Why the settings file was not read (too large, no regular file); empty when it was.
    // The defaults are then in effect and nothing is written over that file.
    std::string settingsFileRefusal() const;
    std::string defaultWatermarkFile() const;
    std::string defaultBorderFile() const;

    // The three sequences. SaveSettings throws WriteError when the file cannot be written;
    // the keys written before the failure stay written.
    void LoadSettings();
    // HostLoad::Later leaves loading the chosen host's plug-in to LoadPendingHost (the window's
    // start: the first paint does not wait for it); the rest is applied at once either way.
    enum class HostLoad { Now, Later };
    void ApplySettings(HostLoad host = HostLoad::Now);
    void SaveSettings();
    // Loads the chosen host when ApplySettings left it for later, else nothing. Whatever
    // starts an upload or shows the host calls it first.
    void LoadPendingHost();

    // Their option steps.
    void LoadPictureModify() { loadGroup(OptionGroup::PictureModify); }
    void LoadResizeOptions() { loadGroup(OptionGroup::Resize); }
    void LoadWatermarkOptions() { loadGroup(OptionGroup::Watermark); }
    void LoadBorderOptions() { loadGroup(OptionGroup::Border); }
    void LoadJPEGQuality() { loadGroup(OptionGroup::JPEGQuality); }
    void LoadUploadOptions() { loadGroup(OptionGroup::Upload); }
    void SavePictureModify() { saveGroup(OptionGroup::PictureModify); }
    void SaveResizeOptions() { saveGroup(OptionGroup::Resize); }
    void SaveWatermarkOptions() { saveGroup(OptionGroup::Watermark); }
    void SaveBorderOptions() { saveGroup(OptionGroup::Border); }
    void SaveJPEGQuality() { saveGroup(OptionGroup::JPEGQuality); }
    void SaveUploadOptions() { saveGroup(OptionGroup::Upload); }
    void LoadWatermarkPicture();
    void LoadBorderPicture();

    // The live record. editRecord is how the dialog's controls write it.
    SettingsRecord record() const { return live_.snapshot(); }
    void editRecord(const std::function<void(SettingsRecord &)> &change);

    // The pictures and host in effect; shared so a running upload keeps what it took.
    std::shared_ptr<const Picture> watermarkPicture() const;
    std::shared_ptr<const Picture> borderPicture() const;
    std::shared_ptr<HostLibrary> hostLibrary() const;

    // What the upload job needs for one picture, taken at once. Safe from any thread.
    UploadOptions uploadOptions() const;

    // Link formats: the page's state, changed only through editLinkFormats, which tells the
    // dialog. The sequences' steps follow.
    const LinkFormatList &linkFormats() const { return linkFormats_; }
    void editLinkFormats(const std::function<void(LinkFormatList &)> &change);
    void LoadLinkFormats();
    void LoadSelectedLinkFormat();
    // A refused name is reported; the link format keeps its old one.
    void EndLinkFormatRename();
    void StoreLinkFormatText();
    void SaveLinkFormats();
    void SaveSelectedLinkFormat();
    std::optional<std::string> GetSelectedLinkFormat() const { return linkFormats_.GetSelectedLinkFormat(); }

    // Hosts: the usable plug-ins, the selected one and the loaded library.
    const std::vector<HostEntry> &hosts() const { return hosts_; }
    int selectedHost() const { return selectedHost_; }
    bool hostSettingsEnabled() const { return hostSettingsEnabled_; }
    void ScanHosts();
    void SelectStoredHost();
    void LoadChosenHost();
    void SaveHostName();
    // Makes the host at `index` (-1: none) the chosen one and loads it at once.
    void selectHost(int index);
    // Opens the loaded plug-in's own settings window, when it has one.
    void showHostSettings();

signals:
    void recordChanged();
    void linkFormatsChanged();
    void hostsChanged();

private:
    void loadGroup(OptionGroup group);
    void saveGroup(OptionGroup group);
    void report(const std::string &caption, const std::string &text) const;
    std::shared_ptr<const Picture> readPicture(const std::string &path) const;
    void loadEffectPicture(std::shared_ptr<const Picture> &held, const std::string &path, const char *caption,
                           const char *text);

    std::string configDir_;
    std::string sharedDir_;
    std::vector<std::string> hostFolders_;
    std::string hostCacheFile_;
    MessageHandler message_;
    std::unique_ptr<TSettingsDB> db_;
    LiveSettings live_;
    LinkFormatList linkFormats_;

    std::vector<HostEntry> hosts_;
    int selectedHost_ = -1;
    bool hostSettingsEnabled_ = false;
    bool hostPending_ = false;

    // Guards what the upload thread takes besides the record.
    mutable std::mutex effectMutex_;
    std::shared_ptr<HostLibrary> host_;
    std::string hostName_; // the display name of host_, under effectMutex_ as host_
    std::shared_ptr<const Picture> watermarkPicture_;
    std::shared_ptr<const Picture> borderPicture_;
};

} // namespace tovrel
