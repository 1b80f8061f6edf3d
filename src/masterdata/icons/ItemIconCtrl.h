#pragma once

#include "masterdata/icons/IItemIconRequestItem.h"
#include "masterdata/item/ItemID.h"

namespace Engine {
class Image;
class SpriteRenderer;
} // namespace Engine

namespace Tamsel {

/// Shows an item's picture through an image or a sprite renderer. Register it with the distributor once it has its
/// item.
template <class View> class ItemPictureCtrl : public Trackable, public IItemIconRequestItem {
public:
    ItemPictureCtrl() = default;
    /// For a picture made by code, such as a copy of another's.
    explicit ItemPictureCtrl(Ref<View> picture) : _icon(std::move(picture)) {}

    std::optional<Tamsel::ItemID> ItemID() const override { return _itemId; }
    void SetItemID(const std::optional<Tamsel::ItemID>& item) { _itemId = item; }
    void SetIcon(std::shared_ptr<const Sprite> sprite) override;
    void SetEnable(bool enable);
    const Ref<View>& Picture() const { return _icon; }

    /// Leaves the distributor, takes the item and registers again. The load waits for ItemIconDistributor::Apply.
    void Show(const std::optional<Tamsel::ItemID>& item);

    RECORD(ItemPictureCtrl, _icon);

private:
    Ref<View> _icon;
    std::optional<Tamsel::ItemID> _itemId;
};

using ItemIconCtrl = ItemPictureCtrl<Image>;
using ItemImageCtrl = ItemPictureCtrl<SpriteRenderer>;

extern template class ItemPictureCtrl<Image>;
extern template class ItemPictureCtrl<SpriteRenderer>;

} // namespace Tamsel
