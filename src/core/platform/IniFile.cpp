#include "platform/IniFile.h"
#include "platform/Text.h"

#include "common/base/AtomicFile.h"
#include "platform/ValuedReasons.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace tovrel
{

WriteError::WriteError(const std::string &path, const std::string &reason)
    : std::runtime_error(ValuedReason::filledIn(ValuedReason::UnableToWrite, {path}) +
                         (reason.empty() ? std::string() : ": " + reason))
{
}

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

// A section longer than this finds its keys through a table; a shorter one (every section
// of a picture list) searches its few lines, which costs less than a table's memory.
constexpr size_t LongSection = 1024;

// Where the line that runs from `pos` ends: at its CR or LF, or at the end of the text. (A
// loop over the bytes: find_first_of would look each one up in the set of two.)
size_t lineEnd(std::string_view text, size_t pos)
{
    const char *p = text.data() + pos;
    const char *const last = text.data() + text.size();
    while (p != last && *p != '\n' && *p != '\r')
        ++p;
    return size_t(p - text.data());
}

// The line of `text` that starts at `start`, without its line end.
std::string_view lineFrom(std::string_view text, size_t start)
{
    return text.substr(start, lineEnd(text, start) - start);
}

// The line of `text` that starts at `pos`: its end (without the line end) and where the next
// one starts. CR LF, a lone CR and a lone LF each end a line.
bool lineAt(std::string_view text, size_t pos, size_t &end, size_t &next)
{
    if (pos >= text.size())
        return false;
    end = lineEnd(text, pos);
    if (end == text.size()) {
        next = end;
        return true;
    }
    next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n')
        ++next;
    return true;
}

// Calls visit(start, end, next) for each line of text from `pos` on; stops when it returns true.
template <typename Visit> void forEachLine(std::string_view text, size_t pos, Visit visit)
{
    for (size_t end = 0, next = 0; lineAt(text, pos, end, next); pos = next) {
        if (visit(pos, end, next))
            return;
    }
}

uint32_t nameHash(std::string_view name)
{
    uint32_t h = 2166136261u; // FNV-1a over the folded letters
    for (const char c : name)
        h = (h ^ uint8_t(asciiLower(c))) * 16777619u;
    // Mixed, since the table uses the low bits and names often differ only in a last digit.
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    return h ^ (h >> 16);
}

std::string absolutePath(const std::string &path)
{
    std::error_code ec;
    const auto full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

struct FileDescriptor {
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// A table's entries are found again by name through nameOf(entry), so the names are not
// kept twice.
template <typename Table, typename NameOf>
std::optional<uint32_t> findName(const Table &table, std::string_view name, NameOf nameOf)
{
    if (table.cells.empty())
        return std::nullopt;
    const size_t mask = table.cells.size() - 1;
    const uint32_t hash = nameHash(name);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const auto &cell = table.cells[i];
        if (cell.entry == 0)
            return std::nullopt;
        if (cell.hash == hash && sameIgnoringAsciiCase(nameOf(cell.entry), name))
            return cell.entry;
    }
}

template <typename Table> void prefetchName(const Table &table, std::string_view name)
{
    if (!table.cells.empty())
        __builtin_prefetch(&table.cells[nameHash(name) & (table.cells.size() - 1)]);
}

// Adds `entry` under `name` unless the name is there already (the first of a name wins).
template <typename Table, typename NameOf>
void insertName(Table &table, uint32_t entry, std::string_view name, NameOf nameOf)
{
    if ((table.count + 1) * 4 > table.cells.size() * 3) {
        Table grown;
        grown.cells.resize(std::max<size_t>(8, table.cells.size() * 2));
        const size_t grownMask = grown.cells.size() - 1;
        for (const auto &cell : table.cells) {
            if (cell.entry == 0)
                continue;
            size_t i = cell.hash & grownMask;
            while (grown.cells[i].entry != 0)
                i = (i + 1) & grownMask;
            grown.cells[i] = cell;
        }
        grown.count = table.count;
        table = std::move(grown);
    }
    const size_t mask = table.cells.size() - 1;
    const uint32_t hash = nameHash(name);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        auto &cell = table.cells[i];
        if (cell.entry == 0) {
            cell = {entry, hash};
            ++table.count;
            return;
        }
        if (cell.hash == hash && sameIgnoringAsciiCase(nameOf(cell.entry), name))
            return;
    }
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path))
{
    sections_.push_back(Section{});
}

IniFile::IniFile(IniFile &&) noexcept = default;
IniFile &IniFile::operator=(IniFile &&) noexcept = default;
IniFile::~IniFile() = default;

IniFile IniFile::empty(std::string path)
{
    return IniFile(std::move(path));
}

Result<IniFile> IniFile::open(const std::string &path)
{
    using Opened = Result<IniFile>;
    IniFile ini(path);
    const auto notRegular = [&] { return Opened::failure("Not a regular file: " + absolutePath(path)); };
    const auto tooLarge = [&] {
        return Opened::failure("File too large: " + absolutePath(path) + " (more than " +
                               std::to_string(MaxFileBytes >> 20) + " MiB)");
    };
    // Looked at before it is opened: opening a device can have effects of its own.
    struct stat st {
    };
    if (::stat(path.c_str(), &st) != 0)
        return ini;
    if (!S_ISREG(st.st_mode))
        return notRegular();
    if (uint64_t(st.st_size) > MaxFileBytes)
        return tooLarge();
    // Without waiting, should a pipe have taken the file's place meanwhile.
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    const int fd = file.fd;
    if (fd < 0)
        return ini;
    if (::fstat(fd, &st) != 0)
        return ini;
    if (!S_ISREG(st.st_mode))
        return notRegular();
    if (uint64_t(st.st_size) > MaxFileBytes)
        return tooLarge();

    ini.text_.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < ini.text_.size()) {
        const ssize_t n = ::read(fd, ini.text_.data() + got, ini.text_.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ini.text_.clear();
            return ini;
        }
        if (n == 0)
            break; // it shrank meanwhile
        got += size_t(n);
    }
    ini.text_.resize(got);
    ini.parse();
    return ini;
}

void IniFile::parse()
{
    const std::string_view text(text_);
    bodyOffset_ = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    // Only a line whose first non-blank is "[" can be a header; the others are passed at once.
    const auto isHeader = [&](size_t start, size_t end) {
        size_t i = start;
        while (i < end && isBlank(text[i]))
            ++i;
        return i < end && text[i] == '[' && headerName(text.substr(start, end - start)).has_value();
    };
    // Counted first, so the sections take exactly the room they need.
    size_t headers = 0;
    forEachLine(text, bodyOffset_, [&](size_t start, size_t end, size_t) {
        headers += isHeader(start, end);
        return false;
    });
    sections_.clear();
    sections_.reserve(headers + 1);
    sections_.push_back(Section{uint32_t(bodyOffset_), 0});
    forEachLine(text, bodyOffset_, [&](size_t start, size_t end, size_t) {
        if (isHeader(start, end))
            sections_.push_back(Section{uint32_t(start), 0});
        return false;
    });
    for (size_t i = 0; i < sections_.size(); ++i) {
        // The table's cell of a section a few ahead is fetched meanwhile: with millions of
        // sections each lookup would otherwise wait for memory.
        if (i + 8 < sections_.size())
            prefetchName(sectionTable_, *headerName(lineFrom(sectionText(i + 8), 0)));
        if (i > 0)
            indexSection(i);
        if (sectionText(i).size() > LongSection)
            rebuildKeyTable(i);
    }
}

IniFile::SectionExtra *IniFile::extraOf(size_t section)
{
    const uint32_t e = sections_[section].extra;
    return e == 0 ? nullptr : &extras_[e - 1];
}

const IniFile::SectionExtra *IniFile::extraOf(size_t section) const
{
    const uint32_t e = sections_[section].extra;
    return e == 0 ? nullptr : &extras_[e - 1];
}

std::string_view IniFile::sectionText(size_t section) const
{
    if (const SectionExtra *x = extraOf(section); x && x->text)
        return *x->text;
    const size_t begin = sections_[section].begin;
    const size_t end = section + 1 < sections_.size() ? sections_[section + 1].begin : text_.size();
    return std::string_view(text_).substr(begin, end - begin);
}

size_t IniFile::bodyStart(size_t section) const
{
    if (section == 0)
        return 0;
    size_t end = 0, next = 0;
    return lineAt(sectionText(section), 0, end, next) ? next : 0;
}

std::string &IniFile::editableText(size_t section)
{
    if (sections_[section].extra == 0) {
        extras_.emplace_back();
        sections_[section].extra = uint32_t(extras_.size());
    }
    if (!extraOf(section)->text) {
        const std::string_view old = sectionText(section);
        std::string own;
        own.reserve(old.size() + 1);
        forEachLine(old, 0, [&](size_t start, size_t end, size_t) {
            own.append(old.substr(start, end - start));
            own += '\n';
            return false;
        });
        extraOf(section)->text = std::move(own);
        if (!extraOf(section)->keys.cells.empty())
            rebuildKeyTable(section); // the line ends may have changed length
    }
    return *extraOf(section)->text;
}

std::optional<size_t> IniFile::findSection(std::string_view name) const
{
    const auto found = findName(sectionTable_, name,
                                [this](uint32_t s) { return *headerName(lineFrom(sectionText(s), 0)); });
    return found ? std::optional<size_t>(*found) : std::nullopt;
}

void IniFile::indexSection(size_t section)
{
    const auto nameOf = [this](uint32_t s) { return *headerName(lineFrom(sectionText(s), 0)); };
    insertName(sectionTable_, uint32_t(section), nameOf(uint32_t(section)), nameOf);
}

size_t IniFile::addSection(const std::string &name)
{
    extras_.emplace_back();
    extras_.back().text = "[" + name + "]\n";
    sections_.push_back(Section{uint32_t(text_.size()), uint32_t(extras_.size())});
    indexSection(sections_.size() - 1);
    return sections_.size() - 1;
}

std::optional<IniFile::LineSpan> IniFile::findKey(size_t section, std::string_view key) const
{
    const std::string_view text = sectionText(section);
    const auto keyAt = [&](size_t start, size_t end) { return keyName(text.substr(start, end - start)); };
    std::optional<LineSpan> found;
    if (const SectionExtra *x = extraOf(section); x && !x->keys.cells.empty()) {
        const auto entry =
            findName(x->keys, key, [&](uint32_t e) { return *keyName(lineFrom(text, e - 1)); });
        if (entry) {
            size_t end = 0, next = 0;
            lineAt(text, *entry - 1, end, next);
            found = LineSpan{*entry - 1, end, next};
        }
        return found;
    }
    forEachLine(text, bodyStart(section), [&](size_t start, size_t end, size_t next) {
        const auto name = keyAt(start, end);
        if (name && sameIgnoringAsciiCase(*name, key))
            found = LineSpan{start, end, next};
        return found.has_value();
    });
    return found;
}

void IniFile::rebuildKeyTable(size_t section)
{
    if (sections_[section].extra == 0) {
        extras_.emplace_back();
        sections_[section].extra = uint32_t(extras_.size());
    }
    NameTable table;
    const std::string_view text = sectionText(section);
    const auto nameOf = [&](uint32_t e) { return *keyName(lineFrom(text, e - 1)); };
    forEachLine(text, bodyStart(section), [&](size_t start, size_t end, size_t) {
        if (const auto name = keyName(text.substr(start, end - start)))
            insertName(table, uint32_t(start + 1), *name, nameOf);
        return false;
    });
    // A table is never empty once made, so a long section without keys still takes no search.
    if (table.cells.empty())
        table.cells.resize(8);
    extraOf(section)->keys = std::move(table);
}

void IniFile::shiftKeyTable(size_t section, size_t from, std::ptrdiff_t delta)
{
    SectionExtra *x = extraOf(section);
    if (!x)
        return;
    for (auto &cell : x->keys.cells) {
        if (cell.entry != 0 && cell.entry - 1 >= from)
            cell.entry = uint32_t(std::ptrdiff_t(cell.entry) + delta);
    }
}

std::optional<std::string> IniFile::value(const std::string &section, const std::string &key) const
{
    const auto s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto line = findKey(*s, key);
    if (!line)
        return std::nullopt;
    const auto [start, end, next] = *line;
    return valueOf(sectionText(*s).substr(start, end - start));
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
    const auto s = findSection(section);
    if (!s)
        return names;
    const std::string_view text = sectionText(*s);
    // Only the first line of a repeated key is ever read, so each key is listed once.
    forEachLine(text, bodyStart(*s), [&](size_t start, size_t end, size_t) {
        const auto name = keyName(text.substr(start, end - start));
        if (name && findKey(*s, *name)->start == start)
            names.emplace_back(*name);
        return false;
    });
    return names;
}

bool IniFile::hasSection(const std::string &section) const
{
    return findSection(section).has_value();
}

void IniFile::writeString(const std::string &section, const std::string &key, const std::string &value)
{
    if (!isValidSection(section))
        throw InvalidKeyError("The section name \"" + section + "\" cannot be stored in an INI file");
    if (!isValidKey(key))
        throw InvalidKeyError("The key name \"" + key + "\" cannot be stored in an INI file");
    if (hasLineBreak(value))
        throw std::invalid_argument("The value of \"" + key + "\" holds a line break");

    const auto found = findSection(section);
    const size_t s = found ? *found : addSection(section);
    std::string &text = editableText(s);
    if (const auto line = findKey(s, key)) {
        // The name keeps the spelling the file already has.
        const auto [start, end, next] = *line;
        const std::string replacement =
            std::string(*keyName(std::string_view(text).substr(start, end - start))) + "=" + value;
        text.replace(start, end - start, replacement);
        shiftKeyTable(s, end, std::ptrdiff_t(replacement.size()) - std::ptrdiff_t(end - start));
        return;
    }
    // A new key follows the section's last non-blank line, ahead of the blank lines that
    // usually part it from the next section.
    size_t at = bodyStart(s);
    forEachLine(text, at, [&](size_t start, size_t end, size_t next) {
        if (!trimmed(std::string_view(text).substr(start, end - start)).empty())
            at = next;
        return false;
    });
    const std::string line = key + "=" + value + "\n";
    text.insert(at, line);
    shiftKeyTable(s, at, std::ptrdiff_t(line.size()));
    SectionExtra &x = *extraOf(s);
    if (!x.keys.cells.empty()) {
        const std::string &t = *x.text;
        insertName(x.keys, uint32_t(at + 1), key, [&t](uint32_t e) { return *keyName(lineFrom(t, e - 1)); });
    } else if (text.size() > LongSection) {
        rebuildKeyTable(s);
    }
}

void IniFile::writeInteger(const std::string &section, const std::string &key, int32_t value)
{
    writeString(section, key, std::to_string(value));
}

bool IniFile::deleteKey(const std::string &section, const std::string &key)
{
    const auto s = findSection(section);
    if (!s || !findKey(*s, key))
        return false;
    std::string &text = editableText(*s);
    std::string kept;
    kept.reserve(text.size());
    const size_t body = bodyStart(*s);
    kept.append(text, 0, body);
    forEachLine(text, body, [&](size_t start, size_t end, size_t next) {
        const auto name = keyName(std::string_view(text).substr(start, end - start));
        if (!name || !sameIgnoringAsciiCase(*name, key))
            kept.append(text, start, next - start);
        return false;
    });
    text = std::move(kept);
    if (!extraOf(*s)->keys.cells.empty())
        rebuildKeyTable(*s);
    return true;
}

std::string IniFile::text() const
{
    size_t size = bodyOffset_;
    for (size_t i = 0; i < sections_.size(); ++i) {
        forEachLine(sectionText(i), 0, [&](size_t start, size_t end, size_t) {
            size += end - start + 2;
            return false;
        });
    }
    std::string out;
    out.reserve(size);
    out.append(text_, 0, bodyOffset_);
    for (size_t i = 0; i < sections_.size(); ++i) {
        const std::string_view t = sectionText(i);
        forEachLine(t, 0, [&](size_t start, size_t end, size_t) {
            out.append(t.substr(start, end - start));
            out += "\r\n";
            return false;
        });
    }
    return out;
}
std::string IniFile::fullPath() const
{
    return absolutePath(path_);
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
    if (path_.empty())
        throw WriteError(fullPath());
    if (replaceFileAtomically(target.string(), text()))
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
