#include "settings/StringListCodec.h"

#include <vector>

namespace tovrel
{

namespace
{

constexpr char kQuote = '\\';
constexpr char kDelimiter = ',';

// Bytes are compared unsigned so that the bytes of UTF-8 sequences count as ordinary text.
unsigned code(char c)
{
    return static_cast<unsigned char>(c);
}

bool isBlankOrControl(char c)
{
    return code(c) >= 1 && code(c) <= 32;
}

bool needsQuotes(const std::string &line)
{
    for (const char c : line) {
        // NUL is quoted too: read unquoted, it would end the text.
        if (code(c) <= 32 || c == kQuote || c == kDelimiter)
            return true;
    }
    return false;
}

std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

} // namespace

std::string encodeLines(const std::string &text)
{
    const std::vector<std::string> lines = splitLines(text);
    if (lines.size() == 1 && lines.front().empty())
        return std::string(2, kQuote);

    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += kDelimiter;
        const std::string &line = lines[i];
        if (!needsQuotes(line)) {
            out += line;
            continue;
        }
        out += kQuote;
        for (const char c : line) {
            if (c == kQuote)
                out += kQuote;
            out += c;
        }
        out += kQuote;
    }
    return out;
}

std::string decodeLines(const std::string &stored)
{
    const std::string_view s(stored);
    std::vector<std::string> lines;
    size_t p = 0;
    const auto skipBlanks = [&] {
        while (p < s.size() && isBlankOrControl(s[p]))
            ++p;
    };

    skipBlanks();
    // A NUL between fields ends the text, as it did where values were C strings; inside
    // a quoted field it is kept, so that any line survives being written and read.
    while (p < s.size() && s[p] != '\0') {
        std::string field;
        if (s[p] == kQuote) {
            // Runs to the next backslash that is not doubled; an unclosed field takes the rest.
            ++p;
            while (p < s.size()) {
                if (s[p] == kQuote) {
                    if (p + 1 < s.size() && s[p + 1] == kQuote) {
                        field += kQuote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += s[p++];
            }
        } else {
            const size_t start = p;
            while (p < s.size() && code(s[p]) > 32 && s[p] != kDelimiter)
                ++p;
            field.assign(s.substr(start, p - start));
        }
        lines.push_back(std::move(field));

        skipBlanks();
        if (p < s.size() && s[p] == kDelimiter) {
            if (p + 1 == s.size())
                lines.emplace_back();
            ++p;
            skipBlanks();
        }
    }

    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += lines[i];
    }
    return out;
}

} // namespace tovrel
