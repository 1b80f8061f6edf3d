/*
 * Runs the window's server requests as routines: enhancing, limit-breaking, locking and taking
 * off, plus the jump to the wearer's equipment change. StartRequest is the gate, and NetworkThread
 * marks a request as running until its routine empties it. Each request routine holds the pack it
 * began with, waits for UserData's answer, and then brings the lists, the listeners and the window
 * up to date.
 */
#include "app/scene/SceneID.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"

#include "app/scene/GameSceneManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "outgame/characters/status/StatusUIEquipEmulater.h"
#include "outgame/characters/status/window/StatusWindowParts.h"
#include "outgame/equipment/EquipIcon.h"
#include "outgame/equipment/EquipItemInfoList.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/status/UIStatusLimitBreak.h"
#include "ui/status/UIStatusNumber.h"
#include "userdata/UserData.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Equip {

// Refuses while another request runs, without a pack, or while the window's node is inactive.
// False tells the caller that nothing was started, so it can undo what it already shows.
bool EquipDetailWindow::StartRequest(Routine routine) {
    if (NetworkThread || !_equip || !Owner().ActiveInHierarchy()) {
        return false;
    }
    NetworkThread = StartRoutine(std::move(routine));
    return true;
}

// The flag goes no further than the confirmation; the player's answer decides whether a request is
// sent.
void EquipDetailWindow::LimitBreakEquip(bool valid) {
    StartRequest(LimitBreakRoutine(valid));
}

void EquipDetailWindow::ReloadLists() {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (!common) {
        return;
    }
    // An answer replaces the piece's record, and picking and sorting again read no record: the packs read theirs
    // first, or the shared list would go on showing and sorting the piece as it was.
    common->EquipItemList().Reload();
    common->EquipItemList().ReloadAll();
    common->PCListCtrl().Reload();
    common->UpdateUserData();
}

Routine EquipDetailWindow::EnhanceRoutine(int level) {
    // A copy of the pointer keeps this piece's pack alive and the same across the waits, even if
    // _equip changes meanwhile.
    const std::shared_ptr<IStatusUIEquipItemParamPack> pack = _equip;
    const Cell<bool> enhanced;
    // The level is narrowed to a byte, so it has to lie within 0 to 255. The lambda's copy of the
    // cell shares its value with the one read below.
    co_await UserData::Current()->EnhanceEquip(pack->HaveID(), static_cast<uint8_t>(level),
                                               [enhanced](bool done) { enhanced.Set(done); });
    if (*enhanced) {
        ComponentEx::SetActiveSafe(_levelUpDirection, true);
        co_await Seconds(_levelUpDirectionSec);
        ComponentEx::SetActiveSafe(_levelUpDirection, false);
    }
    // A refused enhancement skips only the level-up effect; lists, listeners and window are
    // refreshed either way.
    ReloadLists();
    OnUpdate();
    // Emptied before WakeUP, so that whatever it sets up already finds IsBusy() false. With a cap
    // of 40, level 39 passes skipIn as true and level 40 passes false.
    NetworkThread = {};
    WakeUP(_memoryFunction, /*skipIn=*/level < pack->LimitLevel());
}

Routine EquipDetailWindow::LimitBreakRoutine(bool valid) {
    const std::shared_ptr<IStatusUIEquipItemParamPack> pack = _equip;
    // The emulated values are put up beside the present ones before the question, and EndDiff
    // takes the comparison down whichever way it is answered.
    _statusUI->BeginDiff(*_emurator);
    _limitLevel->StartComparison(_emurator->LimitLevel());
    _limitBreak->SetLimitBreak(_emurator->LimitBreak());

    // The optional tells "not answered yet" from "no": the wait ends on either answer.
    const Cell<std::optional<bool>> answer;
    const Action<bool> answered = [answer](bool yes) { answer.Set(yes); };
    // Closing during the question counts as "no". The exchange empties the handler first, so a
    // second press answers nothing.
    _closeBtn.SetListener(Bind(this, [this] {
        if (const Action<bool> handler = std::exchange(_confirmHandler, {})) {
            handler(false);
        }
    }));
    DispLimitBreakConfirm(valid, answered);
    co_await Until([answer] { return answer->has_value(); });

    _statusUI->EndDiff();
    // The first star reads the cell, the second the optional, which the wait above has filled. On
    // "no" nothing is sent.
    if (!**answer) {
        NetworkThread = {};
        WakeUP(_memoryFunction, /*skipIn=*/true);
        co_return;
    }
    // Both must be read before the request, since Reload overwrites the pack's values and the old
    // cap could not be shown afterwards.
    const int capBefore = pack->LimitLevel();
    const int tierBefore = pack->LimitBreak();
    co_await UserData::Current()->BreakLimitEquip(pack->HaveID());

    pack->Reload();
    // Only a break that the server made is presented: a failed one leaves the tier where it was, and a presentation
    // of it would tell the player of a break that did not happen.
    if (pack->LimitBreak() > tierBefore) {
        co_await PresentLimitBreak(pack, capBefore);
    }
    // This display has held the emulated tier since before the question; it now takes the pack's
    // real one, which after a failed break is the old tier.
    _limitBreak->SetLimitBreak(pack->LimitBreak());
    ReloadLists();
    OnUpdate();
    NetworkThread = {};
    WakeUP(_memoryFunction, /*skipIn=*/false);
}

// Expects a pack that is already reloaded: the new cap, tier and ability come from it, and only
// the old cap has to be passed in.
Routine EquipDetailWindow::PresentLimitBreak(std::shared_ptr<IStatusUIEquipItemParamPack> pack, int capBefore) {
    // It is made beside the window, last, so that it lies over it: the windows' layer is the canvas that draws it,
    // as a node at the scene's root has none.
    const Ref<EquipRarityUpDirection> direction = Instantiate(_limitBreakDirection, Owner().Parent());
    if (direction) {
        direction->SetBeforLimitLevel(capBefore);
        direction->SetAfterLimitLevel(pack->LimitLevel());
        direction->SetEquip(ItemID::Equipment(pack->ID()));
        int abilityId = 0;
        int abilityLevel = 0;
        // The first entry for this item at exactly the new tier wins. Without one the id stays 0,
        // which hides the ability.
        for (const auto& ability : MasterManager::Current().ItemsItem->EquipAbilitys()) {
            if (ability->EquipItemId == pack->ID() && ability->LimitBreak == pack->LimitBreak()) {
                abilityId = ability->AbilityId;
                abilityLevel = ability->Level;
                break;
            }
        }
        direction->SetAbility(abilityId, abilityLevel);
        direction->PlayTier(pack->LimitBreak());
        const Flag closed;
        direction->OnCloseEvent.Add(closed.Setter());
        // NetworkThread stays set while the player looks at the presentation, so StartRequest
        // refuses other requests until it is closed.
        co_await Until(closed);
        Destroy(direction->Owner());
    }
}

void EquipDetailWindow::OnLockChanged(bool) {
    // Toggle changes reported while _settingLock is up are not taken as the player's and start no
    // request.
    if (_settingLock) {
        return;
    }
    if (!StartRequest(LockRoutine())) {
        // The toggle has already moved when the request is refused, so it is put back to what the
        // pack says.
        ShowLockFromPack();
    }
}

Routine EquipDetailWindow::LockRoutine() {
    const std::shared_ptr<IStatusUIEquipItemParamPack> pack = _equip;
    // The pack is reloaded whatever the answer, so the toggle and icon below follow the record and
    // not the player's tap.
    co_await UserData::Current()->LockEquip(pack->HaveID(), [pack](bool) { pack->Reload(); });
    NetworkThread = {};
    if (pack->HaveID() != 0) {
        OnReloadIcon(pack->HaveID());
    }
    OnUpdate();
    ShowLockFromPack();
    _iconUI->Reset(pack);
}

Routine EquipDetailWindow::RemoveRoutine() {
    const std::shared_ptr<IStatusUIEquipItemParamPack> pack = _equip;
    // A piece that nobody wears needs no request; the window stays open.
    if (!pack->Equipped()) {
        NetworkThread = {};
        co_return;
    }
    co_await UserData::Current()->ChangeEquip(pack->EquippedPCId(), 0, 0);
    NetworkThread = {};
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->EquipItemList().Reload();
        common->PCListCtrl().Reload();
    }
    OnUpdate();
    PlayOut();
}

void EquipDetailWindow::ChangeEquip() {
    // An id of 0 or less means no wearer, and so no character record to look up and hand to the
    // scene.
    if (!_equip || _equip->EquippedPCId() <= 0) {
        return;
    }
    const auto record = UserData::Current()->HasCharacters()[_equip->EquippedPCId()];
    GameSceneManager::Instance()->MoveNextOverlapScene(
        SceneID::Equip, ParamArguments::Of({{TamselDefine::EquipChara, record}}), /*fade=*/true, /*reload=*/false);
}

} // namespace Tamsel::Equip
