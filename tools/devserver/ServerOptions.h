#pragma once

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
};

} // namespace Tamsel::Server
