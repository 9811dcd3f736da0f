#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>

namespace tovrel
{

// The bounds of fetching one picture address.
struct FetchLimits {
    qint64 maxBytes = qint64(1) << 30; // the loader's own limit for a picture file
    int maxRedirects = 5;
    long connectSeconds = 15;
    long overallSeconds = 120;
};

// A picture fetched from the web: its bytes and the name it is kept under.
struct FetchedPicture {
    QByteArray bytes;
    QString fileName; // the address's own name made safe, with the picture's extension
};

// The picture kind the first bytes say, as a file extension ("png", "jpg" ...); empty when
// they start no picture the loader reads.
QString sniffPictureExtension(const QByteArray &bytes);

// Fetches picture addresses with libcurl: http and https only, redirects too (at most
// maxRedirects, never to another scheme); no cookies, no credentials, no proxy
// authentication sent; reading stops past maxBytes; a connect and an overall time limit.
// The bytes must start a picture (sniffed, whatever Content-Type says). One fetch per call,
// on any thread.
class PictureFetcher
{
public:
    explicit PictureFetcher(FetchLimits limits = {}) : limits_(limits) {}

    // The reason on failure is a sentence naming the address.
    Result<FetchedPicture, QString> fetch(const QUrl &address, const std::atomic<bool> *stop = nullptr) const;

    // The name a picture from `address` is kept under, for bytes of kind `extension`.
    static QString fileNameFor(const QUrl &address, const QString &extension);

private:
    FetchLimits limits_;
};

} // namespace tovrel
