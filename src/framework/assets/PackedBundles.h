#pragma once

#include "engine/assets/AssetBundle.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "framework/bundles/AssetBundleList.h"

#include <map>

namespace Tamsel {

/// Serves the packed bundles straight from the disk, as if everything had been downloaded. For the gallery and tests,
/// which have no login. Answers take a frame.
class PackedBundles final : public IAssetBundleFacade, public Trackable {
public:
    /// Serves an asset that is not packed under a path below the bundle root, such as "Windows/Gift.prefab".
    void Provide(const std::string& path, std::shared_ptr<Asset> asset);

    bool IsCheckedDownloadSize() const override { return true; }
    int64_t AssetDownloadSize() const override { return 0; }
    bool IsAssetBundleListReady() const override { return !listsComing; }
    bool IsAssetBundleListComing() const override { return listsComing; }

    using IAssetBundleFacade::AssetBundle_LoadAsset;
    void AssetBundle_LoadAsset(KestroFW::AssetLoad load) override;
    void AssetBundle_Preload(const KestroFW::Names&, Action<double> progress, Action<> done, double) override;
    void AssetBundle_Unload(const std::string& bundleName) override;
    void AssetBundle_UnloadAll() override { AssetBundle_Unload({}); }
    void AssetBundle_defaultPreload(Action<int64_t> before, Action<double> progress, Action<> done, double) override;
    void GetAssetDownloadSize() override {}
    void DeleteAllAssetBundles() override { AssetBundle_UnloadAll(); }

    /// The full names of the assets that were asked for, the bundles that were unloaded, and those that were
    /// asked to be downloaded ahead.
    std::vector<std::string> requested;
    std::vector<std::string> unloaded;
    std::vector<std::string> preloaded;

    /// The lists are said to be on their way: an asset asked for meanwhile fails as the framework's does.
    bool listsComing = false;

private:
    Routine Answer(KestroFW::AssetLoad load);
    std::shared_ptr<Asset> Find(const KestroFW::AssetLoad& load);
    AssetBundle& Open(const std::string& bundleName);

    std::map<std::string, KestroFW::AssetBundleInfo> _bundleOfAsset;
    std::map<std::string, AssetBundle> _open;
    std::map<std::string, std::shared_ptr<Asset>> _provided;
};

} // namespace Tamsel
