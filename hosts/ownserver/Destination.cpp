/*
 * Checks, stores and shows upload destinations. The kinds table maps each Kind to its stored name
 * in both directions. problemWith holds every field rule, and destinationFromJson runs it on each
 * object it parses, so nothing it accepts fails later. destinationToJson writes every field except
 * the password. Reading takes a key only when its JSON type matches and keeps the default
 * otherwise; a password found in the file goes only to the caller's passwordInFile.
 * serverForPeople builds a label without a user or password.
 */
#include "Destination.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cctype>

namespace ownserver
{
namespace
{

struct KindEntry {
    Kind kind;
    const char *name;
};
// kindName and kindFromName both search only this table, so a kind listed here is both written and
// read back.
constexpr KindEntry kinds[] = {
    {Kind::Sftp, "sftp"}, {Kind::Scp, "scp"}, {Kind::Ftp, "ftp"}, {Kind::WebDav, "webdav"}, {Kind::S3, "s3"}};

bool hasControl(const std::string &s)
{
    return std::any_of(s.begin(), s.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        // Refuses C0 controls (tab, newline and carriage return among them) and DEL. Bytes from
        // 0x80 up pass, so UTF-8 text is kept.
        return c < 0x20 || c == 0x7f;
    });
}

bool isWebAddress(const std::string &s)
{
    return (s.rfind("http://", 0) == 0 && s.size() > 7) || (s.rfind("https://", 0) == 0 && s.size() > 8);
}

// "https://me:pw@dav.example.org/": a name or password in the address itself would be copied
// into links, the history and exports.
bool hasUserInfo(const std::string &url)
{
    const auto start = url.find("://");
    if (start == std::string::npos)
        return false;
    const auto end = url.find_first_of("/?#", start + 3);
    return url.find('@', start + 3) < std::min(end, url.size());
}

bool hasDotDotSegment(const std::string &path)
{
    std::size_t start = 0;
    while (start <= path.size()) {
        // Splits on '/' and looks for a segment that is exactly "..". "a/../b" and "/.." match;
        // "a..b" and "..." do not. start runs up to size() inclusive, so a trailing empty segment
        // is visited and the loop stops at size()+1.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0 && end - start == 2)
            return true;
        start = end + 1;
    }
    return false;
}

bool isHostName(const std::string &host)
{
    // Besides letters, digits, '.' and '-', it lets ':' and brackets through so an IPv6 literal
    // such as "[::1]" passes. 253 is the longest DNS name.
    return !host.empty() && host.size() <= 253 && std::all_of(host.begin(), host.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-' || ch == ':' ||
               ch == '[' || ch == ']';
    });
}

bool isBucketName(const std::string &bucket)
{
    // For example, "my-pics" passes and "MyPics" fails on its upper-case letters.
    return bucket.size() >= 3 && bucket.size() <= 63 &&
           std::all_of(bucket.begin(), bucket.end(), [](char ch) {
               return std::islower(static_cast<unsigned char>(ch)) ||
                      std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-';
           });
}

bool isRegion(const std::string &region)
{
    return !region.empty() && region.size() <= 64 && std::all_of(region.begin(), region.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_';
    });
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

const char *kindName(Kind kind)
{
    for (const KindEntry &entry : kinds)
        if (entry.kind == kind)
            return entry.name;
    // Every Kind is in the table, so this line is reached only for a value outside the enum.
    return "sftp";
}

bool kindFromName(const std::string &name, Kind &kind)
{
    // The match is exact and case-sensitive, so "SFTP" is refused. kind is written only on
    // success.
    for (const KindEntry &entry : kinds)
        if (name == entry.name) {
            kind = entry.kind;
            return true;
        }
    return false;
}

std::string problemWith(const Destination &d)
{
    // Every text may end up in a protocol line or an address: no control characters anywhere.
    for (const std::string *text : {&d.name, &d.host, &d.user, &d.keyFile, &d.folder, &d.caFile, &d.davUrl,
                                    &d.endpoint, &d.region, &d.bucket, &d.namePattern, &d.linkTemplate})
        if (hasControl(*text) || text->size() > 2048)
            return "a field holds control characters or is too long";
    if (hasControl(d.password))
        return "the password holds control characters";
    if (d.name.empty())
        return "the destination has no name";
    // Only these three kinds need a host and a user here. WebDAV and S3 take their server from
    // davUrl or endpoint.
    const bool fileServer = d.kind == Kind::Sftp || d.kind == Kind::Scp || d.kind == Kind::Ftp;
    if (fileServer && !isHostName(d.host))
        return "the server name is missing or holds characters a host name cannot have";
    // 0 means the protocol's own port and passes. -1 and 65536, the clamp limits from
    // destinationFromJson, fail here.
    if (d.port < 0 || d.port > 65535)
        return "the port must be between 1 and 65535 (0: the protocol's own)";
    if (fileServer && d.user.empty())
        return "the user name is missing";
    // For FTP the folder may be relative, so only SFTP and SCP require the leading '/'.
    if ((d.kind == Kind::Sftp || d.kind == Kind::Scp) && !d.folder.empty() && d.folder.front() != '/')
        return "the remote folder must be an absolute path (\"/var/www/i\")";
    if (!d.keyFile.empty() && d.keyFile.front() != '/')
        return "the key file must be given with its full path";
    if (!d.caFile.empty() && d.caFile.front() != '/')
        return "the certificate file must be given with its full path";
    // SCP's folders are made with quoted SFTP commands.
    if (d.folder.find('"') != std::string::npos || d.namePattern.find('"') != std::string::npos)
        return "the folder and the name pattern may not hold '\"'";
    if (hasDotDotSegment(d.folder))
        return "the remote folder may not go up with \"..\"";
    if (d.kind == Kind::WebDav && !isWebAddress(d.davUrl))
        return "the WebDAV address must start with https:// (or http://)";
    for (const std::string *address : {&d.davUrl, &d.endpoint, &d.linkTemplate})
        if (hasUserInfo(*address))
            return "a web address may not hold a user name or password (\"user:password@\"): put them in "
                   "the User and Password fields";
    // S3 uses user as its access key. It is required here because the file-server check above did
    // not apply to S3.
    if (d.kind == Kind::S3) {
        if (!isWebAddress(d.endpoint))
            return "the S3 endpoint must start with https:// (or http://)";
        if (!isBucketName(d.bucket))
            return "the bucket name must be 3 to 63 lower-case letters, digits, '.' or '-'";
        if (!isRegion(d.region))
            return "the region is missing or holds characters a region cannot have";
        if (d.user.empty())
            return "the access key is missing";
    }
    // This applies to every kind: "/x" or "a/../b" would put the file outside the folder.
    if (d.namePattern.empty() || d.namePattern.front() == '/' || hasDotDotSegment(d.namePattern))
        return "the name pattern must name a file below the folder (no leading \"/\", no \"..\")";
    // Without a template, the upload's own address must serve as the link, and only S3 and WebDAV
    // with a share provide one.
    if (d.linkTemplate.empty()) {
        if (d.kind != Kind::S3 && !(d.kind == Kind::WebDav && d.createShare))
            return "the link template is missing (\"https://i.example.org/{path}\")";
    } else if (!isWebAddress(d.linkTemplate) || d.linkTemplate.find("{path}") == std::string::npos) {
        return "the link template must be a web address holding {path} (\"https://i.example.org/{path}\")";
    }
    return {};
}

std::string destinationToJson(const Destination &d)
{
    QJsonObject o;
    o.insert(QLatin1String("name"), q(d.name));
    o.insert(QLatin1String("kind"), QString::fromLatin1(kindName(d.kind)));
    o.insert(QLatin1String("host"), q(d.host));
    o.insert(QLatin1String("port"), d.port);
    o.insert(QLatin1String("user"), q(d.user));
    o.insert(QLatin1String("keyFile"), q(d.keyFile));
    o.insert(QLatin1String("folder"), q(d.folder));
    o.insert(QLatin1String("noEncryption"), d.noEncryption);
    o.insert(QLatin1String("caFile"), q(d.caFile));
    o.insert(QLatin1String("davUrl"), q(d.davUrl));
    o.insert(QLatin1String("createShare"), d.createShare);
    o.insert(QLatin1String("endpoint"), q(d.endpoint));
    o.insert(QLatin1String("region"), q(d.region));
    o.insert(QLatin1String("bucket"), q(d.bucket));
    o.insert(QLatin1String("pathStyle"), d.pathStyle);
    o.insert(QLatin1String("publicRead"), d.publicRead);
    o.insert(QLatin1String("namePattern"), q(d.namePattern));
    o.insert(QLatin1String("linkTemplate"), q(d.linkTemplate));
    o.insert(QLatin1String("overwrite"), d.overwrite);
    // The output is indented so a hand-edited file stays readable. No password key is ever
    // written, and port is stored as a JSON number.
    return QJsonDocument(o).toJson(QJsonDocument::Indented).toStdString();
}

bool destinationFromJson(const std::string &json, Destination &d, std::string &error,
                         std::string *passwordInFile)
{
    // This is checked before parsing, using the same 64 KiB bound that readSmallFile in the store
    // applies.
    if (json.size() > 64 * 1024) {
        error = "the file is too large to be a destination";
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError);
    // A well-formed array lands here too, not only broken JSON.
    if (!doc.isObject()) {
        error = "not a JSON object: " + parseError.errorString().toStdString();
        return false;
    }
    const QJsonObject o = doc.object();
    // Fields fill a fresh Destination, so d stays untouched on any failure. Missing or wrongly
    // typed keys keep the defaults, such as region "us-east-1".
    Destination out;
    const auto text = [&](const char *key, std::string &target) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isString())
            target = v.toString().toStdString();
    };
    const auto flag = [&](const char *key, bool &target) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isBool())
            target = v.toBool();
    };
    text("name", out.name);
    std::string kind;
    text("kind", kind);
    // A missing kind reads as an empty string and is refused; it does not fall back to sftp.
    if (!kindFromName(kind, out.kind)) {
        error = "the kind must be sftp, scp, ftp, webdav or s3";
        return false;
    }
    text("host", out.host);
    const QJsonValue port = o.value(QLatin1String("port"));
    if (port.isDouble())
        out.port = static_cast<int>(std::clamp(port.toDouble(), -1.0, 65536.0));
    text("user", out.user);
    text("keyFile", out.keyFile);
    text("folder", out.folder);
    flag("noEncryption", out.noEncryption);
    text("caFile", out.caFile);
    text("davUrl", out.davUrl);
    flag("createShare", out.createShare);
    text("endpoint", out.endpoint);
    text("region", out.region);
    text("bucket", out.bucket);
    flag("pathStyle", out.pathStyle);
    flag("publicRead", out.publicRead);
    text("namePattern", out.namePattern);
    text("linkTemplate", out.linkTemplate);
    flag("overwrite", out.overwrite);
    // The password is read only when the caller asks for it and never enters out, so problemWith
    // does not check it on this path.
    if (passwordInFile)
        text("password", *passwordInFile);
    if (const std::string problem = problemWith(out); !problem.empty()) {
        error = problem;
        return false;
    }
    d = std::move(out);
    return true;
}

std::string serverForPeople(const Destination &d)
{
    switch (d.kind) {
    case Kind::WebDav:
        return d.davUrl;
    case Kind::S3:
        return d.endpoint + " (" + d.bucket + ")";
    default:
        break;
    }
    std::string text = std::string(kindName(d.kind)) + "://" + d.host;
    if (d.port != 0)
        text += ":" + std::to_string(d.port);
    return text;
}

} // namespace ownserver
