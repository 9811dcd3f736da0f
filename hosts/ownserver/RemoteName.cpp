/*
 * Builds the remote names and links for sent pictures. expandNamePattern fills a pattern's fields
 * from the time, a random part and the picture's file name, using safeBaseName and sentExtension.
 * It then drops empty, "." and ".." segments, rejoining the rest with joinPath.
 * withCollisionSuffix varies a taken name, and encodePath and publicLink turn the remote path into
 * a URL. parentOf gives the folder part of a path.
 */
#include "RemoteName.h"

#include <QList>
#include <QString>

#include <cctype>
#include <cstdio>
#include <random>
#include <vector>

namespace ownserver
{
namespace
{

std::string lastSegment(const std::string &path)
{
    // Both '/' and '\\' count as separators, so local paths from either convention lose their
    // folders.
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string twoDigits(int value)
{
    char text[8];
    // Zero-padded to two digits: 7 gives "07".
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

bool keepsInName(char32_t ch)
{
    // ASCII keeps only letters, digits, '-', '_' and '.'. Higher code points are judged by their
    // Unicode category.
    if (ch < 0x80)
        return std::isalnum(static_cast<int>(ch)) || ch == '-' || ch == '_' || ch == '.';
    switch (QChar::category(ch)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

std::string safeBaseName(const std::string &fileName)
{
    std::string base = lastSegment(fileName);
    // The extension is cut only when the dot is not the first character: ".profile" stays whole
    // here and loses its dot further down.
    if (const auto dot = base.find_last_of('.'); dot != std::string::npos && dot > 0)
        base.resize(dot);
    // Letters, marks and digits of every script stay (a name means something to its owner);
    // "-", "_" and "." stay; everything else, controls, separators, quotes, invisible format
    // characters and bytes that are no UTF-8 among them, becomes one '_'.
    const QString text = QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size()))
                             .normalized(QString::NormalizationForm_C);
    std::string out;
    // For example, "Summer evening.png" gives "Summer_evening". Each run of dropped characters
    // becomes a single '_', so "a  ,b" gives "a_b".
    for (const uint code : text.toUcs4()) {
        const auto ch = static_cast<char32_t>(code);
        if (!keepsInName(ch)) {
            if (out.empty() || out.back() != '_')
                out += '_';
            continue;
        }
        // Each kept character is encoded on its own, so the byte limit below can stop before a
        // whole character.
        const QByteArray utf8 = QString::fromUcs4(&ch, 1).toUtf8();
        // At most 100 bytes, never a character cut in two.
        if (out.size() + static_cast<std::size_t>(utf8.size()) > 100)
            break;
        out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    // Leading dots are removed so the name is never hidden. A name that ends up empty becomes
    // "picture".
    while (!out.empty() && out.front() == '.')
        out.erase(out.begin());
    if (out.size() > 100)
        out.resize(100);
    return out.empty() ? "picture" : out;
}

std::string sentExtension(const std::string &fileName)
{
    const std::string base = lastSegment(fileName);
    const auto dot = base.find_last_of('.');
    // Rejected: no dot, a dot at the start (".bashrc"), a trailing dot ("x."), or more than nine
    // characters after the dot.
    if (dot == std::string::npos || dot == 0 || dot + 1 == base.size() || base.size() - dot > 10)
        return {};
    std::string ext = ".";
    // Only ASCII letters and digits are accepted, lowered: "x.JPG" gives ".jpg", "x.tar.gz" gives
    // ".gz", and "x.jp-g" gives "".
    for (std::size_t i = dot + 1; i < base.size(); ++i) {
        const auto ch = static_cast<unsigned char>(base[i]);
        if (!std::isalnum(ch) || ch >= 0x80)
            return {};
        ext += static_cast<char>(std::tolower(ch));
    }
    return ext;
}

std::string randomPart()
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Each thread seeds its own engine once from std::random_device, so concurrent calls share no
    // state.
    thread_local std::mt19937 engine{std::random_device{}()};
    // sizeof counts the terminating NUL, so the index runs over the 36 characters, 0..35.
    std::uniform_int_distribution<int> pick(0, sizeof alphabet - 2);
    std::string out;
    for (int i = 0; i < 8; ++i)
        out += alphabet[pick(engine)];
    return out;
}

std::string expandNamePattern(const std::string &pattern, const std::string &fileName, const std::tm &when,
                              const std::string &random)
{
    const std::pair<const char *, std::string> fields[] = {
        {"{yyyy}", std::to_string(when.tm_year + 1900)},
        {"{mm}", twoDigits(when.tm_mon + 1)},
        {"{dd}", twoDigits(when.tm_mday)},
        {"{hh}", twoDigits(when.tm_hour)},
        {"{nn}", twoDigits(when.tm_min)},
        {"{ss}", twoDigits(when.tm_sec)},
        {"{name}", safeBaseName(fileName)},
        {"{random}", random},
        {"{ext}", sentExtension(fileName)},
    };
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        bool replaced = false;
        // At each position the fields are tried in order and the first match is consumed. Unknown
        // braces such as "{x}" are copied literally.
        for (const auto &[field, value] : fields) {
            if (pattern.compare(i, std::char_traits<char>::length(field), field) == 0) {
                out += value;
                i += std::char_traits<char>::length(field);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += pattern[i++];
    }
    // Empty segments and "." are dropped; ".." cannot come from the fields (a safe name never
    // starts with a dot) and the pattern itself is refused with one.
    std::string clean;
    std::size_t start = 0;
    // With "<=" the last segment is handled too. Once end reaches out.size(), start moves past it
    // and the loop ends. For example, "/a//./b/" gives "a/b".
    while (start <= out.size()) {
        const std::size_t end = std::min(out.find('/', start), out.size());
        const std::string segment = out.substr(start, end - start);
        if (!segment.empty() && segment != "." && segment != "..")
            clean = joinPath(clean, segment);
        start = end + 1;
    }
    // A pattern that yields no segment still gives a name: "picture" plus the sent extension.
    return clean.empty() ? "picture" + sentExtension(fileName) : clean;
}

std::string withCollisionSuffix(const std::string &path, int n)
{
    const auto slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    auto dot = path.find_last_of('.');
    // Only a dot inside the last segment, and not at its start, counts: "a.b/x" gives "a.b/x-1"
    // and ".hidden" gives ".hidden-1".
    if (dot == std::string::npos || dot <= nameStart)
        dot = path.size();
    return path.substr(0, dot) + "-" + std::to_string(n) + path.substr(dot);
}

std::string encodePath(const std::string &path)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char ch : path) {
        // The ch < 0x80 check keeps bytes of multi-byte UTF-8 characters out, even where the
        // locale calls them alphanumeric.
        if (std::isalnum(ch) && ch < 0x80)
            out += static_cast<char>(ch);
        else if (ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '/')
            out += static_cast<char>(ch);
        else {
            // Upper-case hex per byte: a space becomes "%20", and "é" becomes "%C3%A9".
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

std::string publicLink(const std::string &linkTemplate, const std::string &path)
{
    std::string out = linkTemplate;
    const std::string encoded = encodePath(path);
    // Every "{path}" is replaced. The search resumes after the inserted text, and a template
    // without one comes back unchanged.
    for (auto at = out.find("{path}"); at != std::string::npos; at = out.find("{path}", at + encoded.size()))
        out.replace(at, 6, encoded);
    return out;
}

std::string parentOf(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string joinPath(const std::string &a, const std::string &b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    const bool aSlash = a.back() == '/';
    const bool bSlash = b.front() == '/';
    // Two slashes at the seam collapse to one: "a/" and "/b" give "a/b".
    if (aSlash && bSlash)
        return a + b.substr(1);
    return aSlash || bSlash ? a + b : a + "/" + b;
}

} // namespace ownserver
