/*
 * Plays the skill affects of other players on this board. For each affect id the controller finds
 * the master row, readies the behaviour of its kind, obtains a target selector unless the row aims
 * at Self, and awaits the action. Behaviours and selectors are reused from one affect to the next,
 * so they must be readied again before each action. The controller's own Ready has to run first,
 * since without it no behaviour is registered and every affect is skipped. MakeTag describes an
 * affect from the same tables without needing a controller.
 */
#include "multiplayer/battle/MultiAffect.h"

#include "battle/combat/ability/AbilityEffect.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/MultiMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "sound/SeManager.h"
#include "sound/SoundManager.h"

namespace Tamsel::Multi {

using namespace Battle::Combat;

namespace {

std::shared_ptr<const MultiMasterItem> Items() {
    return MasterManager::Current().MultiMasterItems;
}

/// Points a reused selector at the refreshed description, so that its next Ready picks by the new parameters.
/// Selectors of every unit on a side keep no description.
template <class Selector> bool Restate(ICombatBehavior& combat, const TargetStatus& status) {
    if (auto* selector = dynamic_cast<Selector*>(&combat)) {
        selector->TargetCalc.Status = status;
        return true;
    }
    return false;
}

void Restate(ICombatBehavior& combat, const TargetStatus& status) {
    // The chain stops at the first type that fits. A selector of none of these types is left
    // unchanged.
    Restate<SingleMemberTarget>(combat, status) || Restate<SingleEnemyTarget>(combat, status) ||
        Restate<SelectedEnemyTarget>(combat, status) || Restate<RandomMemberTarget>(combat, status) ||
        Restate<RandomEnemyTarget>(combat, status) || Restate<MultiMemberTarget>(combat, status) ||
        Restate<MultiEnemyTarget>(combat, status);
}

/// A partner's affect is heard once the sound system has started; before that it is silent.
void PlayAffectSound(SoundAssets::SE cue) {
    const Ref<SoundManager> sound = Scenes::FindComponent<SoundManager>(Inactive::Include);
    if (sound && sound->IsInitialized()) {
        SeManager::Instance()->PlayCommon(cue);
    }
}

} // namespace

// Heal

void HealCalculator::Ready(Row<MultiAffectHealMaster> master) {
    _master = std::move(master);
    // Without a row the term counts as fixed, and Ratio gives 0.
    _kind = _master ? _master->Base : EfficacyBase::Fixed;
}

void MultiAffectHeal::Ready(int affectId) {
    // Drops the terms of the previous affect, which would otherwise be added to this one. If no
    // rows match, the module stays empty.
    module->Clear();
    size_t used = 0;
    if (const auto items = Items()) {
        for (const Row<MultiAffectHealMaster>& row : items->MultiAffectHealMaster) {
            if (row->AffectId != affectId) {
                continue;
            }
            // The pool grows only when an affect has more rows than any before it. With two
            // calculators kept and three matching rows, two are reused and one is made; a
            // following affect with one row joins just the first, and the others wait in the pool.
            if (used == buff.size()) {
                buff.push_back(std::make_shared<HealCalculator>());
            }
            const std::shared_ptr<HealCalculator>& calculator = buff[used++];
            calculator->Ready(row);
            module->Joint(calculator);
        }
    }
}

Routine MultiAffectHeal::Action(std::shared_ptr<ICombatBehavior> combat) {
    if (combat) {
        combat->Heald(module, false);
        PlayAffectSound(SoundAssets::SE::SE015);
    }
    co_return;
}

// Buff

void MultiAffectBuff::Ready(int affectId, int unitId, int uniqueActionId) {
    _unitId = unitId;
    _uniqueActionId = uniqueActionId;
    behavior.Clear();
    if (const auto items = Items()) {
        for (const Row<RefShotBuffMaster>& row : items->MultiAffectBuffMaster) {
            if (row->AffectId() == affectId) {
                behavior.Add(row);
            }
        }
    }
}

Routine MultiAffectBuff::Action(std::shared_ptr<ICombatBehavior> combat) {
    if (combat) {
        // The top bit is set on an unsigned copy, so id 5 becomes 0x80000005, which is -2147483643
        // as an int. The stored id stays as it was received, and UniqueActionId returns it without
        // the bit.
        const int actionId = static_cast<int>(static_cast<uint32_t>(_uniqueActionId) | RemoteActionBit);
        behavior.Action(*combat, _unitId, actionId, static_cast<float>(Time::UnscaledNow()));
        PlayAffectSound(SoundAssets::SE::SE018);
    }
    co_return;
}

// Panel

void MultiAffectPanel::Ready(int affectId, const std::shared_ptr<const IPanelChangeMasterItems>& masters,
                             std::shared_ptr<SkillPanelActionEffectCtrl> effect) {
    // Cleared first, so that an affect without a panel row does not repeat the board action of the
    // one before.
    _behavior = nullptr;
    if (masters && masters->GetPanel(affectId, 0)) {
        const SkillPanelUnitCell cell(masters, affectId, 0);
        _behavior = std::dynamic_pointer_cast<SkillPanelUnitBehavior>(cell.MakeBehavior(nullptr));
    }
    _param->Effect = std::move(effect);
}

Routine MultiAffectPanel::Action(std::shared_ptr<ICombatBehavior>) {
    // The local copy keeps this board action alive until it ends, even if another Ready replaces
    // the member meanwhile.
    if (const std::shared_ptr<SkillPanelUnitBehavior> behavior = _behavior) {
        co_await behavior->Action(_param);
    }
}

Row<RefPanelMaster> AffectPanelChangeMasters::GetPanel(int id, int) const {
    return _items ? FirstRow(_items->MultiAffectPanelMaster, &RefPanelMaster::SkillId, id) : nullptr;
}

void AffectPanelChangeMasters::DoChanges(int id, int, const ChangeVisitor& visit) const {
    if (!_items) {
        return;
    }
    // The matching rows are gathered first and then visited in table order.
    for (const Row<RefPanelChangeMaster>& change :
         RowsWhere(_items->MultiAffectPanelChangeMaster,
                   [id](const RefPanelChangeMaster& row) { return row.SkillId == id; })) {
        visit(change);
    }
}

// The controller

void MultiAffectBehaviorCtrl::Ready() {
    _behaviors = {{Heal, std::make_shared<MultiAffectHeal>()},
                  {Buff, std::make_shared<MultiAffectBuff>()},
                  {Panel, std::make_shared<MultiAffectPanel>()}};
    // The panel tables stay those of this moment until the next Ready, whereas heals and buffs ask
    // for the current master data at every affect.
    _masters = std::make_shared<AffectPanelChangeMasters>(Items());
    _combats.clear();
    // The effect stays null when no effect object is set or there is no effect manager, and panel
    // affects are then readied with null.
    _effect = nullptr;
    const Ref<Battle::Presentation::BTLEffectManager> effects = Battle::Presentation::BTLEffectManager::Instance();
    if (_effectObj && effects) {
        _effect =
            std::dynamic_pointer_cast<SkillPanelActionEffectCtrl>(effects->Common().MakeCommonSideEffect(*_effectObj));
    }
}

std::shared_ptr<IMultiAffectBehavior> MultiAffectBehaviorCtrl::BehaviorOf(uint8_t kind) const {
    const auto found = _behaviors.find(kind);
    return found != _behaviors.end() ? found->second : nullptr;
}

Routine MultiAffectBehaviorCtrl::Affect(std::shared_ptr<const AffectDto> record) {
    if (!record || !record->AffectIds) {
        co_return;
    }
    for (size_t index = 0; index < record->AffectIds->size(); ++index) {
        // Ids of the same kind share one behaviour, and readying it overwrites its state, so each
        // id must finish before the next one starts.
        co_await Behavior(record, index);
    }
}

// The record is taken by value, so the coroutine holds its own share of it while it waits.
Routine MultiAffectBehaviorCtrl::Behavior(std::shared_ptr<const AffectDto> record, size_t index) {
    const int affectId = (*record->AffectIds)[index];
    const Row<MultiAffectMaster> row = MultiAffectUtil::FindAffect(affectId);
    // An id without a row, or a row of a kind that has no behaviour, is skipped, and the remaining
    // ids still play.
    const std::shared_ptr<IMultiAffectBehavior> behavior = row ? BehaviorOf(row->Kind) : nullptr;
    if (!behavior) {
        co_return;
    }
    // A heal or a buff reaches units only through a selector, and Self names no unit here.
    if (row->Target == TargetKind::Self && row->Kind != Panel) {
        co_return;
    }
    switch (row->Kind) {
    case Panel:
        // The static casts in this switch rely on Ready having stored exactly these classes under
        // these kinds; a change there must be repeated here.
        std::static_pointer_cast<MultiAffectPanel>(behavior)->Ready(affectId, _masters, _effect);
        break;
    case Buff:
        std::static_pointer_cast<MultiAffectBuff>(behavior)->Ready(affectId, record->UserId(),
                                                                   record->UniqueActionId());
        break;
    case Heal:
        std::static_pointer_cast<MultiAffectHeal>(behavior)->Ready(affectId);
        break;
    default:
        break;
    }
    // Stays null for a panel affect aimed at Self, the one case of Self that gets this far.
    std::shared_ptr<ICombatBehavior> combat;
    if (row->Target != TargetKind::Self) {
        combat = MakeCombat(*row);
        combat->Ready();
    }
    co_await behavior->Action(combat);
}

std::shared_ptr<ICombatBehavior> MultiAffectBehaviorCtrl::MakeCombat(const MultiAffectMaster& row) {
    if (row.Target == TargetKind::Self) {
        return nullptr;
    }
    for (auto& [state, combat] : _combats) {
        // Only the kind of target decides reuse. If a row asks for 2 targets and a later one of
        // the same kind for 3, the second finds the first one's entry, sets its number to 3 and
        // gets the same selector back, so CombatCount stays 1.
        if (state->Target == row.Target) {
            state->Set(row);
            Restate(*combat, *state);
            return combat;
        }
    }
    auto state = std::make_shared<AffectTargetState>();
    state->Set(row);
    std::shared_ptr<ICombatBehavior> combat = CombatBehaviorFactory::MakeTarget(*state, MemberPtr());
    // The state is moved only now, after the factory has read it, and is kept beside its selector
    // so that a later row can find and refresh both.
    _combats.emplace_back(std::move(state), combat);
    return combat;
}

// Tags

Row<MultiAffectMaster> MultiAffectUtil::FindAffect(int affectId) {
    const auto items = Items();
    return items ? FirstRow(items->MultiAffectMaster, &MultiAffectMaster::AffectId, affectId) : nullptr;
}

std::shared_ptr<EfficacyTagNode> MultiAffectUtil::MakeTag(int affectId) {
    const Row<MultiAffectMaster> row = FindAffect(affectId);
    if (!row) {
        return nullptr;
    }
    if (row->Kind == MultiAffectBehaviorCtrl::Panel) {
        const auto masters = std::make_shared<AffectPanelChangeMasters>(Items());
        // Checked before the cell is built, because a board affect without a panel row has nothing
        // to describe.
        if (!masters->GetPanel(affectId, 0)) {
            return nullptr;
        }
        return SkillPanelUnitCell(masters, affectId, 0).Tag();
    }
    auto tag = std::make_shared<EfficacyShotTag>();
    const int target = static_cast<int>(row->Target);
    // These comparisons depend on the order of the TargetKind values: up to MultiMember means the
    // party, from there up to MultiEnemy the puzzle side, and anything higher leaves the target
    // unset. A new value has to be placed with that in mind.
    if (target <= static_cast<int>(TargetKind::MultiMember)) {
        tag->SetTarget(BattleTargetTag::Party);
    } else if (target <= static_cast<int>(TargetKind::MultiEnemy)) {
        tag->SetTarget(BattleTargetTag::Puzzle);
    }
    if (row->Kind == MultiAffectBehaviorCtrl::Buff) {
        tag->Shot = BattleShotTag::Buff;
        for (const Row<RefShotBuffMaster>& buff : Items()->MultiAffectBuffMaster) {
            if (buff->AffectId() == affectId) {
                // Each matching buff row adds its own entry, so an affect with two buffs lists
                // both in table order.
                tag->Buffs.push_back({buff->Kind, buff->Element});
            }
        }
    } else {
        tag->Shot = BattleShotTag::Heal;
    }
    return tag;
}

} // namespace Tamsel::Multi
