/*
 * Keeps a count for every asset path in use and has the facade unload a bundle when its count
 * drops below one. Load raises the count before it sends the request; UnLoad lowers it and merely
 * sets a flag, and EachLateFrame does the removing. A path that is released and loaded again
 * before that pass therefore keeps its bundle.
 */
#include "framework/assets/AssetBundleResourceMgr.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Runtime.h"
#include "framework/FrameworkServices.h"
#include "framework/assets/AssetBundleFacade.h"

#include <filesystem>

namespace Tamsel {

DESCRIBE(AssetBundleResourceMgr) {
    // Made on first use.
    type.AddedByCode();
}

Ref<AssetBundleResourceMgr> AssetBundleResourceMgr::Instance() {
    if (*ApplicationIsQuited || Runtime::IsShuttingDown()) {
        return nullptr;
    }
    if (!*_instance) {
        *_instance = Node::Create("(singleton) " + TypeName(typeid(Self)))->AddComponent<Self>();
    }
    return *_instance;
}

void AssetBundleResourceMgr::Load(const std::string& path, const TypeInfo& type,
                                  Action<const std::shared_ptr<Asset>&> result) {
    const Ref<Self> manager = Instance();
    if (!manager) {
        return;
    }
    // Counted before the outcome is known, so a failed load has to be released too.
    ++manager->RefCounter[path];

    const auto loaded = [result](const std::string&, std::shared_ptr<Asset> asset) { result(asset); };
    const auto failed = [result](const std::string& name, auto error, const std::string& message, auto status) {
        Log::Write(Log::Level::Warning, AssetBundleFacade::DescribeFailure(name, error, message, status));
        result(nullptr);
    };
    FrameworkServices::AssetBundleFacade()->AssetBundle_LoadAsset({path, &type, loaded, failed});
}

void AssetBundleResourceMgr::UnLoad(const std::string& path) {
    // Uses the stored instance rather than Instance(), so that a release never creates a manager.
    if (*_instance) {
        (*_instance)->UnloadAssetBundle(path);
    }
}

void AssetBundleResourceMgr::UnloadAssetBundle(const std::string& path) {
    auto counted = RefCounter.find(path);
    // Unknown paths are ignored. A count going from 2 to 1 changes nothing more; from 1 to 0 it
    // asks for a pass.
    if (!path.empty() && counted != RefCounter.end() && --counted.value() < 1) {
        CheckRemove = true;
    }
}

void AssetBundleResourceMgr::EachLateFrame() {
    if (!std::exchange(CheckRemove, false)) {
        return;
    }
    for (const auto& [path, count] : RefCounter) {
        if (count < 1) {
            tmpBuffer.push_back(path);
        }
    }
    // Remove erases from RefCounter, so it must not run inside the loop over it.
    for (const std::string& path : tmpBuffer) {
        Remove(path);
    }
    tmpBuffer.clear();
}

// The bundle's name is the file name without folders and extension:
// "Assets/AssetBundles/Items/Gem/Gem1.png" gives "Gem1".
void AssetBundleResourceMgr::Remove(const std::string& path) {
    // An empty name would unload every bundle.
    const std::string bundleName = std::filesystem::path(path).stem().string();
    if (FrameworkServices::Available() && !bundleName.empty()) {
        FrameworkServices::AssetBundleFacade()->AssetBundle_Unload(bundleName);
    }
    RefCounter.erase(path);
}

void AssetBundleResourceMgr::RefleshAll() {
    while (!RefCounter.empty()) {
        // A copy of the key, because Remove still uses its argument while erasing the entry that
        // owns the original.
        Remove(std::string(RefCounter.back().first));
    }
}

void AssetBundleResourceMgr::WhenDestroyed() {
    *_instance = nullptr;
    RefleshAll();
}

} // namespace Tamsel
