/*
 * Fetches a short text announcement from the address fixed at build time. start builds the file's
 * address, sends one GET request and tracks its progress. replyFinished turns a successful body
 * that is small enough into the announced signal. finished is emitted after each request, and also
 * when the address is invalid.
 */
#include "gui/Announcement.h"

#include "platform/BuildConfig.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace tovrel
{

QString AnnouncementBaseUrl()
{
    return QString::fromUtf8(TOVREL_ANNOUNCEMENT_BASE_URL);
}

AnnouncementFetcher::AnnouncementFetcher(QObject *parent) : QObject(parent) {}

AnnouncementFetcher::~AnnouncementFetcher()
{
    if (reply_) {
        // abort emits the reply's finished signal, so the reply is disconnected first;
        // replyFinished then never runs on a fetcher being destroyed.
        disconnect(reply_, nullptr, this, nullptr);
        reply_->abort();
    }
}

void AnnouncementFetcher::start(const QString &baseUrl)
{
    if (started_ || baseUrl.isEmpty())
        return;
    started_ = true;
    QString address = baseUrl;
    if (!address.endsWith(u'/'))
        address += u'/';
    const QUrl url(address + QStringLiteral("msg_en.txt"));
    if (!url.isValid()) {
        emit finished();
        return;
    }
    network_ = new QNetworkAccessManager(this);
    reply_ = network_->get(QNetworkRequest(url));
    // Once more than MaxSize bytes have arrived, the request is cut short; the reply then ends
    // with an error and nothing is announced.
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > MaxSize)
            reply_->abort();
    });
    connect(reply_, &QNetworkReply::finished, this, &AnnouncementFetcher::replyFinished);
}

void AnnouncementFetcher::replyFinished()
{
    // reply_ is cleared before the reply is read, so the destructor never aborts a reply that has
    // already finished.
    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    QString text;
    if (reply->error() == QNetworkReply::NoError) {
        // Reading one byte past the limit exposes an oversized body. For example, 65537 bytes is
        // more than 65536, so text stays empty.
        const QByteArray body = reply->read(MaxSize + 1);
        if (body.size() <= MaxSize)
            text = QString::fromUtf8(body);
        // A file ends in a line break; the box shows the lines, not an empty last one.
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
    }
    if (!text.trimmed().isEmpty())
        emit announced(text);
    emit finished();
}

} // namespace tovrel
