#pragma once

#include "platform/IniFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tovrel
{

// The name of the settings file in the executable's folder.
inline constexpr const char *SettingsFileName = "setings.ini";

// Where the program's settings persist: integers and multi-line strings under a section
// and a key. An empty section stands for "Settings" in every operation but ReadSection.
// Destroying the store closes it.
class TSettingsDB
{
public:
    TSettingsDB() = default;
    virtual ~TSettingsDB();
    TSettingsDB(const TSettingsDB &) = delete;
    TSettingsDB &operator=(const TSettingsDB &) = delete;

    // Writes reach the file at once. A name the file cannot hold raises InvalidKeyError,
    // a write the system refuses WriteError ("Unable to write to <path>").
    virtual void WriteInteger(const std::string &section, const std::string &key, int32_t value) = 0;
    virtual void WriteString(const std::string &section, const std::string &key,
                             const std::string &value) = 0;
    // Reads never fail: an absent key, section or file gives the default.
    virtual int32_t ReadInteger(const std::string &section, const std::string &key,
                                int32_t defaultValue) const = 0;
    // The default, when it is used, is decoded like a stored text.
    virtual std::string ReadString(const std::string &section, const std::string &key,
                                   const std::string &defaultValue) const = 0;
    // Removing an absent key does nothing; a removal the system refuses raises WriteError.
    virtual void DeleteKey(const std::string &section, const std::string &key) = 0;
    // Key names of the section in file order, empty ones included; empty for an absent section.
    virtual std::vector<std::string> ReadSection(const std::string &section) const = 0;
    // Why the store's file was not read (too large, no regular file); empty when it was.
    virtual std::string FileRefusal() const { return {}; }
};

// The store over an INI file. The file is parsed once when the store is created; each
// write or deletion saves the whole file at once, atomically. A file that is refused (larger
// than IniFile::MaxFileBytes, or no regular file) reads as empty and is never written over:
// the store then keeps its writes in memory, as a read-only one does.
class TSettingsDBIni : public TSettingsDB
{
public:
    // The file `fileName` in the executable's folder.
    explicit TSettingsDBIni(const std::string &fileName);
    // The file `fileName` in `folder` (tests, or a settings folder given on the command line).
    // A read-only store keeps its writes in memory and never creates or changes the file.
    TSettingsDBIni(const std::string &fileName, const std::string &folder, bool readOnly = false);

    void WriteInteger(const std::string &section, const std::string &key, int32_t value) override;
    void WriteString(const std::string &section, const std::string &key, const std::string &value) override;
    int32_t ReadInteger(const std::string &section, const std::string &key,
                        int32_t defaultValue) const override;
    std::string ReadString(const std::string &section, const std::string &key,
                           const std::string &defaultValue) const override;
    void DeleteKey(const std::string &section, const std::string &key) override;
    std::vector<std::string> ReadSection(const std::string &section) const override;
    std::string FileRefusal() const override { return refusal_; }

    // The settings file's full path.
    const std::string &FileName() const { return FIniFile.path(); }

private:
    void store(const std::string &section, const std::string &key, const std::string &text);
    void save();
    void open(const std::string &path);

    IniFile FIniFile;
    bool readOnly_ = false;
    std::string refusal_;
};

} // namespace tovrel
