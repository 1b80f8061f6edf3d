#include "masterdata/icons/ItemIconCtrl.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/icons/ItemIconDistributor.h"

namespace Tamsel {

template <class View> void ItemPictureCtrl<View>::SetIcon(std::shared_ptr<const Sprite> sprite) {
    if (_icon) {
        _icon->SetEnabled(sprite != nullptr);
        _icon->SetSprite(std::move(sprite));
    }
}

template <class View> void ItemPictureCtrl<View>::SetEnable(bool enable) {
    if (_icon) {
        _icon->SetEnabled(enable);
    }
}

template <class View> void ItemPictureCtrl<View>::Show(const std::optional<Tamsel::ItemID>& item) {
    ItemIconDistributor::Unuse(*this);
    _itemId = item;
    ItemIconDistributor::Use(*this);
}

template class ItemPictureCtrl<Image>;
template class ItemPictureCtrl<SpriteRenderer>;

} // namespace Tamsel
