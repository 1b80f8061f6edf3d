#include "devserver/core/Backend.h"

#include <ctime>
#include <fstream>

namespace Tamsel::Server {
namespace {

namespace fs = std::filesystem;

/// The folder holds secrets and sessions.
const fs::path& MadePrivate(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

} // namespace

Backend::Backend(const fs::path& folder, const fs::path& content, uint64_t seed)
    : credentials(Credentials::LoadOrMake(MadePrivate(folder))), database(folder / "players.sqlite"),
      published(content), random(seed), randomFile(folder / "random.txt") {
    std::ifstream kept(randomFile);
    std::mt19937_64 left;
    if (kept >> left) {
        random = left;
    }
}

Backend::~Backend() {
    std::ofstream(randomFile) << random;
}

DateTimeOffset Backend::Now() const {
    if (clock) {
        return *clock;
    }
    // Not the engine's clock, which belongs to a game that may be restarting beside the server.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTimeOffset::FromUnixSeconds(now).ToOffset(TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)));
}

} // namespace Tamsel::Server
