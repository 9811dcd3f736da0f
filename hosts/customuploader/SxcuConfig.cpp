#include "SxcuConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cctype>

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
bool scalarText(const QJsonValue &v, std::string &out)
{
    switch (v.type()) {
    case QJsonValue::String:
        out = toStd(v.toString());
        return true;
    case QJsonValue::Bool:
        out = v.toBool() ? "true" : "false";
        return true;
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<long long>(d)))
            out = std::to_string(static_cast<long long>(d));
        else
            out = toStd(QString::number(d, 'g', 17));
        return true;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.clear();
        return true;
    default:
        return false;
    }
}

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
        if (!scalarText(it.value(), value)) {
            error = "the value of " + toStd(key) + " \"" + toStd(it.key()) + "\" must be text";
            return false;
        }
        out.emplace_back(toStd(it.key()), value);
    }
    return true;
}

bool readString(const QJsonObject &root, const QString &key, std::string &out, std::string &error)
{
    const QJsonValue v = root.value(key);
    if (v.isUndefined() || v.isNull())
        return true;
    if (!scalarText(v, out) || v.isObject() || v.isArray()) {
        error = toStd(key) + " must be text";
        return false;
    }
    return true;
}

const QRegularExpression &legacyTokenPattern()
{
    static const QRegularExpression re(
        u"\\$(json|regex|xml|response|responseurl|header|filename|random|base64|input|select|prompt|outputbox)(:[^$]*)?\\$"_s);
    return re;
}

const QRegularExpression &currentTokenPattern()
{
    static const QRegularExpression re(
        u"\\{(json|regex|xml|response|responseurl|header|filename|random|base64|inputbox|select|prompt|outputbox)[:}]"_s);
    return re;
}

UrlSyntaxKind detectSyntax(const SxcuConfig &c)
{
    if (!c.version.empty() && compareVersions(c.version, "13.0.0") >= 0)
        return UrlSyntaxKind::Current;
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

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

} // namespace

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

    if (!readString(root, u"Version"_s, c.version, error))
        return result;
    if (!c.version.empty() && compareVersions(c.version, "12.3.1") <= 0) {
        error = "made for version " + c.version +
                "; files of version 12.3.1 or older use an older layout. Export the file again from a newer "
                "version";
        return result;
    }

    std::string destination;
    if (!readString(root, u"DestinationType"_s, destination, error))
        return result;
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
    if (toQ(c.requestUrl).trimmed().isEmpty()) {
        error = "RequestURL is missing";
        return result;
    }

    if (!readPairs(root, u"Parameters"_s, c.parameters, error) ||
        !readPairs(root, u"Headers"_s, c.headers, error) ||
        !readPairs(root, u"Arguments"_s, c.arguments, error))
        return result;
    if (!readString(root, u"FileFormName"_s, c.fileFormName, error))
        return result;

    std::string body;
    if (!readString(root, u"Body"_s, body, error))
        return result;
    if (body.empty())
        body = c.fileFormName.empty() ? "" : "MultipartFormData";
    const std::string bodyKey = lower(body);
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
    const bool legacy = c.syntax == UrlSyntaxKind::Legacy;
    if (c.url.empty() && responseType == "RedirectionURL")
        c.url = legacy ? "$responseurl$" : "{responseurl}";
    else if (c.url.empty() && responseType == "LocationHeader")
        c.url = legacy ? "$header:Location$" : "{header:Location}";
    result.ok = true;
    return result;
}

std::string toSxcuJson(const SxcuConfig &c)
{
    auto pairs = [](const NameValueList &list) {
        QJsonObject obj;
        for (const auto &[name, value] : list)
            obj.insert(toQ(name), toQ(value));
        return obj;
    };
    QJsonObject root;
    if (!c.version.empty())
        root.insert(u"Version"_s, toQ(c.version));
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
        const std::string ext = lower(base.substr(dot + 1));
        for (const auto &[e, type] : types)
            if (ext == e)
                return type;
    }
    return "application/octet-stream";
}

} // namespace customuploader
