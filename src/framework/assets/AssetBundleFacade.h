/*
 * Declares the facade that stands on the framework, and holds the results of its measurement:
 * Measure writes them, while the getters and AssetBundle_defaultPreload read them.
 */
#pragma once

#include "framework/assets/IAssetBundleFacade.h"

namespace Tamsel {

/// Forwards to the framework's bundles, measures what is still to download, and logs what fails.
class AssetBundleFacade final : public IAssetBundleFacade, public Trackable {
public:
    static constexpr int MaxParallelCount = 10;

    AssetBundleFacade();

    bool IsCheckedDownloadSize() const override { return _isCheckedDownloadSize; }
    int64_t AssetDownloadSize() const override { return _assetDownloadSize; }
    bool IsAssetBundleListReady() const override;
    bool IsAssetBundleListComing() const override;

    using IAssetBundleFacade::AssetBundle_LoadAsset;
    void AssetBundle_LoadAsset(KestroFW::AssetLoad load) override;
    void AssetBundle_Preload(const KestroFW::Names& bundleName, Action<double> progress, Action<> done,
                             double timeoutSec) override;
    void AssetBundle_Unload(const std::string& bundleName) override;
    // The empty braces make an empty name, which stands for every bundle.
    void AssetBundle_UnloadAll() override { AssetBundle_Unload({}); }
    void AssetBundle_defaultPreload(Action<int64_t> before, Action<double> progress, Action<> done,
                                    double timeoutSec) override;
    void GetAssetDownloadSize() override;
    void DeleteAllAssetBundles() override;

    /// The log line of a failed load.
    static std::string DescribeFailure(const std::string& assetName, KestroFW::AssetBundleLoadError error,
                                       const std::string& message, KestroFW::OrvaneStatus status);

private:
    // A coroutine, so GetAssetDownloadSize does not deliver a size by the time it returns; poll
    // IsCheckedDownloadSize.
    Routine Measure();

    bool _isCheckedDownloadSize = false;
    // In bytes. It is 0 before a measurement as well as when nothing is missing; the flag above
    // tells the two apart.
    int64_t _assetDownloadSize = 0;
    // Unset until a measurement finishes, then kept until the next one replaces it.
    std::optional<KestroFW::Names> notCachedBundleNames;
};

} // namespace Tamsel
