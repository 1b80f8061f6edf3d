// The facade's operations on bundles and their assets.

#include "framework/bundles/OrvaneContent.h"
#include "framework/dispatch/ICoroutineUpdater.h"
#include "framework/settings/AssetBundlesSettings.h"
#include "platform/bundles/BundleCache.h"

namespace KestroFW {
namespace {

namespace BundleCache = Platform::BundleCache;

constexpr const char* CacheDeleted = "succeeded to delete all assetBundles in storage.";

// Several errors fold into one here, so the exact cause has to be read from the reason text.
// FailedToDiscardList takes the default and becomes Undefined.
AssetBundleLoadError AsLoadError(AssetBundlesError error) {
    switch (error) {
    case AssetBundlesError::OrvaneNotReady:
        return AssetBundleLoadError::DownloadFailed;
    case AssetBundlesError::NeedToDownloadAssetBundleList:
    case AssetBundlesError::ListLoading:
        return AssetBundleLoadError::AssetBundleListIsNotReady;
    default:
        return AssetBundleLoadError::Undefined;
    }
}

// `loader` is held by value, since the wait may last many frames. The names are taken after it,
// once the storage can say what it holds.
Routine SelectByCache(std::shared_ptr<AssetBundleLoader> loader, bool isCached, Action<const Names&> onReady) {
    co_await Until(&BundleCache::IsReady);
    Names names = loader->GetWholeBundleNames();
    // Erases the names whose state differs from the one asked for: with `isCached` true, the
    // uncached ones go.
    std::erase_if(names,
                  [&](const std::string& name) { return loader->IsAssetBundleCachedOnStorage_v2(name) != isCached; });
    onReady(names);
}

// Waits for the storage cache alone; neither this nor its caller asks whether the bundle feature
// is ready.
Routine ClearOnceReady(Action<bool, const std::string&> result) {
    co_await Until(&BundleCache::IsReady);
    const bool isCleared = BundleCache::ClearCache();
    result(isCleared, isCleared
                          ? CacheDeleted
                          : "failed to delete all assetBundles in storage. some assetBundles are in use or Caching "
                            "feature is not ready.");
}

} // namespace

void Orvane::AssetBundle_LoadAsset_v2(AssetLoad load) {
    // Keeps its own copy of `load`, which is moved away below. The reason names the error because
    // AsLoadError loses it: ListLoading arrives as AssetBundleListIsNotReady with a reason that
    // begins with "code:ListLoading".
    const auto notReady = [load](AssetBundlesError error, const std::string& reason) {
        load.failed(load.assetName, AsLoadError(error), fmt::format("code:{} reason:{}", EnumName(error), reason), {});
    };
    if (CheckAssetBundlesFeatureCondition(notReady)) {
        const auto loader = Content::Current().Loader();
        // An asset that is in memory already comes in this frame, though never inside this call, so that a story's
        // line or a window shows in the frame that asks for it rather than frames later.
        const bool isOnMemory = loader->IsAssetOnMemory_v2(load.assetName);
        // `load` is given away here, which is why `isOnMemory` has to be asked first.
        Routine loading = Holding(loader, loader->LoadAsset_v2(std::move(load)));
        // Without a dispatcher, an asset in memory takes the ordinary way too.
        if (isOnMemory && Instance()._mainthreadDispatcher) {
            Instance()._mainthreadDispatcher->CommitForThisFrame(std::move(loading));
        } else {
            Mainthread_Commit(std::move(loading));
        }
    }
}

void Orvane::AssetBundle_PreloadByList(const PreloadList& preloadList, BeforePreloading onBeforePreloading,
                                       Action<double> progress, Action<> done, DownloadFailed preloadListDownloadFailed,
                                       LoadFailed bundleDownloadFailed, int maxParallelCount) {
    // The code is the value of the error as it stands, while AssetBundle_Preload passes it
    // negated: 2 here is -2 there.
    const auto notReady = [=](AssetBundlesError error, const std::string& reason) {
        preloadListDownloadFailed(static_cast<int>(error), reason, {});
    };
    if (CheckAssetBundlesFeatureCondition(notReady)) {
        // This overload is static, so no preloader has to outlive the call, and the Run shares
        // ownership of the loader.
        Mainthread_Commit(AssetBundlePreloader::Preload(
            {Content::Current().Loader(), progress, done, preloadListDownloadFailed, maxParallelCount}, preloadList,
            onBeforePreloading, bundleDownloadFailed));
    }
}

void Orvane::AssetBundle_Preload(const std::string& preloadId, BeforePreloading onBeforePreloading,
                                 Action<double> progress, Action<> done, DownloadFailed preloadListDownloadFailed,
                                 LoadFailed bundleDownloadFailed, int maxParallelCount,
                                 std::optional<double> timeoutSec) {
    using namespace AssetBundlesSettings;
    const auto notReady = [=](AssetBundlesError error, const std::string& reason) {
        preloadListDownloadFailed(-static_cast<int>(error), reason, {});
    };
    if (CheckAssetBundlesFeatureCondition(notReady)) {
        const auto preloader = Content::Current().Preloader();
        const AssetBundlePreloader::Run run{Content::Current().Loader(), progress, done, preloadListDownloadFailed,
                                            maxParallelCount};
        // No separator is added between the base URL and the id.
        const std::string url = BaseUrls::Current().ASSETBUNDLES_URL_DOWNLOAD_PRELOADLIST + preloadId;
        // This overload still reads the preloader's hooks after it has suspended, so the preloader
        // goes along with its routine. Without `timeoutSec` the limit is TIMEOUT_SEC, whereas a
        // given 0 is passed on and means no limit.
        Mainthread_Commit(Holding(preloader, preloader->Preload(run, url, onBeforePreloading, bundleDownloadFailed,
                                                                timeoutSec.value_or(TIMEOUT_SEC))));
    }
}

void Orvane::AssetBundle_CachedBundleNames(Action<const Names&> onBundleNamesReady, AssetBundlesFailed onError) {
    // When the condition does not hold, nothing is committed and `onBundleNamesReady` is not
    // called.
    if (CheckAssetBundlesFeatureCondition(std::move(onError))) {
        Mainthread_Commit(SelectByCache(Content::Current().Loader(), true, std::move(onBundleNamesReady)));
    }
}

void Orvane::AssetBundle_NotCachedBundleNames(Action<const Names&> onBundleNamesReady, AssetBundlesFailed onError) {
    if (CheckAssetBundlesFeatureCondition(std::move(onError))) {
        Mainthread_Commit(SelectByCache(Content::Current().Loader(), false, std::move(onBundleNamesReady)));
    }
}

// A 0 may also mean that the feature is not ready, so it does not prove that the bundles weigh
// nothing.
int64_t Orvane::AssetBundle_GetAssetBundlesWeight_v2(const Names& bundleNames) {
    return AssetBundle_IsAssetBundleFeatureReady() ? Content::Current().Loader()->GetAssetBundlesWeight(bundleNames)
                                                   : 0;
}

// False while the feature is not ready, so it does not prove that the name is unknown. The same
// holds for AssetBundle_IsAssetBundleExist.
bool Orvane::AssetBundle_IsAssetExist(const std::string& assetName) {
    return AssetBundle_IsAssetBundleFeatureReady() && Content::Current().Loader()->IsAssetExists(assetName);
}

bool Orvane::AssetBundle_IsAssetBundleExist(const std::string& bundleName) {
    return AssetBundle_IsAssetBundleFeatureReady() && Content::Current().Loader()->IsBundleExists(bundleName);
}

// True tells that the feature was ready, not that the bundle was in memory.
bool Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2(const std::string& bundleName) {
    if (!AssetBundle_IsAssetBundleFeatureReady()) {
        return false;
    }
    // An empty name stands for all bundles, so a caller whose name may be empty has to check it
    // first.
    if (bundleName.empty()) {
        Content::Current().Loader()->UnloadOnMemoryAssetBundles_v2();
    } else {
        Content::Current().Loader()->ReleaseOnMemoryAssetBundle(bundleName);
    }
    return true;
}

void Orvane::AssetBundle_UnloadOnMemoryAsset_v2(const std::string& assetName) {
    if (AssetBundle_IsAssetBundleFeatureReady()) {
        Content::Current().Loader()->UnloadOnMemoryAsset_v2(assetName);
    }
}

// The cache is left alone while the feature is not ready. The result does not tell that case from
// a failed deletion.
bool Orvane::AssetBundle_DeleteAllStorageCache() {
    return AssetBundle_IsAssetBundleFeatureReady() && BundleCache::ClearCache();
}

void Orvane::AssetBundle_DeleteAllStorageCache(Action<bool, const std::string&> result, bool runAnyway) {
    if (!runAnyway) {
        return Mainthread_Commit(ClearOnceReady(std::move(result)));
    }
    // Clears within this call, without waiting for the cache to be ready, and `result` is called
    // before the method returns.
    const bool isCleared = BundleCache::ClearCache();
    result(isCleared, isCleared ? CacheDeleted
                                : "failed to delete all assetBundles in storage. maybe this is not mainthread or some "
                                  "assetBundles are in use. or Caching feature is not ready.");
}

// Goes from memory to storage to the list, and a step runs only when the one before has succeeded.
// Nothing is rolled back: if the storage cannot be cleared, the bundles are unloaded all the same
// and the list stays.
void Orvane::AssetBundle_FactoryReset(const Action<>& succeeded, Action<FactoryResetError, const std::string&> failed) {
    if (!AssetBundle_UnloadOnMemoryAssetBundle_v2()) {
        return failed(FactoryResetError::UnloadAssetBundles_Failed, "failed to unload AssetBundles on memory.");
    }
    if (!AssetBundle_DeleteAllStorageCache()) {
        return failed(FactoryResetError::DeleteAllStorageCache_Failed, "failed to delete cached AssetBundles.");
    }
    // The discard's own error and reason are replaced, so the caller learns which step failed but
    // not why.
    AssetBundle_DiscardAssetBundleList(succeeded, [failed](AssetBundlesError, const std::string&) {
        failed(FactoryResetError::DiscardAssetBundleList_Failed, "failed to delete AssetBundleList.");
    });
}

} // namespace KestroFW
