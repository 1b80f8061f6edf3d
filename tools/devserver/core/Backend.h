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
    Backend(const std::filesystem::path& folder, const std::filesystem::path& content, uint64_t seed);

    /// The set clock, or else the system's.
    DateTimeOffset Now() const;

    const Credentials credentials;
    Database database;
    Accounts accounts{database};
    Published published;
    Switches switches;
    std::optional<DateTimeOffset> clock;
    std::mt19937_64 random;

    /// Where the realtime channel listens, "127.0.0.1:PORT", and its rooms.
    std::string queueHost;
    const Rooms* rooms = nullptr;
};

} // namespace Tamsel::Server
