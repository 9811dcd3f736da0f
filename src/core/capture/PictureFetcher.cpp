/*
 * Fetches a picture from an http or https address through a network module loaded at run time,
 * then tells by the first bytes whether the answer is a picture and picks a file name for it.
 * fetch() checks the scheme and user info before it loads anything, turns the module's way of
 * ending into a message, and refuses HTTP error statuses. Only then does it sniff an extension and
 * build the name with fileNameFor(). The module table is loaded on the first call and shared by
 * all later calls.
 */
#include "capture/PictureFetcher.h"

#include "capture/CaptureFolder.h"

#include <QFileInfo>

#include "capture/detail/FetchModule.h"
#include "imaging/CodecModules.h"

#include <string_view>

namespace tovrel
{

namespace
{

const char *const ModuleFileName = "libtovrel_fetch_module.so";

// Loaded once, kept for the life of the process; null when it cannot be.
const fetchmodule::Table *fetchTable()
{
    // A function-local static is set up once, even when first called from several threads. A
    // failed load is kept as null, so it is not tried again.
    static const fetchmodule::Table *const table = [] {
        const auto loaded =
            codecs::loadModuleTable(ModuleFileName, "tovrel_fetch_module_table", [](const void *answer) {
                // Accepted only when the module was built for the same table layout as this
                // program.
                return static_cast<const fetchmodule::Table *>(answer)->abi == fetchmodule::FetchModuleAbi;
            });
        return loaded ? static_cast<const fetchmodule::Table *>(loaded.value()) : nullptr;
    }();
    return table;
}

QString megabytes(qint64 bytes)
{
    // One decimal below 10 MB, none from there up: for example, 5 MB gives "5.0" and 20 MB gives
    // "20".
    return QString::number(double(bytes) / (1024 * 1024), 'f', bytes < 10 * 1024 * 1024 ? 1 : 0);
}

// Extensions the first bytes are told by, and the loader reads.
struct Magic {
    std::string_view start;
    const char *extension;
};
using namespace std::string_view_literals;
// Tried in order as prefixes of the data; the first match wins.
const Magic Magics[] = {
    {"\x89PNG\r\n\x1a\n"sv, "png"},
    {"\xff\xd8\xff"sv, "jpg"},
    {"GIF87a"sv, "gif"},
    {"GIF89a"sv, "gif"},
    {"BM"sv, "bmp"},
    {"II*\0"sv, "tif"},
    {"MM\0*"sv, "tif"},
    {"\xff\x0a"sv, "jxl"},
    {"\0\0\0\x0cJXL \r\n\x87\n"sv, "jxl"},
};

} // namespace

QString sniffPictureExtension(const QByteArray &bytes)
{
    for (const Magic &magic : Magics) {
        // Both views carry explicit sizes, so zero bytes inside the data and the table count as
        // bytes.
        if (std::string_view(bytes.constData(), size_t(bytes.size())).starts_with(magic.start))
            return QString::fromLatin1(magic.extension);
    }
    // A RIFF container holds a 4-byte tag, then a 4-byte length, then its form type at offset 8.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("webp");
    // ISO media: the brand says AVIF or HEIF.
    if (bytes.size() >= 12 && bytes.mid(4, 4) == "ftyp") {
        const QByteArray brand = bytes.mid(8, 4);
        if (brand == "avif" || brand == "avis")
            return QStringLiteral("avif");
        if (brand == "heic" || brand == "heix" || brand == "mif1" || brand == "msf1" || brand == "hevc")
            return QStringLiteral("heic");
    }
    // Empty means no known picture; fetch() refuses such data.
    return {};
}

QString PictureFetcher::fileNameFor(const QUrl &address, const QString &extension)
{
    // The name comes from the address's last path segment, decoded and made safe, or "picture"
    // when nothing is left. For example, ".../cat%20one.JPEG" sniffed as jpg becomes "cat
    // one.JPEG", since "jpeg" counts as jpg.
    QString name = safeFileName(address.fileName(QUrl::FullyDecoded), QStringLiteral("picture"));
    const QString suffix = QFileInfo(name).suffix().toLower();
    const bool same = suffix == extension || (extension == u"jpg" && suffix == u"jpeg") ||
                      (extension == u"tif" && suffix == u"tiff") ||
                      (extension == u"heic" && suffix == u"heif");
    // A differing suffix gets the sniffed extension added: "photo.php" holding png data becomes
    // "photo.php.png", and a bare address gives "picture.png".
    if (!same)
        name = safeFileName(name + u'.' + extension, QStringLiteral("picture.") + extension);
    return name;
}

Result<FetchedPicture, QString> PictureFetcher::fetch(const QUrl &address,
                                                      const std::atomic<bool> *stop) const
{
    using R = Result<FetchedPicture, QString>;
    // User info is dropped from every message about the address.
    const QString shown = address.toDisplayString(QUrl::RemoveUserInfo);
    auto failed = [&shown](const QString &reason) {
        return R::failure(QStringLiteral("Cannot fetch %1: %2").arg(shown, reason));
    };
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != u"http" && scheme != u"https"))
        return failed(QStringLiteral("only http and https addresses are fetched."));
    // Refused before the module is loaded, so credentials never reach the network.
    if (!address.userInfo().isEmpty())
        return failed(QStringLiteral("addresses with a user name or password are not fetched."));

    const fetchmodule::Table *module = fetchTable();
    if (!module)
        return failed(QStringLiteral("the network module %1 is missing beside the program.")
                          .arg(QString::fromLatin1(ModuleFileName)));
    fetchmodule::Reply reply;
    // Blocks until the transfer ends; another thread can end it early through `stop`.
    module->fetch(address.toEncoded().constData(), limits_, stop, reply);
    using End = fetchmodule::Reply::End;
    switch (reply.end) {
    case End::TooLarge:
        return failed(QStringLiteral("the picture is larger than %1 MB.").arg(megabytes(limits_.maxBytes)));
    case End::TimedOut:
        return failed(QStringLiteral("no answer within the time limit."));
    case End::TooManyRedirects:
        return failed(QStringLiteral("more than %1 redirects.").arg(limits_.maxRedirects));
    case End::WrongScheme:
        return failed(QStringLiteral("it leads to an address that is not http or https."));
    case End::Stopped:
        return failed(QStringLiteral("stopped."));
    case End::Other:
        return failed(QString::fromStdString(reply.error).trimmed() + u'.');
    case End::Ok:
        break;
    }
    // Redirects have been followed, so this is the last answer's status; any status from 400 up
    // fails.
    if (reply.status >= 400)
        return failed(QStringLiteral("the server answered HTTP %1.").arg(reply.status));
    const QByteArray bytes = QByteArray::fromStdString(reply.body);
    reply.body.clear();
    const QString extension = sniffPictureExtension(bytes);
    if (extension.isEmpty())
        return failed(QStringLiteral("what it holds is not a picture."));
    return FetchedPicture{bytes, fileNameFor(address, extension)};
}

} // namespace tovrel
