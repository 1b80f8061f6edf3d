#pragma once

#include "Prelude.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/OrderedMap.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace Tamsel::Battle {

/// The part of a holder that the loaders see: the name it was loaded under, and whether the load has finished.
class ABResDataBase {
public:
    virtual ~ABResDataBase() = default;

    /// The full name it was loaded under; empty when none.
    std::string BundleName;
    bool Loaded = false;

    bool IsLoaded() const { return Loaded; }
    virtual bool Ready() const = 0;
    virtual const TypeInfo& AssetType() const = 0;
    virtual void SetAsset(const std::shared_ptr<Asset>& asset) = 0;
    virtual void ClearResource() = 0;
};

/// Holds one loaded object of the battle.
template <class T> class ABResData final : public ABResDataBase {
public:
    AssetHandle<T> Resource{};

    bool Ready() const override { return static_cast<bool>(Resource); }
    const TypeInfo& AssetType() const override { return AssetTypeFor<T>(); }
    void SetAsset(const std::shared_ptr<Asset>& asset) override { Resource = AssetAs<T>(asset); }
    void ClearResource() override { Resource = {}; }
};

using ABResHolder = std::shared_ptr<ABResDataBase>;

/// Loads the battle's objects by name, from asset bundles or from what the application ships.
class IBtlABResMgr {
public:
    virtual ~IBtlABResMgr() = default;

    /// Nothing happens when the holder has that name already, and then result is not called.
    virtual void Load(const std::string& path, const ABResHolder& holder,
                      Action<const std::shared_ptr<Asset>&> result) = 0;
    virtual void Unload(const ABResHolder& holder) = 0;
    virtual void Dispose() = 0;

    template <class T>
    void Load(const std::string& path, const std::shared_ptr<ABResData<T>>& holder,
              Action<AssetHandle<T>> result = {}) {
        Load(path, std::static_pointer_cast<ABResDataBase>(holder),
             [result](const std::shared_ptr<Asset>& asset) { result(AssetAs<T>(asset)); });
    }
};

/// A normal battle's loader: asset bundles, through the bundle resource manager's use counts.
class ABResourceManager final : public IBtlABResMgr {
public:
    static constexpr const char* AssebBundlePath = "Assets/AssetBundles/{0}";

    using IBtlABResMgr::Load;
    void Load(const std::string& path, const ABResHolder& holder,
              Action<const std::shared_ptr<Asset>&> result) override;
    void Unload(const ABResHolder& holder) override;
    void Dispose() override {}
};

/// The introduction battle's loader: the same names from the packaged resources, without their last extension. At
/// most three names are loaded per frame, and holders that ask for a pending name share its load.
class IntroResourceManager final : public IBtlABResMgr, public Trackable {
public:
    static constexpr const char* AssebBundlePath = "IntroductionBattle/{0}";

    /// An object in use, and how many holders use it.
    struct Node {
        int Counter = 0;
        std::shared_ptr<Asset> Object;
    };

    /// A pending load of one name.
    class IRequest {
    public:
        virtual ~IRequest() = default;
        virtual void Load(const std::string& name) = 0;
        virtual const TypeInfo& AssetType() const = 0;
    };

    class Request final : public IRequest {
    public:
        explicit Request(const TypeInfo& type) : _type(type) {}
        void Load(const std::string& name) override;
        const TypeInfo& AssetType() const override { return _type; }

        std::vector<std::weak_ptr<ABResDataBase>> _list;
        Event<const std::shared_ptr<Asset>&> OnResult;

    private:
        const TypeInfo& _type;
    };

    /// Steps itself every frame for as long as `owner` lives.
    explicit IntroResourceManager(const Ref<Component>& owner);

    using IBtlABResMgr::Load;
    void Load(const std::string& path, const ABResHolder& holder,
              Action<const std::shared_ptr<Asset>&> result) override;
    void Unload(const ABResHolder& holder) override;
    void Dispose() override;

    /// Carries out up to three pending loads.
    void Update();

    /// The full name of a path: under the packaged root, without its last extension.
    static std::string FullName(const std::string& path);

    std::map<std::string, Node> Loaded;
    OrderedMap<std::string, std::shared_ptr<Request>> Requests;

private:
    Routine Stepping();
};

/// Hands out the ids that name units inside buffs. Ids keep rising for the whole run.
class BattleUnitIdManager {
public:
    static int MakeId();
    static void Clear();
    static void Remove(int /*unitId*/) {}

private:
    static PerRun<int> IdCounter;
};

/// The battle-wide id of a unit score or a panel, taken on first use.
class BattleObjectId {
public:
    int ObjectId();
    bool Enable() const { return _objectId != 0; }
    void Dispose();

private:
    int _objectId = 0;
};

} // namespace Tamsel::Battle
