// The facade's older interface, which works with one list and without a runtime manifest.

#include "framework/bundles/OrvaneContent.h"
#include "framework/settings/AssetBundlesSettings.h"
#include "platform/bundles/BundleCache.h"

namespace KestroFW {
namespace {

using namespace AssetBundlesSettings;
using State = AssetBundlesFeatureState;

constexpr int NotStoredCode = -1;
constexpr int AlreadyDownloadingCode = -2;
constexpr int LoaderInUseCode = -3;
constexpr const char* NoListMessage = "no list exists yet. run AssetBundle_DownloadAssetBundleList() first.";

Action<const std::string&> AsPreloadFailure(DownloadFailed failed) {
    return [failed](const std::string& reason) { failed(AssetBundlePreloader::CannotStartCode, reason, {}); };
}

Routine ListNotCached(Action<const Names&> onBundleNamesReady) {
    co_await Until(&Platform::BundleCache::IsReady);
    Names names;
    if (const AssetBundleListPtr list = Orvane::AssetBundle_AssetBundleList()) {
        const std::string base = Orvane::AssetBundle_GetAssetBundleListVersionedBasePath(
            BaseUrls::Current().ASSETBUNDLES_URL_DOWNLOAD_ASSET);
        for (const AssetBundleInfo& info : list->assetBundles) {
            if (!Platform::BundleCache::IsVersionCached(base + info.bundleName, Platform::Hash128::Parse(info.hash))) {
                names.push_back(info.bundleName);
            }
        }
    }
    onBundleNamesReady(names);
}

} // namespace

void Orvane::InitializeAssetBundleFeature() {
    Content& content = Content::Current();
    content.currentSingleList = Content::LoadAssetBundleListFromStorage();
    content.singleListState = content.currentSingleList ? State::ListLoaded : State::None;
}

AssetBundleListPtr Orvane::Content::LoadAssetBundleListFromStorage() {
    return StoredRecords::TryRead<AssetBundleList>(
        StoredRecords::Load(ASSETBUNDLES_LIST_STORED_DOMAIN, ASSETBUNDLES_LIST_FILENAME));
}

bool Orvane::Content::DeleteAssetBundleListFromStorage() {
    return Persist_Delete(ASSETBUNDLES_LIST_STORED_DOMAIN, ASSETBUNDLES_LIST_FILENAME);
}

AssetBundleListPtr Orvane::AssetBundle_AssetBundleList() {
    return Content::LoadAssetBundleListFromStorage();
}

bool Orvane::AssetBundle_IsAssetBundleListReady() {
    const State state = Content::Current().singleListState;
    return state == State::ListLoaded || state == State::LoaderReady;
}

std::string Orvane::AssetBundle_GetAssetBundleListVersionedBasePath(const std::string& basePath) {
    const AssetBundleListPtr& list = Content::Current().currentSingleList;
    return list ? basePath + list->version + "/" : NoListMessage;
}

void Orvane::AssetBundle_DownloadAssetBundleList(const std::string& fileName, const std::string& version,
                                                 Action<> downloadSucceeded, DownloadFailed downloadFailed,
                                                 double timeoutSec) {
    AssetBundle_DownloadAssetBundleList(BaseUrls::Current().ASSETBUNDLES_URL_DOWNLOAD_ASSETBUNDLELIST + version + "/" +
                                            fileName,
                                        std::move(downloadSucceeded), std::move(downloadFailed), timeoutSec);
}

void Orvane::AssetBundle_DownloadAssetBundleList(const std::string& listUrl, Action<> downloadSucceeded,
                                                 DownloadFailed downloadFailed, double timeoutSec) {
    Mainthread_Commit(Content::Current().DownloadSingleList(listUrl, downloadSucceeded, downloadFailed, timeoutSec));
}

Routine Orvane::Content::DownloadSingleList(std::string listUrl, Action<> succeeded, DownloadFailed failed,
                                            double timeoutSec) {
    if (singleListState == State::ListLoading) {
        co_return failed(AlreadyDownloadingCode, "already downloading AssetBundleList.", {});
    }
    if (singleListState == State::LoaderReady) {
        Log::Warning(
            "考え中の、loaderやpreloaderが元気でリストを再取得したいケース。loaderの状態によってやるべきことが変わる。");
        co_return failed(LoaderInUseCode, "downloading AssetBundles with AssetBundleLoader.", {});
    }
    singleListState = State::ListLoading;
    const DownloadFailed fail = Bind(this, [this, failed](int code, const std::string& reason, OrvaneStatus status) {
        singleListState = State::None;
        failed(code, reason, status);
    });
    const auto take = Bind(this, [this, succeeded, fail](AssetBundleListPtr list) {
        if (!list || !StoreAssetBundleListToStorage(*list)) {
            return fail(NotStoredCode, "failed to store to storage. see StoreAssetBundleListToStorage method.", {});
        }
        singleListState = State::ListLoaded;
        currentSingleList = std::move(list);
        succeeded();
    });
    Mainthread_Commit(ListDownloader().DownloadAssetBundleList(listUrl, take, fail, timeoutSec));
}

bool Orvane::Content::BundleLoaderExecute(const Action<>& step) {
    if (!AssetBundle_IsAssetBundleListReady()) {
        return false;
    }
    if (std::exchange(singleListState, State::LoaderReady) == State::ListLoaded) {
        _loader = std::make_shared<AssetBundleLoader>(
            AssetBundle_GetAssetBundleListVersionedBasePath(BaseUrls::Current().ASSETBUNDLES_URL_DOWNLOAD_ASSET),
            currentSingleList, HooksWith(assetBundleGetRequestHeaderDelegate));
        _preloader = nullptr;
    }
    step();
    return true;
}

void Orvane::AssetBundle_UnloadOnMemoryAssetBundles() {
    Content& content = Content::Current();
    content.BundleLoaderExecute([&] { content.Loader()->UnloadOnMemoryAssetBundles(); });
}

void Orvane::AssetBundle_UnloadOnMemoryAssetBundle(const std::string& bundleName) {
    Content& content = Content::Current();
    content.BundleLoaderExecute([&] { content.Loader()->UnloadOnMemoryAssetBundle(bundleName); });
}

void Orvane::AssetBundle_UnloadOnMemoryAsset(const std::string& assetName) {
    Content& content = Content::Current();
    content.BundleLoaderExecute([&] { content.Loader()->UnloadOnMemoryAsset(assetName); });
}

void Orvane::AssetBundle_NotCachedBundleNames(Action<const Names&> onBundleNamesReady) {
    Mainthread_Commit(ListNotCached(std::move(onBundleNamesReady)));
}

int64_t Orvane::AssetBundle_GetAssetBundlesWeight(const Names& bundleNames) {
    const AssetBundleListPtr list = AssetBundle_AssetBundleList();
    return list ? list->WeightOf(bundleNames) : 0;
}

bool Orvane::AssetBundle_DiscardAssetBundleList() {
    return Content::Current().DiscardAssetBundleList();
}

bool Orvane::Content::DiscardAssetBundleList() {
    if (!AssetBundle_IsAssetBundleListReady()) {
        return false;
    }
    if (singleListState == State::LoaderReady) {
        Log::Warning(
            "状態によって変わる。loaderやpreloaderが頑張ってるならダメ。Preloaderは関係あるんだろうか。とりあえず消す。");
    }
    DeleteAssetBundleListFromStorage();
    return std::exchange(singleListState, State::None) == State::ListLoaded;
}

void Orvane::Content::CommitForSingleList(const Function<Routine()>& makeWork, Action<const std::string&> noList) {
    // Held, because a later list replaces both.
    const auto commit = [&] { Mainthread_Commit(Holding(Loader(), Holding(Preloader(), makeWork()))); };
    if (!BundleLoaderExecute(commit)) {
        Mainthread_Commit(FailEnumerationEmitter([noList] { noList(NoListMessage); }));
    }
}

void Orvane::AssetBundle_LoadAsset(AssetLoad load) {
    Content& content = Content::Current();
    content.CommitForSingleList([&] { return content.Loader()->LoadAsset(load); },
                                [load](const std::string& reason) {
                                    load.failed(load.assetName, AssetBundleLoadError::AssetBundleListIsNotReady, reason,
                                                {});
                                });
}

void Orvane::AssetBundle_Preload(const std::string& preloadId, ShouldContinuePreloadingHook shouldContinuePreloading,
                                 Action<double> progress, Action<> done, DownloadFailed listDownloadFailed,
                                 BundleFailedWithCode bundleDownloadFailed, int maxParallelCount, double timeoutSec) {
    Content& content = Content::Current();
    const auto preload = [&] {
        return content.Preloader()->Preload({content.Loader(), progress, done, listDownloadFailed, maxParallelCount},
                                            BaseUrls::Current().ASSETBUNDLES_URL_DOWNLOAD_PRELOADLIST + preloadId,
                                            shouldContinuePreloading, bundleDownloadFailed, timeoutSec);
    };
    content.CommitForSingleList(preload, AsPreloadFailure(listDownloadFailed));
}

void Orvane::AssetBundle_Preload(const PreloadList& preloadList, ShouldContinuePreloadingHook shouldContinuePreloading,
                                 Action<double> progress, Action<> done, DownloadFailed listDownloadFailed,
                                 BundleFailedWithCode bundleDownloadFailed, int maxParallelCount) {
    Content& content = Content::Current();
    const auto preload = [&] {
        return content.Preloader()->Preload({content.Loader(), progress, done, listDownloadFailed, maxParallelCount},
                                            preloadList, shouldContinuePreloading, bundleDownloadFailed);
    };
    content.CommitForSingleList(preload, AsPreloadFailure(listDownloadFailed));
}

} // namespace KestroFW
