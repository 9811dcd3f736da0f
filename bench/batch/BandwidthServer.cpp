/*
 * Serves HTTP uploads on a loopback port, holding each connection's body reads to a fixed byte
 * rate and delaying each answer. The constructor binds a free port and starts acceptLoop on its
 * own thread. acceptLoop polls so it can notice closing_, then gives each accepted socket a thread
 * running serve, which runs converse until the peer leaves or a request is refused. converse
 * parses the head, checks the length, answers Expect, lets readBody pace the body, sleeps latency_
 * and replies with a link numbered from the shared upload counter. The destructor stops the
 * acceptor before it shuts down and joins the connection threads, so the thread and descriptor
 * lists no longer grow.
 */
#include "BandwidthServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tovrel::bench
{
namespace
{

using Clock = std::chrono::steady_clock;

// Once more than this is buffered with no blank line, converse drops the connection without an
// answer; a declared body above kMaxBodyBytes gets a 413 instead.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
constexpr std::size_t kMaxBodyBytes = 256 * 1024 * 1024;
// Read in small steps so the pace is smooth, with a small socket buffer so the client's
// own count of bytes sent stays close to what the line has carried.
constexpr std::size_t kChunk = 16 * 1024;
constexpr int kReceiveBuffer = 64 * 1024;

// Loops because send may take only part of the text; MSG_NOSIGNAL turns a closed peer into a
// failed send instead of a SIGPIPE that would end the bench.
bool sendAll(int fd, const std::string &text)
{
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = ::send(fd, text.data() + at, text.size() - at, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

std::string lower(std::string s)
{
    // Going through unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The value of header `name` (lower case) in the head of a request; empty when absent.
std::string headerValue(const std::string &head, const std::string &name)
{
    const std::string low = lower(head);
    // The CR LF before the name means only a whole header name at the start of a line matches, so
    // the request line never does and "x-content-length" is not taken for "content-length".
    const auto at = low.find("\r\n" + name + ":");
    if (at == std::string::npos)
        return {};
    // 3 covers CR, LF and the colon; lower keeps the length, so an offset found in the lowered
    // copy also indexes the original head, whose casing the value keeps.
    const auto start = at + 3 + name.size();
    // converse passes the head with its final CR LF, so the last header also finds its end here.
    const auto end = head.find("\r\n", start);
    std::string value = head.substr(start, end - start);
    // A value of only blanks gives npos here, which clears the string, so it reads as an absent
    // header.
    value.erase(0, value.find_first_not_of(" \t"));
    return value;
}

// The file name of the first part of a multipart body that has one.
std::string multipartFileName(const std::string &body)
{
    // Searches the raw body, so the first filename=" anywhere counts; with none, an unterminated
    // name or one over 255 bytes, the reply uses "picture".
    const auto at = body.find("filename=\"");
    if (at == std::string::npos)
        return "picture";
    const auto start = at + 10;
    const auto end = body.find('"', start);
    return end == std::string::npos || end - start > 255 ? "picture" : body.substr(start, end - start);
}

} // namespace

// The rate is turned into bytes once, e.g. 40,000,000 bits a second gives 5,000,000 bytes for
// readBody's schedule.
BandwidthServer::BandwidthServer(double bitsPerSecond, std::chrono::milliseconds latency)
    : bytesPerSecond_(bitsPerSecond / 8), latency_(latency)
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        throw std::runtime_error("socket failed");
    // Port 0 from value-initialization lets the system pick a free port, which getsockname then
    // reads back into address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listenFd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 64) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, once listenFd_ is set, since the thread uses it at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

BandwidthServer::~BandwidthServer()
{
    // acceptLoop sees this within one 100 ms poll; joining it first means connections_ and
    // openFds_ stop changing, so the loops below can read them.
    closing_ = true;
    acceptor_.join();
    {
        std::lock_guard lock(mutex_);
        // Shutting a socket down wakes a thread blocked in recv, which then gets 0 and leaves
        // converse; a thread in one of its sleeps finishes that sleep first.
        for (int fd : openFds_)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread &t : connections_)
        t.join();
    for (int fd : openFds_)
        ::close(fd);
    ::close(listenFd_);
}

void BandwidthServer::acceptLoop()
{
    while (!closing_) {
        pollfd pfd{listenFd_, POLLIN, 0};
        // The 100 ms timeout bounds how long the destructor waits for this loop; errors and
        // timeouts both just retry.
        if (::poll(&pfd, 1, 100) <= 0)
            continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Guards both vectors, which the destructor also walks under mutex_.
        std::lock_guard lock(mutex_);
        openFds_.push_back(fd);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

// Reads `length` bytes of body (some may already be in `buffer`) at the line's pace.
bool BandwidthServer::readBody(int fd, std::string &buffer, std::size_t length, std::string &body)
{
    const auto start = Clock::now();
    // Bytes that arrived with the head count first, so only the rest is paced; anything past the
    // body stays in buffer for the next request.
    body = buffer.substr(0, std::min(length, buffer.size()));
    buffer.erase(0, body.size());
    char chunk[kChunk];
    while (body.size() < length) {
        // The time by which the line would have carried what we have.
        const auto due = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                     static_cast<double>(body.size()) / bytesPerSecond_));
        // The schedule counts from start, not per chunk, so a late wake-up is made up later; e.g.
        // at 5,000,000 bytes a second with 16,384 bytes held, the next recv waits until about 3.3
        // ms after start.
        std::this_thread::sleep_until(due);
        // Never asks for more than the body still needs, so a following request stays in the
        // socket for converse.
        const ssize_t n = ::recv(fd, chunk, std::min(kChunk, length - body.size()), 0);
        if (n <= 0)
            return false;
        body.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

void BandwidthServer::serve(int fd)
{
    converse(fd);
    // The descriptor is closed by the destructor: closing it here would let a new connection
    // take its number while the destructor may still shut it down.
    ::shutdown(fd, SHUT_RDWR);
}

void BandwidthServer::converse(int fd)
{
    // Lives across requests on the connection and holds any bytes read past the current one.
    std::string buffer;
    char chunk[kChunk];
    for (;;) {
        std::size_t headEnd;
        while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (buffer.size() > kMaxHeaderBytes)
                return;
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return;
            buffer.append(chunk, static_cast<std::size_t>(n));
        }
        // The head keeps the CR LF ending its last line, which headerValue relies on; buffer then
        // starts at the body.
        const std::string head = buffer.substr(0, headEnd + 2);
        buffer.erase(0, headEnd + 4);
        const std::string lengthText = headerValue(head, "content-length");
        unsigned long long length = 0;
        const char *end = lengthText.data() + lengthText.size();
        // An absent Content-Length gives a zero-length body; text such as "12abc" that is not
        // wholly digits is malformed.
        const bool malformed =
            !lengthText.empty() && std::from_chars(lengthText.data(), end, length).ptr != end;
        // The connection closes after the refusal, since the unread body would otherwise be parsed
        // as the next head.
        if (malformed || length > kMaxBodyBytes || !headerValue(head, "transfer-encoding").empty()) {
            sendAll(fd, "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        // Answered before reading so a client holding its body back until told to send starts at
        // once; the value is compared in lower case.
        if (lower(headerValue(head, "expect")) == "100-continue" &&
            !sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n"))
            return;
        std::string body;
        if (!readBody(fd, buffer, static_cast<std::size_t>(length), body))
            return;
        std::this_thread::sleep_for(latency_);
        // One counter for all connections: numbers start at 1 and are unique but follow the order
        // in which bodies finish.
        const int n = ++uploads_;
        const std::string reply =
            "{\"url\":\"http://bench.invalid/" + std::to_string(n) + "/" + multipartFileName(body) + "\"}";
        // Content-Length lets the client find the end of the reply and keep the connection; the
        // loop then waits for the next head.
        if (!sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(reply.size()) + "\r\n\r\n" + reply))
            return;
    }
}

} // namespace tovrel::bench
