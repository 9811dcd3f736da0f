#pragma once

// Letter-case helpers shared by the program and the host plug-ins.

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

} // namespace tovrel
