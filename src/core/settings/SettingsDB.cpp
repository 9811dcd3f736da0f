/*
 * Implements the settings store over one IniFile held in memory. The constructor opens the file;
 * every write or deletion edits the memory and then saves the whole file; a failed save reads the
 * file back from disk before the error goes on. Strings go through encodeLines and IniFile::quoted
 * on the way in and decodeLines on the way out. A refused file makes the store read-only, so its
 * writes stay in memory.
 */
#include "settings/SettingsDB.h"

#include "platform/AppPaths.h"
#include "platform/Text.h"
#include "settings/StringListCodec.h"

namespace tovrel
{

namespace
{

std::string sectionOrDefault(const std::string &section)
{
    return section.empty() ? std::string("Settings") : section;
}

} // namespace

TSettingsDB::~TSettingsDB() = default;

TSettingsDBIni::TSettingsDBIni(const std::string &fileName)
    : TSettingsDBIni(fileName, programFolders().configDir)
{
}

TSettingsDBIni::TSettingsDBIni(const std::string &fileName, const std::string &folder, bool readOnly)
    : FIniFile(IniFile::empty(folder.empty() ? fileName : joinPath(folder, fileName))), readOnly_(readOnly)
{
    // IniFile has no public default constructor, so the member starts as an empty file under the
    // full path, and open() then reads that path.
    open(FIniFile.path());
}

void TSettingsDBIni::open(const std::string &path)
{
    Result<IniFile> opened = IniFile::open(path);
    if (opened) {
        FIniFile = std::move(opened.value());
        return;
    }
    // The refusal is kept for FileRefusal, and the store turns read-only, so a file that could not
    // be read is never written over; memory starts empty under the same path.
    refusal_ = opened.error();
    readOnly_ = true;
    FIniFile = IniFile::empty(path);
}

void TSettingsDBIni::WriteInteger(const std::string &section, const std::string &key, int32_t value)
{
    store(section, key, std::to_string(value));
}

void TSettingsDBIni::WriteString(const std::string &section, const std::string &key, const std::string &value)
{
    // Quoted when needed, since the INI layer would take a pair of enclosing quotes off.
    store(section, key, IniFile::quoted(encodeLines(value)));
}

int32_t TSettingsDBIni::ReadInteger(const std::string &section, const std::string &key,
                                    int32_t defaultValue) const
{
    return FIniFile.readInteger(sectionOrDefault(section), key, defaultValue);
}

std::string TSettingsDBIni::ReadString(const std::string &section, const std::string &key,
                                       const std::string &defaultValue) const
{
    return decodeLines(FIniFile.readString(sectionOrDefault(section), key, defaultValue));
}

void TSettingsDBIni::DeleteKey(const std::string &section, const std::string &key)
{
    // Only a key that was actually removed costs a save.
    if (FIniFile.deleteKey(sectionOrDefault(section), key))
        save();
}

std::vector<std::string> TSettingsDBIni::ReadSection(const std::string &section) const
{
    // Unlike every other operation, an empty section is passed on as it is, not replaced by
    // "Settings".
    return FIniFile.keys(section);
}

void TSettingsDBIni::store(const std::string &section, const std::string &key, const std::string &text)
{
    // Refused names leave the file and the memory untouched (IniFile checks before changing).
    FIniFile.writeString(sectionOrDefault(section), key, text);
    save();
}

void TSettingsDBIni::save()
{
    // Read-only stores, including those whose file was refused, keep every change in memory only.
    if (readOnly_)
        return;
    try {
        FIniFile.save();
    } catch (const WriteError &) {
        // The file on disk is still the old one; reading it back keeps memory and file alike.
        open(FIniFile.path());
        // The caller still gets the WriteError, while the memory now matches the old file, so the
        // change that failed is gone from both.
        throw;
    }
}

} // namespace tovrel
