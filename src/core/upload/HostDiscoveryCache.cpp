/*
 * Keeps host discovery's answers between starts in a text file: a header line, then one
 * tab-separated line per plug-in path with its stamp, "host" or "none", and display name. The
 * constructor reads the file into read_. During a scan, find answers from read_ while remember
 * collects answers in seen_. save writes seen_ back only when it differs from read_.
 */
#include "upload/HostDiscoveryCache.h"

#include "common/base/AtomicFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace tovrel
{

namespace
{

// Fields are separated by tabs and entries by line breaks, so a path or name holding a
// control character is not stored: that plug-in is simply probed at every start.
bool storable(const std::string &text)
{
    // Bytes below 0x20 include the tab and line break that delimit the file. UTF-8 bytes of
    // non-ASCII names are 0x80 or above and pass.
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

template <typename Number> bool parseNumber(const std::string &text, Number &value)
{
    const char *end = text.data() + text.size();
    // The whole text must be the number: "12x" stops at 'x' and fails. "-1" fails for an unsigned
    // field.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    // n tabs give n+1 fields, and empty ones are kept. An empty line gives one empty field, which
    // fails the count check.
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The entries of the cache file, or nothing at all when any part of it is not as written.
std::map<std::string, HostDiscoveryCache::Answer> readEntries(const std::string &file)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // A missing file makes file_size fail, so the cache starts empty.
    if (ec || size > HostDiscoveryCache::MaxFileSize)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // Every line ends in a line break: a file cut short mid-line is damaged, not shorter.
    if (!in.read(text.data(), static_cast<std::streamsize>(size)) || text.empty() || text.back() != '\n')
        return {};
    // The text ends in a line break, so one is always found. A file holding only the header gives
    // an empty map.
    size_t start = text.find('\n');
    if (std::string_view(text).substr(0, start) != HostDiscoveryCache::Header)
        return {};
    std::map<std::string, HostDiscoveryCache::Answer> entries;
    for (++start; start < text.size();) {
        const size_t end = text.find('\n', start);
        const std::vector<std::string> f = splitTabs(text.substr(start, end - start));
        start = end + 1;
        HostDiscoveryCache::Answer answer;
        // One bad line rejects the whole file.
        if (f.size() != 7 || f[0].empty() || (f[5] != "host" && f[5] != "none") ||
            !parseNumber(f[1], answer.stamp.size) || !parseNumber(f[2], answer.stamp.modifiedNs) ||
            !parseNumber(f[3], answer.stamp.changedNs) || !parseNumber(f[4], answer.stamp.inode))
            return {};
        answer.isHost = f[5] == "host";
        answer.displayName = f[6];
        if (!answer.isHost && !answer.displayName.empty())
            return {};
        entries[f[0]] = std::move(answer);
    }
    return entries;
}

} // namespace

std::optional<HostFileStamp> HostFileStamp::of(const std::string &path)
{
    struct stat st {
    };
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    // Example: 2 s and 5 ns give 2000000005.
    auto ns = [](const timespec &t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return HostFileStamp{static_cast<std::uint64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim),
                         static_cast<std::uint64_t>(st.st_ino)};
}

HostDiscoveryCache::HostDiscoveryCache(std::string file) : file_(std::move(file))
{
    if (!file_.empty())
        read_ = readEntries(file_);
}

std::optional<HostDiscoveryCache::Answer> HostDiscoveryCache::find(const std::string &path,
                                                                   const HostFileStamp &stamp) const
{
    const auto it = read_.find(path);
    if (it == read_.end() || it->second.stamp != stamp)
        return std::nullopt;
    return it->second;
}

void HostDiscoveryCache::remember(const std::string &path, Answer answer)
{
    // An unstorable entry is not remembered, so save drops it and the file is probed again at
    // every start.
    if (storable(path) && storable(answer.displayName))
        seen_[path] = std::move(answer);
}

bool HostDiscoveryCache::save() const
{
    // Map equality compares paths and whole answers, so an unchanged scan writes nothing. A
    // plug-in removed since the last start makes seen_ smaller and forces a write.
    if (file_.empty() || seen_ == read_)
        return true;
    std::ostringstream out;
    out << Header << '\n';
    for (const auto &[path, a] : seen_) {
        out << path << '\t' << a.stamp.size << '\t' << a.stamp.modifiedNs << '\t' << a.stamp.changedNs << '\t'
            << a.stamp.inode << '\t' << (a.isHost ? "host" : "none") << '\t' << a.displayName << '\n';
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
    return !replaceFileAtomically(file_, out.str());
}

} // namespace tovrel
