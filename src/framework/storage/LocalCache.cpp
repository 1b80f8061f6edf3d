#include "framework/storage/LocalCache.h"

#include "app/main/GameMainManager.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "platform/files/Directories.h"

#include <algorithm>
#include <vector>

namespace Tamsel::LocalCache {

void DeleteAllCaches() {
    namespace fs = std::filesystem;

    if (const auto main = GameMainManager::Instance()) {
        main->AssetBundleFacade()->DeleteAllAssetBundles();
    }
    const fs::path data = Platform::Directories::Data();
    if (!fs::exists(data)) {
        return;
    }
    for (const fs::directory_entry& entry : std::vector(fs::directory_iterator(data), {})) {
        const bool isSpared =
            entry.is_directory() && std::ranges::count(IgnoreDirectories, entry.path().filename().string()) > 0;
        if (!isSpared) {
            fs::remove_all(entry.path());
        }
    }
}

} // namespace Tamsel::LocalCache
