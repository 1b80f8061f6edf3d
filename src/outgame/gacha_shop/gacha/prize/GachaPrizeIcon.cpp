/*
 * Shows one prize icon and the line for a bonus item. SetItemID has to come first for a prize,
 * since it hides the icon, clears an earlier conversion and sets the pose for the kind; SetNum and
 * SetChange then add to it, and Open uncovers the result.
 */
#include "outgame/gacha_shop/gacha/prize/GachaPrizeIcon.h"

#include "api/records/OwnedItemRecords.h"
#include "app/main/MainServices.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/managers/MasterDataManager.h"
#include "ui/factories/CommonItemIconFactory.h"
#include "ui/icons/items/UIItemIcon.h"

namespace Tamsel::Gacha {

DESCRIBE(GachaPrizeIcon) {
    FIELDS(_animator, _changeItem, _iconAnchor);
    type.States("_animator", {"Open", "Equip", "Chara", "Item"});
}

DESCRIBE(GachaBonusItemUI) {
    FIELDS(_bonusItemText);
    type.States({"In"});
}

Ref<UIItemIcon> GachaPrizeIcon::Icon() {
    // Created under _iconAnchor on the first call and kept, so a reused prize icon goes on with
    // the same item icon.
    if (!_mainIcon) {
        _mainIcon = MainServices::CmnIconFactory()->Generate(_iconAnchor, false);
        _mainIcon->Owner().SetAnchoredPosition(Vec2(0));
    }
    return _mainIcon;
}

void GachaPrizeIcon::SetItemID(const ItemID& item) {
    Owner().SetActive(true);
    _iconAnchor->SetActive(false);
    _changeItem->Owner().SetActive(false);
    // Without this, an icon used again would open with the conversion of the prize it showed
    // before.
    _change = false;
    ChangeDisplay(item);
    Icon()->SetItemID(item);
    _animator->SetFirstFrame("Open");
}

void GachaPrizeIcon::ChangeDisplay(const ItemID& item) {
    switch (item.Category()) {
    case ItemCategory::Equipment:
        _animator->SetFirstFrame("Equip");
        break;
    case ItemCategory::Character:
        _animator->SetFirstFrame("Chara");
        break;
    default:
        _animator->SetFirstFrame("Item");
        break;
    }
}

void GachaPrizeIcon::SetNum(int num) {
    Icon()->SetNum(num);
}

// Only stores and fills the conversion; its node stays hidden until Open finds _change set.
void GachaPrizeIcon::SetChange(const UserItemDataResponse& item) {
    _change = true;
    _changeItem->SetItemID(static_cast<const ItemID&>(item.ItemID));
    _changeItem->SetNumAlwaysDisp(item.Num);
}

void GachaPrizeIcon::Open() {
    _animator->Play("Open");
    _iconAnchor->SetActive(true);
    if (_change) {
        _changeItem->Owner().SetActive(true);
    }
}

// Either icon may be absent here: the main one is not made until Icon is first called.
void GachaPrizeIcon::Dispose() {
    if (_mainIcon) {
        _mainIcon->Dispose();
    }
    if (_changeItem) {
        _changeItem->Dispose();
    }
}

void GachaBonusItemUI::SetBonusItemText(const ItemID& itemId, int num) {
    const auto row = MasterDataManager::Instance().ItemMaster()[itemId];
    if (!row) {
        // An id without a master row leaves the old text in place and does not play the line.
        return;
    }
    // A row named A with a count of 3 gives Aを3個獲得しました。
    _bonusItemText->SetText(Format("{0}を{1}個獲得しました。", row->Name, num));
    Play(std::string("In"));
}

} // namespace Tamsel::Gacha
