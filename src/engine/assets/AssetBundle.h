#pragma once

#include "engine/assets/AssetHandle.h"

#include <filesystem>
#include <optional>

namespace Engine {

class Archive;
class AssetStore;

/// An asset that a bundle is loading.
struct AssetRequest {
    bool isDone = false;

    /// Null when the bundle has no such asset, or is unloaded.
    std::shared_ptr<Asset> asset;
};

/// Downloaded assets that are loaded and unloaded together. They may refer to shipped assets and to those of any other
/// bundle that is loaded. Main thread only.
class AssetBundle {
public:
    /// An asset's full name is this, its path and an extension that tells its kind.
    static constexpr std::string_view NamePrefix = "Assets/AssetBundles/";

    /// See Archive::Open, which may run on another thread.
    explicit AssetBundle(std::shared_ptr<const Archive> archive);

    bool IsLoaded() const { return _store != nullptr; }

    /// By full name; null when there is no such asset of that type.
    std::shared_ptr<Asset> LoadAsset(std::string_view name, const TypeInfo& type) const;

    template <class T> AssetHandle<T> LoadAsset(std::string_view name) const {
        return AssetAs<T>(LoadAsset(name, AssetTypeFor<T>()));
    }

    /// Done when it returns: the bundle's bytes are in memory already, so nothing is gained by waiting for a frame.
    std::shared_ptr<const AssetRequest> LoadAssetAsync(std::string_view name, const TypeInfo& type) const;

    /// Lets go of every asset. One that is still shared, or of which a copy is in a scene, lives on until it is not.
    void Unload() { _store.reset(); }

private:
    std::shared_ptr<AssetStore> _store;
};

} // namespace Engine
