#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovrel {

// Raised when a file cannot be written; the message is "Unable to write to <full path>".
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const std::string &path);
};

// An INI file held in memory: parsed once when opened, written back in one go.
//
// The rules are those of the classic profile functions that settings and picture lists
// rely on: section and key names match without regard to case; values come back without
// the blanks around them and without one pair of enclosing quotes; a missing key, section
// or file gives the default; writing an existing key replaces its line in place, a new key
// goes to the end of its section and a new section to the end of the file; lines that are
// not touched (comments, unknown keys) stay as they were; lines end with CR LF.
// Unlike the classic functions, values are never cut at 2047 characters and every key is
// listed, however many there are.
class IniFile {
public:
    // Reads and parses `path`; a file that is missing or unreadable reads as empty.
    explicit IniFile(std::string path);

    const std::string &path() const { return path_; }

    // The value's text (trimmed, one pair of quotes removed), or nothing when absent.
    std::optional<std::string> value(const std::string &section, const std::string &key) const;
    std::string readString(const std::string &section, const std::string &key,
                           const std::string &defaultValue) const;
    // Decimal with optional sign, hexadecimal after "$" or after "0x"/"0X" (text longer
    // than two characters); anything else gives the default.
    int32_t readInteger(const std::string &section, const std::string &key,
                        int32_t defaultValue) const;
    // Key names of the section in file order, empty names included; none for an absent section.
    std::vector<std::string> keys(const std::string &section) const;
    bool hasSection(const std::string &section) const;

    // Change the text held in memory; nothing reaches the disk before save().
    void writeString(const std::string &section, const std::string &key, const std::string &value);
    void writeInteger(const std::string &section, const std::string &key, int32_t value);
    void deleteKey(const std::string &section, const std::string &key);

    // Writes the whole text atomically (a temporary file in the same folder, then a
    // rename), so a crash leaves either the old or the new file. Throws WriteError.
    void save() const;

    // The text as it would be saved (CR LF line ends).
    std::string text() const;

    // Parses an integer by the rules of readInteger; nothing when the text is no number.
    static std::optional<int32_t> parseInteger(const std::string &text);

private:
    struct Line;
    std::string path_;
    std::vector<std::string> lines_;
};

} // namespace tovrel
