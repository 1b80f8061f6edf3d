#pragma once

#include "engine/codec/CodecError.h"
#include "masterdata/enums/MultiEnumsFwd.h"

#include <string>

namespace Tamsel {

struct MessageInvocationHeader {
    static constexpr size_t CommandIdLength = 2;
};

/// One frame of the realtime channel: a 16-bit little-endian command id, then the payload.
template <class TCommandId> struct MessageInvocation {
    /// Splits a whole frame. Throws CodecError, as a payload that cannot be read does, when it is too short to hold a
    /// command id; the channel reports either to the battle in the same way.
    explicit MessageInvocation(std::string message) : Message(std::move(message)) { Separate(); }
    MessageInvocation(TCommandId commandId, std::string bytes) : CommandId(commandId), Bytes(std::move(bytes)) {
        Combine();
    }

    void Separate() {
        if (Message.size() < MessageInvocationHeader::CommandIdLength) {
            throw Engine::CodecError("a realtime frame without a command id");
        }
        CommandId = static_cast<TCommandId>(static_cast<uint8_t>(Message[0]) | static_cast<uint8_t>(Message[1]) << 8);
        Bytes = Message.substr(MessageInvocationHeader::CommandIdLength);
    }

    void Combine() {
        const auto id = static_cast<uint16_t>(CommandId);
        Message = std::string{static_cast<char>(id), static_cast<char>(id >> 8)} + Bytes;
    }

    TCommandId CommandId{};
    std::string Bytes;
    std::string Message;
};

/// A frame that the client sends.
struct RequestMessageInvocation : MessageInvocation<NetWorkCommandId> {
    using MessageInvocation::MessageInvocation;
};

/// A frame that came from the server.
struct ServerMessageInvocation : MessageInvocation<NetWorkCommandId> {
    using MessageInvocation::MessageInvocation;
};

} // namespace Tamsel
