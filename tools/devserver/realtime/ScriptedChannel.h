#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Server {

/// What a scripted connection tells its owner, on one of the channel's threads, one call at a time per connection.
struct ScriptedEvents {
    /// One whole frame.
    std::function<void(std::string)> received;

    /// The connection could not be made, broke or was closed; called at most once, and never after `Cut`.
    std::function<void(const std::string& why)> ended;
};

/// One scripted client's connection to the realtime channel. Any thread may call it.
class ScriptedSocket {
public:
    virtual ~ScriptedSocket() = default;

    /// Queues one binary frame; dropped once the connection has ended.
    virtual void Send(std::string frame) = 0;

    /// Cuts the connection without a close frame, as a player whose network goes would. No event is told once it
    /// returns, so the owner of the events may go.
    virtual void Cut() = 0;
};

/// The scripted clients' side of the realtime channel: their connections are spread over a few event loops of one
/// thread each, so that a client costs one descriptor and no thread. The sockets that it made go before it; destroying
/// it cuts every connection left and waits for its threads.
class ScriptedChannel {
public:
    /// The server's certificate must have one of these thumbprints.
    ScriptedChannel(int threads, std::vector<std::string> pins);
    ~ScriptedChannel();
    ScriptedChannel(const ScriptedChannel&) = delete;
    ScriptedChannel& operator=(const ScriptedChannel&) = delete;

    /// Opens "wss://HOST/PATH" with these handshake headers, where HOST is "ADDRESS:PORT".
    std::shared_ptr<ScriptedSocket> Connect(const std::string& host, const std::string& path,
                                            std::vector<std::pair<std::string, std::string>> headers,
                                            ScriptedEvents events);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Tamsel::Server
