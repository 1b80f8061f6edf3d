#pragma once

#include "Prelude.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Multi {

/// The headers of the realtime channel's opening handshake, in the order in which they are sent.
inline constexpr const char* SessionHeader = "KD-Session";
inline constexpr const char* ContextIdHeader = "KD-ContextId";
inline constexpr const char* HostNameHeader = "KD-DefHostName";
inline constexpr const char* QueueNameHeader = "KD-DefQueueName";
inline constexpr const char* AuthorizationHeader = "KD-Authorization";
inline constexpr const char* ConnectTypeHeader = "KD-ConnectType";
inline constexpr std::array ChannelHeaders = {SessionHeader,   ContextIdHeader,     HostNameHeader,
                                              QueueNameHeader, AuthorizationHeader, ConnectTypeHeader};

ENUM(ConnectType, int32_t, Connect = 1, Reconnect = 2);

/// A new random id of 32 lower-case hexadecimal digits, as the channel's session and request ids take it.
std::string NewGuid();

/// Which room of which queue a connection is for, and how its handshake names itself.
class Identification {
public:
    Identification(std::string authorization, std::string queueHost, std::string queueName, int64_t contextId)
        : Authorization(std::move(authorization)), QueueName(std::move(queueName)), QueueHost(std::move(queueHost)),
          ContextId(contextId) {}

    /// The six headers of one connection attempt; each call has a session id of its own.
    std::vector<std::pair<std::string, std::string>> CreateHeader(const std::string& url, ConnectType type) const;

    static std::string CreateSession() { return NewGuid(); }

    /// Kept, but the handshake signs with the framework's own value.
    std::string Authorization;
    std::string QueueName;
    std::string QueueHost;

    /// The battle, or 0 while a room is being opened.
    int64_t ContextId = 0;
};

} // namespace Tamsel::Multi
