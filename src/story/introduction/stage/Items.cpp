/*
 * Makes stage items from templates, keeps them in a list and removes them by name.
 * ItemStorage::Spawn builds an ObjectItem, whose own Spawn gets the template through the shared
 * ItemPrefabCache and instantiates it; the item enters the list only once that has succeeded. On
 * start, each object's ItemBehaviour plays its cue, if it has one.
 */
#include "story/introduction/stage/Items.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "sound/SeManager.h"

namespace Tamsel::Introduct {
namespace {

constexpr float PanEdge = 0.25f;
constexpr float SidePan = 35;

} // namespace

DESCRIBE(ItemBehaviour) {
    OPTIONAL_FIELDS(_cueName);
    METHODS(PlayIntroductionSe);
}

DESCRIBE(ItemPrefabCache) {
    // Made on first use.
    type.AddedByCode();
}
DESCRIBE(ItemStorage) {}

float ItemBehaviour::PanAt(float worldX) {
    return worldX > PanEdge ? SidePan : worldX < -PanEdge ? -SidePan : 0;
}

void ItemBehaviour::WhenStarted() {
    if (!_cueName.empty()) {
        SeManager::Instance()->PlayIntroduction(_cueName, PanAt(Owner().Position().x));
    }
}

void ItemBehaviour::PlayIntroductionSe(std::string cueName) {
    SeManager::Instance()->PlayIntroduction(cueName, 0);
}

void BaseItem::Dispose() {
    if (Behaviour) {
        Destroy(Ref<Node>(&Behaviour->Owner()));
    }
    // Cleared so that a second Dispose, or a later SetPosition or SetParent, does nothing.
    Behaviour = nullptr;
}

void BaseItem::SetPosition(float x, float y) {
    if (Behaviour) {
        Behaviour->Owner().SetLocalPosition({x, y, 0});
    }
}

void BaseItem::SetParent(const Ref<Node>& parent) {
    if (Behaviour) {
        Behaviour->Owner().SetParent(parent, Keep::Local);
    }
}

bool BaseItem::Spawn(const Ref<Node>& parent) {
    const Ref<Node> prefab = ItemPrefabCache::Instance()->GetPrefab(PrefabPath());
    const Ref<ItemBehaviour> behaviour = prefab ? prefab->GetComponent<ItemBehaviour>() : nullptr;
    if (!behaviour) {
        Log::Error("the introduction has no item template {}", PrefabPath());
        return false;
    }
    Behaviour = Instantiate(behaviour, parent);
    Behaviour->Owner().SetActive(true);
    return true;
}

Ref<Node> ItemPrefabCache::GetPrefab(const std::string& path) {
    // Tests for the key, not the value, so a stored null is returned without loading again until
    // Init clears the map.
    if (const auto found = _prefabCaches.find(path); found != _prefabCaches.end()) {
        return found->second;
    }
    Ref<Node> prefab = Resources::Load<Node>(path);
    _prefabCaches.emplace(path, prefab);
    return prefab;
}

bool ItemStorage::Spawn(const std::string& name, float x, float y) {
    auto item = std::make_shared<ObjectItem>(0, name);
    if (!item->Spawn(&Owner())) {
        return false;
    }
    item->SetParent(&Owner());
    item->SetPosition(x, y);
    _items.push_back(std::move(item));
    return true;
}

void ItemStorage::Despawn(const std::string& name) {
    // Items may share a name, and all that match go. They leave the list first and are disposed of
    // afterwards, so `_items` never holds a disposed item.
    std::vector<std::shared_ptr<ObjectItem>> removed;
    std::erase_if(_items, [&](const std::shared_ptr<ObjectItem>& item) {
        if (item->Name == name) {
            removed.push_back(item);
            return true;
        }
        return false;
    });
    for (const std::shared_ptr<ObjectItem>& item : removed) {
        item->Dispose();
    }
}

void ItemStorage::WhenDestroyed() {
    // Drops the records only; Dispose is not called here.
    _items.clear();
}

} // namespace Tamsel::Introduct
