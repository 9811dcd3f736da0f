// IniFile: any file parses, and a value written (quoted as needed) reads back equal, in
// memory and after a save and a fresh parse, without disturbing the section's other keys.
//
// Input: [file text][value][key][section][len section][len key][len value]; the three
// trailing bytes give the lengths of the names and the value taken from the end.

#include "FuzzSupport.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string_view>

using tovrel::IniFile;

namespace
{

// Lowercases only the ASCII letters A to Z and leaves every other byte alone, so "Key" and "KEY"
// both give "key" as a map key.
std::string folded(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return s;
}

// Collects each key of the section with its value. It also checks that readString returns the same
// text as value, using a default that no stored value is likely to equal, so a fallback to the
// default would fail the check.
std::map<std::string, std::string> valuesOf(const IniFile &ini, const std::string &section)
{
    std::map<std::string, std::string> values;
    for (const std::string &key : ini.keys(section)) {
        const auto v = ini.value(section, key);
        FUZZ_CHECK(v.has_value());
        FUZZ_CHECK(ini.readString(section, key,
                                  "\x01"
                                  "default") == *v);
        // emplace keeps the first value when two keys fold to the same name.
        values.emplace(folded(key), *v);
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string_view in(reinterpret_cast<const char *>(data), size);
    // These defaults stay when the input is shorter than the three length bytes.
    std::string section = "Settings", key = "Key", value = "value";
    if (in.size() >= 3) {
        // Example: trailing bytes 30, 5 and 70 give a section of 6 bytes, a key of 5 and a value
        // of 6.
        const size_t ls = uint8_t(in[in.size() - 3]) % 24, lk = uint8_t(in[in.size() - 2]) % 24,
                     lv = uint8_t(in[in.size() - 1]) % 64;
        in.remove_suffix(3);
        // takeBack clamps n to what is left, so a short input gives shorter or empty names. The
        // section is cut first, so it is the last text in the file.
        auto takeBack = [&in](size_t n) {
            n = std::min(n, in.size());
            std::string s(in.substr(in.size() - n));
            in.remove_suffix(n);
            return s;
        };
        section = takeBack(ls);
        key = takeBack(lk);
        value = takeBack(lv);
    }

    const std::string path =
        fuzzsupport::writeScratch("fuzz.ini", reinterpret_cast<const uint8_t *>(in.data()), in.size());
    // open is expected to accept any file text; no failure is handled here.
    IniFile ini = IniFile::open(path).value();
    const std::string parsedText = ini.text();
    const auto before = valuesOf(ini, section);
    // The integers are read only to exercise the parser, and the results are discarded.
    for (const std::string &k : ini.keys(section))
        (void)ini.readInteger(section, k, 0);

    // The test expects writeString to accept exactly these inputs and to throw invalid_argument
    // for all others.
    const bool storable = IniFile::isValidSection(section) && IniFile::isValidKey(key) &&
                          value.find_first_of("\r\n") == std::string::npos;
    try {
        ini.writeString(section, key, IniFile::quoted(value));
        FUZZ_CHECK(storable);
    } catch (const std::invalid_argument &) {
        FUZZ_CHECK(!storable);
        FUZZ_CHECK(ini.text() == parsedText); // a refused write changes nothing
        fuzzsupport::removeScratch("fuzz.ini");
        return 0;
    }
    // The quoted form is what gets stored, and readString must give the raw value back.
    FUZZ_CHECK(ini.readString(section, key, {}) == value);
    FUZZ_CHECK(ini.hasSection(section));

    ini.save();
    const IniFile reread = IniFile::open(path).value();
    FUZZ_CHECK(reread.text() == ini.text());
    FUZZ_CHECK(reread.readString(section, key, {}) == value);
    // The written key is removed from both maps, so every other key must keep its value across the
    // save and the reparse.
    auto after = valuesOf(reread, section);
    after.erase(folded(key));
    auto expected = before;
    expected.erase(folded(key));
    FUZZ_CHECK(after == expected);

    // A fresh open from the saved file, so deleteKey works on parsed text rather than on state in
    // memory.
    IniFile removed = IniFile::open(path).value();
    FUZZ_CHECK(removed.deleteKey(section, key));
    FUZZ_CHECK(!removed.value(section, key).has_value());
    fuzzsupport::removeScratch("fuzz.ini");
    return 0;
}
