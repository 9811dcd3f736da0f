// The picture list file: an INI file with a "Header" section and one section per row.
//
//   [Header]  FileVersion=001  PictureCount=<n>
//   [<i>]     FileName=  State=  Link=  Comment=        (i = 0 .. n-1, in list order)
//
// A value of the file is one line. A value that holds line breaks is kept in two keys:
// the key itself gets the value's first line, which is what readers without this rule see,
// and "<key>.Text" gets the whole value escaped onto one line (\\ \r \n \t, a blank at
// either end as \s, a leading quote as \" or \'), so that trimming and quote stripping
// leave it alone. The whole value is taken only while the key still holds its first line:
// a writer that knows nothing of ".Text" and replaced the key wins. A value without line
// breaks is written on its own line (in one more pair of quotes when reading would strip
// blanks or quotes from it) and removes a stale ".Text" key.

#include "picturelist/PictureListModel.h"
#include "platform/IniFile.h"

#include <string_view>

namespace tovrel
{

namespace
{

const std::string kHeader = "Header";
const std::string kFileVersion = "FileVersion";
const std::string kPictureCount = "PictureCount";
const std::string kVersion = "001";
const std::string kFileName = "FileName";
const std::string kState = "State";
const std::string kLink = "Link";
const std::string kComment = "Comment";
const std::string kTextSuffix = ".Text";

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

std::string firstLine(std::string_view s)
{
    return std::string(s.substr(0, s.find_first_of("\r\n")));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// What an INI reader returns for a stored value: blanks around it and one pair of
// enclosing quotes removed.
std::string asRead(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    if (s.size() >= 2 && s.front() == s.back() && (s.front() == '"' || s.front() == '\''))
        s = s.substr(1, s.size() - 2);
    return std::string(s);
}

std::string escapeLines(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + 16);
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool atEnd = i == 0 || i + 1 == s.size();
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case ' ':
            out += atEnd ? "\\s" : " ";
            break;
        case '"':
        case '\'':
            if (i == 0)
                out += '\\';
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescapeLines(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size())
            return std::nullopt;
        switch (s[i]) {
        case '\\':
            out += '\\';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 's':
            out += ' ';
            break;
        case '"':
            out += '"';
            break;
        case '\'':
            out += '\'';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

void writeValue(IniFile &ini, const std::string &section, const std::string &key, const std::string &value)
{
    if (!hasLineBreak(value)) {
        // Reading drops outer blanks and one pair of enclosing quotes; quoted keeps them.
        ini.writeString(section, key, IniFile::quoted(value));
        ini.deleteKey(section, key + kTextSuffix);
        return;
    }
    ini.writeString(section, key, firstLine(value));
    ini.writeString(section, key + kTextSuffix, escapeLines(value));
}

std::string readValue(const IniFile &ini, const std::string &section, const std::string &key)
{
    std::string value = ini.readString(section, key, {});
    if (const auto text = ini.value(section, key + kTextSuffix)) {
        if (auto whole = unescapeLines(*text);
            whole && hasLineBreak(*whole) && asRead(firstLine(*whole)) == value)
            return *whole;
    }
    return value;
}

} // namespace

void PictureListModel::SaveToFile(const std::string &fileName) const
{
    // Existing keys are updated in place and the file is replaced in one rename, so a
    // failed save leaves the old file whole. A file that cannot be read is not replaced.
    Result<IniFile> opened = IniFile::open(fileName);
    if (!opened)
        throw WriteError(fileName, opened.error());
    IniFile &ini = opened.value();
    ini.writeString(kHeader, kFileVersion, kVersion);
    ini.writeInteger(kHeader, kPictureCount, int32_t(rows_.size()));
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row &row = rows_[i];
        const std::string section = std::to_string(i);
        writeValue(ini, section, kFileName, row.data.FileName);
        writeValue(ini, section, kState, row.subItems[SubItemState]);
        writeValue(ini, section, kLink, row.subItems[SubItemLink]);
        writeValue(ini, section, kComment, row.data.Comment);
    }
    ini.save();
}

Result<int32_t> PictureListModel::LoadFromFile(const std::string &fileName)
{
    using Loaded = Result<int32_t>;
    // The file's size bounds what it holds; PictureCount bounds what it announces.
    const Result<IniFile> opened = IniFile::open(fileName);
    if (!opened)
        return Loaded::failure(opened.error());
    const IniFile &ini = opened.value();
    if (ini.readString(kHeader, kFileVersion, {}) != kVersion)
        return Loaded::failure("Not a picture list (its FileVersion is not " + kVersion + ")");
    const int32_t n = ini.readInteger(kHeader, kPictureCount, 0);
    if (n < 1)
        return Loaded::failure("No pictures in the list (its PictureCount is below 1)");
    if (n > MaxPictureCount)
        return Loaded::failure("Too many pictures in the list (its PictureCount " + std::to_string(n) +
                               " is above " + std::to_string(MaxPictureCount) + ")");

    appendRows(n, [&](int i) {
        const std::string section = std::to_string(i);
        const std::string link = readValue(ini, section, kLink);
        const std::string comment = readValue(ini, section, kComment);
        const std::string state = readValue(ini, section, kState);
        const std::string file = readValue(ini, section, kFileName);
        return makeRow(file, state, link, comment);
    });
    return n;
}

} // namespace tovrel
