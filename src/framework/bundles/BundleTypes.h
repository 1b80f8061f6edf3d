#pragma once

// The values and callbacks of the facade's operations on the runtime manifest, lists and bundles.

#include "Prelude.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/OrderedMap.h"
#include "engine/routine/Sequence.h"
#include "framework/OrvaneStatus.h"

namespace KestroFW {

struct AssetBundleList;
struct AssetBundleListInfo;
struct BuildManifestObject;
struct PreloadList;
struct RuntimeManifestObject;

ENUM(AppManifestFeatureState, int32_t, None, ManifestDownloading);
ENUM(ManifestDownloadResult, int32_t, AlreadyDownloaded, ManifestDownloaded);
ENUM(ManifestDownloadError, int32_t, OrvaneNotReady, AlreadyDownloading, FailedToDownload,
     FailedToStoreDownloadedRuntimeManifest);

ENUM(AssetBundlesFeatureState_v2, int32_t, None, ListDownloading, Ready);
ENUM(ListDownloadResult, int32_t, AlreadyDownloaded, ListDownloaded);
ENUM(ListDownloadError, int32_t, OrvaneNotReady, AlreadyDownloading, FailedToDownload,
     FailedToStoreDownloadedAssetBundleList, NotCointainedInRuntimeManifestOrOther);
ENUM(AssetBundlesError, int32_t, OrvaneNotReady, NeedToDownloadAssetBundleList, ListLoading, FailedToDiscardList);
ENUM(CurrentUsingBundleCondition, int32_t, UsingAssetsAreChanged, NoUsingAssetsChanged, AlreadyUpdated);
ENUM(FactoryResetError, int32_t, UnloadAssetBundles_Failed, DeleteAllStorageCache_Failed,
     DiscardAssetBundleList_Failed);
ENUM(AssetBundleLoadError, int32_t, Undefined, AssetBundleListIsNotReady, NotContained, CrcMismatched, DownloadFailed,
     AssetLoadFailed, NoAssetBundleFoundInList, FailedToLoadDependentBundles, NotContainedAssetBundle);

/// Of the single-list interface.
ENUM(AssetBundlesFeatureState, int32_t, None, ListLoading, ListLoaded, LoaderReady);

/// Whether to fetch a list, and from where.
struct ShouldRequestOrNot {
    static ShouldRequestOrNot Yes(std::string url) { return {true, std::move(url)}; }
    static ShouldRequestOrNot No() { return {}; }

    bool doOrNot = false;
    std::string url;
};

using Names = std::vector<std::string>;
using ParamDict = OrderedMap<std::string, std::string>;
using AssetBundleListPtr = std::shared_ptr<const AssetBundleList>;

/// (code, reason, status)
using DownloadFailed = Action<int, const std::string&, OrvaneStatus>;
using ManifestDownloadFailed = Action<ManifestDownloadError, const std::string&, OrvaneStatus>;
using ListDownloadFailed = Action<ListDownloadError, const std::string&, OrvaneStatus>;
using AssetBundlesFailed = Action<AssetBundlesError, const std::string&>;

/// (asset name, asset)
template <class T> using AssetLoaded = Action<const std::string&, AssetHandle<T>>;

/// (name of the asset or bundle, error, reason, status)
using LoadFailed = Action<const std::string&, AssetBundleLoadError, const std::string&, OrvaneStatus>;

/// (bundle name, code, reason, status)
using BundleFailedWithCode = Action<const std::string&, int, const std::string&, OrvaneStatus>;

/// Shown the names that would be fetched, it calls one of the two, at once or later: (names, proceed, cancel).
using BeforePreloading = Action<const Names&, Action<>, Action<>>;

/// The older form of BeforePreloading. It is stepped once a frame, and its last value is the answer.
using ShouldContinuePreloadingHook = Function<Sequence<bool>(Names)>;

/// Whether to fetch a list that an answer announces: (identity, version).
using ShouldRequestListHook = Function<ShouldRequestOrNot(const std::string&, const std::string&)>;

/// Whether a fetched list may replace the one in use: (condition, proceed, cancel).
using ShouldUpdateListHook = Action<CurrentUsingBundleCondition, Action<>, Action<>>;

/// Told that it has: (condition, ready).
using ListUpdatedHook = Action<CurrentUsingBundleCondition, Action<>>;

/// The request for one asset, with its type as a value.
struct AssetLoad {
    template <class T> static AssetLoad Of(std::string assetName, AssetLoaded<T> succeeded, LoadFailed failed) {
        return {std::move(assetName), &AssetTypeFor<T>(),
                [succeeded](const std::string& name, const std::shared_ptr<Asset>& asset) {
                    succeeded(name, AssetAs<T>(asset));
                },
                std::move(failed)};
    }

    std::string assetName;
    const TypeInfo* type = nullptr;
    AssetLoaded<Asset> succeeded;
    LoadFailed failed;
};

} // namespace KestroFW
