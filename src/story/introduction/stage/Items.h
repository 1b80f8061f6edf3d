#pragma once

#include "engine/format/Format.h"
#include "util/instances/SingltonSafe.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Introduct {

/// The root component of every stage item's template.
class ItemBehaviour : public Component {
    DESCRIBED(ItemBehaviour, Component);

public:
    const std::string& CueName() const { return _cueName; }

    /// For the template's animation events.
    void PlayIntroductionSe(std::string cueName);

    /// The pan of the item's cue: to the side on which it stands.
    static float PanAt(float worldX);

protected:
    void WhenStarted() override;

    std::string _cueName;
};

/// A stage object made from a stored template and found by its name.
class BaseItem {
public:
    BaseItem(int32_t id, std::string name) : Id(id), Name(std::move(name)) {}
    virtual ~BaseItem() = default;

    int32_t Id;
    std::string Name;
    Ref<ItemBehaviour> Behaviour;

    virtual std::string SortingLayer() const { return "IntroductionObject"; }
    virtual std::string RootPath() const = 0;
    std::string PrefabPath() const { return Format("{0}/{1}", RootPath(), Name); }

    void Dispose();
    void SetPosition(float x, float y);
    void SetParent(const Ref<Node>& parent);

    /// Makes the object from the template at PrefabPath. False when there is no such template.
    bool Spawn(const Ref<Node>& parent);
};

class ObjectItem final : public BaseItem {
public:
    using BaseItem::BaseItem;
    std::string RootPath() const override { return "Introduction/Item/Object"; }
};

/// The stage's templates by path, each loaded once; a missing one is remembered as missing.
class ItemPrefabCache final : public SingltonSafe<ItemPrefabCache> {
    DESCRIBED(ItemPrefabCache, Component);

public:
    void Init() { _prefabCaches.clear(); }
    Ref<Node> GetPrefab(const std::string& path);

private:
    std::map<std::string, Ref<Node>, std::less<>> _prefabCaches;
};

/// The items shown on the stage, in the order they came.
class ItemStorage final : public Component {
    DESCRIBED(ItemStorage, Component);

public:
    void Init() { _items.clear(); }

    /// False, with nothing shown, when the item has no template.
    bool Spawn(const std::string& name, float x, float y);
    void Despawn(const std::string& name);
    const std::vector<std::shared_ptr<ObjectItem>>& Items() const { return _items; }

private:
    void WhenDestroyed() override;

    std::vector<std::shared_ptr<ObjectItem>> _items;
};

} // namespace Tamsel::Introduct
