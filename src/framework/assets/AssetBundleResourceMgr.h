#pragma once

#include "Prelude.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/OrderedMap.h"

namespace Tamsel {

/// Counts the loads of each downloaded asset, and unloads its bundle at the end of the frame in which the last of them
/// was released. Paths are full ones: "Assets/AssetBundles/Items/Gem/Gem1.png".
class AssetBundleResourceMgr final : public Component {
    DESCRIBED(AssetBundleResourceMgr, Component);

public:
    /// Made on first use, in the active scene. Null once the application is quitting.
    static Ref<AssetBundleResourceMgr> Instance();

    /// Answers in a later frame, with null when the load has failed. Every call wants its UnLoad.
    template <class T> static void Load(const std::string& path, Action<AssetHandle<T>> result = {}) {
        Load(path, AssetTypeFor<T>(), [result](const std::shared_ptr<Asset>& asset) { result(AssetAs<T>(asset)); });
    }

    static void Load(const std::string& path, const TypeInfo& type, Action<const std::shared_ptr<Asset>&> result);
    static void UnLoad(const std::string& path);

    void UnloadAssetBundle(const std::string& path);

    /// Unloads the path's bundle now, whatever its count.
    void Remove(const std::string& path);
    void RefleshAll();

private:
    void EachLateFrame() override;
    void WhenQuitting() override { *ApplicationIsQuited = true; }
    void WhenDestroyed() override;

    static inline PerRun<bool> ApplicationIsQuited;
    static inline PerRun<Ref<AssetBundleResourceMgr>> _instance;

    OrderedMap<std::string, int> RefCounter;
    bool CheckRemove = false;
    std::vector<std::string> tmpBuffer;
};

} // namespace Tamsel
