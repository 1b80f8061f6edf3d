/*
 * Hands out directories under one profile folder, which is held per run behind a lock. UseProfile
 * sets that folder; while none is set, the first call of Data or System makes a temporary one, and
 * both then share it. UserProfile only works out a path from the environment and leaves the
 * profile as it is.
 */
#include "platform/files/Directories.h"

#include "engine/core/PerRun.h"
#include "platform/files/TemporaryFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace Platform::Directories {
namespace {

namespace fs = std::filesystem;

struct Profile {
    std::mutex lock;
    std::optional<TemporaryFolder> temporary;
    fs::path folder;
};

Engine::PerRun<Profile> profile;

fs::path InProfile(const char* name) {
    const std::scoped_lock guard(profile->lock);
    // Empty means that none is chosen yet. The optional owns the temporary folder and so keeps it
    // on disk.
    if (profile->folder.empty()) {
        profile->folder = profile->temporary.emplace().Path();
    }
    const fs::path directory = profile->folder / name;
    // A directory that cannot be made shows as a failure of the first write.
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    return directory;
}

} // namespace

void UseProfile(const fs::path& folder) {
    const std::scoped_lock guard(profile->lock);
    // Made absolute so that a later change of the working directory does not move the profile.
    profile->folder = fs::absolute(folder);
}

fs::path UserProfile() {
    // A variable set to nothing counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return fs::path(data) / "tamsel";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        throw std::runtime_error("Neither XDG_DATA_HOME nor HOME says where to keep the player's files.");
    }
    return fs::path(home) / ".local/share/tamsel";
}

fs::path Data() {
    return InProfile("data");
}

fs::path System() {
    return InProfile("system");
}

} // namespace Platform::Directories
