#pragma once

#include "engine/assets/AssetBundle.h"
#include "framework/bundles/AssetBundleListStorage.h"
#include "framework/bundles/ContentHooks.h"
#include "platform/bundles/Hash128.h"

namespace KestroFW {

/// One version of a bundle, and where it is found.
struct BundleSource {
    bool IsCached() const;

    std::string bundleName;
    std::string url;
    uint32_t crc = 0;
    Platform::Hash128 hash;

    /// As its list gives it: the download stops there.
    int64_t size = 0;
};

/// Turns an asset's name into the asset: it finds the bundle, gets it and its dependencies from the cache or the
/// network and keeps them loaded. Nothing is counted: unloading a bundle unloads it for everyone.
///
/// The members that end in "_v2" go by all the lists that it has been handed. Their namesakes without that ending are
/// for a loader that was made for a single list.
class AssetBundleLoader : public Trackable {
public:
    using BundlePtr = std::shared_ptr<AssetBundle>;

    /// (request id, status code, response headers, bundle)
    using BundleDownloaded = Action<const std::string&, int, const HttpHeaders&, BundlePtr>;

    static constexpr int CODE_CRC_MISMATCHED = 399;
    static constexpr int CODE_CACHING_FAILED = 398;

    /// What the steps for a bundle and for all its dependencies share.
    struct LoadContext {
        /// See WallClock; 0 for no deadline.
        int64_t timeoutTick = 0;
        bool isDependency = false;
        Cell<std::set<std::string>> loadingDependentBundleNames;
    };

    explicit AssetBundleLoader(AssetBundleListStorage::UrlProvider onBundleDownloadUrlRequired,
                               ContentHooks hooks = {});
    AssetBundleLoader(std::string basePath, AssetBundleListPtr list, ContentHooks hooks = {});

    // The lists; see AssetBundleListStorage.

    void UpdateAssetBundleList(const AssetBundleListPtr& newList);

    /// The same for each list in turn, in one walk over what is stored (AssetBundleListStorage::Update).
    void UpdateAssetBundleLists(std::span<const AssetBundleListPtr> newLists);
    AssetBundleListPtr GetAssetBundleListByIdentity(const std::string& identity) const;
    bool IsAssetExists(const std::string& assetName) const;
    bool IsBundleExists(const std::string& bundleName) const;

    /// Empty for an unknown asset.
    std::string GetContainedAssetBundleName(const std::string& assetName) const;
    AssetBundleInfo AssetBundleInfoOfAsset(const std::string& assetName) const;
    AssetBundleInfo AssetBundleInfoFromBundleName(const std::string& bundleName) const;
    Names GetWholeBundleNames() const { return _bundleListStorage.WholeBundleNames(); }
    int64_t GetAssetBundlesWeight(const Names& bundleNames) const;
    std::string GetAssetBundleDownloadUrl_v2(const std::string& bundleName) const;

    // Loading. Each routine ends in exactly one callback.

    /// Without a deadline when `timeoutSec` is 0 or less.
    Routine LoadAsset_v2(AssetLoad load, double timeoutSec = 0);

    /// Loads the bundle after its dependencies and then, unless it is one itself, the asset.
    Routine LoadAssetBundleOnMemory_v2(std::string bundleName, AssetLoad load, LoadContext context);
    Routine LoadOnMemoryAssetAsync(std::string bundleName, AssetLoad load);

    /// Calls back only when it fails.
    Routine DownloadAssetThenCacheAndLoadToMemory(BundleSource source, std::string assetName, LoadFailed failed,
                                                  int64_t timeoutTick);

    /// Gets the bundle into the cache without keeping it loaded. The callbacks hear the bundle's name.
    Routine LoadAssetBundleThenNotUse(std::string bundleName, bool considerDependencies,
                                      Action<const std::string&> loadSucceeded, LoadFailed loadFailed,
                                      LoadContext context);

    /// DownloadAssetBundle, with the id, the headers and the verdict that the hooks give.
    static Routine Fetch(ContentHooks hooks, const char* idPrefix, BundleSource source, Action<BundlePtr> succeeded,
                         DownloadFailed failed, int64_t limitTick);
    static Routine DownloadAssetBundle(BundleSource source, std::string requestId, HttpHeaders requestHeader,
                                       BundleDownloaded succeeded, TransferFailed failed, int64_t limitTick);

    // What is loaded and cached

    Names OnMemoryBundleNames_v2() const;
    Names OnMemoryAssetNames_v2() const;
    bool IsAssetBundleCachedOnMemory_v2(const std::string& bundleName) const {
        return _onMemoryCache.contains(bundleName);
    }
    bool IsAssetBundleCachedOnStorage_v2(const std::string& bundleName) const;

    /// The asset's bundle is loaded, in its listed version, with every bundle that it depends on, and nothing is
    /// downloading it: LoadAsset_v2 would hand the asset over in its first step.
    bool IsAssetOnMemory_v2(const std::string& assetName) const;
    void UnloadOnMemoryAssetBundle_v2(const std::string& bundleName);

    /// As a holder lets go of a bundle: it is unloaded unless another bundle in memory depends on it, since that one
    /// reads its assets from it whenever its own are read. Then it goes as soon as nothing in memory depends on it any
    /// more, unless a holder has asked for it again meanwhile.
    void ReleaseOnMemoryAssetBundle(const std::string& bundleName);
    void UnloadOnMemoryAsset_v2(const std::string& assetName);
    void UnloadOnMemoryAssetBundles_v2();

    /// Unloads everything and empties the cache.
    bool CleanCachedAssetBundles_v2();

    // The single list

    /// Null for a loader of several.
    const AssetBundleListPtr& SingleList() const { return _list; }
    std::string GetAssetBundleDownloadUrl(const std::string& bundleName) const;

    /// The first entry of that name, empty or not; null when there is none.
    const AssetBundleInfo* FindInSingleList(const std::string& bundleName) const;
    BundleSource SourceInSingleList(const AssetBundleInfo& info) const;
    Routine LoadAsset(AssetLoad load, double timeoutSec = 0);
    Routine LoadAssetBundleOnMemory(std::string bundleName, AssetLoad load, LoadContext context);
    Names OnMemoryBundleNames() const { return OnMemoryBundleNames_v2(); }
    Names OnMemoryAssetNames() const;
    bool IsAssetBundleCachedOnMemory(const std::string& bundleName) const {
        return IsAssetBundleCachedOnMemory_v2(bundleName);
    }
    bool IsAssetBundleCachedOnStorage(const std::string& bundleName) const;
    void UnloadOnMemoryAssetBundle(const std::string& bundleName) { UnloadOnMemoryAssetBundle_v2(bundleName); }
    void UnloadOnMemoryAsset(const std::string& assetName) { UnloadOnMemoryAsset_v2(assetName); }
    void UnloadOnMemoryAssetBundles() { UnloadOnMemoryAssetBundles_v2(); }
    bool CleanCachedAssetBundles() { return CleanCachedAssetBundles_v2(); }

private:
    enum class Lists { All, Single };
    class AssetBundleLoadingConstraint;

    struct DependentBundleError {
        std::string BundleName;
        AssetBundleLoadError Err;
        std::string Reason;
        OrvaneStatus Status;
    };

    using DependencyErrors = Cell<std::vector<DependentBundleError>>;

    /// Makes the step for one dependency: (its name, its failure callback, its context).
    using DependencyStep = Function<Routine(const std::string&, LoadFailed, LoadContext)>;

    std::optional<AssetBundleInfo> EntryOf(Lists lists, const std::string& bundleName) const;
    bool HasDependentInMemory(const std::string& bundleName) const;
    BundleSource SourceOf(Lists lists, const AssetBundleInfo& info) const;
    bool CanBeDependency(Lists lists, const std::string& bundleName) const;
    Routine LoadAssetFrom(Lists lists, AssetLoad load, double timeoutSec);
    Routine LoadBundleFrom(Lists lists, std::string bundleName, AssetLoad load, LoadContext context);
    Routine LoadDependencies(Lists lists, Names names, LoadContext context, DependencyErrors errors,
                             DependencyStep step);

    /// Sets `isCached` to false when it had to wait and the other download has left nothing in the cache.
    Routine WaitForOtherDownload(BundleSource source, Cell<bool> isCached);
    static std::string Summarise(const std::vector<DependentBundleError>& errors);

    std::string _assetDownloadBasePath;
    AssetBundleListPtr _list;
    ContentHooks _hooks;
    AssetBundleListStorage _bundleListStorage;
    Cell<std::multiset<std::string>> _loadingAssetBundleNames;
    /// A single list's assets; a loader of lists uses its storage's map once it has been given one.
    AssetBundleListStorage::AssetMap _assetNamesAndAssetBundleNamesDict;
    bool _usesStoredAssets = false;
    const AssetBundleListStorage::AssetMap& Assets() const {
        return _usesStoredAssets ? _bundleListStorage.Assets() : _assetNamesAndAssetBundleNamesDict;
    }
    OrderedMap<std::string, BundlePtr> _onMemoryCache;
    /// Released while a bundle in memory depended on them: each goes once none does.
    std::set<std::string> _releasesPutOff;
};

} // namespace KestroFW
