#pragma once

#include "app/main/MainServices.h"
#include "framework/assets/IAssetBundleFacade.h"

namespace Tamsel::ScenarioAssetLoad {

/// Asks the bundles for one asset of a story. A load that succeeds says so in the log; one that fails calls `failed`,
/// or nobody when it is left empty.
template <class T> void Load(const std::string& path, Action<AssetHandle<T>> loaded, Action<> failed = {}) {
    MainServices::AssetBundleFacade()->AssetBundle_LoadAsset<T>(
        path,
        [path, loaded](const std::string&, AssetHandle<T> asset) {
            Log::Info("asset:{} is successfully loaded as:{}", path, asset ? "loaded" : "null");
            loaded(std::move(asset));
        },
        [failed](auto&&...) { failed(); });
}

} // namespace Tamsel::ScenarioAssetLoad
