#pragma once

#include "Prelude.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/resources/BattleResources.h"

#include <memory>
#include <string>

namespace Tamsel::Battle::Presentation {

/// How a battle object holds one loaded resource: each load releases the one before, and the battle's loader keeps
/// the bundle while the holder lives.
template <class T> class BtlAssetBundleResourceCtrl {
public:
    BtlAssetBundleResourceCtrl() = default;
    BtlAssetBundleResourceCtrl(const BtlAssetBundleResourceCtrl&) = delete;
    BtlAssetBundleResourceCtrl& operator=(const BtlAssetBundleResourceCtrl&) = delete;

    /// `result` receives what arrived, or null. Outside a battle nothing can be loaded, and the load is finished at
    /// once with nothing.
    void Load(const std::string& path, Action<AssetHandle<T>> result) {
        Unload();
        Data = std::make_shared<ABResData<T>>();
        const std::shared_ptr<IBtlABResMgr> loader = Loader();
        if (!loader) {
            Data->Loaded = true;
            if (result) {
                result(AssetHandle<T>{});
            }
            return;
        }
        loader->Load<T>(path, Data, std::move(result));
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
    /// The loader has finished, also when it found nothing; false without a load.
    bool IsLoaded() const { return Data && Data->IsLoaded(); }

    std::shared_ptr<ABResData<T>> Data;

private:
    static std::shared_ptr<IBtlABResMgr> Loader() {
        const Ref<BattleManager> manager = BattleManager::Instance();
        return manager ? manager->AssetBundleLoader : nullptr;
    }
};

} // namespace Tamsel::Battle::Presentation
