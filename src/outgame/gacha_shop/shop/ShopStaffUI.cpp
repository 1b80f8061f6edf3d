/*
 * Shows the shop's staff: Init takes character, dress and line from the tables, and a tap goes
 * through OnTap to the owner, which calls PlayTapMotion in return. _isTap stays set for the length
 * of the tap motion, so that a second tap cannot restart it.
 */
#include "outgame/gacha_shop/shop/ShopStaffUI.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "ui/skeleton/SimplePCSpineAnchor.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::Shop {

DESCRIBE(ShopStaffUI) {
    FIELDS(_spine, _staffName, _message, _balloon, _characterTapBG);
}

void ShopStaffUI::WhenEnabled() {
    // Disabling drops _tapEnd, so a tap motion cut off by it can no longer reset the flag; left
    // set, it would make PlayTapMotion refuse.
    _isTap = false;
    _tap = _characterTapBG->OnClick.Add(Bind(this, [this] {
        if (OnTap) {
            OnTap();
        }
    }));
}

void ShopStaffUI::WhenDisabled() {
    _tap = {};
    _tapEnd = {};
    OnTap = nullptr;
}

void ShopStaffUI::Init(int shopId) {
    const auto staff = MasterManager::Current().ShopItems->GetShopStaff(shopId);
    if (!staff) {
        return;
    }
    const auto character = RowAt(MasterManager::Current().PCItem->PCMaster, staff->CharaId());
    _staffName->SetText(character ? character->Name : "");
    _spine->CharaID = staff->CharaId();
    _spine->DressID = staff->DressId();
    if (const Row<ShopStaffMessageMaster> line = staff->Message(); line && !line->Message.empty()) {
        _message->SetText(StringEx::ReplaceNewLine(line->Message));
        _spine->SetMotion(line->AnimationKey);
        // Init does not hide the balloon when there is no line, so it depends on Clear having run
        // before.
        _balloon->SetActive(true);
    }
    _spine->Load();
}

void ShopStaffUI::Clear() {
    _spine->Dispose();
    _balloon->SetActive(false);
    _staffName->SetText("");
    _isTap = false;
}

bool ShopStaffUI::PlayTapMotion() {
    const Ref<Skeleton> skeleton = _spine->Skeleton();
    if (_isTap || !skeleton) {
        return false;
    }
    _isTap = true;
    skeleton->SetMotion("Tap", false);
    _tapEnd = skeleton->Completed.Add(Bind(this, [this] {
        // The subscription is given up at the first completion, and the skeleton is fetched anew
        // because it may have gone in the meantime.
        _tapEnd = {};
        _isTap = false;
        if (const Ref<Skeleton> figure = _spine->Skeleton()) {
            figure->LoopMotion("Idle");
        }
    }));
    return true;
}

} // namespace Tamsel::Shop
