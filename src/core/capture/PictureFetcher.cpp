#include "capture/PictureFetcher.h"

#include "capture/CaptureFolder.h"
#include "platform/BuildConfig.h"

#include <QFileInfo>

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace tovrel
{

namespace
{

struct Download {
    QByteArray bytes;
    qint64 maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool> *stop = nullptr;
};

size_t receive(char *data, size_t size, size_t count, void *context)
{
    auto *download = static_cast<Download *>(context);
    const size_t length = size * count;
    if (download->bytes.size() + qint64(length) > download->maxBytes) {
        download->tooLarge = true;
        return 0; // ends the transfer
    }
    download->bytes.append(data, qsizetype(length));
    return length;
}

int progress(void *context, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *download = static_cast<Download *>(context);
    return download->stop && download->stop->load() ? 1 : 0;
}

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024 * 1024), 'f', bytes < 10 * 1024 * 1024 ? 1 : 0);
}

// Extensions the first bytes are told by, and the loader reads.
struct Magic {
    std::string_view start;
    const char *extension;
};
using namespace std::string_view_literals;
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
        if (std::string_view(bytes.constData(), size_t(bytes.size())).starts_with(magic.start))
            return QString::fromLatin1(magic.extension);
    }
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
    return {};
}

QString PictureFetcher::fileNameFor(const QUrl &address, const QString &extension)
{
    QString name = safeFileName(address.fileName(QUrl::FullyDecoded), QStringLiteral("picture"));
    const QString suffix = QFileInfo(name).suffix().toLower();
    const bool same = suffix == extension || (extension == u"jpg" && suffix == u"jpeg") ||
                      (extension == u"tif" && suffix == u"tiff") ||
                      (extension == u"heic" && suffix == u"heif");
    if (!same)
        name = safeFileName(name + u'.' + extension, QStringLiteral("picture.") + extension);
    return name;
}

Result<FetchedPicture, QString> PictureFetcher::fetch(const QUrl &address,
                                                      const std::atomic<bool> *stop) const
{
    using R = Result<FetchedPicture, QString>;
    const QString shown = address.toDisplayString(QUrl::RemoveUserInfo);
    auto failed = [&shown](const QString &reason) {
        return R::failure(QStringLiteral("Cannot fetch %1: %2").arg(shown, reason));
    };
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != u"http" && scheme != u"https"))
        return failed(QStringLiteral("only http and https addresses are fetched."));
    if (!address.userInfo().isEmpty())
        return failed(QStringLiteral("addresses with a user name or password are not fetched."));

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return failed(QStringLiteral("the network library could not start."));
    CURL *handle = curl.get();
    Download download;
    download.maxBytes = limits_.maxBytes;
    download.stop = stop;
    const QByteArray url = address.toEncoded();
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, long(limits_.maxRedirects));
    // Credentials never follow a redirect to another host; none are given anyway, and
    // neither ~/.netrc nor cookies are read.
    curl_easy_setopt(handle, CURLOPT_UNRESTRICTED_AUTH, 0L);
    curl_easy_setopt(handle, CURLOPT_NETRC, long(CURL_NETRC_IGNORED));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, limits_.overallSeconds);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits_.maxBytes));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, TOVREL_PACKAGE_NAME);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &download);

    const CURLcode code = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return failed(QStringLiteral("the picture is larger than %1 MB.").arg(megabytes(limits_.maxBytes)));
    if (code == CURLE_OPERATION_TIMEDOUT)
        return failed(QStringLiteral("no answer within the time limit."));
    if (code == CURLE_TOO_MANY_REDIRECTS)
        return failed(QStringLiteral("more than %1 redirects.").arg(limits_.maxRedirects));
    if (code == CURLE_UNSUPPORTED_PROTOCOL)
        return failed(QStringLiteral("it leads to an address that is not http or https."));
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return failed(QStringLiteral("stopped."));
    if (code != CURLE_OK)
        return failed(QString::fromUtf8(*error ? error : curl_easy_strerror(code)).trimmed() + u'.');
    if (status >= 400)
        return failed(QStringLiteral("the server answered HTTP %1.").arg(status));
    const QString extension = sniffPictureExtension(download.bytes);
    if (extension.isEmpty())
        return failed(QStringLiteral("what it holds is not a picture."));
    return FetchedPicture{std::move(download.bytes), fileNameFor(address, extension)};
}

} // namespace tovrel
