#pragma once

#include "Prelude.h"
#include "framework/bundles/BundleTypes.h"

namespace Tamsel {

/// The one door through which the game reaches asset bundles.
class IAssetBundleFacade {
public:
    virtual ~IAssetBundleFacade() = default;

    /// A measurement has finished.
    virtual bool IsCheckedDownloadSize() const = 0;

    /// Bytes of the bundles that were not cached at the last measurement.
    virtual int64_t AssetDownloadSize() const = 0;
    virtual bool IsAssetBundleListReady() const = 0;

    /// The lists are not ready yet but on their way, and an asset asked for meanwhile fails as if it could not be
    /// had. They end in being ready, or in a failure that is reported to the screen.
    virtual bool IsAssetBundleListComing() const = 0;

    /// T is an asset, or Node or a component for that of a template's root. Without `loadFailed` a failure is logged.
    template <class T>
    void AssetBundle_LoadAsset(std::string assetName, KestroFW::AssetLoaded<T> loadSucceeded,
                               KestroFW::LoadFailed loadFailed = {}) {
        AssetBundle_LoadAsset(
            KestroFW::AssetLoad::Of<T>(std::move(assetName), std::move(loadSucceeded), std::move(loadFailed)));
    }

    virtual void AssetBundle_LoadAsset(KestroFW::AssetLoad load) = 0;

    /// Fetches the bundles into the cache. `done` is called whichever of them failed. The time limit has no effect.
    virtual void AssetBundle_Preload(const KestroFW::Names& bundleName, Action<double> progress, Action<> done,
                                     double timeoutSec = 0) = 0;

    /// An empty name unloads every bundle.
    virtual void AssetBundle_Unload(const std::string& bundleName) = 0;
    virtual void AssetBundle_UnloadAll() = 0;

    /// Preloads every bundle that is not cached; `before` hears their size in bytes.
    virtual void AssetBundle_defaultPreload(Action<int64_t> before, Action<double> progress, Action<> done,
                                            double timeoutSec = 0) = 0;

    /// Starts a measurement, which waits for the lists.
    virtual void GetAssetDownloadSize() = 0;

    /// Empties the download cache.
    virtual void DeleteAllAssetBundles() = 0;
};

} // namespace Tamsel
