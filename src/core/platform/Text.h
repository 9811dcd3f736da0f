#pragma once

// Small text and byte helpers every layer shares, kept once here; the letter-case helpers
// the host plug-ins share too are in the base both sides use.

#include "common/base/AsciiText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrel
{

// The text with every line break (CR LF, a lone CR or a lone LF) made CR LF, the break the
// program keeps in comments and templates, so a text never mixes two kinds.
inline std::string withCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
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
