#pragma once

#include "framework/IApplication.h"
#include "framework/auth/IVhListenerState.h"
#include "framework/bundles/BundleTypes.h"
#include "framework/http/HttpTypes.h"
#include "framework/persistence/FilePersistence.h"
#include "framework/purchase/PurchaseTypes.h"

namespace Platform::Store {
struct Product;
struct ProductMetadata;
} // namespace Platform::Store

namespace KestroFW {

class ICoroutineUpdater;
class PurchaseRouter;

/// The facade through which the game reaches the framework. Its static operations act on the one instance, and throw
/// NullReference when they need it and there is none. Each feature has a .cpp file of its own. Main thread only.
class Orvane : public Trackable {
public:
    class AuthRouter;

    /// (code, reason)
    using FailedWithCode = Action<int, const std::string&>;

    /// These force the failure paths. Nothing in the game sets them.
    struct TestSwitches {
        bool forceFailFirstBoot = false;
        bool forceFailTokenRefresh = false;
        bool forceFailAuthentication = false;
        bool forceFailHttp = false;
        bool forceMaintenance = false;
    };

    ~Orvane() override;

    // Start and end

    /// Makes the instance, on the data directory, before the first scene is loaded. It logs on as soon as the
    /// application has a current scene.
    static void EntryPoint(std::shared_ptr<IApplication> application);

    /// Replaces the instance by one on another folder. A tool that runs no scenes passes an updater of its own.
    static void TestEntryPoint(const std::filesystem::path& basePath, std::shared_ptr<IApplication> application,
                               Ref<ICoroutineUpdater> updater = nullptr);
    static bool Exists();
    static void Shutdown();

    /// Starts the routine at the dispatcher's next update. Callable from any thread.
    static void Mainthread_Commit(Routine routine);

    /// A routine that waits one step and then runs the action.
    static Routine AsCoroutine(Action<> action);

    static IApplication& Application();
    static constexpr int BuildNumber() { return -1; }
    static int64_t GetTimeStamp();
    static int64_t Get_TimeStamp() { return GetTimeStamp(); }
    static TestSwitches& Switches();
    static void ResetAllForceSetting() { Switches() = {}; }

    // Authentication

    /// Installs the request hooks and a new router.
    static void Authenticate(bool isFirstBoot);
    static bool Auth_IsAuthenticated();
    static bool Auth_IsBootAuthFailed();
    static bool Auth_InMaintenance();

    /// The last logon was given up because its manifest or lists could not be stored on the device.
    static bool Auth_IsBootStoreFailed();

    /// The last answer that came said that the server is too busy, even after it was asked again.
    static bool Http_IsServerBusy();

    /// A download that could not be stored on the device: the application is told, whatever else the failure leads to.
    static void ReportStoreFailed(const std::string& reason);
    /// How many downloads could not be stored in this run.
    static int StoreFailures();

    /// Identifies again after a logout, a failed boot or maintenance. False at any other time.
    static bool Auth_AttemptAuthentication();
    static void Auth_Logout(Action<> succeeded, Action<const std::string&> failed);
    static void Auth_Logout();

    /// When logged on: forgets the identity that was made on this device, and logs out.
    static void Auth_DeleteAllUserData();

    // A router keeps the callbacks that it was made with, so these two serve the next one.
    static void Auth_SetOnAuthenticated(Action<> callback);
    static void Auth_SetOnBootAuthFailed(FailedWithCode callback);

    /// Calls back at once if a refresh has failed, and otherwise never.
    static void Auth_SetOnRefreshAuthFailed(const FailedWithCode& callback);

    /// Null before the boot.
    static Ref<AuthRouter> Auth_Router();

    // Both throw NullReference before the first accepted identification.
    static const std::string& AccessToken();
    static const std::string& UserSecret();

    /// The serial number that the last identification was prepared with.
    static const std::string& UserId();

    /// That of the stored runtime manifest.
    static std::string ResourcesVersion();

    /// Where the boot gets the publisher's login state. Each run starts with the default source.
    static Function<std::shared_ptr<LoginStateProvider>()>& VhListenerFactory();

    /// The default source, which the account's layer gives when it loads: its own login state.
    static void SetDefaultVhListener(std::shared_ptr<LoginStateProvider> (*source)());
    static OrvaneStatus IsLoginSuccess(const IVhListenerState& state);

    /// The routine is committed whenever an answer signals maintenance.
    static void Maintenance_SetOnMaintenance(Function<Routine()> factory);

    static void Takeover_GetCode(Action<const std::string&> onSucceeded, FailedWithCode onFailed);
    static void Takeover_Execute(std::string code, Action<const std::string&> onSucceeded, FailedWithCode onFailed);

    // Signed requests. Each gives its request id at once, and ends later in exactly one of its callbacks.

    // clang-format off
    static std::string Http_Get(std::string requestUrl, HttpSucceeded onSucceeded, HttpFailed onFailed,
                                HttpOptions options = {});
    static std::string Http_Post(std::string requestUrl, std::string requestBody, HttpSucceeded onSucceeded,
                                 HttpFailed onFailed, HttpOptions options = {});
    static std::string Http_Put(std::string requestUrl, std::string requestBody, HttpSucceeded onSucceeded,
                                HttpFailed onFailed, HttpOptions options = {});
    static std::string Http_Delete(std::string requestUrl, HttpSucceeded onSucceeded, HttpFailed onFailed,
                                   HttpOptions options = {});
    static std::string Http_GetByBytes(std::string requestUrl, HttpSucceeded onSucceeded, HttpFailed onFailed,
                                       HttpOptions options = {});
    static std::string Http_PostByBytes(std::string requestUrl, std::string requestBody, HttpSucceeded onSucceeded,
                                        HttpFailed onFailed, HttpOptions options = {});
    static std::string Http_PutByBytes(std::string requestUrl, std::string requestBody, HttpSucceeded onSucceeded,
                                       HttpFailed onFailed, HttpOptions options = {});
    static std::string Http_DeleteByBytes(std::string requestUrl, HttpSucceeded onSucceeded, HttpFailed onFailed,
                                          HttpOptions options = {});
    // clang-format on

    /// A pinned download to a file, with no logon, signature, resend or response handling. A body larger than
    /// `largestBody` fails it.
    static std::string Http_GetReturnFile(std::string url, std::filesystem::path filepath,
                                          FileTransferSucceeded succeeded, TransferFailed failed,
                                          HttpHeaders additionalHeader = {}, double timeoutSec = 120,
                                          std::optional<uint64_t> largestBody = {});

    static Platform::CertificateCheck CreateCertificateHandler();

    /// Adds the signed "Authorization" header.
    static HttpHeaders OnHttpRequest(HttpMethod method, const std::string& url, HttpHeaders requestHeader,
                                     const std::string& data);

    /// The (identity, version) pairs of a "resversion" header.
    static std::vector<std::pair<std::string, std::string>>
    GetListIdentityAndNewVersionDescriptions(std::string_view source);
    static void Debug_SetOverridePoint_OnNewAppRequested(Action<const std::string&> hook);

    // Stored files; see FilePersistence.

    static bool Persist_Update(std::string_view domain, std::string_view fileName, std::string_view text);
    static bool Persist_Append(std::string_view domain, std::string_view fileName, std::string_view text);
    static std::string Persist_Load(std::string_view domain, std::string_view fileName);
    static bool Persist_Delete(std::string_view domain, std::string_view fileName);
    static bool Persist_DeleteByDomain(std::string_view domain);
    static std::vector<std::string> Persist_FileNamesInDomain(std::string_view domain);

    // The runtime manifest

    /// Fetches it and the lists that have changed, and stores it last. The time limit is 5 seconds unless given.
    static void Manifest_DownloadRuntimeManifest(Action<ManifestDownloadResult> downloadSucceeded,
                                                 ManifestDownloadFailed downloadFailed,
                                                 std::optional<double> timeoutSec = {});

    /// The one in force, with the lists that only the last downloaded one names.
    static RuntimeManifestObject& Manifest_LoadRuntimeManifest();
    static bool Manifest_UpdateRuntimeManifest(const RuntimeManifestObject& manifest);
    static void ReloadRuntimeManifest();

    /// "identity:version" of each list, joined by ",".
    static std::string Manifest_ResourceVersionDescription();

    /// The build's parameters, overlaid with the runtime manifest's members such as "resourceVersion".
    static const ParamDict& Manifest_GetAppManifest();
    static const BuildManifestObject& Manifest_GetBuildManifest();
    static void Debug_Manifest_RenewRuntimeManifest();

    /// Hears every downloaded manifest before it is compared.
    static Action<std::shared_ptr<const RuntimeManifestObject>>& WhenSucceededDownloadRuntimeManifest();

    // The lists of bundles

    static bool AssetBundle_IsAssetBundleFeatureReady();

    /// The lists are not ready but on their way: the runtime manifest that names them, or they themselves, are being
    /// downloaded. Their end, or their failure, is near.
    static bool AssetBundle_IsAssetBundleListComing();

    /// When the feature is not ready, `failed` hears why at the dispatcher's next update.
    static bool CheckAssetBundlesFeatureCondition(AssetBundlesFailed failed);
    static std::vector<AssetBundleListPtr> AssetBundle_AssetBundleLists();
    static void AssetBundle_DownloadAssetBundleListsIfNeed(Action<ListDownloadResult> downloadSucceeded,
                                                           ListDownloadFailed downloadFailed,
                                                           std::optional<double> timeoutSec = {});
    static void AssetBundle_DownloadAssetBundleListFromUrlManually(const std::string& listUrl,
                                                                   Action<ListDownloadResult> downloadSucceeded,
                                                                   ListDownloadFailed downloadFailed,
                                                                   std::optional<double> timeoutSec = {});
    static void AssetBundle_DiscardAssetBundleList(const Action<>& onDiscarded,
                                                   const AssetBundlesFailed& onDiscardFailed);

    static AssetBundlesFeatureState_v2 Debug_AssetBundle_FeatureState();
    static void Debug_SetOverridePoint_ShouldRequestNewAssetBundleList(ShouldRequestListHook hook);
    static void Debug_SetOverridePoint_ShouldUpdateToNewAssetBundleList(ShouldUpdateListHook hook);
    static void Debug_SetOnOverridePoint_OnAssetBundleListUpdated(ListUpdatedHook hook);

    // Bundles and their assets. Until the feature is ready these fail, or answer false or 0.

    /// T is an asset, or Node or a component for that of a template's root; see AssetHandle.
    template <class T>
    static void AssetBundle_LoadAsset_v2(std::string assetName, AssetLoaded<T> loadSucceeded, LoadFailed loadFailed) {
        AssetBundle_LoadAsset_v2(
            AssetLoad::Of<T>(std::move(assetName), std::move(loadSucceeded), std::move(loadFailed)));
    }

    static void AssetBundle_LoadAsset_v2(AssetLoad load);
    static void AssetBundle_PreloadByList(const PreloadList& preloadList, BeforePreloading onBeforePreloading,
                                          Action<double> progress, Action<> done,
                                          DownloadFailed preloadListDownloadFailed, LoadFailed bundleDownloadFailed,
                                          int maxParallelCount);
    static void AssetBundle_Preload(const std::string& preloadId, BeforePreloading onBeforePreloading,
                                    Action<double> progress, Action<> done, DownloadFailed preloadListDownloadFailed,
                                    LoadFailed bundleDownloadFailed, int maxParallelCount,
                                    std::optional<double> timeoutSec = {});
    static void AssetBundle_CachedBundleNames(Action<const Names&> onBundleNamesReady, AssetBundlesFailed onError);
    static void AssetBundle_NotCachedBundleNames(Action<const Names&> onBundleNamesReady, AssetBundlesFailed onError);

    /// In bytes.
    static int64_t AssetBundle_GetAssetBundlesWeight_v2(const Names& bundleNames);
    static bool AssetBundle_IsAssetExist(const std::string& assetName);
    static bool AssetBundle_IsAssetBundleExist(const std::string& bundleName);

    /// Without a name, every bundle. A named bundle that another in memory depends on stays, as its assets are read
    /// with that one's.
    static bool AssetBundle_UnloadOnMemoryAssetBundle_v2(const std::string& bundleName = {});
    static void AssetBundle_UnloadOnMemoryAsset_v2(const std::string& assetName);
    static bool AssetBundle_DeleteAllStorageCache();

    /// In any state of the feature; `runAnyway` does not wait for the cache either.
    static void AssetBundle_DeleteAllStorageCache(Action<bool, const std::string&> result, bool runAnyway = false);

    /// Unloads everything, empties the cache and discards the lists.
    static void AssetBundle_FactoryReset(const Action<>& succeeded,
                                         Action<FactoryResetError, const std::string&> failed);

    // The older interface of a single list. Its loader takes the place of the other, so an application uses one or the
    // other.

    static void InitializeAssetBundleFeature();

    /// As it is stored; null when it is not.
    static AssetBundleListPtr AssetBundle_AssetBundleList();
    static bool AssetBundle_IsAssetBundleListReady();
    static std::string AssetBundle_GetAssetBundleListVersionedBasePath(const std::string& basePath);
    static void AssetBundle_DownloadAssetBundleList(const std::string& fileName, const std::string& version,
                                                    Action<> downloadSucceeded, DownloadFailed downloadFailed,
                                                    double timeoutSec = 0);
    static void AssetBundle_DownloadAssetBundleList(const std::string& listUrl, Action<> downloadSucceeded,
                                                    DownloadFailed downloadFailed, double timeoutSec = 0);
    static bool AssetBundle_DiscardAssetBundleList();

    template <class T>
    static void AssetBundle_LoadAsset(std::string assetName, AssetLoaded<T> loadSucceeded, LoadFailed loadFailed) {
        AssetBundle_LoadAsset(AssetLoad::Of<T>(std::move(assetName), std::move(loadSucceeded), std::move(loadFailed)));
    }

    static void AssetBundle_LoadAsset(AssetLoad load);
    static void AssetBundle_Preload(const std::string& preloadId, ShouldContinuePreloadingHook shouldContinuePreloading,
                                    Action<double> progress, Action<> done, DownloadFailed listDownloadFailed,
                                    BundleFailedWithCode bundleDownloadFailed, int maxParallelCount,
                                    double timeoutSec = 0);
    static void AssetBundle_Preload(const PreloadList& preloadList,
                                    ShouldContinuePreloadingHook shouldContinuePreloading, Action<double> progress,
                                    Action<> done, DownloadFailed listDownloadFailed,
                                    BundleFailedWithCode bundleDownloadFailed, int maxParallelCount);
    static void AssetBundle_NotCachedBundleNames(Action<const Names&> onBundleNamesReady);
    static int64_t AssetBundle_GetAssetBundlesWeight(const Names& bundleNames);
    static void AssetBundle_UnloadOnMemoryAssetBundles();
    static void AssetBundle_UnloadOnMemoryAssetBundle(const std::string& bundleName);
    static void AssetBundle_UnloadOnMemoryAsset(const std::string& assetName);

    // Purchases

    /// Hears how Purchase_AttemptReady ends.
    static Ref<IPurchaseReadyListener>& PurchaseReadyListener();

    /// Makes up to three attempts, after 2, 4 and 8 seconds.
    static void Purchase_AttemptReady();
    static PurchaseFeatureState Purchase_State();
    static bool Purchase_IsReady();
    static ProductInfos Purchase_ProductInfos();
    static void Purchase(std::string purchaseId, std::string productId, PurchaseSucceeded done, PurchaseFailed failed);
    static void Purchase_Shutdown();

    // Null for a product that the store does not know.
    static std::shared_ptr<const Platform::Store::Product> GetProduct(std::string_view productId);
    static std::shared_ptr<const Platform::Store::ProductMetadata> GetProductInfo(std::string_view productId);

private:
    class Takeover;
    struct Call;
    struct Content;

    /// (request header, body)
    using RequestPrepared = Action<HttpHeaders, std::string>;

    Orvane(const std::filesystem::path& basePath, std::shared_ptr<IApplication> application,
           Ref<ICoroutineUpdater> updater);
    static Orvane& Instance();
    void Commit(Routine routine) const;

    // The steps of the boot
    Routine OnFirstBoot(Action<bool> boot);
    Routine GetEntryPoints(Action<bool> succeeded);
    bool TakeEntryPoints(const std::string& gateFile);
    Routine OnBootAuthRequest(RequestPrepared deliver);
    Routine OnBootAuthResponse(HttpHeaders headers, std::string body, FailedWithCode failed);
    static Routine OnTokenRefreshRequest(RequestPrepared deliver);
    static Routine OnTokenRefreshResponse(HttpHeaders headers, std::string body, FailedWithCode failed);
    static Routine OnLogout(Action<> succeeded, Action<const std::string&> failed);
    static Routine DefaultOnMaintenance();

    // The road of a request
    static std::string Request(Call call);
    static std::string CreateHttpRequestId();
    static bool CanHttpRequest(const std::string& requestId, const HttpFailed& onFailed);
    HttpHeaders CreateHttpRequestHeader(const Call& call) const;
    static double GetTimeoutSeconds(std::optional<double> current);
    static bool ShouldRetry(int httpStatusCode, int retryCount);
    void Send(std::shared_ptr<const Call> call, int retryCount);
    static bool OnValidateHttpResponse(HttpMethod method, const std::string& url, const HttpHeaders& responseHeader,
                                       int responseCode, const std::string& data, std::string& reason);

    // The road of an answer
    void HttpResponseHandling(const HttpResult& result, const HttpSucceeded& onSucceeded, const HttpFailed& onFailed);
    bool CheckMaintenance(int httpCode) const;
    static bool IsMaintenance(int httpCode);
    static bool IsUnderMaintenance(int httpCode);
    static bool IsAuthFailed(int httpCode);
    static bool CheckAuthFailed(int httpCode) { return IsAuthFailed(httpCode); }
    static bool IsUnauthorized(int httpCode);
    void OnShouldApplicationUpdate() const;
    void OnMustResourceUpdate() const;
    void OnMustApplicationUpdate() const;
    void FollowVersionHeaders(const HttpHeaders& responseHeader);
    static bool ValidateSignedResponse(const std::string& hashKey, const HttpResult& result);
    static bool IsApiAnswer(const HttpResult& result);
    static bool IsTheKindItsRequestReads(const HttpResult& result);
    static void LogNewAppVersion(const std::string& version);

    // Purchases
    void AttemptRetryPurchaseReady();
    Routine ReloadPurchaseFeature();
    void ReloadPurchasability();
    static ProductInfos OnLoadProductsResponse(const std::string& responseData);
    static std::string OnTicketResponse(const std::string& ticketData) { return ticketData; }
    void OnPurchaseReady();
    void OnPurchaseReadyFailed(PurchaseError error, const std::string& reason, OrvaneStatus status);

    std::shared_ptr<IApplication> _application;
    Ref<ICoroutineUpdater> _mainthreadDispatcher;
    FilePersistence _orvaneFilePersistence;
    std::unique_ptr<Content> _content;

    std::unique_ptr<AuthRouter> _orvaneAuthRouter;
    std::string _userId;
    std::string _accessToken;
    std::string _userSecret;
    Action<> _onAuthenticated;
    FailedWithCode _onBootAuthFailed;

    Function<Routine()> _onMaintenanceAction = &DefaultOnMaintenance;
    SignedResponseValidationDelegate _signedResponseValidation = &ValidateSignedResponse;
    Action<const std::string&> _onNewAppRequested = &LogNewAppVersion;
    HttpRequestHeaderDelegate _httpRequestHeaderDelegate;
    HttpResponseHandlingDelegate _httpResponseHandlingDelegate;

    std::shared_ptr<PurchaseRouter> _purchaseRouter;
    PurchaseFeatureState _purchaseFeatureState = PurchaseFeatureState::None;
    int _purchaseReadyRetryCount = 0;
};

} // namespace KestroFW
