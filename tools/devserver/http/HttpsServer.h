#pragma once

#include "devserver/http/Message.h"
#include "platform/net/Socket.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Tamsel::Server {

/// How many connections the server holds at once, and how long one may stay idle.
struct ConnectionLimits {
    /// Served at once; beyond them a few more are told 503, and the rest are closed at once.
    int connections = 512;
    int refusals = 64;

    /// Between two requests of a connection, and before its first.
    double idleSeconds = 20;

    /// From a request's first byte until the whole of it has come, the first one's secure handshake included.
    double requestSeconds = 10;
};

/// The connections that are waiting for a request: each is cut once its request has taken too long, and when the
/// server is full, the one that has waited longest gives its place to a newcomer. A client that sends its request a
/// byte at a time, or holds a connection idle, can so keep no other out.
class WaitingConnections {
public:
    class Entry;

    explicit WaitingConnections(double requestSeconds);
    ~WaitingConnections();
    WaitingConnections(const WaitingConnections&) = delete;
    WaitingConnections& operator=(const WaitingConnections&) = delete;

    /// Cuts the connection that has waited longest, if one has waited at least a moment; whether one was cut.
    bool CutLongestWaiting();

private:
    struct Waiting {
        Platform::Socket* socket;
        std::chrono::steady_clock::time_point since;
        std::optional<std::chrono::steady_clock::time_point> deadline;
    };

    void Watch(const std::stop_token& stop);

    std::chrono::duration<double> _requestLength;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<uint64_t, Waiting> _waiting;
    uint64_t _next = 0;
    std::jthread _watcher;
};

/// A connection's place among the waiting ones, for as long as it waits for a request.
class WaitingConnections::Entry {
public:
    Entry(WaitingConnections& all, Platform::Socket& socket);
    ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    /// Waiting again, for the next request, which has not begun.
    void Wait();
    /// The request has begun: from now it must be whole in time.
    void Begun();
    /// The request has come whole; the connection no longer waits.
    void Done();

private:
    WaitingConnections& _all;
    Platform::Socket& _socket;
    std::optional<uint64_t> _key;
};

/// Serves HTTPS on loopback, with a thread for each connection up to its limits. Destroying it cuts them all and
/// waits for them.
class HttpsServer {
public:
    /// Called on the connection's thread. It must give up waiting once the token asks it to stop.
    using Handler = std::function<Reply(const Incoming&, std::stop_token)>;

    HttpsServer(Platform::TlsContext tls, uint16_t port, ConnectionLimits limits = {});

    uint16_t Port() const { return _listener.Port(); }
    void Start(Handler handler);

    /// Those being served or refused now.
    int OpenConnections() const { return _open; }

private:
    void Serve(Platform::Socket& socket, const std::stop_token& stop) const;
    void Refuse(Platform::Socket& socket, const std::stop_token& stop) const;
    bool AwaitBytes(Platform::Socket& socket, const std::stop_token& stop, double seconds) const;

    Platform::TlsContext _tls;
    Platform::LoopbackListener _listener;
    ConnectionLimits _limits;
    Handler _handler;
    std::atomic<int> _open = 0;
    mutable WaitingConnections _waiting;
    std::jthread _acceptor;
};

} // namespace Tamsel::Server
