#pragma once

#include "devserver/http/Message.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Tamsel::Server {

/// One client of the realtime channel, as the rooms see it. Any thread may call it.
class Peer {
public:
    virtual ~Peer() = default;

    /// The player whose signed header opened the connection.
    virtual int Player() const = 0;

    /// The session id that the client named in its headers.
    virtual const std::string& SessionId() const = 0;

    /// Whether the client connected again after a break ("2").
    virtual bool IsReconnection() const = 0;

    /// The battle that the connection is for; 0 while a room is being opened.
    virtual int64_t ContextId() const = 0;

    /// Queues one whole frame. The frame is never changed once given, so that one frame for a whole room is made once
    /// and shared by its members' connections.
    virtual void Deliver(std::shared_ptr<const std::string> frame) = 0;

    /// Ends the connection with a close frame.
    virtual void Close() = 0;

    /// Cuts the connection without a word.
    virtual void Drop() = 0;
};

/// What the realtime server hands the rooms. Called on the server's threads, one connection at a time per call.
class PeerListener {
public:
    virtual ~PeerListener() = default;
    virtual void Opened(const std::shared_ptr<Peer>& peer) = 0;
    virtual void Received(const std::shared_ptr<Peer>& peer, std::string frame) = 0;
    virtual void Ended(const std::shared_ptr<Peer>& peer) = 0;

    /// The server has stopped: every peer held is to be let go, on the calling thread.
    virtual void Shutdown() = 0;
};

/// The TLS WebSocket of the realtime channel, on loopback, at "wss://127.0.0.1:PORT/tamsel". A client is let in only
/// with the six "KD-" headers of the channel, well formed, whose "KD-Authorization" is a valid signature of a logged-on
/// player over the address. It serves on threads of its own from its start until it is destroyed.
class RealtimeServer {
public:
    /// Hears of every handshake; when its headers are well formed, gives the player that its signed "Authorization"
    /// proves, or none.
    using Authorizer = std::function<std::optional<int>(const Incoming&, bool wellFormed)>;

    /// A connection to which more than `queueLimit` bytes wait to be sent, as they do for a client that sends and
    /// never reads, is cut: its room hears of it as of any connection that ended.
    RealtimeServer(const std::string& certificate, const std::string& privateKey, Authorizer authorizer,
                   size_t queueLimit);
    ~RealtimeServer();
    RealtimeServer(const RealtimeServer&) = delete;
    RealtimeServer& operator=(const RealtimeServer&) = delete;

    void Start(PeerListener& listener);

    uint16_t Port() const;

    /// "127.0.0.1:PORT", the host that the queue names.
    std::string QueueHost() const;

    /// Connections open now.
    int OpenConnections() const;

    /// The most bytes that waited at once to be sent to any one connection.
    size_t LargestQueue() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Tamsel::Server
