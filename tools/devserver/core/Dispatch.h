#pragma once

#include "devserver/http/Message.h"

namespace Tamsel::Server {

struct Backend;

/// An answer that is still to be signed.
struct Outcome {
    Reply reply;

    /// The key for its signature; empty when it gets none.
    std::string secret;
};

/// Answers any request: for the gate, the API or content. `origin` is the server's own address, ending in "/".
Outcome Dispatch(Backend& backend, const std::string& origin, const Incoming& request);

inline constexpr std::string_view GatePath = "fqdn.json";
inline constexpr std::string_view ContentPath = "content/";

Outcome ServeApi(Backend& backend, const Incoming& request);
Reply ServeContent(const Backend& backend, const Incoming& request);

} // namespace Tamsel::Server
