/*
 * Fills an item icon from an id and resets it between items. SetItemID starts with Dispose, which
 * withdraws the old picture request and clears the numbers and the link flag, then sets the marks
 * and registers the new request with ItemIconDistributor. Numbers and EnableLongTap therefore
 * belong after SetItemID, and Apply after a whole batch of icons. A long tap later reads the item
 * and the link flag back to fill the detail window.
 */
#include "ui/icons/items/UIItemIcon.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/text/MainTexts.h"
#include "ui/UiServices.h"
#include "ui/buttons/UIButtonObjEx.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/ItemSellWindow.h"
#include "userdata/UserPossessions.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIItemIcon) {
    FIELDS(_icon, _numValid, _haveTextViewable);
    OPTIONAL_FIELDS(_num, _numObj, _rarity, _role, _roleObj, _level, _levelText, _havs, _foundationImage, _edgeImage,
                    _backGroundIcon, _longTapObj, _longTapImage, _detail, _enableDisplay, _disableDisplay);
}

void UIItemIcon::SetItemID(const std::optional<Tamsel::ItemID>& item) {
    // Runs before the check, so that an empty item also gives up the old request and numbers.
    Dispose();
    const bool valid = item && item->ID() > 0;
    ComponentEx::SetActiveSafe(_enableDisplay, valid);
    ComponentEx::SetActiveSafe(_disableDisplay, !valid);
    if (!valid) {
        ComponentEx::SetActive(_foundationImage, false);
        return;
    }

    _icon.SetItemID(item);
    _rarity.SetRarity(ItemIDEx::GetRarity(item));
    const CharacterRole role = ItemIDEx::GetRole(item);
    ComponentEx::SetActiveSafe(_roleObj, role != CharacterRole::None);
    _role.SetRole(role);
    ItemIconDistributor::Use(_icon);
    // An emblem that has a row gets its own base, so the edge and background are hidden for it and
    // shown for other items.
    SetEdge(!ShowEmblemBase(_foundationImage, item));
}

void UIItemIcon::SetUniqueEquipId(int64_t uniqueId) {
    // Needed here as well, since SetItemID is not reached when there is no player or no such
    // equipment.
    Dispose();
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    if (const auto equipment = player ? player->HasEquips()[uniqueId] : nullptr) {
        SetItemID(ItemID::Equipment(equipment->EquipID));
        // Has to follow SetItemID, whose Dispose sets the level back to 0.
        SetLevel(equipment->Level);
    }
}

void UIItemIcon::ShowNum(int num, bool shown) {
    if (_num) {
        _num->SetText(Format("x{0}", num));
        (_numObj ? *_numObj : _num->Owner()).SetActive(shown);
    }
}

void UIItemIcon::SetLevel(int level) {
    // Content may name either label or both, and they are kept the same.
    for (const Ref<Text>& label : {_level, _levelText}) {
        ComponentEx::SetText(label, level);
        ComponentEx::SetActive(label, level > 0);
    }
}

void UIItemIcon::SetHaves(int has) {
    ComponentEx::SetText(_havs, has);
}

void UIItemIcon::SetHaves(int num, int has) {
    if (_havs) {
        _havs->SetText(Format(MainTexts::GetCommonTxt("ItemHas"), AmountColor(num, has), has));
        SetHaveTextViewable(true);
    }
    // Here num is the needed amount: SetHaves(5, 3) writes an owned 3 in red and a count of x5.
    // The count is set even when there is no owned text.
    SetNum(num);
}

void UIItemIcon::SetHaveTextViewable(bool viewable) {
    _haveTextViewable = viewable;
    if (_havs) {
        // Switches the parent, so that whatever sits beside the text is hidden with it.
        ComponentEx::SetActiveSafe(_havs->Owner().Parent(), viewable);
    }
}

void UIItemIcon::SetEdge(bool shown) {
    ComponentEx::SetActive(_edgeImage, shown);
    ComponentEx::SetActive(_backGroundIcon, shown);
}

void UIItemIcon::EnableLongTap(bool sell, bool link) {
    if (_longTapImage) {
        // With neither selling nor linking wanted, the graphic stops taking touches.
        _longTapImage->SetRaycastTarget(sell || link);
        EnableLink = link;
    }
    if (_longTapObj) {
        // Only the sell flag is captured. The item and EnableLink are read at the time of the tap,
        // so a reused icon opens the item it holds by then.
        _longTapObj->SetListener(Bind(this, [this, sell] { DispItemDetail(sell); }));
    }
}

void UIItemIcon::DispItemDetail(bool sell) {
    if (const std::optional<Tamsel::ItemID> item = ItemID(); item && _detail) {
        _detail->EnableLink = EnableLink;
        _detail->SetForm(*item, !sell);
        UiServices::InfoWnd()->OpenStandaloneCmnWindow(_detail.get());
    }
}

void UIItemIcon::Dispose() {
    ItemIconDistributor::Unuse(_icon);
    // Zero passes neither limit in SetNum, 0 with NumValid or 1 without, so the count is hidden
    // either way.
    SetNum(0);
    EnableLink = false;
    SetLevel(0);
    SetHaveTextViewable(false);
}

void UIItemIcon::WhenDestroyed() {
    Dispose();
    // SetItemID leaves Apply to its caller, but a destroyed icon has none to do it.
    ItemIconDistributor::Apply();
}

} // namespace Tamsel
