// What the loader knows of lists, the cache and the loaded bundles.

#include "framework/bundles/AssetBundleLoader.h"

#include "platform/bundles/BundleCache.h"

namespace KestroFW {

// The cache is asked about the hash as well as the url, so an entry whose hash changes in its list
// is another version here, and the earlier one does not count for it.
bool BundleSource::IsCached() const {
    return Platform::BundleCache::IsVersionCached(url, hash);
}

AssetBundleLoader::AssetBundleLoader(AssetBundleListStorage::UrlProvider onBundleDownloadUrlRequired,
                                     ContentHooks hooks)
    : _hooks(std::move(hooks)), _bundleListStorage(std::move(onBundleDownloadUrlRequired)) {}

AssetBundleLoader::AssetBundleLoader(std::string basePath, AssetBundleListPtr list, ContentHooks hooks)
    : _assetDownloadBasePath(std::move(basePath)), _list(std::move(list)), _hooks(std::move(hooks)) {
    // Reads the member, since the parameter has been moved from by now. The list is dereferenced,
    // so this constructor must not be given a null one.
    AssetBundleListStorage::AddAssets(*_list, _assetNamesAndAssetBundleNamesDict);
}

void AssetBundleLoader::UpdateAssetBundleList(const AssetBundleListPtr& newList) {
    UpdateAssetBundleLists(std::span(&newList, 1));
}

void AssetBundleLoader::UpdateAssetBundleLists(std::span<const AssetBundleListPtr> newLists) {
    try {
        _bundleListStorage.Update(newLists);
    } catch (...) {
        // Those before the list that was refused are taken, as they would be one by one.
        _usesStoredAssets = _usesStoredAssets || !_bundleListStorage.Assets().empty();
        // The caller still hears of the refusal; the choice of map has been settled just before.
        throw;
    }
    // From here on Assets() reads the storage's map instead of the loader's own.
    _usesStoredAssets = true;
}

AssetBundleListPtr AssetBundleLoader::GetAssetBundleListByIdentity(const std::string& identity) const {
    return _bundleListStorage.GetListByIdentity(identity);
}

bool AssetBundleLoader::IsAssetExists(const std::string& assetName) const {
    return Assets().contains(assetName);
}

// Looks through the values of the asset map, one by one. A bundle that no asset maps to is not
// found, even if a list has an entry for it.
bool AssetBundleLoader::IsBundleExists(const std::string& bundleName) const {
    return std::ranges::any_of(Assets(), [&](const auto& asset) { return asset.second == bundleName; });
}

std::string AssetBundleLoader::GetContainedAssetBundleName(const std::string& assetName) const {
    return IsAssetExists(assetName) ? Assets().at(assetName) : "";
}

AssetBundleInfo AssetBundleLoader::AssetBundleInfoOfAsset(const std::string& assetName) const {
    return AssetBundleInfoFromBundleName(GetContainedAssetBundleName(assetName));
}

AssetBundleInfo AssetBundleLoader::AssetBundleInfoFromBundleName(const std::string& bundleName) const {
    return _bundleListStorage.AssetBundleInfoFromBundleName(bundleName);
}

int64_t AssetBundleLoader::GetAssetBundlesWeight(const Names& bundleNames) const {
    return _bundleListStorage.AssetBundleWeightFromBundleNames(bundleNames);
}

std::string AssetBundleLoader::GetAssetBundleDownloadUrl_v2(const std::string& bundleName) const {
    return _bundleListStorage.GetAssetBundleUrl(bundleName);
}

// Brings both kinds of lookup to one form. A single list counts an entry that is empty, while the
// storage's empty answer becomes nullopt. The result is a copy, so a routine can hold it across
// frames while the lists change.
std::optional<AssetBundleInfo> AssetBundleLoader::EntryOf(Lists lists, const std::string& bundleName) const {
    if (lists == Lists::Single) {
        const AssetBundleInfo* info = FindInSingleList(bundleName);
        return info ? std::optional(*info) : std::nullopt;
    }
    AssetBundleInfo info = AssetBundleInfoFromBundleName(bundleName);
    return info.IsEmpty() ? std::nullopt : std::optional(std::move(info));
}

BundleSource AssetBundleLoader::SourceOf(Lists lists, const AssetBundleInfo& info) const {
    const std::string& name = info.bundleName;
    return {name, lists == Lists::Single ? GetAssetBundleDownloadUrl(name) : GetAssetBundleDownloadUrl_v2(name),
            info.crc, Platform::Hash128::Parse(info.hash), info.size};
}

// A single list must name the bundle exactly once: with no entry or with two of the same name it
// is passed over as a dependency. With all the lists, one entry that is not empty is enough.
bool AssetBundleLoader::CanBeDependency(Lists lists, const std::string& bundleName) const {
    return lists == Lists::Single
               ? std::ranges::count(_list->assetBundles, bundleName, &AssetBundleInfo::bundleName) == 1
               : EntryOf(lists, bundleName).has_value();
}

Names AssetBundleLoader::OnMemoryBundleNames_v2() const {
    Names names;
    for (const auto& [name, bundle] : _onMemoryCache) {
        names.push_back(name);
    }
    return names;
}

Names AssetBundleLoader::OnMemoryAssetNames_v2() const {
    Names names;
    for (const auto& [assetName, bundleName] : Assets()) {
        if (IsAssetBundleCachedOnMemory_v2(bundleName)) {
            names.push_back(assetName);
        }
    }
    return names;
}

bool AssetBundleLoader::IsAssetBundleCachedOnStorage_v2(const std::string& bundleName) const {
    const auto info = EntryOf(Lists::All, bundleName);
    return info && SourceOf(Lists::All, *info).IsCached();
}

void AssetBundleLoader::UnloadOnMemoryAssetBundle_v2(const std::string& bundleName) {
    // Whatever happens next, an earlier release of this bundle is settled, so its mark must not
    // unload a copy that is loaded later.
    _releasesPutOff.erase(bundleName);
    const auto found = _onMemoryCache.find(bundleName);
    if (found == _onMemoryCache.end()) {
        // Nothing left memory, so no release that was put off has become possible.
        return;
    }
    found->second->Unload();
    // The entry has to go before the loop below, because HasDependentInMemory walks this map and
    // would still find the bundle there.
    _onMemoryCache.erase(found);
    // What was released while this one depended on it may go now, and what that held in turn after it.
    for (const std::string& putOff : std::set(_releasesPutOff)) {
        // The loop runs over a copy because the nested call changes the set. Say A depends on B
        // and B on C, and B and C were released while A was loaded. Unloading A leaves B without a
        // dependent, and unloading B takes C with it. When the outer loop reaches C, its mark is
        // gone and it is skipped.
        if (_releasesPutOff.contains(putOff) && !HasDependentInMemory(putOff)) {
            UnloadOnMemoryAssetBundle_v2(putOff);
        }
    }
}

// Looks at direct dependencies, as the lists give them now and not as they were when the bundles
// were loaded. A loaded bundle that is no longer listed holds nothing.
bool AssetBundleLoader::HasDependentInMemory(const std::string& bundleName) const {
    const std::optional<AssetBundleInfo> released = EntryOf(Lists::All, bundleName);
    const auto dependsOn = [](const std::optional<AssetBundleInfo>& info, const std::string& other) {
        return info && std::ranges::find(info->dependsBundleNames, other) != info->dependsBundleNames.end();
    };
    // Two bundles that depend on each other hold nothing: each goes when its holder lets go.
    return std::ranges::any_of(_onMemoryCache, [&](const auto& loaded) {
        const std::string& name = loaded.first;
        return name != bundleName && !dependsOn(released, name) && dependsOn(EntryOf(Lists::All, name), bundleName);
    });
}

void AssetBundleLoader::ReleaseOnMemoryAssetBundle(const std::string& bundleName) {
    if (HasDependentInMemory(bundleName)) {
        // A set keeps one mark however often the bundle is released, and
        // UnloadOnMemoryAssetBundle_v2 acts on it later.
        _releasesPutOff.insert(bundleName);
    } else {
        UnloadOnMemoryAssetBundle_v2(bundleName);
    }
}

// The whole bundle goes, and with it the other assets that it holds.
void AssetBundleLoader::UnloadOnMemoryAsset_v2(const std::string& assetName) {
    UnloadOnMemoryAssetBundle_v2(GetContainedAssetBundleName(assetName));
}

void AssetBundleLoader::UnloadOnMemoryAssetBundles_v2() {
    // Everything is unloaded below, so no release is left to wait for. The map is emptied before
    // the first Unload, and dependencies play no part in the order.
    _releasesPutOff.clear();
    for (const auto& [name, bundle] : std::exchange(_onMemoryCache, {})) {
        bundle->Unload();
    }
}

// The result speaks for the cache alone; the bundles in memory are unloaded whatever it is.
bool AssetBundleLoader::CleanCachedAssetBundles_v2() {
    UnloadOnMemoryAssetBundles_v2();
    return Platform::BundleCache::ClearCache();
}

// Joins the two texts as they are, so the base path must bring its own separator: "bundles/" and
// "ui" give "bundles/ui".
std::string AssetBundleLoader::GetAssetBundleDownloadUrl(const std::string& bundleName) const {
    return _assetDownloadBasePath + bundleName;
}

// The pointer leads into the list's own vector, so it is good for as long as that list lives and
// its entries are not moved.
const AssetBundleInfo* AssetBundleLoader::FindInSingleList(const std::string& bundleName) const {
    if (!_list) {
        return nullptr;
    }
    const auto found = std::ranges::find(_list->assetBundles, bundleName, &AssetBundleInfo::bundleName);
    return found == _list->assetBundles.end() ? nullptr : &*found;
}

BundleSource AssetBundleLoader::SourceInSingleList(const AssetBundleInfo& info) const {
    return SourceOf(Lists::Single, info);
}

Names AssetBundleLoader::OnMemoryAssetNames() const {
    Names names;
    // Without a list the span is empty, and so is the result.
    for (const AssetBundleInfo& info : _list ? std::span(_list->assetBundles) : std::span<const AssetBundleInfo>()) {
        if (IsAssetBundleCachedOnMemory(info.bundleName)) {
            names.insert(names.end(), info.assetNames.begin(), info.assetNames.end());
        }
    }
    return names;
}

bool AssetBundleLoader::IsAssetBundleCachedOnStorage(const std::string& bundleName) const {
    const AssetBundleInfo* info = FindInSingleList(bundleName);
    return info && SourceInSingleList(*info).IsCached();
}

} // namespace KestroFW
