// The settings store's readers: decodeLines takes any text, encodeLines/decodeLines give
// every multi-line text back (line breaks as CR LF), and IniFile::parseInteger agrees with
// a plain reference reading of its rules. Inputs with an odd first byte also go through a
// settings file: written with TSettingsDBIni and read back by a second store.

#include "FuzzSupport.h"
#include "platform/IniFile.h"
#include "settings/SettingsDB.h"
#include "settings/StringListCodec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The text as lines joined by CR LF: breaks are CR LF, lone CR or lone LF, and a break at
// the very end starts no further line.
std::string normalized(const std::string &text)
{
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(line);
            line.clear();
            pending = false;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending)
        lines.push_back(line);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\r\n" : "") + lines[i];
    return out;
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Decimal with an optional sign in the int32 range; hexadecimal after "$" or "0x" (text
// longer than two characters) up to 0xFFFFFFFF as the 32-bit pattern.
std::optional<int32_t> referenceInteger(const std::string &s)
{
    std::string digits = s;
    bool hex = false;
    if (!digits.empty() && digits[0] == '$') {
        hex = true;
        digits.erase(0, 1);
    } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        hex = true;
        digits.erase(0, 2);
    }
    if (hex) {
        if (digits.empty())
            return std::nullopt;
        unsigned __int128 v = 0;
        for (char c : digits) {
            if (!isHex(c))
                return std::nullopt;
            v = v * 16 + unsigned(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            if (v > 0xFFFFFFFFu)
                return std::nullopt;
        }
        return int32_t(uint32_t(v));
    }
    bool negative = false;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        digits.erase(0, 1);
    }
    if (digits.empty())
        return std::nullopt;
    __int128 v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > (__int128(1) << 40))
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return int32_t(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    // Hand-edited stored text: any bytes decode, and what they decode to survives a store.
    const std::string decoded = tovrel::decodeLines(text);
    FUZZ_CHECK(tovrel::decodeLines(tovrel::encodeLines(decoded)) == normalized(decoded));

    // Any text kept by the settings store comes back, its line breaks as CR LF.
    const std::string encoded = tovrel::encodeLines(text);
    FUZZ_CHECK(encoded.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(tovrel::decodeLines(encoded) == normalized(text));

    const auto parsed = tovrel::IniFile::parseInteger(text);
    FUZZ_CHECK(parsed == referenceInteger(text));
    if (parsed)
        FUZZ_CHECK(tovrel::IniFile::parseInteger(std::to_string(*parsed)) == parsed);

    if (size > 0 && (data[0] & 1)) {
        const std::string folder = fuzzsupport::scratchDir().string();
        fuzzsupport::removeScratch("fuzz-settings.ini");
        {
            tovrel::TSettingsDBIni store("fuzz-settings.ini", folder);
            store.WriteString("Settings", "Text", text);
            store.WriteInteger("", "Number", parsed.value_or(-1));
            FUZZ_CHECK(store.ReadString("", "Text", {}) == normalized(text));
        }
        const tovrel::TSettingsDBIni reread("fuzz-settings.ini", folder);
        FUZZ_CHECK(reread.ReadString("Settings", "Text", "x") == normalized(text));
        FUZZ_CHECK(reread.ReadInteger("Settings", "Number", 0) == parsed.value_or(-1));
    }
    return 0;
}
