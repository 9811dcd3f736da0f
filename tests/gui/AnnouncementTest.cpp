/*
 * Exercises the announcement fetch against a small local HTTP server. AnnouncementFetcher::start
 * requests msg_en.txt under a base address and emits finished when the request ends. It emits
 * announced only for a usable text. The tests cover the request path, which bodies and statuses
 * are announced, an empty or refused address, and deletion while a request waits. A last test
 * checks that the main window shows the fetched text in a message box named "Announcement".
 */
#include "gui/Announcement.h"
#include "gui/TMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using tovrel::AnnouncementFetcher;

namespace
{

// Runs the event loop in 5 ms steps until the condition holds. It gives up after `ms` milliseconds
// and returns false if the deadline passed first.
template <class Condition> bool waitUntil(Condition condition, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// A one-page web server on 127.0.0.1 that answers every request with the same response,
// or, when `answer` is false, keeps the connection open without answering.
class TestServer : public QObject
{
public:
    QByteArray status = "200 OK";
    QByteArray body;
    bool answer = true;
    QStringList paths;

    // Listens on a free loopback port. Each accepted socket hands its data to serve as it arrives.
    TestServer()
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }
    QString base() const
    {
        return QStringLiteral("http://127.0.0.1:%1/software/tovrel/msg/").arg(server_.serverPort());
    }

private:
    // Bytes collect until the blank line that ends the headers. The second space-separated token
    // of the request line is recorded as the path, e.g. "/software/tovrel/msg/msg_en.txt" from
    // "GET /software/tovrel/msg/msg_en.txt HTTP/1.1". When `answer` is false, the socket stays
    // open and silent.
    void serve(QTcpSocket *socket)
    {
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n"))
            return;
        paths << QString::fromLatin1(request_.split(' ').value(1));
        request_.clear();
        if (!answer)
            return;
        // Content-Length and Connection: close tell the client where the body ends, and the socket
        // is closed once the response is written.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray request_;
};

} // namespace

TEST(Announcement, ShowsOnlyANonEmptyTextOfASuccessfulFetch)
{
    struct Case {
        QByteArray status;
        QByteArray body;
        QString shown; // empty: nothing announced
    };
    // Trailing CR and LF are trimmed, but an inner newline is kept. An empty body, a body of only
    // a line break, an error status or a body longer than MaxSize announces nothing.
    const Case cases[] = {
        {"200 OK", "Version 1.1 is out.\r\n", QStringLiteral("Version 1.1 is out.")},
        {"200 OK", "Two\nlines", QStringLiteral("Two\nlines")},
        {"200 OK", "", {}},
        {"200 OK", "\r\n", {}},
        {"404 Not Found", "no such page", {}},
        {"500 Internal Server Error", "oops", {}},
        {"200 OK", QByteArray(AnnouncementFetcher::MaxSize + 10, 'x'), {}},
    };
    for (const Case &c : cases) {
        TestServer server;
        server.status = c.status;
        server.body = c.body;
        AnnouncementFetcher fetcher;
        QSignalSpy announced(&fetcher, &AnnouncementFetcher::announced);
        QSignalSpy finished(&fetcher, &AnnouncementFetcher::finished);
        fetcher.start(server.base());
        ASSERT_TRUE(finished.wait(5000)) << c.status.constData();
        // Exactly one request is made, for the English message file under the base address.
        EXPECT_EQ(server.paths, QStringList{QStringLiteral("/software/tovrel/msg/msg_en.txt")});
        if (c.shown.isEmpty()) {
            EXPECT_EQ(announced.count(), 0) << c.status.constData() << " " << c.body.left(20).constData();
        } else {
            ASSERT_EQ(announced.count(), 1);
            EXPECT_EQ(announced.at(0).at(0).toString(), c.shown);
        }
    }
}

TEST(Announcement, NoAddressNoRequestAndNoServerNoMessage)
{
    AnnouncementFetcher idle;
    QSignalSpy finished(&idle, &AnnouncementFetcher::finished);
    // With no address, start sends nothing and finished never comes.
    idle.start(QString());
    QApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);

    // A port that nobody listens on.
    quint16 port = 0;
    {
        // Takes a free port and closes it when the block ends, so the fetch below is refused and
        // must still finish without an announcement.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    AnnouncementFetcher refused;
    QSignalSpy announced(&refused, &AnnouncementFetcher::announced);
    QSignalSpy done(&refused, &AnnouncementFetcher::finished);
    refused.start(QStringLiteral("http://127.0.0.1:%1/").arg(port));
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(announced.count(), 0);
}

TEST(Announcement, AWaitingRequestDoesNotHoldUpTheEnd)
{
    TestServer server;
    server.answer = false;
    auto *fetcher = new AnnouncementFetcher;
    fetcher->start(server.base());
    // Deleting only after the request has reached the server checks that destruction returns while
    // a request is in flight.
    ASSERT_TRUE(waitUntil([&] { return server.paths.size() == 1; }));
    delete fetcher; // aborts the request; nothing is left running
    QApplication::processEvents();
}

TEST(Announcement, MainWindowShowsTheTextCaptionedWithItsCaption)
{
    TestServer server;
    server.body = "Hello from the makers";
    tovrel::TMain main;
    // The announcement box must take this full title as its caption.
    main.setWindowTitle(QStringLiteral("Kestrin Tovrel DEMO - /tmp/list.pli"));
    main.FetchAnnouncement(server.base());
    QMessageBox *box = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (box = main.findChild<QMessageBox *>(QStringLiteral("Announcement"))) != nullptr; }));
    EXPECT_EQ(box->text(), QStringLiteral("Hello from the makers"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Kestrin Tovrel DEMO - /tmp/list.pli"));
    // The box may be shown, but it must not block the whole application.
    EXPECT_FALSE(box->isModal() && box->windowModality() == Qt::ApplicationModal);
    box->close();
}
