#pragma once

#include "devserver/http/Message.h"
#include "platform/net/Socket.h"

#include <functional>
#include <thread>

namespace Tamsel::Server {

/// Serves HTTPS on loopback, with a thread for each connection. Destroying it cuts them all and waits for them.
class HttpsServer {
public:
    /// Called on the connection's thread. It must give up waiting once the token asks it to stop.
    using Handler = std::function<Reply(const Incoming&, std::stop_token)>;

    HttpsServer(Platform::TlsContext tls, uint16_t port);

    uint16_t Port() const { return _listener.Port(); }
    void Start(Handler handler);

private:
    void Serve(Platform::Socket& socket, const std::stop_token& stop) const;

    Platform::TlsContext _tls;
    Platform::LoopbackListener _listener;
    Handler _handler;
    std::jthread _acceptor;
};

} // namespace Tamsel::Server
