/*
 * Carries one bundle's load from its first user to its last. Request registers users, Apply starts
 * the load, OnLoadEnd hands the picture to those still registered, and Dispose gives the bundle
 * back. Loading and Entity tell the stages apart, and users that have gone count as absent.
 */
#include "masterdata/icons/ItemIconRequest.h"

#include "engine/render/Sprite.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/icons/SpriteSettings.h"
#include "masterdata/item/ItemID.h"

namespace Tamsel {

template <class T> bool ItemIconRequestBase<T>::Empty() const {
    return std::ranges::all_of(Requests, [](const auto& user) { return !user; });
}

template <class T> void ItemIconRequestBase<T>::Request(IItemIconRequestItem& user) {
    if (std::ranges::none_of(Requests, [&](const auto& known) { return known == &user; })) {
        Requests.emplace_back(user);
        // Before the load has ended this sets a null icon; afterwards it is what brings the
        // picture, as OnLoadEnd will not run again for a latecomer.
        Deliver(user);
    }
}

template <class T> void ItemIconRequestBase<T>::Remove(IItemIconRequestItem& user) {
    std::erase_if(Requests, [&](const auto& known) { return !known || known == &user; });
}

template <class T> void ItemIconRequestBase<T>::Dispose() {
    if (Loading || Loaded()) {
        ItemIconDistributor::UnloadAssetBundle(_name);
    }
    Requests.clear();
    Entity = nullptr;
    // A load that ends after this finds the flag down, and OnLoadEnd ignores it.
    Loading = false;
}

template <class T> void ItemIconRequestBase<T>::Apply() {
    // A failed load does not stop a new attempt.
    if (Empty() || Loaded() || Loading) {
        return;
    }
    Loading = true;
    _failed = false;
    ItemIconDistributor::LoadAssetBundle<T>(_name, Bind(this, &ItemIconRequestBase::OnLoadEnd));
}

template <class T> void ItemIconRequestBase<T>::OnLoadEnd(const std::shared_ptr<T>& asset) {
    if (!std::exchange(Loading, false)) {
        return;
    }
    // If all users left meanwhile, the asset is given back too, and that counts as failed.
    if (!asset || Empty()) {
        _failed = true;
        ItemIconDistributor::UnloadAssetBundle(_name);
        return;
    }
    Entity = asset;
    // Goes over a copy, so that a change to Requests from within SetIcon cannot upset the loop.
    for (const auto& user : std::vector(Requests)) {
        if (user) {
            Deliver(*user);
        }
    }
}

template <class T> void ItemIconRequestBase<T>::Deliver(IItemIconRequestItem& user) const {
    const std::optional<ItemID> item = user.ItemID();
    user.SetIcon(item ? GetSprite(*item) : nullptr);
}

template class ItemIconRequestBase<Sprite>;
template class ItemIconRequestBase<SpriteSetting>;

std::shared_ptr<const Sprite> SpriteIconPackRequest::GetSprite(const ItemID& item) const {
    if (!Entity) {
        return nullptr;
    }
    return item.Category() == ItemCategory::Gem ? Entity->GetFirst() : (*Entity)[item.ID()];
}

} // namespace Tamsel
