/*
 * Hands bundle requests on to Orvane, adding failure logs, a limit on parallel downloads and a
 * measurement of what is still to download. GetAssetDownloadSize starts Measure, which waits for
 * the lists, then stores the names of the uncached bundles and their weight.
 * AssetBundle_defaultPreload uses the stored names if there are any to use and otherwise asks for
 * them itself. Both ways end in AssetBundle_Preload, where failures go to the log functions at the
 * top.
 */
#include "framework/assets/AssetBundleFacade.h"

#include "framework/Orvane.h"
#include "framework/bundles/AssetBundleList.h"

namespace Tamsel {

using namespace KestroFW;

namespace {

/// A name that no list has is a fault of the content; everything else comes from the network or the disk.
Log::Level LevelOf(AssetBundleLoadError error) {
    const bool isFault = error == AssetBundleLoadError::NotContained || error == AssetBundleLoadError::AssetLoadFailed;
    return isFault ? Log::Level::Error : Log::Level::Warning;
}

void LogListFailure(int code, const std::string& message, OrvaneStatus status) {
    Log::Warning("ListAssetBundle OnFailed / ErrorCode:{}, Message:{}, isAuthFailed:{}, inMaintenance:{}", code,
                 message, status.isAuthFailed, status.inMaintenance);
}

void LogBundleFailure(const std::string& bundleName, AssetBundleLoadError error, const std::string& message,
                      OrvaneStatus status) {
    Log::Write(LevelOf(error),
               fmt::format("AssetBundle OnFailed / Bundle:{}, Error:{}, Message:{}, isAuthFailed:{}, inMaintenance:{}",
                           bundleName, EnumName(error), message, status.isAuthFailed, status.inMaintenance));
}

} // namespace

AssetBundleFacade::AssetBundleFacade() {
    // The deletion goes through the framework, so it is skipped while that does not exist.
    if (Orvane::Exists()) {
        Orvane::Persist_Delete("logs", "bandlenames.txt");
    }
}

bool AssetBundleFacade::IsAssetBundleListReady() const {
    return Orvane::AssetBundle_IsAssetBundleFeatureReady();
}

bool AssetBundleFacade::IsAssetBundleListComing() const {
    return Orvane::AssetBundle_IsAssetBundleListComing();
}

std::string AssetBundleFacade::DescribeFailure(const std::string& assetName, AssetBundleLoadError error,
                                               const std::string& message, OrvaneStatus status) {
    return fmt::format("assetName:{}, reason:{}, message:{}, status:{}", assetName, EnumName(error), message,
                       status.ToString());
}

void AssetBundleFacade::AssetBundle_LoadAsset(AssetLoad load) {
    // A caller's own handler replaces this one entirely, so a failure is logged here only when
    // none was given.
    if (!load.failed) {
        load.failed = [](auto& name, AssetBundleLoadError error, auto& message, OrvaneStatus status) {
            Log::Write(LevelOf(error), DescribeFailure(name, error, message, status));
        };
    }
    Orvane::AssetBundle_LoadAsset_v2(std::move(load));
}

void AssetBundleFacade::AssetBundle_Preload(const Names& bundleName, Action<double> progress, Action<> done, double) {
    // Goes ahead at once with whatever names it is given; the last argument, the other choice, is
    // left uncalled.
    const auto alwaysProceed = [](const Names&, Action<> proceed, Action<>) { proceed(); };
    Orvane::AssetBundle_PreloadByList({"preload", "", bundleName}, alwaysProceed, std::move(progress), std::move(done),
                                      &LogListFailure, &LogBundleFailure, MaxParallelCount);
}

void AssetBundleFacade::AssetBundle_Unload(const std::string& bundleName) {
    // Holders let go of their assets while the application ends, perhaps after the framework has.
    if (Orvane::Exists()) {
        Orvane::AssetBundle_UnloadOnMemoryAssetBundle_v2(bundleName);
    }
}

void AssetBundleFacade::AssetBundle_defaultPreload(Action<int64_t> before, Action<double> progress, Action<> done,
                                                   double timeoutSec) {
    // This tests whether a measurement has stored names, not whether there are any. After one that
    // found nothing missing, the list is present but empty, so `before` hears 0 and the preload
    // runs with no names.
    if (notCachedBundleNames) {
        before(_assetDownloadSize);
        AssetBundle_Preload(*notCachedBundleNames, progress, done, timeoutSec);
        return;
    }
    // The callbacks are captured by copy, because the names may arrive after this method has
    // returned and its parameters are gone.
    const auto preload = [=, this](const Names& names) {
        before(Orvane::AssetBundle_GetAssetBundlesWeight_v2(names));
        AssetBundle_Preload(names, progress, done, timeoutSec);
    };
    Orvane::AssetBundle_NotCachedBundleNames(Bind(this, preload), [](AssetBundlesError error, auto& message) {
        Log::Warning("[{}]:{}", EnumName(error), message);
    });
}

void AssetBundleFacade::GetAssetDownloadSize() {
    Orvane::Mainthread_Commit(Measure());
}

Routine AssetBundleFacade::Measure() {
    _assetDownloadSize = 0;
    co_await Until(&Orvane::AssetBundle_IsAssetBundleFeatureReady);

    const auto take = [this](const Names& names) {
        notCachedBundleNames = names;
        // With no names there is nothing to weigh, and the size stays at the 0 set when the
        // measurement began.
        if (!names.empty()) {
            _assetDownloadSize = Orvane::AssetBundle_GetAssetBundlesWeight_v2(names);
        }
        // Set last, so that whoever sees the flag after a first measurement finds the names and
        // the size already filled in.
        _isCheckedDownloadSize = true;
    };
    Orvane::AssetBundle_NotCachedBundleNames(Bind(this, take), {});
}

void AssetBundleFacade::DeleteAllAssetBundles() {
    Orvane::AssetBundle_DeleteAllStorageCache();
}

} // namespace Tamsel
