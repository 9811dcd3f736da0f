#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace tovrel
{

// Raised when a file cannot be written; the message is "Unable to write to <full path>".
class WriteError : public std::runtime_error
{
public:
    explicit WriteError(const std::string &path);
};

// Raised for a section or key name that an INI file cannot hold: written, it would read
// back as another name or break the file's structure. The message names the name.
class InvalidKeyError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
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
class IniFile
{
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
    int32_t readInteger(const std::string &section, const std::string &key, int32_t defaultValue) const;
    // Key names of the section in file order, empty names included; none for an absent section.
    std::vector<std::string> keys(const std::string &section) const;
    bool hasSection(const std::string &section) const;

    // Change the text held in memory; nothing reaches the disk before save().
    // The value is written as given. A section or key name the file cannot hold raises
    // InvalidKeyError, a value with a line break std::invalid_argument; either leaves
    // the text unchanged.
    void writeString(const std::string &section, const std::string &key, const std::string &value);
    void writeInteger(const std::string &section, const std::string &key, int32_t value);
    // Removes every line of the key in the section; true when there was one.
    bool deleteKey(const std::string &section, const std::string &key);

    // Writes the whole text atomically (a temporary file in the same folder, synced, then
    // renamed over the old one, whose permissions it keeps), so a crash or a full disk
    // leaves either the old or the new file. Throws WriteError, the old file intact.
    void save() const;

    // The text as it would be saved (CR LF line ends).
    std::string text() const;

    // Parses an integer by the rules of readInteger; nothing when the text is no number.
    static std::optional<int32_t> parseInteger(const std::string &text);

    // The text to write so that reading gives `value` back exactly: reading drops the
    // blanks around a value and one pair of enclosing quotes, so such a value is wrapped
    // in one more pair of double quotes. Any other value is returned unchanged.
    static std::string quoted(const std::string &value);

    // Key names: not empty, no "=", CR or LF, not starting with "[" or ";" and no blanks
    // at either end. Section names: no CR or LF and no blanks at either end.
    static bool isValidKey(const std::string &key);
    static bool isValidSection(const std::string &section);

private:
    struct Line {
        std::string text;   // as in the file, without its line end
        std::string folded; // lower-case key name; empty unless isKey
        bool isKey = false;
    };
    struct Section {
        bool hasHeader = false; // false only for the lines before the first header
        std::string header;     // the header line as in the file
        std::vector<Line> lines;
        std::unordered_map<std::string, size_t> keyIndex; // folded key -> first line
        void reindex();
    };

    const Section *findSection(const std::string &section) const;
    Section *findSection(const std::string &section);
    static const Line *findLine(const Section &section, const std::string &key);
    void parse(const std::string &text);
    std::string fullPath() const;

    std::string path_;
    bool byteOrderMark_ = false;
    std::vector<Section> sections_; // sections_[0] holds the lines before the first header
    std::unordered_map<std::string, size_t> sectionIndex_; // folded name -> first section
};

} // namespace tovrel
