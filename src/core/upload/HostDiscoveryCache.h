#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tovrel
{

// What a plug-in file looked like when it was probed. Any change to it (a rebuilt or replaced
// plug-in, even one of the same size) changes one of these, so it is probed again.
struct HostFileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint64_t inode = 0;

    bool operator==(const HostFileStamp &) const = default;
    // The file's stamp now; nullopt when it cannot be read.
    static std::optional<HostFileStamp> of(const std::string &path);
};

// Host discovery's memory between starts: for each plug-in file, by its path and stamp,
// whether it is a usable host and its display name. A start then loads no plug-in that has
// not changed since the last one. The file is a cache: one that is missing, damaged, too large
// or of another layout is taken as empty and written anew; it is replaced whole and
// atomically, and only when what it holds changed.
class HostDiscoveryCache
{
public:
    struct Answer {
        HostFileStamp stamp;
        bool isHost = false;
        std::string displayName; // when isHost
        bool operator==(const Answer &) const = default;
    };

    // Reads `file`; empty: a cache that keeps nothing.
    explicit HostDiscoveryCache(std::string file);

    // The stored answer for `path` when its stamp is still `stamp`.
    std::optional<Answer> find(const std::string &path, const HostFileStamp &stamp) const;
    // What this scan found for `path`; the files not remembered during a scan are dropped.
    void remember(const std::string &path, Answer answer);
    // Writes what this scan remembered when it differs from what was read; false when the
    // file could not be written (discovery then simply probes again next time).
    bool save() const;

    // The first line of the file: a cache of another layout is not read.
    static constexpr const char *Header = "tovrel host discovery 1";
    // Larger than any real folder of plug-ins makes it; a larger file is not read.
    static constexpr std::uintmax_t MaxFileSize = 1 << 20;

private:
    std::string file_;
    std::map<std::string, Answer> read_;
    std::map<std::string, Answer> seen_;
};

} // namespace tovrel
