/*
 * Turns the drops of dying enemies into chests, missiles and counter updates. ShotEffect queues a
 * shot and starts one routine, which fires the queued shots frame by frame. Each shot makes a
 * chest whose hit launches a missile, and the missile's hit adds to the battle's tally and
 * refreshes the counter of that kind. Chests and missiles sit in a shared list until their
 * animations end, and the routine runs on until both queue and list are empty. The counters keep
 * no totals of their own but read the tally.
 */
#include "battle/presentation/drops/DropTreasureDirection.h"

#include "api/records/QuestRecords.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/param/BattleParam.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/core/settings/OtherSettings.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/effects/TamselEffectCtrl.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/EffectHitNotifier.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(DropTreasure) {
    FIELDS(_missileAnchor);
}

DESCRIBE(EnemyDropDisp) {
    FIELDS(_iconAnchor, _num);
    OPTIONAL_FIELDS(_format);
}

DESCRIBE(EnemyDropsDispUI) {
    FIELDS(_node, _dispAnchor);
}

DESCRIBE(DropTreasureDirection) {
    FIELDS(_animator, _disp);
    type.States("_animator", {"In", "Out"});
}

namespace {
const Setting::Battle::TreasureBoxSetting* Chests() {
    const auto setting = BattleSetting::Instance();
    return setting && setting->TreasureBox() ? setting->TreasureBox().get() : nullptr;
}

std::shared_ptr<QuestDropper> Droppers() {
    const auto manager = BattleManager::Instance();
    return manager && manager->Param ? manager->Param->QuestDropper() : nullptr;
}
} // namespace

void DropTreasure::SetOnHit(Action<> onHit) {
    if (const auto notifier = GetComponent<EffectHitNotifier>()) {
        notifier->SetOnHit(std::move(onHit));
    }
}

// The id is stored first because the closing Retaken(-1) looks the tally up by it. The old icon
// goes even when the new kind has no row or no icon, so a counter never shows another kind's
// picture.
void EnemyDropDisp::SetTreasureId(int chestId) {
    _chestId = chestId;
    if (_icon) {
        Destroy(_icon);
    }
    _icon = nullptr;
    const auto* chests = Chests();
    if (const auto* row = chests ? (*chests)[chestId] : nullptr; row && row->IconTreasure) {
        _icon = Instantiate(row->IconTreasure, _iconAnchor);
        _icon->SetActive(true);
    }
    Retaken(-1);
}

// A kind missing from the tally shows 0. When no tally can be reached, a number below 1 falls
// through to the last line, where -1 is raised to 0.
void EnemyDropDisp::Retaken(int num) {
    if (num < 1) {
        if (const auto droppers = Droppers()) {
            const auto found = droppers->MemoryDroppers.find(_chestId);
            _num.SetText(Format(_format, found == droppers->MemoryDroppers.end() ? 0 : found->second));
            return;
        }
    }
    _num.SetText(Format(_format, std::max(num, 0)));
}

void EnemyDropsDispUI::DestroyAll() {
    for (const auto& disp : _disps) {
        if (disp) {
            Destroy(disp->Owner());
        }
    }
    _disps.clear();
}

void EnemyDropsDispUI::WhenDisabled() {
    DestroyAll();
}

// Without refresh, counters already there are kept. Disabling empties the list, so the next
// enabling builds them anew from the settings.
void EnemyDropsDispUI::UpdateDrop(bool refresh) {
    if (!refresh && !_disps.empty()) {
        return;
    }
    DestroyAll();
    const auto* chests = Chests();
    if (!chests) {
        return;
    }
    for (const auto* row : chests->GetAll()) {
        const auto disp = Instantiate(_node, _dispAnchor);
        disp->Owner().SetActive(true);
        disp->SetTreasureId(row->ChestId);
        _disps.push_back(disp);
    }
}

Ref<EnemyDropDisp> EnemyDropsDispUI::operator[](int chestId) const {
    const auto found = std::ranges::find_if(
        _disps, [chestId](const Ref<EnemyDropDisp>& disp) { return disp && disp->TreasureId() == chestId; });
    return found == _disps.end() ? nullptr : *found;
}

void DropTreasureDirection::ShotEffect(const std::shared_ptr<const Dropper>& drop, Vec3 position) {
    const auto* chests = Chests();
    // A kind with no row in the chest settings is passed over here: nothing is queued and nothing
    // is counted.
    if (!drop || !chests || !(*chests)[drop->ChestId]) {
        return;
    }
    Owner().SetActive(true);
    // The closure holds its own share of the drop, which keeps it alive until the routine fires
    // the shot.
    buff.push_back(Bind(this, [this, drop, position] { Shot(drop, position); }));
    // One routine serves all drops, and its handle is also what Busy reports. A drop that arrives
    // while it runs is only queued.
    if (!thread) {
        thread = RoutineHandle(StartRoutine(Direction()));
    }
}

Routine DropTreasureDirection::Direction() {
    _animator->Play("In");
    while (!buff.empty() || !effects.empty()) {
        // The queue is swapped for an empty one before its shots run, so anything queued meanwhile
        // goes into the new vector, not the one being walked, and is fired on a later pass.
        for (const auto& shot : std::exchange(buff, {})) {
            shot();
        }
        co_await NextFrame();
    }
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, [this] { Owner().SetActive(false); });
    // Busy turns false here, while "Out" may still be playing; the node is switched off only when
    // that animation ends.
    thread = nullptr;
}

void DropTreasureDirection::Shot(std::shared_ptr<const Dropper> drop, Vec3 position) {
    // This local is the manager and hides the member list of the same name; Join, being another
    // method, still adds to the list.
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    const Ref<DropTreasure> chest = effects ? effects->Common().MakeItemDropEff(drop, position) : nullptr;
    if (!chest) {
        // A drop whose chest cannot be made is counted at once.
        IncrimentChest(drop->ChestId);
        return;
    }
    const Ref<DropTreasure> falling = chest;
    chest->SetOnHit(Bind(this, [this, falling, drop] { ShotMissile(falling, drop); }));
    Join(chest);
}

void DropTreasureDirection::ShotMissile(const Ref<DropTreasure>& chest, const std::shared_ptr<const Dropper>& drop) {
    const auto* chests = Chests();
    const auto* row = chests ? (*chests)[drop->ChestId] : nullptr;
    // The missile flies in the world, from the chest to where the counter shows on the HUD.
    const Ref<Node> copy = row && row->Missile ? ComponentEx::InstantiatePregfab(row->Missile, Ref<Node>()) : nullptr;
    const Ref<MissileEffectCtrl> missile = copy ? copy->GetComponent<MissileEffectCtrl>() : nullptr;
    const auto counter = _disp ? (*_disp)[drop->ChestId] : nullptr;
    const Ref<BTLEffectManager> effects = BTLEffectManager::Instance();
    if (!missile || !counter) {
        // Without a missile, or a counter to fly to, the chest counts at once rather than holding the win.
        if (copy) {
            Destroy(copy);
        }
        IncrimentChest(drop->ChestId);
        return;
    }
    copy->SetActive(true);
    missile->SetOnHit(Bind(this, [this, chestId = drop->ChestId] { IncrimentChest(chestId); }));
    if (chest && chest->MissileAnchor()) {
        copy->SetPosition(chest->MissileAnchor()->Position());
    }
    // The counter lives on the HUD, so its place is converted to a world point for the missile.
    // Without the manager its own position is used unconverted.
    const Ref<Node> place(&counter->Owner());
    missile->SetTarget(effects ? effects->WorldOfUIAnchor(place) : place->Position());
    missile->Play();
    Join(missile);
}

void DropTreasureDirection::Join(const Ref<PlayModuleCtrlObjectBase>& module) {
    if (!module) {
        return;
    }
    // The closure keeps its own copy of the reference, so the list entry can be found by value
    // after the caller's copy is gone. Removing the entry is what lets Direction finish.
    module->OnAnimationEnd().Add(this, [this, module] {
        std::erase(effects, module);
        if (module) {
            Destroy(module->Owner());
        }
    });
    effects.push_back(module);
}

void DropTreasureDirection::IncrimentChest(int chestId) {
    // The tally comes before the counter, since Retaken(-1) reads the total back from it.
    if (const auto droppers = Droppers()) {
        droppers->IncrimentDrop(chestId);
    }
    if (const auto disp = (*_disp)[chestId]) {
        disp->Retaken(-1);
    }
}

} // namespace Tamsel::Battle::Presentation
