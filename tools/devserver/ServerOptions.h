#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace Tamsel::Server {

/// How a development server is made.
struct ServerOptions {
    /// Keeps its secrets and its players from run to run.
    std::filesystem::path data;

    /// The packer's output.
    std::filesystem::path content;

    /// 0 takes a free one.
    uint16_t port = 0;
    uint64_t seed = 0;

    /// The bytes that may wait to be sent to one client of the realtime channel; one that lets more pile up, for it
    /// does not read, is cut.
    size_t realtimeQueueLimit = DefaultRealtimeQueueLimit;

    static constexpr size_t DefaultRealtimeQueueLimit = 4 << 20;
};

} // namespace Tamsel::Server
