#include "framework/storage/LocalCache.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "engine/format/Guid.h"
#include "framework/FrameworkServices.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "platform/files/Directories.h"
#include "platform/net/ThreadGroup.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

namespace Tamsel::LocalCache {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view DoomedPrefix = ".deleting-";

/// The removals of this run, which end before it does, and the folders that they are deleting. A reset leaves those
/// folders where they are: moved into the next one, they would vanish under the thread that is walking them.
struct Removals {
    std::mutex lock;
    std::set<fs::path> running;
    Platform::ThreadGroup threads; // last, so that its threads end before what they use goes
};

PerRun<Removals> removals;

bool IsBeingRemoved(const fs::path& folder) {
    const std::scoped_lock guard(removals->lock);
    return removals->running.contains(folder);
}

} // namespace

void DeleteAllCaches() {
    if (FrameworkServices::Available()) {
        FrameworkServices::AssetBundleFacade()->DeleteAllAssetBundles();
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
        if (!isSpared && entry.path() != doomed && !IsBeingRemoved(entry.path())) {
            fs::rename(entry.path(), doomed / entry.path().filename());
        }
    }
    Removals* const run = &*removals;
    {
        const std::scoped_lock guard(run->lock);
        run->running.insert(doomed);
    }
    run->threads.Start([run, doomed, busy = std::make_shared<Engine::BackgroundWork>()](std::stop_token) {
        // The bundle cache may still be emptying a folder of its own that came along, so a file can vanish under
        // the walk; what is left is walked again, and only what stays is reported.
        std::error_code error;
        for (int walk = 0; walk < 3; ++walk) {
            error.clear();
            fs::remove_all(doomed, error);
            if (std::error_code gone; !error || !fs::exists(doomed, gone)) {
                error.clear();
                break;
            }
        }
        if (error) {
            Engine::Log::Warning("The reset could not delete all that it moved aside: {}", error.message());
        }
        const std::scoped_lock guard(run->lock);
        run->running.erase(doomed);
    });
}

} // namespace Tamsel::LocalCache
