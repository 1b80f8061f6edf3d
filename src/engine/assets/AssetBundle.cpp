/*
 * Serves assets from an archive by their full names. A bundle's store is given FindAnywhere, which
 * tries shipped assets first and then the loaded bundles, oldest first. The shared list holds weak
 * pointers, so unloading a bundle needs no call to it.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

PerRun<std::vector<std::weak_ptr<AssetStore>>> loadedBundles;

std::shared_ptr<Asset> FindAnywhere(std::string_view path, const TypeInfo& type) {
    if (auto shipped = Resources::Load(path, type)) {
        return shipped;
    }
    for (const auto& bundle : *loadedBundles) {
        const auto store = bundle.lock();
        if (auto asset = store ? store->Load(path, type) : nullptr) {
            return asset;
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> LoadByName(AssetStore* store, std::string_view name, const TypeInfo& type) {
    if (!store || !name.starts_with(AssetBundle::NamePrefix)) {
        return nullptr;
    }
    name.remove_prefix(AssetBundle::NamePrefix.size());
    // "Assets/AssetBundles/ui/icon.v2.png" becomes "ui/icon": the cut is at the first dot after
    // the last slash. Without a slash, npos + 1 wraps to 0 and the search covers the whole name.
    return store->Load(name.substr(0, name.find('.', name.rfind('/') + 1)), type);
}

} // namespace

AssetBundle::AssetBundle(std::shared_ptr<const Archive> archive)
    : _store(std::make_shared<AssetStore>(std::move(archive), &FindAnywhere)) {
    // Entries of unloaded bundles are dropped here; until then, lookups skip them.
    std::erase_if(*loadedBundles, [](const auto& bundle) { return bundle.expired(); });
    loadedBundles->push_back(_store);
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view name, const TypeInfo& type) const {
    return LoadByName(_store.get(), name, type);
}

std::shared_ptr<const AssetRequest> AssetBundle::LoadAssetAsync(std::string_view name, const TypeInfo& type) const {
    return std::make_shared<const AssetRequest>(AssetRequest{true, LoadByName(_store.get(), name, type)});
}

} // namespace Engine
