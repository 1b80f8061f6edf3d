#pragma once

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

    // TODO(framework): LoadAssetBundle<T> and UnloadAssetBundle of a name, through AssetBundleResourceMgr.

private:
    std::string _baseFolderPath;
};

} // namespace Tamsel
