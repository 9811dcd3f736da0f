#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tovrel::bench
{

// An image host stand-in on 127.0.0.1 whose link is slow on purpose: it reads each
// request's body no faster than `bitsPerSecond` per connection, then waits `latency`
// before it answers, as a host far away on a modest line would. It answers every POST or
// PUT with {"url":"http://bench.invalid/<n>/<file name>"}, n counting the uploads from 1.
// One thread per connection; keep-alive; only what libcurl sends (Content-Length bodies,
// "Expect: 100-continue").
class BandwidthServer
{
public:
    BandwidthServer(double bitsPerSecond, std::chrono::milliseconds latency);
    ~BandwidthServer();
    BandwidthServer(const BandwidthServer &) = delete;
    BandwidthServer &operator=(const BandwidthServer &) = delete;

    int port() const { return port_; }
    // Uploads answered so far.
    int uploads() const { return uploads_; }

private:
    void acceptLoop();
    void serve(int fd);
    void converse(int fd);
    bool readBody(int fd, std::string &buffer, std::size_t length, std::string &body);

    double bytesPerSecond_;
    std::chrono::milliseconds latency_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> closing_{false};
    std::atomic<int> uploads_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::vector<int> openFds_;
};

} // namespace tovrel::bench
