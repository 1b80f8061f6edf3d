/*
 * Runs a skill's panel action on the puzzle board, from its master row to the finished change.
 * SkillPanelUnitCell holds the immutable parts (action, pick and optional figure), and its
 * behavior turns them into a run: play the main effect, wait for the hit, collect the eligible
 * panels in the picker, then let the delete, chain or change behavior take them. Those behaviors
 * start state changes on the panels and wait on a shared counter that the panels' callbacks lower.
 * SkillInvokeParam carries the effect and side in and the number of affected panels out, which
 * ends up in the owner's record.
 */
#include "battle/combat/board/SkillPanelUnit.h"
#include "battle/presentation/effects/BTLEffectManager.h"

#include "battle/combat/board/SkillPanelChangeAction.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/combat/skill/SkillEffect.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"

#include <array>
#include <stdexcept>

namespace Tamsel::Battle::Combat {

namespace {

// Falls back to the error id when the panel, the battle settings or the board geometry is absent,
// so callers can pass the result on without checks of their own.
int CellIdOf(const PanelRef& panel) {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (!panel || !setting || !setting->Display()) {
        return Puzzle::PuzzleDisplaySetting::ErrorID;
    }
    return setting->Display()->ConvertId(panel->Location());
}

Vec3 PositionOf(const PanelRef& panel) {
    return panel ? panel->Owner().Position() : Vec3(0);
}

const PanelMasterItem& Panels() {
    const auto& panels = MasterManager::Current().PanelMasterItems;
    if (!panels) {
        throw std::logic_error("SkillPanelUnitCell: the panel tables are not loaded");
    }
    return *panels;
}

} // namespace

// Reports hit and finish at once within the call, so both functions must be set before it; a use
// without an effect manager then passes its wait without any effect playing.
void EmptyPanelActionEffect::ShotMainEffect() {
    HitFunction();
    FinishFunction();
}

// The action cells

std::shared_ptr<ISkillPanelActionCell> SkillPanelActionCellFactory::MakeAction(
    PanelActionKind kind, const std::shared_ptr<const IPanelChangeMasterItems>& masters, int id, int actionId) {
    // Only the change action reads the masters and ids. A kind outside these three reaches the
    // throw below.
    switch (kind) {
    case PanelActionKind::Delete:
        return std::make_shared<SkillPanelDeleteAction>();
    case PanelActionKind::Link:
        return std::make_shared<SkillPanelChainAction>();
    case PanelActionKind::Change:
        return std::make_shared<SkillPanelChangeAction>(masters, id, actionId);
    }
    throw std::invalid_argument("SkillPanelActionCellFactory.MakeBehavior PanelActionKind[ " +
                                std::string(EnumName(kind)) + " ]");
}

SkillPanelUnitCell::SkillPanelUnitCell(const std::shared_ptr<const IPanelChangeMasterItems>& masters, int id,
                                       int actionId)
    : Master(masters->GetPanel(id, actionId)) {
    // Reads Master, which the initialiser list has already set; the row decides the action kind,
    // the pick and the figure.
    Cell = SkillPanelActionCellFactory::MakeAction(Master->ActionKind, masters, id, actionId);
    PickUp = SkillPickUpFactory::MakePickUpCell(Panels(), Master->PickupId);
    Refine = PanelPickUpRefineFactory::MakeRefineCell(Panels(), Master->FigureId);
}

std::shared_ptr<EfficacyTagNode> SkillPanelUnitCell::Tag() const {
    auto tag = std::make_shared<EfficacyPanelTag>();
    // Refine is null when the row names no figure, so its mere presence marks a figure-shaped
    // pick.
    tag->Figure = Refine != nullptr;
    tag->Befor = PickUp->BitPickPanels();
    tag->After = Cell->ChangedPanelBit();
    return tag;
}

std::shared_ptr<ISkillActionBehavior>
SkillPanelUnitCell::MakeBehavior(std::shared_ptr<SkillOwnerUnitParam> owner) const {
    return std::make_shared<SkillPanelUnitBehavior>(*this, std::move(owner));
}

// One use

SkillPanelUnitBehavior::SkillPanelUnitBehavior(const SkillPanelUnitCell& cell,
                                               std::shared_ptr<SkillOwnerUnitParam> owner)
    : Behavior(cell.Cell->MakeBehavior()), Picker(cell.PickUp->MakePicker()),
      Checker(cell.Refine ? cell.Refine->MakeChecer() : nullptr), Master(cell.Master), Owner(std::move(owner)) {}

Routine SkillPanelUnitBehavior::Action(std::shared_ptr<SkillEffectManager> effects,
                                       std::shared_ptr<SkillEffectHitStepController> step) {
    // Keeps the behavior alive while the coroutine is suspended, even if the caller lets go of it;
    // members are read through it after the waits.
    const std::shared_ptr<SkillPanelUnitBehavior> self = shared_from_this();
    // When the step does not open at once, the use waits for its progress before any effect is
    // made.
    if (step && !step->StepOn()) {
        co_await step->WaitProgress();
    }
    const int actionId = self->Master->ActionId;
    std::shared_ptr<IPanelActionEffectCtrl> effect =
        effects ? effects->MakePanelEffectCtrl(actionId) : std::make_shared<EmptyPanelActionEffect>();
    const bool over = effects && effects->IsOverlapEffect(actionId);
    // An overlapping effect is bound to the step controller, which then decides when to go on.
    // Every other case, including an overlapping effect without a step, waits on its own flag.
    if (over && step) {
        step->Bind(effect);
        effect->ShotMainEffect();
        co_await step->WaitProgress();
    } else {
        const Flag hit;
        // Both functions set the same flag, so whichever comes first ends the wait, and an effect
        // that finishes without a hit does not block the skill. They are set before the shot
        // because EmptyPanelActionEffect calls them inside it.
        effect->HitFunction.Set(hit.Setter());
        effect->FinishFunction.Set(hit.Setter());
        effect->ShotMainEffect();
        co_await Until(hit);
    }
    auto param = std::make_shared<SkillInvokeParam>();
    // Without an owner the use counts as the player's, which lets the chain behavior give its
    // mana.
    param->IsPlayerSide = self->Owner ? self->Owner->IsPlayerSide() : true;
    param->Effect = effect;
    if (self->Owner) {
        if (const std::shared_ptr<BuffCtrl> buffs = self->Owner->RefBuffCtrl()) {
            param->IgnorAddition = buffs->GetIgnorePanelAddition();
        }
    }
    // Panels are collected only now, after the hit, so the pick sees the board as it is at that
    // moment.
    co_await self->Action(param);
    if (self->Owner) {
        // Added after the run, because the behavior raises PanelCount while it hands panels out.
        self->Owner->InnerRecord->PanelCount += param->PanelCount;
    }
}

Routine SkillPanelUnitBehavior::Action(std::shared_ptr<SkillInvokeParam> param) {
    const std::shared_ptr<SkillPanelUnitBehavior> self = shared_from_this();
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        effects->Common().ResetCommonSideEffect();
    }
    // The picker belongs to this behavior and is reused; without the clear, panels of an earlier
    // run would be handed out again.
    self->Picker->Clear();
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    if (const Puzzle::PuzzleLaneCtrl* lane = facade ? facade->LaneCtrl() : nullptr) {
        for (const PanelRef& panel : lane->GetPanels()) {
            // A panel must pass CaughtDisastor and, if there is a figure, lie in a marked cell.
            // Without a checker the whole board is open to the pick.
            if (panel && panel->CaughtDisastor() && (!self->Checker || self->Checker->Check(panel))) {
                // The answer is ignored on purpose of the interface's use here: PanelPicker
                // returns false even for panels it keeps.
                self->Picker->PickUp(panel);
            }
        }
    }
    // Runs even when nothing was picked or no lane exists; the picker is then empty. The limit is
    // applied here, on handing out, not while collecting.
    co_await self->Behavior->Action(param, self->Picker, self->Master->PickUpLimit);
    // Holds the skill until the effect has stopped playing, unless the param says to ignore the
    // hit. The lambda owns its own reference to the effect.
    if (!param->IgnorHit && param->Effect) {
        co_await While([effect = param->Effect] { return effect->Playing(); });
    }
}

// Delete and chain

Routine SkillPanelDeleteBehavior::Action(std::shared_ptr<SkillInvokeParam> param,
                                         std::shared_ptr<ISkillPanelPicker> picker, int limit) {
    // Panels still to be erased; shared with the callbacks, which outlast the picker's loop.
    const auto erasing = std::make_shared<int>(0);
    const std::shared_ptr<IPanelActionEffectCtrl> effect = param->Effect;
    picker->Action(
        [param, effect, erasing](PanelRef panel, float) {
            ++*erasing;
            ++param->PanelCount;
            if (effect) {
                effect->ShotLockEffect(PositionOf(panel));
            }
            // Added before TransErasing, so an erase reported during that call is still counted
            // down.
            panel->OnTmpChangeStateCallback.Add(
                panel.Get(), [effect, erasing](Ref<Puzzle::PanelBase> changed, Puzzle::PanelStatus status) {
                    if (status != Puzzle::PanelStatus::Erase) {
                        return;
                    }
                    // Lowered for the erase state alone; other state changes leave the count as it
                    // was, or the wait would end early.
                    --*erasing;
                    if (effect) {
                        effect->ShotEraseEffect(PositionOf(changed));
                    }
                });
            panel->TransErasing(effect ? effect->Span(CellIdOf(panel)) : 0, effect ? effect->LockTime() : 0, nullptr);
        },
        limit);
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->NotifyChangePuzzle();
    }
    // Nothing is put in the erased places here, unlike the change behavior; the wait ends with the
    // last reported erase.
    co_await While([erasing] { return *erasing > 0; });
}

Routine SkillPanelChainBehavior::Action(std::shared_ptr<SkillInvokeParam> param,
                                        std::shared_ptr<ISkillPanelPicker> picker, int limit) {
    // Shared by the hand-out loop and the callbacks: counts per element, the longest span, the
    // panels still waited for, and the position of the first counted one.
    struct Run {
        std::array<uint8_t, 6> counts{};
        float span = 0;
        int caught = 0;
        std::optional<Vec3> first;
    };
    const auto run = std::make_shared<Run>();
    const std::shared_ptr<IPanelActionEffectCtrl> effect = param->Effect;
    picker->Action(
        [param, effect, run](PanelRef panel, float) {
            const float span = effect ? effect->Span(CellIdOf(panel)) : 0;
            // A panel that refuses the transition is left out altogether: no count, no wait, no
            // effect.
            if (!panel->TransCaughtDisaster(span, effect ? effect->LockTime() : 0, nullptr, param->IgnorAddition)) {
                return;
            }
            // Taken before the next check, so a panel that is still Caughting extends the mana
            // timing although it is neither counted nor waited for.
            run->span = std::max(run->span, span);
            if (panel->Caughting()) {
                return;
            }
            ++run->caught;
            panel->OnTmpChangeStateCallback.Add(
                panel.Get(), [effect, run](Ref<Puzzle::PanelBase> changed, Puzzle::PanelStatus status) {
                    // A chained panel is done when it reaches Dissable, not Erase as in the delete
                    // behavior.
                    if (status != Puzzle::PanelStatus::Dissable) {
                        return;
                    }
                    --run->caught;
                    if (effect) {
                        effect->ShotEraseEffect(PositionOf(changed));
                    }
                });
            if (effect) {
                effect->ShotLockEffect(PositionOf(panel));
            }
            const int element = static_cast<int>(panel->Element());
            // Guards the six-entry array. An element outside 0 to 5 brings no mana, but the panel
            // still counts in PanelCount.
            if (element >= 0 && element < static_cast<int>(run->counts.size())) {
                ++run->counts[static_cast<size_t>(element)];
            }
            if (!run->first) {
                run->first = PositionOf(panel);
            }
            ++param->PanelCount;
        },
        limit);
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    // Needs at least one counted panel, since its position is where the bursts start; enemy uses
    // give no mana.
    if (facade && param->IsPlayerSide && run->first) {
        int mana = 0;
        for (size_t element = 0; element < run->counts.size(); ++element) {
            // Elements without panels are skipped. Three panels of element 0 and two of element 2
            // give two bursts, of 3 and 2, and a mana total of 5.
            const int count = run->counts[element];
            if (count != 0) {
                facade->RewordExplosion(count, static_cast<Tamsel::Element>(element), *run->first);
                mana += count;
            }
        }
        facade->ShotExprosionTamsel(nullptr, *run->first, Tamsel::Element::None);
        // Timed by the longest span plus the lock time: spans of 0.2 and 0.4 with a lock time of
        // 0.5 give 0.9.
        facade->ManaCoutup(mana, run->span + (effect ? effect->LockTime() : 0));
    }
    if (facade) {
        facade->NotifyChangePuzzle();
    }
    // Checks once per frame until the callbacks have brought the count to 0; with nothing caught
    // it ends without waiting a frame.
    while (run->caught >= 1) {
        co_await NextFrame();
    }
}

} // namespace Tamsel::Battle::Combat
