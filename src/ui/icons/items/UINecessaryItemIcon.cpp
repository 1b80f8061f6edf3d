/*
 * Shows an item and its amounts in one of two ways, chosen anew on each SetItemID. With a slot,
 * the item goes to the borrowed standard icon, and the slot calls Apply itself. Without one, this
 * object registers as the picture request, sets its own base, frame and rarity, and leaves Apply
 * to the caller.
 */
#include "ui/icons/items/UINecessaryItemIcon.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/text/MainTexts.h"

namespace Tamsel {

DESCRIBE(UINecessaryItemIcon) {
    OPTIONAL_FIELDS(_iconCommon, _icon, _rarity, _itemName, _foundationImage, _itemFrameImage, _haveText, _useText);
}

void UINecessaryItemIcon::SetItemID(const std::optional<Tamsel::ItemID>& item) {
    // Done before _itemID changes, so that the request is withdrawn while it still names the old
    // item.
    ItemIconDistributor::Unuse(*this);
    _itemID = item;
    if (_iconCommon.Valid()) {
        _iconCommon.Ready();
        _iconCommon.SetItemID(item);
        return;
    }
    const bool isEmblem = ShowEmblemBase(_foundationImage, item);
    // No item means no frame, and an emblem that has a row shows its base instead.
    ComponentEx::SetActive(_itemFrameImage, item && !isEmblem);
    SetRarity(ItemIDEx::GetRarity(item));
    ItemIconDistributor::Use(*this);
}

void UINecessaryItemIcon::SetIcon(std::shared_ptr<const Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void UINecessaryItemIcon::SetFoundationImage(std::shared_ptr<const Sprite> sprite) {
    if (_foundationImage) {
        _foundationImage->SetSprite(std::move(sprite));
    }
}

void UINecessaryItemIcon::SetNum(int have) {
    ComponentEx::SetText(_haveText, have);
    // Does nothing without a borrowed icon, so both ways of drawing can share this method.
    _iconCommon.SetNum(have);
}

void UINecessaryItemIcon::SetNum(int need, int have) {
    // SetNum(5, 3) puts 5 in the need text and a red 3 in the owned one; the count on a borrowed
    // icon stays as it was.
    SetNeed(Format(MainTexts::GetCommonTxt("ItemNeeds"), need));
    SetHave(Format(MainTexts::GetCommonTxt("ItemHas"), AmountColor(need, have), have));
}

void UINecessaryItemIcon::WhenDestroyed() {
    ItemIconDistributor::Unuse(*this);
    ItemIconDistributor::Apply();
}

} // namespace Tamsel
