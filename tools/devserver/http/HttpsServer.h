#pragma once

#include "devserver/http/Message.h"
#include "platform/net/Socket.h"

#include <atomic>
#include <functional>
#include <thread>

namespace Tamsel::Server {

/// How many connections the server holds at once, and how long one may stay idle.
struct ConnectionLimits {
    /// Served at once; beyond them a few more are told 503, and the rest are closed at once.
    int connections = 128;
    int refusals = 16;

    /// Between two requests of a connection, and before its first.
    double idleSeconds = 20;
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
    std::jthread _acceptor;
};

} // namespace Tamsel::Server
