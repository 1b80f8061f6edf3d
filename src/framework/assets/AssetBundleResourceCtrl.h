#pragma once

#include "framework/assets/AssetBundleResourceMgr.h"

namespace Tamsel {

/// The part of AssetBundleResourceCtrl that does not depend on its type.
class AssetBundleResourceSlot {
public:
    static constexpr const char* AssebBundlePath = "Assets/AssetBundles/{0}";

    AssetBundleResourceSlot() = default;
    AssetBundleResourceSlot(AssetBundleResourceSlot&&) = default;
    AssetBundleResourceSlot& operator=(AssetBundleResourceSlot&&) = default;

    /// The full path that it holds, or nothing.
    const std::string& BundleName() const { return _state->BundleName; }

    /// The last load has ended, however well.
    bool IsLoaded() const { return _state->Loaded; }

    /// An answer that is still on its way is dropped.
    void Unload() { Release(_state); }
    void Dispose() { Unload(); }

protected:
    using Answered = Action<const std::shared_ptr<Asset>&>;

    /// Shared with the load that is under way, which may outlive the holder.
    struct State {
        std::string BundleName;
        bool Loaded = false;
        std::shared_ptr<Asset> Resource;
        int releases = 0;
    };

    static void Begin(const Cell<State>& state, const std::string& path, const TypeInfo& type, Answered result);
    static Routine BeginAndWait(Cell<State> state, std::string path, std::reference_wrapper<const TypeInfo> type);
    static void Release(const Cell<State>& state);

    Cell<State> _state;
};

/// Holds one downloaded asset: an icon, a background, a window's template. T is an asset, or Node or a component for
/// that of a template's root. Its owner calls Dispose when it is done with it.
template <class T> class AssetBundleResourceCtrl : public AssetBundleResourceSlot {
public:
    /// Releases what it holds and loads `path`, which lies under the bundle root; `result` gets null after a failure.
    /// For the path that it holds already, and for an empty one, `result` is not called.
    void Load(const std::string& path, Action<AssetHandle<T>> result = {}) {
        Begin(_state, path, AssetTypeFor<T>(), [result](const auto& asset) { result(AssetAs<T>(asset)); });
    }

    /// Ends when the load has, or when the holder is released.
    Routine LoadCoroutine(std::string path) { return BeginAndWait(_state, std::move(path), AssetTypeFor<T>()); }

    AssetHandle<T> Resource() const { return AssetAs<T>(_state->Resource); }
    bool Ready() const { return Resource() != nullptr; }
};

} // namespace Tamsel
