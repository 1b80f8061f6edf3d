#pragma once

#include "platform/net/HttpMessage.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

/// What a WebSocket client tells its owner. Each is called on the client's own thread, never while the owner is inside
/// one of the client's operations, and none after the client has been destroyed.
struct WebSocketEvents {
    std::function<void()> connected;

    /// Whole binary or text messages, in the order they arrived.
    std::function<void(std::vector<std::string>)> messages;

    /// The server sent a ping, which has been answered.
    std::function<void()> pinged;

    /// The connection ended in good order, or was closed by this side. Called at most once, and never after `failed`.
    std::function<void(std::string reason)> closed;

    /// The connection could not be made, or broke. Called at most once, and never after `closed`.
    std::function<void(std::string error)> failed;
};

struct WebSocketOptions {
    /// "wss://host:port/path".
    std::string url;

    /// What a read asks for at first; longer messages grow it.
    size_t receiveBufferSize = 1024;

    /// Sent with the opening handshake, in this order.
    std::vector<std::pair<std::string, std::string>> headers;

    /// Judges the server's certificate (DER). Without one, no certificate is accepted.
    CertificateCheck certificateCheck;

    /// How long the opening (TCP, TLS and the handshake) may take.
    std::chrono::milliseconds openLimit{10000};
};

/// A WebSocket over TLS that sends and receives binary messages on a thread of its own. It starts connecting when it is
/// made. Any thread may call it. Destroying it cuts the connection at once and waits for its thread. Its constructor
/// never throws: a connection that cannot be made (out of descriptors or threads) reports `failed`.
class WebSocketClient {
public:
    WebSocketClient(WebSocketOptions options, WebSocketEvents events);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    /// Queues one binary message. False when the connection is not open (not yet, or no longer).
    bool Send(std::string bytes);

    /// Sends a WebSocket ping; `pong` is called on the client's thread when the answer comes.
    void Ping(std::function<void()> pong = {});

    /// While it is kept, a connection on which nothing (message, ping or pong) arrives for `limit` fails with an
    /// error. Calling it again moves the limit; the silence is counted from the last thing that arrived. True while
    /// something arrived within the limit.
    bool KeepAlive(std::chrono::milliseconds limit);

    /// Ends the connection with a close frame ("closed forcibly"). `closed` follows unless it has failed already.
    void Close();

private:
    struct Connection;
    struct Unmade;
    std::unique_ptr<Connection> _connection;
    std::unique_ptr<Unmade> _unmade;
};

} // namespace Platform
