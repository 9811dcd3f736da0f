#include "platform/IniFile.h"
#include "platform/Text.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace tovrel
{

WriteError::WriteError(const std::string &path) : std::runtime_error("Unable to write to " + path) {}

namespace
{

constexpr std::string_view kBlanks = " \t\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return kBlanks.find(c) != std::string_view::npos;
}

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// Names match without regard to case; only ASCII letters fold, which is what every name
// the program writes consists of.
std::string folded(std::string_view s)
{
    return asciiLower(s);
}

// The section name of a header line, or nothing when the line is no header. The last "]"
// closes the name, so a name may itself hold "]".
std::optional<std::string_view> headerName(std::string_view line)
{
    const auto t = trimmed(line);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const auto close = t.rfind(']');
    if (close == 0 || close == std::string_view::npos)
        return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

// The key name of a key=value line; nothing for comments and lines without "=".
std::optional<std::string_view> keyName(std::string_view line)
{
    const auto t = trimmed(line);
    if (!t.empty() && t.front() == ';')
        return std::nullopt;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return trimmed(t.substr(0, eq));
}

std::string valueOf(std::string_view line)
{
    auto v = trimmed(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool hasOuterBlank(std::string_view s)
{
    return !s.empty() && (isBlank(s.front()) || isBlank(s.back()));
}

std::string readWholeFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return {};
    return std::move(buffer).str();
}

bool writeAll(int fd, const std::string &data)
{
    const char *p = data.data();
    size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string temporaryName(const std::filesystem::path &dir)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return (dir / (".tovrel-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" +
                   std::to_string(counter++) + ".tmp"))
        .string();
}

// Writes `data` to `target` by way of a temporary file in the same folder, so that a
// crash or a full disk leaves either the old file or the new one, never a mixture.
// A save cut short by a crash or a kill leaves its temporary file behind. The next save in
// the folder removes those whose process no longer runs (the pid is part of the name).
void removeStaleTemporaries(const std::filesystem::path &dir)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(".tovrel-", 0) != 0 || name.size() < 12 ||
            name.compare(name.size() - 4, 4, ".tmp") != 0)
            continue;
        const long pid = std::strtol(name.c_str() + 8, nullptr, 10);
        if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

bool replaceFile(const std::filesystem::path &target, const std::string &data)
{
    struct stat old {
    };
    const bool existed = ::stat(target.c_str(), &old) == 0;
    const auto dir = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = temporaryName(dir);
        // A new file gets the usual mode less the umask; a replaced file keeps its own below.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existed ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = writeAll(fd, data);
    if (ok && existed) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        // Ownership can only be kept with the right to change it; without, the file is ours.
        if (ok && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    removeStaleTemporaries(dir);
    // Makes the rename itself durable; the file is already complete either way.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace

void IniFile::Section::reindex()
{
    keyIndex.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isKey)
            keyIndex.try_emplace(lines[i].folded, i);
    }
}

IniFile::IniFile(std::string path) : path_(std::move(path))
{
    parse(readWholeFile(path_));
}

void IniFile::parse(const std::string &text)
{
    sections_.assign(1, Section{});
    sectionIndex_.clear();
    std::string_view rest(text);
    byteOrderMark_ = rest.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (byteOrderMark_)
        rest.remove_prefix(kByteOrderMark.size());

    while (!rest.empty()) {
        const auto end = rest.find_first_of("\r\n");
        const auto line = rest.substr(0, end);
        if (end == std::string_view::npos) {
            rest = {};
        } else {
            const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
            rest.remove_prefix(end + (crlf ? 2 : 1));
        }

        if (const auto name = headerName(line)) {
            Section section;
            section.hasHeader = true;
            section.header = std::string(line);
            sectionIndex_.try_emplace(folded(*name), sections_.size());
            sections_.push_back(std::move(section));
            continue;
        }
        Line entry{std::string(line), {}, false};
        if (const auto key = keyName(line)) {
            entry.folded = folded(*key);
            entry.isKey = true;
        }
        Section &current = sections_.back();
        if (entry.isKey)
            current.keyIndex.try_emplace(entry.folded, current.lines.size());
        current.lines.push_back(std::move(entry));
    }
}

const IniFile::Section *IniFile::findSection(const std::string &section) const
{
    const auto it = sectionIndex_.find(folded(section));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section *IniFile::findSection(const std::string &section)
{
    const auto it = sectionIndex_.find(folded(section));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Line *IniFile::findLine(const Section &section, const std::string &key)
{
    const auto it = section.keyIndex.find(folded(key));
    return it == section.keyIndex.end() ? nullptr : &section.lines[it->second];
}

std::optional<std::string> IniFile::value(const std::string &section, const std::string &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return std::nullopt;
    const Line *line = findLine(*s, key);
    if (!line)
        return std::nullopt;
    return valueOf(line->text);
}

std::string IniFile::readString(const std::string &section, const std::string &key,
                                const std::string &defaultValue) const
{
    auto v = value(section, key);
    return v ? std::move(*v) : defaultValue;
}

int32_t IniFile::readInteger(const std::string &section, const std::string &key, int32_t defaultValue) const
{
    const auto v = value(section, key);
    if (!v)
        return defaultValue;
    return parseInteger(*v).value_or(defaultValue);
}

std::vector<std::string> IniFile::keys(const std::string &section) const
{
    std::vector<std::string> names;
    const Section *s = findSection(section);
    if (!s)
        return names;
    // Only the first line of a repeated key is ever read, so each key is listed once.
    for (size_t i = 0; i < s->lines.size(); ++i) {
        const Line &line = s->lines[i];
        if (line.isKey && s->keyIndex.at(line.folded) == i)
            names.emplace_back(*keyName(line.text));
    }
    return names;
}

bool IniFile::hasSection(const std::string &section) const
{
    return findSection(section) != nullptr;
}

void IniFile::writeString(const std::string &section, const std::string &key, const std::string &value)
{
    if (!isValidSection(section))
        throw InvalidKeyError("The section name \"" + section + "\" cannot be stored in an INI file");
    if (!isValidKey(key))
        throw InvalidKeyError("The key name \"" + key + "\" cannot be stored in an INI file");
    if (hasLineBreak(value))
        throw std::invalid_argument("The value of \"" + key + "\" holds a line break");

    Section *s = findSection(section);
    if (!s) {
        Section added;
        added.hasHeader = true;
        added.header = "[" + section + "]";
        sectionIndex_.emplace(folded(section), sections_.size());
        sections_.push_back(std::move(added));
        s = &sections_.back();
    }
    const std::string foldedKey = folded(key);
    if (const auto it = s->keyIndex.find(foldedKey); it != s->keyIndex.end()) {
        // The name keeps the spelling the file already has.
        Line &line = s->lines[it->second];
        line.text = std::string(*keyName(line.text)) + "=" + value;
        return;
    }
    // A new key follows the section's last non-blank line, ahead of the blank lines that
    // usually part it from the next section.
    size_t at = s->lines.size();
    while (at > 0 && trimmed(s->lines[at - 1].text).empty())
        --at;
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at),
                    Line{key + "=" + value, foldedKey, true});
    if (at + 1 == s->lines.size())
        s->keyIndex.emplace(foldedKey, at);
    else
        s->reindex();
}

void IniFile::writeInteger(const std::string &section, const std::string &key, int32_t value)
{
    writeString(section, key, std::to_string(value));
}

bool IniFile::deleteKey(const std::string &section, const std::string &key)
{
    Section *s = findSection(section);
    if (!s)
        return false;
    const std::string foldedKey = folded(key);
    if (!s->keyIndex.count(foldedKey))
        return false;
    std::erase_if(s->lines, [&](const Line &line) { return line.isKey && line.folded == foldedKey; });
    s->reindex();
    return true;
}

std::string IniFile::text() const
{
    size_t size = byteOrderMark_ ? kByteOrderMark.size() : 0;
    for (const Section &s : sections_) {
        if (s.hasHeader)
            size += s.header.size() + 2;
        for (const Line &line : s.lines)
            size += line.text.size() + 2;
    }
    std::string out;
    out.reserve(size);
    if (byteOrderMark_)
        out += kByteOrderMark;
    for (const Section &s : sections_) {
        if (s.hasHeader) {
            out += s.header;
            out += "\r\n";
        }
        for (const Line &line : s.lines) {
            out += line.text;
            out += "\r\n";
        }
    }
    return out;
}

std::string IniFile::fullPath() const
{
    std::error_code ec;
    const auto full = std::filesystem::absolute(path_, ec);
    return ec ? path_ : full.lexically_normal().string();
}

void IniFile::save() const
{
    std::filesystem::path target(path_);
    // Replacing a symbolic link would cut the link; the file it points to is replaced instead.
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    if (path_.empty() || !replaceFile(target, text()))
        throw WriteError(fullPath());
}

std::optional<int32_t> IniFile::parseInteger(const std::string &text)
{
    std::string_view digits(text);
    bool hex = false;
    if (!digits.empty() && digits.front() == '$') {
        hex = true;
        digits.remove_prefix(1);
    } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        hex = true;
        digits.remove_prefix(2);
    }

    if (hex) {
        // Up to eight digits, read as the 32-bit pattern: "$FFFFFFFF" is -1.
        if (digits.empty())
            return std::nullopt;
        uint64_t v = 0;
        for (const char c : digits) {
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return std::nullopt;
            v = v * 16 + static_cast<uint64_t>(d);
            if (v > 0xFFFFFFFFu)
                return std::nullopt;
        }
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }

    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    int64_t v = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > int64_t{1} << 31)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(v);
}

std::string IniFile::quoted(const std::string &value)
{
    const bool enclosed =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (enclosed || hasOuterBlank(value))
        return '"' + value + '"';
    return value;
}

bool IniFile::isValidKey(const std::string &key)
{
    return !key.empty() && key.find_first_of("=\r\n") == std::string::npos && key.front() != '[' &&
           key.front() != ';' && !hasOuterBlank(key);
}

bool IniFile::isValidSection(const std::string &section)
{
    return !hasLineBreak(section) && !hasOuterBlank(section);
}

} // namespace tovrel
