// The facade's operations on the runtime manifest.

#include "engine/format/Strings.h"
#include "framework/NetWorkErrorType.h"
#include "framework/bundles/OrvaneContent.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/ManifestSettings.h"

namespace KestroFW {

using namespace AppSettings;

// Runs the start-up chain: manifest first, then the feature's initialization, then any lists still
// absent. The failure handlers decide whether the boot is given up and whether the device's
// storage is to blame.
void Orvane::Content::BringUpToDate() {
    isBootStoreFailed = false;
    // An answer that could not even be held on the device on its way in is the device's failure too.
    const auto anyUnstored = [unstored = StoreFailures()] { return StoreFailures() > unstored; };
    // anyUnstored keeps the failure count taken at the start of BringUpToDate, so with 2 failures
    // then and 3 now it answers true even if the reported error is not itself a storage error.
    const auto listsFailed = [anyUnstored](ListDownloadError error, const std::string& message, OrvaneStatus status) {
        Log::Warning("{} -> {}: {}", EnumName(error), message, status.ToString());
        // AlreadyDownloading only means that another request is under way, so it must not log the
        // player out.
        if (error != ListDownloadError::AlreadyDownloading) {
            GiveUpBoot(error == ListDownloadError::FailedToStoreDownloadedAssetBundleList || anyUnstored());
        }
    };
    // A list that the new manifest names and that cannot be stored fails the manifest's download, by name.
    const auto manifestFailed = [anyUnstored](ManifestDownloadError error, const std::string& message,
                                              OrvaneStatus status) {
        Log::Warning("{} -> {}: {}", EnumName(error), message, status.ToString());
        if (error != ManifestDownloadError::AlreadyDownloading) {
            GiveUpBoot(
                error == ManifestDownloadError::FailedToStoreDownloadedRuntimeManifest ||
                Strings::Contains(message, EnumName(ListDownloadError::FailedToStoreDownloadedAssetBundleList)) ||
                anyUnstored());
        }
    };
    // Runs for an unchanged manifest as well as for a new one, since both reach the success
    // callback.
    const auto startFeature = [this, listsFailed](ManifestDownloadResult) {
        InitializeAssetBundleFeature_v2();
        // A list may be missing from the disk although the manifest has not changed.
        AssetBundle_DownloadAssetBundleListsIfNeed({}, listsFailed);
    };
    Manifest_DownloadRuntimeManifest(Bind(this, startFeature), manifestFailed);
}

// Without lists the game cannot go on. Once logged out, the screen's retry identifies and downloads again.
void Orvane::Content::GiveUpBoot(bool isStoreFailure) {
    // Once the feature is ready, a failed download has no effect beyond its log entry, and the
    // player stays logged in.
    if (!AssetBundle_IsAssetBundleFeatureReady()) {
        // The flag is set before the logout and the report, so that whatever these set off already
        // sees the cause.
        Current().isBootStoreFailed = isStoreFailure;
        Auth_Logout();
        Application().ReportToCurrentScene(Tamsel::NetWorkErrorType::NetWorkError);
    }
}

void Orvane::Manifest_DownloadRuntimeManifest(Action<ManifestDownloadResult> downloadSucceeded,
                                              ManifestDownloadFailed downloadFailed, std::optional<double> timeoutSec) {
    // The early refusals call downloadFailed directly. The fail wrapper further down would set
    // manifestState to None and so let a second download start beside the running one.
    if (!Exists()) {
        return downloadFailed(ManifestDownloadError::OrvaneNotReady, Content::NotReadyMessage, {});
    }
    Content& content = Content::Current();
    if (content.manifestState == AppManifestFeatureState::ManifestDownloading) {
        return downloadFailed(ManifestDownloadError::AlreadyDownloading, Content::AlreadyDownloadingMessage, {});
    }
    const std::string url = ManifestSettings::APP_MANIFEST_URL_DOWNLOAD_RUNTIME_MANIFEST(Application());
    const double limit = timeoutSec.value_or(ManifestSettings::TimeoutSeconds);
    // The state stays ManifestDownloading until succeed or fail runs, which covers the lists
    // fetched by TakeManifest too and not just the manifest itself.
    content.manifestState = AppManifestFeatureState::ManifestDownloading;

    const auto succeed = Bind(&content, [&content, downloadSucceeded](ManifestDownloadResult result) {
        // Reset before the callback, so that a callback which asks for another download is not
        // refused as AlreadyDownloading.
        content.manifestState = AppManifestFeatureState::None;
        downloadSucceeded(result);
    });
    const ManifestDownloadFailed fail = Bind(&content, [&content, downloadFailed](auto... failure) {
        content.manifestState = AppManifestFeatureState::None;
        downloadFailed(failure...);
    });
    const auto take = Bind(&content, [=, &content](const std::string&, const Content::ManifestPtr& manifest) {
        // A transfer can succeed and still bring no usable manifest; the null pointer becomes an
        // ordinary failure, which also resets the state.
        if (manifest) {
            content.TakeManifest(manifest, succeed, fail, limit);
        } else {
            fail(ManifestDownloadError::FailedToDownload, "the runtime manifest is empty or unreadable. url:" + url,
                 {});
        }
    });
    const auto notDownloaded = [=](int code, const std::string& reason, OrvaneStatus status) {
        fail(ManifestDownloadError::FailedToDownload, Content::DownloadFailure(code, reason, url), status);
    };
    Mainthread_Commit(content.ManifestDownloader().DownloadRuntimeManifest(url, take, notDownloaded, limit));
}

// Stores the new manifest only after its lists have arrived. If a list fails, this method leaves
// the stored resourceVersion alone: with 7 stored and 8 offered, the next download still sees a
// difference and tries again.
void Orvane::Content::TakeManifest(const ManifestPtr& manifest, Action<ManifestDownloadResult> succeeded,
                                   ManifestDownloadFailed failed, double timeoutSec) {
    // Listeners hear of a manifest that arrives even if its version is already in force.
    whenSucceededDownloadRuntimeManifest(manifest);
    if (Manifest_LoadRuntimeManifest().resourceVersion == manifest->resourceVersion) {
        return succeeded(ManifestDownloadResult::AlreadyDownloaded);
    }
    const auto store = [=](ListDownloadResult) {
        if (!Manifest_UpdateRuntimeManifest(*manifest)) {
            return failed(
                ManifestDownloadError::FailedToStoreDownloadedRuntimeManifest,
                "failed to store runtimeManifest info to device. downloaded runtimeManifest resourceVersion:" +
                    manifest->resourceVersion,
                {});
        }
        AssetBundle_UnloadOnMemoryAssetBundle_v2();
        succeeded(ManifestDownloadResult::ManifestDownloaded);
    };
    const auto listFailed = [=](ListDownloadError error, const std::string& message, OrvaneStatus status) {
        failed(ManifestDownloadError::FailedToDownload, fmt::format("error:{} message:{}", EnumName(error), message),
               status);
    };
    Names urls;
    for (const ShouldRequestOrNot& answer : OnRequestNewAssetBundleLists(*manifest)) {
        if (answer.doOrNot) {
            urls.push_back(answer.url);
        }
    }
    // With no list to fetch, the manifest itself still has to be stored, or its new version would
    // not take hold. The argument is ignored by store.
    if (urls.empty()) {
        return store(ListDownloadResult::AlreadyDownloaded);
    }
    Internal_AssetBundle_DownloadAssetBundleListFromUrl(urls, store, listFailed, timeoutSec);
}

std::string Orvane::ResourcesVersion() {
    return Content::Current().Store().GetRuntimeManifest().resourceVersion;
}

// Returns the store's own object, not a copy, and completes it with lists known only to the cache.
// An identity already present keeps its entry: current A:2 with cached A:1 and B:1 becomes A:2 and
// B:1. A second call finds B and adds nothing. The file is not written here.
RuntimeManifestObject& Orvane::Manifest_LoadRuntimeManifest() {
    Content& content = Content::Current();
    RuntimeManifestObject& current = content.Store().GetRuntimeManifest();
    if (content.runtimeManifestObjectCache) {
        for (const AssetBundleListInfo& info : content.runtimeManifestObjectCache->resourceInfos) {
            if (!current.FindInfo(info.listIdentity)) {
                current.resourceInfos.push_back(info);
            }
        }
    }
    return current;
}

bool Orvane::Manifest_UpdateRuntimeManifest(const RuntimeManifestObject& manifest) {
    return Content::Current().Store().UpdateRuntimeManifest(manifest);
}

void Orvane::ReloadRuntimeManifest() {
    Content::Current().Store().ReloadFromStorage();
}

// Entries keep the manifest's order, for example "main:3,sub:5".
std::string Orvane::Manifest_ResourceVersionDescription() {
    Names versions;
    for (const AssetBundleListInfo& info : Content::Current().Store().GetRuntimeManifest().resourceInfos) {
        versions.push_back(info.listIdentity + ":" + info.listVersion);
    }
    return Strings::Join(versions, ",");
}

const ParamDict& Orvane::Manifest_GetAppManifest() {
    return Content::Current().Store().GetParamDict();
}

const BuildManifestObject& Orvane::Manifest_GetBuildManifest() {
    return Content::Current().Store().GetRawBuildManifest();
}

void Orvane::Debug_Manifest_RenewRuntimeManifest() {
    // The empty braces make a default RuntimeManifestObject: the built-in AUTH_RESOURCE_VERSION,
    // no lists and zero times.
    Manifest_UpdateRuntimeManifest({});
}

Action<std::shared_ptr<const RuntimeManifestObject>>& Orvane::WhenSucceededDownloadRuntimeManifest() {
    return Content::Current().whenSucceededDownloadRuntimeManifest;
}

std::string Orvane::Content::OnLoadRuntimeManifest() {
    return StoredRecords::Load(APP_STORED_RUNTIME_MANIFEST_DOMAIN, APP_STORED_RUNTIME_MANIFEST_FILENAME);
}

bool Orvane::Content::OnOverwriteRuntimeManifest(const std::string& text) {
    return StoredRecords::Store(APP_STORED_RUNTIME_MANIFEST_DOMAIN, APP_STORED_RUNTIME_MANIFEST_FILENAME, text);
}

void Orvane::Content::OnRestoreRuntimeManifest() {
    Persist_Delete(APP_STORED_RUNTIME_MANIFEST_DOMAIN, APP_STORED_RUNTIME_MANIFEST_FILENAME);
    // The file is deleted first; reloading before that would bring the same manifest back into
    // memory.
    Store().ReloadFromStorage();
}

} // namespace KestroFW
