/*
 * Shows a character on a plate by handing the pack to a status part and to icons for the character
 * and its equipment. SetCharacter sets the base values, and SetComparison then shows another pack
 * against them. Both go through ShowIcons, which makes icons on demand under their anchors.
 */
#include "outgame/characters/status/UIPCDataPlate.h"

#include "engine/reflect/Describe.h"
#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "outgame/characters/status/UIBaseStatus.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/icons/items/UIItemIcon.h"

namespace Tamsel {

DESCRIBE(UIPCDataPlate) {
    OPTIONAL_FIELDS(_status, _charaIcon, _charaIconAnchor, _equipAnchor, _equipIcon);
}

const Ref<UICharaIconBase>& UIPCDataPlate::CharaIcon() {
    // An icon given by content wins over the anchor; with neither, the result is null and callers
    // have to check it.
    if (!_charaIcon && _charaIconAnchor) {
        _charaIcon = Home::HomeCommon::Instance()->MakeCommonUICharaIcon(_charaIconAnchor);
    }
    return _charaIcon;
}

const Ref<UIItemIcon>& UIPCDataPlate::EquipIcon() {
    if (!_equipIcon && _equipAnchor) {
        _equipIcon = Home::HomeCommon::MakeCommonUIItemIcon(_equipAnchor);
    }
    return _equipIcon;
}

void UIPCDataPlate::SetSelected(bool selected) {
    if (CharaIcon()) {
        _charaIcon->SetSelected(selected);
    }
}

Ref<Node> UIPCDataPlate::OrganaizedAnchor() {
    return CharaIcon() ? _charaIcon->OrganaizedAnchor() : nullptr;
}

void UIPCDataPlate::SetCharacter(const CharacterPack& pack) {
    if (_status) {
        _status->Apply(pack.get());
    }
    ShowIcons(pack);
}

void UIPCDataPlate::SetComparison(const CharacterPack& pack) {
    ShowIcons(pack);
    if (_status) {
        // The pack is dereferenced here, while SetCharacter and ShowIcons also take null.
        _status->BeginDiff(*pack);
    }
}

void UIPCDataPlate::Dispose() {
    if (_equipAnchor && _equipIcon) {
        _equipIcon->Dispose();
    }
    if (_charaIcon) {
        _charaIcon->Dispose();
    }
}

void UIPCDataPlate::ShowIcons(const CharacterPack& pack) {
    if (_equipAnchor) {
        // Emptied first, so a null pack or a character without equipment does not keep the last
        // one's icon. The call also makes _equipIcon, which the visitor below uses directly.
        EquipIcon()->SetItemID(std::nullopt);
        if (pack) {
            pack->DoEquips([this](int id, int level) {
                // There is one icon, so if several pieces are visited the last one stays.
                _equipIcon->SetItemID(ItemID::Equipment(id));
                _equipIcon->SetLevel(level);
            });
        }
        ItemIconDistributor::Apply();
    }
    if (CharaIcon()) {
        _charaIcon->SetCharacter(pack);
    }
}

} // namespace Tamsel
