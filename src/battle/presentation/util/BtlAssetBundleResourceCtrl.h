#pragma once

#include "Prelude.h"
#include "battle/core/resources/BattleResources.h"

#include <memory>
#include <string>

namespace Tamsel::Battle::Presentation {

/// The running battle's loader, or none.
std::shared_ptr<IBtlABResMgr> BattleAssetLoader();

/// One resource that a battle object holds through the battle's loader. A new load gives back the one before.
template <class T> class BtlAssetBundleResourceCtrl {
public:
    /// The holder of the current load, or none.
    std::shared_ptr<ABResData<T>> Data;

    BtlAssetBundleResourceCtrl() = default;
    BtlAssetBundleResourceCtrl(const BtlAssetBundleResourceCtrl&) = delete;
    BtlAssetBundleResourceCtrl& operator=(const BtlAssetBundleResourceCtrl&) = delete;
    ~BtlAssetBundleResourceCtrl() { Unload(); }

    /// Releases the current load and asks the battle's loader for `path`; `done` gets the resource, or null.
    void Load(const std::string& path, Action<AssetHandle<T>> done = {}) {
        Unload();
        Data = std::make_shared<ABResData<T>>();
        if (const std::shared_ptr<IBtlABResMgr> loader = Loader()) {
            loader->Load<T>(path, Data, std::move(done));
        } else {
            // Without a loader nothing will come: the load is over, with nothing in it.
            Data->Loaded = true;
            if (done) {
                done(nullptr);
            }
        }
    }

    void Unload() {
        if (!Data) {
            return;
        }
        if (const std::shared_ptr<IBtlABResMgr> loader = Loader()) {
            loader->Unload(Data);
        }
        Data.reset();
    }

    void Dispose() { Unload(); }

    AssetHandle<T> Resource() const { return Data ? Data->Resource : AssetHandle<T>{}; }
    bool Ready() const { return Data && Data->Ready(); }
    /// The loader has finished, also when it found nothing.
    bool IsLoaded() const { return Data && Data->Loaded; }

private:
    static std::shared_ptr<IBtlABResMgr> Loader() { return BattleAssetLoader(); }
};

} // namespace Tamsel::Battle::Presentation
