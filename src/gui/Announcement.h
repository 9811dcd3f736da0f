#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace tovrel
{

// The announcement address chosen when building; empty means the program asks nothing.
QString AnnouncementBaseUrl();

// Fetches "msg_en.txt" below a base address once, in the background of the user-interface
// thread's event loop. A failed request, an error status or an empty text announce nothing.
// Destroying the fetcher aborts a request that is still waiting, so it never holds up the
// program's end.
class AnnouncementFetcher : public QObject
{
    Q_OBJECT
public:
    explicit AnnouncementFetcher(QObject *parent = nullptr);
    ~AnnouncementFetcher() override;

    // Starts the request; does nothing for an empty base address or when already started.
    void start(const QString &baseUrl);

    // An announcement longer than this is no announcement; it is dropped.
    static constexpr qint64 MaxSize = 64 * 1024;

signals:
    void announced(const QString &text);
    void finished();

private:
    void replyFinished();

    QNetworkAccessManager *network_ = nullptr;
    QNetworkReply *reply_ = nullptr;
    bool started_ = false;
};

} // namespace tovrel
