#pragma once

// Small text and byte helpers every layer shares, kept once here.

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrel
{

// Only the ASCII letters fold: the names these compare (INI names, file extensions, command
// words) are ASCII, and a locale must not change what matches.
inline char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string asciiLower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = asciiLower(c);
    return out;
}

inline bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// An unsigned number of `bytes` bytes (1 to 4) stored least significant byte first.
inline uint32_t readLittleEndian(const uint8_t *p, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

// `name` inside `folder`, with one separator between them. An empty folder is the current
// folder spelt "./", so that a bare name is never searched for on a library path.
inline std::string joinPath(const std::string &folder, const std::string &name)
{
    if (folder.empty())
        return "./" + name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

} // namespace tovrel
