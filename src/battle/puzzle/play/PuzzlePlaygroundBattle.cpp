/*
 * Handles what the board reports back: links, blasts, damage, healing, buffs, spent taps, sounds
 * and effects. Links and blasts add to _pendingAttack, and ShotExprosionTamsel sends the sum off
 * in one param, whose damage is counted on arrival. Changes to the shown counters are followed by
 * ShowStatus. Effects are taken from the shared pool, and a missing prefab gives an empty result
 * instead of an effect.
 */
#include "battle/puzzle/play/PuzzlePlayground.h"

#include "battle/puzzle/board/PanelLinkModule.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/effects/Effect.h"
#include "engine/format/Format.h"
#include "sound/SeManager.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle::Puzzle {
namespace {

// Each linked or caught panel is worth the same: a link of 5 adds 600 and a blast that catches 3
// adds 360.
constexpr int AttackPerPanel = 120;
constexpr int RippleFirstCue = 500;
// With the first cue at 500 the highest is 524; both the combo and the pop sounds are held within
// this range.
constexpr int RippleCues = 25;

} // namespace

// What the board gives.

void PuzzlePlayground::RewordLink(int link, const Ref<PanelBase>&) {
    _pendingAttack += link * AttackPerPanel;
    ShowStatus();
}

void PuzzlePlayground::Explosion(ExplosionType type, const Ref<PanelBase>& panel,
                                 std::optional<PanelAdditionalKind> ignored, const Ref<Node>& effect,
                                 Tamsel::Element element) {
    if (!panel) {
        return;
    }
    // The board does the blast and reports the caught panels through the callback, which turns
    // their count into attack. If the caller names no additions to ignore, the battle's own choice
    // is used.
    _board->Explosion(
        type, panel, element, effect,
        [this](Tamsel::Element caught, int count) { CalcLinkedPanel(AtkType::Bom, caught, count); },
        ignored.value_or(GetAdditionIgnor()));
    // No shot leaves during fever, so attack from these blasts stays pending until a later one.
    if (!IsFever()) {
        ShotExprosionTamsel(panel->Owner().Position(), panel->Element());
    }
}

void PuzzlePlayground::CalcLinkedPanel(AtkType, Tamsel::Element, int count) {
    _pendingAttack += count * AttackPerPanel;
}

void PuzzlePlayground::ManaCoutup(int mana, float seconds) {
    CountUpManaCounter(mana, seconds);
}

void PuzzlePlayground::CountUpManaCounter(int, float) {
    ShowStatus();
}

void PuzzlePlayground::ShotExprosionTamsel(Vec3 position, Tamsel::Element element) {
    const std::shared_ptr<TamselParam> param = _tamselMgr->MakeEmptyParam();
    // Taking the sum and setting it to 0 in one step keeps the same attack from being sent with
    // two shots.
    param->TotalDamage = std::exchange(_pendingAttack, 0);
    param->TotalMana = _cleared;
    _tamselMgr->ShotTamsel(position, element, param);
}

void PuzzlePlayground::NotifyChangePuzzle() {
    _board->NotifyChange();
}

void PuzzlePlayground::DamagedPartyDirect(int damage, Tamsel::Element) {
    // HP stops at 0: with 50 left, a damage of 80 gives 0 and not -30.
    _hp = std::max(0, _hp - damage);
    ShowStatus();
}

void PuzzlePlayground::DamageUnit(PuzzleUnit unit, int damage, Tamsel::Element element) {
    if (unit.IsPlayer) {
        DamagedPartyDirect(damage, element);
    }
}

void PuzzlePlayground::HealUnit(PuzzleUnit unit, int amount) {
    if (unit.IsPlayer) {
        // Healing stops at the full value: 990 plus 20 gives 999 with the default HP.
        _hp = std::min(_memberHP, _hp + amount);
        ShowStatus();
    }
}

void PuzzlePlayground::AddBuff(PuzzleUnit, const PuzzleBuff& buff) {
    // Entries are added without looking for an earlier one, so repeated buffs of one owner pile up
    // until RemoveLockBuff clears them together.
    _buffs.emplace_back(buff.OwnerUnitId, buff);
    ShowStatus();
}

void PuzzlePlayground::RemoveLockBuff(int unitId) {
    if (std::erase_if(_buffs, [unitId](const auto& entry) { return entry.first == unitId; }) > 0) {
        ShowStatus();
    }
}

void PuzzlePlayground::UseTurn() {
    // Held at 0 so that a further call cannot leave a negative count on the label.
    _taps = std::max(0, _taps - 1);
    ShowStatus();
}

// Moves two cues for each chain step: chain 0 plays SE500, chain 3 plays SE506, and from chain 12
// on it stays at SE524.
void PuzzlePlayground::PlayComboSE(int chain) {
    // Each bomb of one settle sounds higher than the one before.
    PlayCommon(Format("SE{0}", RippleFirstCue + std::min(2 * chain, RippleCues - 1)));
}

void PuzzlePlayground::PlayLinkSE(int) {
    PlayCommon("SE002");
}

void PuzzlePlayground::PlayCommon(const std::string& cue) const {
    if (const auto se = SeManager::Instance()) {
        se->PlayCommon(cue);
    }
}

void PuzzlePlayground::OnPanelChained(PanelStatus status) {
    // The panels of a link pop one after another, each a step higher.
    if (status == PanelStatus::Chain) {
        // The counter rises after it is read, so the first pop plays SE500 and the 25th SE524,
        // where later ones stay. The next accepted operation sets it back to 0.
        PlayCommon(Format("SE{0}", RippleFirstCue + std::min(_ripple++, RippleCues - 1)));
    }
}

// Effects.

Ref<Node> PuzzlePlayground::PlayEffect(const Ref<Node>& effect, Vec3 position) {
    if (!effect) {
        return nullptr;
    }
    return PlayModuleCtrlUtil::PlayPooledOnce(_pool, effect, _fixedAnchor, position);
}

Ref<Node> PuzzlePlayground::SpawnTemporary(const Ref<Node>& prefab, const Ref<Node>& parent) {
    return prefab ? _pool->Spawn(prefab, parent) : nullptr;
}

void PuzzlePlayground::Despawn(const Ref<Node>& node) {
    if (node) {
        PrefabPoolNode::Despawn(node);
    }
}

Ref<Node> PuzzlePlayground::MakeFocusPanelEffect(Tamsel::Element, const Ref<Node>& panel) {
    if (!_focusEffect || !panel) {
        return nullptr;
    }
    // The glow becomes a child of the panel and so moves with it. The position is set on every
    // spawn because a pooled node may still have an earlier one.
    const Ref<Node> glow = _pool->Spawn(_focusEffect, panel);
    glow->SetLocalPosition({0, 0, -0.01f});
    glow->SetActive(true);
    return glow;
}

bool PuzzlePlayground::MakeTamselEffect(Vec3 from, Vec3 to, Tamsel::Element, int, bool, Action<> reached) {
    if (!_tamselEffect) {
        return false;
    }
    // The callback is handed to the flight, so the caller must not run it as well when this method
    // returns true.
    FlyPooled(_pool, _tamselEffect, _fixedAnchor, from, to, std::move(reached));
    return true;
}

} // namespace Tamsel::Battle::Puzzle
