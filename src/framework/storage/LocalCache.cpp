#include "framework/storage/LocalCache.h"

#include "app/main/GameMainManager.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "engine/format/Guid.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "platform/files/Directories.h"
#include "platform/net/ThreadGroup.h"

#include <algorithm>
#include <vector>

namespace Tamsel::LocalCache {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view DoomedPrefix = ".deleting-";

/// The removals of this run, which end before it does.
PerRun<Platform::ThreadGroup> removals;

} // namespace

void DeleteAllCaches() {
    if (const auto main = GameMainManager::Instance()) {
        main->AssetBundleFacade()->DeleteAllAssetBundles();
    }
    const fs::path data = Platform::Directories::Data();
    if (!fs::exists(data)) {
        return;
    }
    // What goes is moved into a folder of its own at once, however much it holds, and that folder is removed on
    // another thread, so that the game's frame does not wait for the disk. A removal that a closed game left
    // unfinished goes with the next reset.
    const fs::path doomed = data / fmt::format("{}{}", DoomedPrefix, Engine::Guid::NewGuid().ToDigits());
    fs::create_directory(doomed);
    for (const fs::directory_entry& entry : std::vector(fs::directory_iterator(data), {})) {
        const bool isSpared =
            entry.is_directory() && std::ranges::count(IgnoreDirectories, entry.path().filename().string()) > 0;
        if (!isSpared && entry.path() != doomed) {
            fs::rename(entry.path(), doomed / entry.path().filename());
        }
    }
    removals->Start([doomed, busy = std::make_shared<Engine::BackgroundWork>()](std::stop_token) {
        std::error_code error;
        fs::remove_all(doomed, error);
        if (error) {
            Engine::Log::Warning("The reset could not delete all that it moved aside: {}", error.message());
        }
    });
}

} // namespace Tamsel::LocalCache
