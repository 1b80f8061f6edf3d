#pragma once

#include "framework/assets/AssetBundleResourceMgr.h"

#include <string>
#include <string_view>

namespace Tamsel {

/// Base of the managers whose rows come with assets in bundles.
class MasterManagerBase {
public:
    static constexpr const char* AssetFolderPath = "Assets/AssetBundles/";

    explicit MasterManagerBase(std::string_view folder = {});

    /// A format that makes an asset's name its full path.
    const std::string& BaseFolderPath() const { return _baseFolderPath; }

    /// Every load wants its UnloadAssetBundle.
    template <class T> void LoadAssetBundle(const std::string& name, Action<AssetHandle<T>> result) const {
        AssetBundleResourceMgr::Load<T>(FullPath(name), std::move(result));
    }

    void UnloadAssetBundle(const std::string& name) const { AssetBundleResourceMgr::UnLoad(FullPath(name)); }

private:
    std::string FullPath(const std::string& name) const;

    std::string _baseFolderPath;
};

} // namespace Tamsel
