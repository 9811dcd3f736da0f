/*
 * Turns the JSON text of a .sxcu custom-uploader description into an SxcuConfig and writes one
 * back, plus small helpers shared by the uploader and the settings window. parseSxcu reads each
 * known key through readString or readPairs, both of which pass every value through scalarText. It
 * stops at the first refusal and leaves a reason for the user in result.error. Once every key is
 * read, it fills in a default name, picks the template syntax with detectSyntax and, for older
 * files, rewrites every template field with migrateToCurrentSyntax. toSxcuJson writes a Version
 * that makes the same choice come out Current when the text is read again.
 */
#include "SxcuConfig.h"

#include "UrlSyntax.h"
#include "common/base/AsciiText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace Qt::StringLiterals;

namespace customuploader
{
namespace
{

std::string toStd(const QString &s)
{
    return s.toStdString();
}

QString toQ(const std::string &s)
{
    return QString::fromStdString(s);
}

// Values in the wild are sometimes numbers or booleans ("expiry": 3600); keep their text.
bool scalarText(const QJsonValue &v, const std::string &what, std::string &out, std::string &error)
{
    // Numbers go through jsonNumberText, so 3600 becomes "3600" and 1.5 becomes "1.5", while 1e300
    // is refused with `what` naming the field. Null and a missing value both give an empty string
    // and succeed. Arrays and objects are refused.
    switch (v.type()) {
    case QJsonValue::String:
        out = toStd(v.toString());
        return true;
    case QJsonValue::Bool:
        out = v.toBool() ? "true" : "false";
        return true;
    case QJsonValue::Double:
        if (const auto text = jsonNumberText(v.toDouble())) {
            out = *text;
            return true;
        }
        error = what + " is a number out of range";
        return false;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.clear();
        return true;
    default:
        error = what + " must be text";
        return false;
    }
}

// A missing or null section leaves `out` untouched and succeeds. Otherwise every member must be a
// scalar, and the first array or object value fails with a message naming both the section and the
// member, e.g. the value of Headers "Authorization".
bool readPairs(const QJsonObject &root, const QString &key, NameValueList &out, std::string &error)
{
    const QJsonValue v = root.value(key);
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isObject()) {
        error = toStd(key) + " must be a JSON object of names and values";
        return false;
    }
    const QJsonObject obj = v.toObject();
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        std::string value;
        if (!scalarText(it.value(), "the value of " + toStd(key) + " \"" + toStd(it.key()) + "\"", value,
                        error))
            return false;
        out.emplace_back(toStd(it.key()), value);
    }
    return true;
}

// A missing or null key leaves `out` as it was and succeeds; callers treat the resulting empty
// string as absent.
bool readString(const QJsonObject &root, const QString &key, std::string &out, std::string &error)
{
    const QJsonValue v = root.value(key);
    if (v.isUndefined() || v.isNull())
        return true;
    return scalarText(v, toStd(key), out, error);
}

// Matches an older-syntax call: a known name between dollar signs with an optional ':' argument,
// e.g. "$json:data.link$" or "$filename$". The function-local static builds it once.
const QRegularExpression &legacyTokenPattern()
{
    static const QRegularExpression re(
        u"\\$(json|regex|xml|response|responseurl|header|filename|random|base64|input|select|prompt|outputbox)(:[^$]*)?\\$"_s);
    return re;
}

// Matches only the start of a current-syntax call: '{', a known name, then ':' or '}', e.g.
// "{json:data.link}" or "{filename}".
const QRegularExpression &currentTokenPattern()
{
    static const QRegularExpression re(
        u"\\{(json|regex|xml|response|responseurl|header|filename|random|base64|inputbox|select|prompt|outputbox)[:}]"_s);
    return re;
}

// A Version decides on its own: "13.7.1" or lower is Legacy and "14.0.0" is Current. Without one,
// only RequestURL, URL, ThumbnailURL, DeletionURL and ErrorMessage are scanned. The file is Legacy
// just when some field has an older call and none has a current one, so a file with no calls, or
// with both kinds, is Current.
UrlSyntaxKind detectSyntax(const SxcuConfig &c)
{
    if (!c.version.empty())
        return compareVersions(c.version, kLastLegacySyntaxVersion) <= 0 ? UrlSyntaxKind::Legacy
                                                                         : UrlSyntaxKind::Current;
    bool legacy = false;
    bool current = false;
    for (const std::string *field :
         {&c.requestUrl, &c.url, &c.thumbnailUrl, &c.deletionUrl, &c.errorMessage}) {
        const QString text = toQ(*field);
        legacy = legacy || legacyTokenPattern().match(text).hasMatch();
        current = current || currentTokenPattern().match(text).hasMatch();
    }
    return legacy && !current ? UrlSyntaxKind::Legacy : UrlSyntaxKind::Current;
}

// Every field that holds calls, rewritten from the older syntax into the current one.
bool migrateToCurrentSyntax(SxcuConfig &c, std::string &error)
{
    // Replaces the field only on success and prefixes any error with the field or section name,
    // e.g. "Headers: ...". The && chain below stops at the first failure.
    const auto migrate = [&](const std::string &what, std::string &text) {
        TemplateResult r = migrateLegacySyntax(text, c.regexList);
        if (!r.ok) {
            error = what + ": " + r.error;
            return false;
        }
        text = std::move(r.value);
        return true;
    };
    const std::pair<const char *, NameValueList *> sections[] = {
        {"Parameters", &c.parameters}, {"Headers", &c.headers}, {"Arguments", &c.arguments}};
    for (const auto &[section, list] : sections)
        for (auto &[name, value] : *list)
            if (!migrate(section, value))
                return false;
    return migrate("RequestURL", c.requestUrl) && migrate("URL", c.url) &&
           migrate("ThumbnailURL", c.thumbnailUrl) && migrate("DeletionURL", c.deletionUrl) &&
           migrate("ErrorMessage", c.errorMessage);
}

// A header name is one token of the request: a ':' or a blank would end it early or change
// what the server reads, and a line break would start a header of the description's choosing.
bool usableHeaderName(const std::string &name)
{
    // Bytes are tested as unsigned char, so UTF-8 bytes of 0x80 and above pass; only ':', space,
    // tab, bytes below 0x20 and DEL are refused. "X-Key" passes, while "X Key" and "X-Key:" do
    // not.
    return !name.empty() && std::none_of(name.begin(), name.end(), [](unsigned char ch) {
        return ch == ':' || ch == ' ' || ch == '\t' || ch < 0x20 || ch == 0x7f;
    });
}

// Copies the text with every control byte and DEL turned into '?', so a name or address shown in a
// message cannot break its line; all other bytes are kept.
std::string visible(std::string text)
{
    for (char &ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            ch = '?';
    return text;
}

} // namespace

// Both sides are split on '.', and the shorter list is padded with 0, so "13.7" equals "13.7.0"
// and is below "13.7.1". A field that toLongLong cannot read counts as 0, so "13.7.1-beta"
// compares like "13.7.0".
int compareVersions(const std::string &a, const std::string &b)
{
    const QStringList pa = toQ(a).trimmed().split(u'.');
    const QStringList pb = toQ(b).trimmed().split(u'.');
    const qsizetype n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const long long va = i < pa.size() ? pa[i].trimmed().toLongLong() : 0;
        const long long vb = i < pb.size() ? pb[i].trimmed().toLongLong() : 0;
        if (va != vb)
            return va < vb ? -1 : 1;
    }
    return 0;
}

// Keys are read in a fixed order. Each check returns at once with result.ok still false, so the
// first problem found is the one reported; `c` and `error` are aliases for the result's members.
SxcuParseResult parseSxcu(const std::string &jsonText)
{
    SxcuParseResult result;
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(jsonText), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = "not valid JSON: " + toStd(parseError.errorString()) + " at character " +
                       std::to_string(parseError.offset);
        return result;
    }
    if (!doc.isObject()) {
        result.error = "not a custom uploader description: the file must hold one JSON object";
        return result;
    }
    const QJsonObject root = doc.object();
    SxcuConfig &c = result.config;
    std::string &error = result.error;

    // Files of version 12.3.1 or older name the method RequestType, have no Body and say
    // where the link is with ResponseType; all three are read below.
    if (!readString(root, u"Version"_s, c.version, error))
        return result;

    std::string destination;
    if (!readString(root, u"DestinationType"_s, destination, error))
        return result;
    // DestinationType may list several kinds in one string, as toSxcuJson writes it. The file is
    // accepted when either name appears anywhere in the string, and also when DestinationType is
    // missing.
    if (!destination.empty() && destination.find("ImageUploader") == std::string::npos &&
        destination.find("FileUploader") == std::string::npos) {
        error = "this file describes a " + destination + ", not an image or file host";
        return result;
    }

    if (!readString(root, u"Name"_s, c.name, error))
        return result;

    std::string method;
    if (!readString(root, u"RequestMethod"_s, method, error))
        return result;
    if (method.empty() && !readString(root, u"RequestType"_s, method, error))
        return result;
    // The method is uppercased before the check, so "put" is stored as "PUT". With neither key
    // present, requestMethod keeps its default "POST".
    if (!method.empty()) {
        for (char &ch : method)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (method != "POST" && method != "PUT" && method != "PATCH") {
            error = "RequestMethod " + method + " cannot send a file; use POST, PUT or PATCH";
            return result;
        }
        c.requestMethod = method;
    }

    if (!readString(root, u"RequestURL"_s, c.requestUrl, error))
        return result;
    // The value is trimmed only for this check: a RequestURL made only of blanks is refused, but
    // the stored value keeps its blanks.
    if (toQ(c.requestUrl).trimmed().isEmpty()) {
        error = "RequestURL is missing";
        return result;
    }

    if (!readPairs(root, u"Parameters"_s, c.parameters, error) ||
        !readPairs(root, u"Headers"_s, c.headers, error) ||
        !readPairs(root, u"Arguments"_s, c.arguments, error))
        return result;
    for (const auto &[name, value] : c.headers)
        if (!usableHeaderName(name)) {
            error = "the header name \"" + visible(name) +
                    "\" cannot be sent: a name must not be empty or hold ':', blanks or control characters";
            return result;
        }
    if (!readString(root, u"FileFormName"_s, c.fileFormName, error))
        return result;

    std::string body;
    if (!readString(root, u"Body"_s, body, error))
        return result;
    // A file without Body but with FileFormName is taken as multipart. With neither, it falls
    // through to the "names no Body" error; bodyKey is matched against lowercase spellings while
    // `body` keeps the file's own spelling for messages.
    if (body.empty())
        body = c.fileFormName.empty() ? "" : "MultipartFormData";
    const std::string bodyKey = tovrel::asciiLower(body);
    if (bodyKey == "multipartformdata") {
        c.body = BodyKind::MultipartFormData;
        if (c.fileFormName.empty()) {
            error = "Body MultipartFormData needs FileFormName, the form field that carries the file";
            return result;
        }
    } else if (bodyKey == "binary") {
        c.body = BodyKind::Binary;
    } else if (bodyKey.empty()) {
        error = "the file names no Body, so it does not say how to send the file";
        return result;
    } else if (bodyKey == "none" || bodyKey == "formurlencoded" || bodyKey == "json" || bodyKey == "xml") {
        error = "Body " + body + " cannot carry a file; only MultipartFormData and Binary can";
        return result;
    } else {
        error = "unknown Body kind \"" + body + "\"";
        return result;
    }

    if (!readString(root, u"URL"_s, c.url, error) ||
        !readString(root, u"ThumbnailURL"_s, c.thumbnailUrl, error) ||
        !readString(root, u"DeletionURL"_s, c.deletionUrl, error) ||
        !readString(root, u"ErrorMessage"_s, c.errorMessage, error))
        return result;

    // When RegexList is present it must be an array of strings, and a single non-string entry
    // refuses the whole file.
    const QJsonValue regexList = root.value(u"RegexList"_s);
    if (regexList.isArray()) {
        for (const QJsonValue &v : regexList.toArray()) {
            if (!v.isString()) {
                error = "RegexList must be a list of texts";
                return result;
            }
            c.regexList.push_back(toStd(v.toString()));
        }
    } else if (!regexList.isUndefined() && !regexList.isNull()) {
        error = "RegexList must be a list of texts";
        return result;
    }

    // Older files name where the link is instead of writing it in URL.
    std::string responseType;
    if (!readString(root, u"ResponseType"_s, responseType, error))
        return result;

    // Unlike RegexList, a malformed secrets list is not an error: a non-array value is ignored and
    // non-string entries are skipped.
    const QJsonValue secrets = root.value(u"TovrelSecrets"_s);
    if (secrets.isArray())
        for (const QJsonValue &v : secrets.toArray())
            if (v.isString())
                c.secretFields.push_back(toStd(v.toString()));

    if (c.name.empty()) {
        const QString host = QUrl::fromUserInput(toQ(c.requestUrl)).host();
        c.name = host.isEmpty() ? std::string("Custom uploader") : toStd(host);
    }
    c.syntax = detectSyntax(c);
    if (c.syntax == UrlSyntaxKind::Legacy && !migrateToCurrentSyntax(c, error))
        return result;
    // These defaults are filled in only after detection and migration. Set earlier, the inserted
    // current-syntax call would make a legacy file without a Version detect as Current. A URL
    // written in the file always wins over ResponseType.
    if (c.url.empty() && responseType == "RedirectionURL")
        c.url = "{responseurl}";
    else if (c.url.empty() && responseType == "LocationHeader")
        c.url = "{header:Location}";
    result.ok = true;
    return result;
}

// Fields are always written under the current key names, e.g. RequestMethod rather than
// RequestType. Body, RequestMethod, RequestURL and URL are written even when empty, while empty
// lists and empty optional addresses are left out. Every pair value is written as a JSON string.
std::string toSxcuJson(const SxcuConfig &c)
{
    auto pairs = [](const NameValueList &list) {
        QJsonObject obj;
        for (const auto &[name, value] : list)
            obj.insert(toQ(name), toQ(value));
        return obj;
    };
    QJsonObject root;
    // The fields are in the current syntax now; a Version of the older one would have them
    // migrated a second time when read back.
    const bool versionReadsCurrent = c.syntax == UrlSyntaxKind::Current && !c.version.empty() &&
                                     compareVersions(c.version, kLastLegacySyntaxVersion) > 0;
    // A stored version is kept only if it already reads as Current. Otherwise "14.0.0" is written,
    // which compareVersions puts above kLastLegacySyntaxVersion, so parseSxcu will not migrate the
    // fields a second time.
    root.insert(u"Version"_s, versionReadsCurrent ? toQ(c.version) : u"14.0.0"_s);
    root.insert(u"Name"_s, toQ(c.name));
    root.insert(u"DestinationType"_s, u"ImageUploader, FileUploader"_s);
    root.insert(u"RequestMethod"_s, toQ(c.requestMethod));
    root.insert(u"RequestURL"_s, toQ(c.requestUrl));
    if (!c.parameters.empty())
        root.insert(u"Parameters"_s, pairs(c.parameters));
    if (!c.headers.empty())
        root.insert(u"Headers"_s, pairs(c.headers));
    root.insert(u"Body"_s, c.body == BodyKind::Binary ? u"Binary"_s : u"MultipartFormData"_s);
    if (!c.arguments.empty())
        root.insert(u"Arguments"_s, pairs(c.arguments));
    if (!c.fileFormName.empty())
        root.insert(u"FileFormName"_s, toQ(c.fileFormName));
    if (!c.regexList.empty()) {
        QJsonArray list;
        for (const std::string &r : c.regexList)
            list.append(toQ(r));
        root.insert(u"RegexList"_s, list);
    }
    root.insert(u"URL"_s, toQ(c.url));
    if (!c.thumbnailUrl.empty())
        root.insert(u"ThumbnailURL"_s, toQ(c.thumbnailUrl));
    if (!c.deletionUrl.empty())
        root.insert(u"DeletionURL"_s, toQ(c.deletionUrl));
    if (!c.errorMessage.empty())
        root.insert(u"ErrorMessage"_s, toQ(c.errorMessage));
    if (!c.secretFields.empty()) {
        QJsonArray list;
        for (const std::string &f : c.secretFields)
            list.append(toQ(f));
        root.insert(u"TovrelSecrets"_s, list);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

std::string requestTarget(const SxcuConfig &config)
{
    const std::string url = toStd(toQ(config.requestUrl).trimmed());
    const auto scheme = url.find("://");
    if (scheme == std::string::npos)
        return visible(url.substr(0, 80));
    const auto end = url.find_first_of("/?#", scheme + 3);
    std::string authority =
        url.substr(scheme + 3, end == std::string::npos ? std::string::npos : end - scheme - 3);
    if (const auto at = authority.rfind('@'); at != std::string::npos)
        authority.erase(0, at + 1);
    return visible(url.substr(0, scheme + 3) + authority);
}

// Whole values are printed through long long, which the 2^53 bound keeps in range: 3600.0 gives
// "3600" and -0.0 gives "0". Other values use Qt's shortest round-trip form, so 0.1 gives "0.1".
// NaN, infinities and anything beyond the bound give nullopt.
std::optional<std::string> jsonNumberText(double value)
{
    constexpr double kLargestExactWhole = 9007199254740992.0; // 2^53
    if (!std::isfinite(value) || std::fabs(value) > kLargestExactWhole)
        return std::nullopt;
    if (value == std::trunc(value))
        return std::to_string(static_cast<long long>(value));
    return toStd(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

// Only the last path element counts, with '/' or '\' as separator, so in "shots.v2/photo" the dot
// of the folder name is ignored and the result is octet-stream. The text after the last dot is
// passed through asciiLower and looked up in the table, so "x.tar.gz" looks up "gz" and falls
// back.
std::string mimeTypeForFileName(const std::string &fileName)
{
    static const std::pair<const char *, const char *> types[] = {
        {"jpg", "image/jpeg"},      {"jpeg", "image/jpeg"},
        {"jpe", "image/jpeg"},      {"png", "image/png"},
        {"gif", "image/gif"},       {"bmp", "image/bmp"},
        {"webp", "image/webp"},     {"tif", "image/tiff"},
        {"tiff", "image/tiff"},     {"ico", "image/x-icon"},
        {"svg", "image/svg+xml"},   {"avif", "image/avif"},
        {"heic", "image/heic"},     {"psd", "image/vnd.adobe.photoshop"},
        {"tga", "image/x-tga"},     {"pcx", "image/x-pcx"},
        {"wmf", "image/wmf"},       {"emf", "image/emf"},
        {"txt", "text/plain"},      {"mp4", "video/mp4"},
        {"webm", "video/webm"},     {"zip", "application/zip"},
        {"pdf", "application/pdf"},
    };
    const auto slash = fileName.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const auto dot = base.find_last_of('.');
    if (dot != std::string::npos) {
        const std::string ext = tovrel::asciiLower(base.substr(dot + 1));
        for (const auto &[e, type] : types)
            if (ext == e)
                return type;
    }
    return "application/octet-stream";
}

} // namespace customuploader
