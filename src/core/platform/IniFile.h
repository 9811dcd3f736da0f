#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tovrel
{

// Raised when a file cannot be written; the message is "Unable to write to <full path>",
// followed by ": <reason>" when one is known.
class WriteError : public std::runtime_error
{
public:
    explicit WriteError(const std::string &path, const std::string &reason = {});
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
//
// A file may come from someone else, so what it costs is bounded: it is refused unread when
// it is larger than MaxFileBytes or no regular file, and parsing keeps the text once with
// a few bytes of index per section and per key, never a record per line. Peak memory stays
// within six times the file's size whatever it holds, and about 1.3 times for the
// program's own lists and settings.
class IniFile
{
public:
    // The largest list or settings file read: the program's own stay far below it (a list
    // of 100,000 pictures takes about 15 MiB).
    static constexpr uint64_t MaxFileBytes = uint64_t(64) << 20;

    // Reads and parses `path`. A file that is missing or cannot be opened reads as empty.
    // A path that is no regular file (a folder, a pipe, a device) or a file larger than
    // MaxFileBytes is refused without being read or waited for; the reason begins with
    // "Not a regular file" or "File too large" and names the path.
    static Result<IniFile> open(const std::string &path);
    // A file without a line that save() writes to `path`; nothing is read.
    static IniFile empty(std::string path);

    IniFile(IniFile &&) noexcept;
    IniFile &operator=(IniFile &&) noexcept;
    ~IniFile();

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
    // A section is a run of lines: its header first (none for the lines before the first
    // header), then everything up to the next header. Until it is edited its lines are a
    // range of the text as read, which ends where the next section begins; an edit moves
    // them into a string of its own with LF line ends. 8 bytes each, so a file of nothing
    // but headers costs little more than itself.
    struct Section {
        uint32_t begin = 0; // where it starts in text_ (text_'s end for a section added later)
        uint32_t extra = 0; // 1 + its index in extras_, or 0 for none
    };
    // Open addressing over names compared without regard to case. An entry is a number other
    // than 0 that the owner turns back into its name; each cell keeps the name's hash beside
    // it, so a lookup reads another name only when the hashes match and growing reads none.
    // 8 bytes a cell, at most 3/4 full.
    struct NameTable {
        struct Cell {
            uint32_t entry = 0; // 0 = free
            uint32_t hash = 0;
        };
        std::vector<Cell> cells;
        size_t count = 0;
    };
    // What only edited or long sections need.
    struct SectionExtra {
        std::optional<std::string> text; // its lines once edited, each ending in LF
        // A long section finds its keys through a table of the offset + 1 of the first line
        // of each name; a short one searches its lines.
        NameTable keys;
    };
    struct LineSpan {
        size_t start, end, next; // the line is [start, end); the following one starts at next
    };

    explicit IniFile(std::string path);
    void parse();

    std::string_view sectionText(size_t section) const;
    size_t bodyStart(size_t section) const;
    SectionExtra *extraOf(size_t section);
    const SectionExtra *extraOf(size_t section) const;
    std::string &editableText(size_t section);
    std::optional<size_t> findSection(std::string_view name) const;
    size_t addSection(const std::string &name);
    void indexSection(size_t section);
    std::optional<LineSpan> findKey(size_t section, std::string_view key) const;
    void rebuildKeyTable(size_t section);
    void shiftKeyTable(size_t section, size_t from, std::ptrdiff_t delta);
    std::string fullPath() const;

    std::string path_;
    std::string text_;      // the file as read, never changed afterwards
    size_t bodyOffset_ = 0; // 3 when it starts with a UTF-8 byte order mark, which is kept
    std::vector<Section> sections_;
    std::vector<SectionExtra> extras_;
    // The sections that have a header, the first of each name: entries are section indexes
    // (section 0 has no header).
    NameTable sectionTable_;
};

} // namespace tovrel
