#pragma once

#include "framework/Orvane.h"
#include "framework/bundles/AssetBundleListDownloader.h"
#include "framework/bundles/AssetBundlePreloader.h"
#include "framework/manifest/AppManifestDownloader.h"
#include "framework/manifest/AppManifestStore.h"
#include "framework/manifest/ManifestObjects.h"

namespace KestroFW {

/// The facade's state of manifest, lists and bundles, and the steps behind its operations on them. For the facade's
/// own files only.
struct Orvane::Content : Trackable {
    using ManifestStore = AppManifestStore<RuntimeManifestObject, BuildManifestObject>;
    using ManifestPtr = std::shared_ptr<const RuntimeManifestObject>;

    static constexpr const char* NotReadyMessage = "Orvane not ready.";
    static constexpr const char* AlreadyDownloadingMessage = "already downloading.";

    static Content& Current() { return *Instance()._content; }
    static std::string DownloadFailure(int code, const std::string& reason, const std::string& url);
    static ContentHooks HooksWith(GetRequestHeaderDelegate requestHeader);

    /// Gives the downloads their headers. It comes before the first of them is made.
    void InstallHooks();

    // Made on first use
    ManifestStore& Store();
    AppManifestDownloader& ManifestDownloader();
    AssetBundleListDownloader& ListDownloader();
    const std::shared_ptr<AssetBundleLoader>& Loader();
    const std::shared_ptr<AssetBundlePreloader>& Preloader();

    // The runtime manifest

    /// The step after a logon: brings manifest and lists up to date and starts the feature.
    void BringUpToDate();

    /// Logs out while the feature is not ready yet, so that the screen's retry identifies and downloads again.
    static void GiveUpBoot(bool isStoreFailure);
    void TakeManifest(const ManifestPtr& manifest, Action<ManifestDownloadResult> succeeded,
                      ManifestDownloadFailed failed, double timeoutSec);
    static std::string OnLoadRuntimeManifest();
    static bool OnOverwriteRuntimeManifest(const std::string& text);
    void OnRestoreRuntimeManifest();
    static HttpHeaders OnRuntimeManifestGetRequest(const std::string& url, HttpHeaders header);

    // Lists: storage, URLs and headers

    static bool StoreAssetBundleListToStorage(const AssetBundleList& list);
    static std::vector<AssetBundleListPtr> LoadAssetBundleListsFromStorage();
    static bool DeleteAssetBundleListsFromStorage();

    /// Throws std::invalid_argument for an identity that the runtime manifest does not name.
    static AssetBundleListInfo InfoOf(const std::string& listIdentity);
    static std::string OnAssetBundleListDownloadUrlRequired(const AssetBundleListInfo& info);
    static std::string OnAssetBundleDownloadUrlRequired(const AssetBundleListInfo& info);
    static Names OnAssetBundleListUrlsRequired();
    static Names LoadAppUsingAssetBundleListIdentities();
    static HttpHeaders OnAssetBundleListGetRequest(const std::string& url, HttpHeaders header);
    static HttpHeaders OnAssetBundleGetRequest(const std::string& url, HttpHeaders header);
    static HttpHeaders OnAssetBundlePreloadListGetRequest(const std::string& url, HttpHeaders header);

    // Lists: updates

    void InitializeAssetBundleFeature_v2();
    void Internal_AssetBundle_DownloadAssetBundleListFromUrl(const Names& listUrls,
                                                             Action<ListDownloadResult> succeeded,
                                                             ListDownloadFailed failed, double timeoutSec);
    static void OnUpdateToNewAssetBundleList(const std::string& listIdentity, const std::string& newVersion);

    /// Follows a "resversion" header.
    void FollowAnnouncedLists(std::string_view announced);
    void DownloadNewAssetBundleList(const std::string& url);
    Routine OnUpdatingListReceived(AssetBundleListPtr newList);
    static Routine OnNewAssetBundleListStoreFailed(std::string reason);
    CurrentUsingBundleCondition GetCurrentAssetBundleUsingCondition(const AssetBundleList& newList);
    static Routine FailEnumerationEmitter(Action<> failAct);
    static std::vector<ShouldRequestOrNot> RequestChangedLists(const RuntimeManifestObject& manifest);
    static ShouldRequestOrNot RequestAnnouncedList(const std::string& listIdentity, const std::string& version);

    // The single list

    static AssetBundleListPtr LoadAssetBundleListFromStorage();
    static bool DeleteAssetBundleListFromStorage();
    Routine DownloadSingleList(std::string listUrl, Action<> succeeded, DownloadFailed failed, double timeoutSec);

    /// Runs the step once the loader of the single list stands. False when there is no list to make it for.
    bool BundleLoaderExecute(const Action<>& step);

    /// Commits the work through BundleLoaderExecute, or else the report that there is no list.
    void CommitForSingleList(const Function<Routine()>& makeWork, Action<const std::string&> noList);
    bool DiscardAssetBundleList();

    /// Why the last logon was given up: its manifest or a list could not be stored.
    bool isBootStoreFailed = false;
    AppManifestFeatureState manifestState = AppManifestFeatureState::None;
    AssetBundlesFeatureState_v2 assetBundleFeatState_v2 = AssetBundlesFeatureState_v2::None;
    AssetBundlesFeatureState singleListState = AssetBundlesFeatureState::None;
    ManifestPtr runtimeManifestObjectCache;
    AssetBundleListPtr currentSingleList;

    Action<ManifestPtr> whenSucceededDownloadRuntimeManifest;
    ShouldRequestListHook OnRequestNewAssetBundleList = &RequestAnnouncedList;
    Function<std::vector<ShouldRequestOrNot>(const RuntimeManifestObject&)> OnRequestNewAssetBundleLists =
        &RequestChangedLists;
    ShouldUpdateListHook ShouldUpdateToNewAssetBundleList = [](auto, Action<> proceed, auto) { proceed(); };
    ListUpdatedHook OnAssetBundleListUpdated = [](auto, Action<> ready) { ready(); };

    GetRequestHeaderDelegate runtimeManifestGetRequestHeaderDelegate;
    AssetBundleListGetRequestHeaderDelegate assetBundleListGetRequestHeaderDelegate;
    AssetBundleGetRequestHeaderDelegate assetBundleGetRequestHeaderDelegate;
    AssetBundlePreloadListGetRequestHeaderDelegate assetBundlePreloadListGetRequestHeaderDelegate;

private:
    class ListSetDownload;

    std::optional<ManifestStore> _store;
    std::optional<AppManifestDownloader> _manifestDownloader;
    std::optional<AssetBundleListDownloader> _listDownloader;
    std::shared_ptr<AssetBundleLoader> _loader;
    std::shared_ptr<AssetBundlePreloader> _preloader;
};

} // namespace KestroFW
