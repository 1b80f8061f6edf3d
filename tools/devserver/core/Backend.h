#pragma once

#include "Prelude.h"
#include "devserver/core/Credentials.h"
#include "devserver/core/Published.h"
#include "devserver/core/Switches.h"
#include "devserver/state/Accounts.h"
#include "devserver/state/Database.h"
#include "engine/format/DateTimeOffset.h"

#include <random>

namespace Tamsel::Server {

/// The host of the login service whose users the server accepts.
inline constexpr const char* Issuer = "login.quill.invalid";

/// Everything that requests share. One request at a time has it.
class Rooms;

struct Backend {
    /// A folder that a stopped server left goes on with the random choices where that server left them, as if it
    /// had not stopped, rather than from the seed: a server started again on a copy of it draws what one run draws.
    Backend(const std::filesystem::path& folder, const std::filesystem::path& content, uint64_t seed);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// The set clock, or else the system's.
    DateTimeOffset Now() const;

    const Credentials credentials;
    Database database;
    Accounts accounts{database};
    Published published;
    Switches switches;
    std::optional<DateTimeOffset> clock;
    std::mt19937_64 random;
    const std::filesystem::path randomFile;

    /// Where the realtime channel listens, "127.0.0.1:PORT", and its rooms.
    std::string queueHost;
    const Rooms* rooms = nullptr;
};

} // namespace Tamsel::Server
