/*
 * Carries out target selections for the battle: it supplies the values that candidates are ordered
 * by, collects units of either side, applies damage, heals, buffs and effects to them, and builds
 * the selector for a target kind. CombatBehaviorFactory picks a selector by the owner's side; its
 * Ready gathers candidates, and for random selectors UpdateTarget then draws one. Damaged and
 * Heald run through DoTargets, which sets Target for each chosen unit, and hand the result to
 * TargetSide. TargetSide reaches the battle through the scene facade for damage and heals and
 * through the score for buffs.
 */
#include "battle/combat/targeting/CombatBehavior.h"

#include "battle/combat/efficacy/EfficacyCalculator.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/combat/util/UnitParams.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "masterdata/enums/BuffEnums.h"
#include "util/random/RandomManager.h"

#include <stdexcept>

namespace Tamsel::Battle::Combat {

// Reads for ordering

Row<RefTargetParamMaster> TargetOrder::GetTargetParam(int targetId) {
    const auto& battle = MasterManager::Current().BattleMasterItems;
    return battle ? battle->GetTargetParam(targetId) : nullptr;
}

int TargetOrder::Hate(const BattleUnit& unit) {
    return unit.GetBuffEffectyValue(BuffAffect::Hate);
}

// A unit without a score counts as dead, so it is never taken for a live target.
bool TargetOrder::IsDead(const BattleUnit& unit) {
    const std::shared_ptr<UnitScore> score = unit.Score();
    return !score || score->IsDeath();
}

int TargetOrder::Draw(int range) {
    return BattleManager::GetSyncRandom(range);
}

// Bit 16 of the random number decides: 0x00010000 gives true, 0x0000FFFF gives false.
bool TargetOrder::TieBreak() {
    return ((RandomManager::Instance()->GetSyncRandom() >> 16) & 1) != 0;
}

// A unit without an HP score has the rate 0 and so ranks like one with no HP left.
float TargetOrder::HpRate(const BattleUnit& unit) {
    const auto range = unit.RefHPScore();
    return range ? range->Ratio() : 0;
}

// The two sides

namespace {

// Callers use the result unchecked, so these selections may only run while the BattleManager
// exists.
Ref<BattleManager> Manager() {
    return BattleManager::Instance();
}

} // namespace

// Takes the slots as they are, with no check for empty ones or dead members; All below does filter
// them.
std::vector<MemberPtr> TargetSide<Party::PartyMember>::Fill() {
    const auto& slots = Manager()->Party()->GetAllMember();
    return {slots.begin(), slots.end()};
}

// AllMemberTarget applies damage, heals and buffs to this list, so they pass over empty slots and
// dead members.
std::vector<MemberPtr> TargetSide<Party::PartyMember>::All() {
    std::vector<MemberPtr> members;
    const std::shared_ptr<Party::PartyData>& party = Manager()->Party();
    for (int slot = 0; slot < party->ActiveCount(); ++slot) {
        const MemberPtr member = (*party)[slot];
        if (member && !TargetOrder::IsDead(*member)) {
            members.push_back(member);
        }
    }
    return members;
}

std::vector<MemberPtr> TargetSide<Party::PartyMember>::Active() {
    return Manager()->GetActiveMembers();
}

int TargetSide<Party::PartyMember>::Damaged(const std::shared_ptr<BattleAttackInfo>& atk, const MemberPtr& unit) {
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->DamagedSinglePlayer(atk, unit);
    }
    // Read only after the facade has had the record, so a change it makes to Damage counts in the
    // caller's total. Without a facade the calculated value comes back as it was.
    return atk->Damage;
}

void TargetSide<Party::PartyMember>::Heald(const MemberPtr& unit, int heal, bool rebirth) {
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->HealdSinglePlayer(unit, heal, rebirth);
    }
}

void TargetSide<Party::PartyMember>::Addbuff(const BuffInfo& info, const MemberPtr& unit) {
    Manager()->Score()->MembersScore().AddBuff(info, unit);
}

void TargetSide<Party::PartyMember>::RemoveBuff(BuffCategory category, const MemberPtr& unit) {
    Manager()->Score()->MembersScore().RemoveBuff(category, unit);
}

Ref<PlayModuleCtrlObjectBase> TargetSide<Party::PartyMember>::Effect(ICombatBehaviorEffectInfo& info,
                                                                     const std::vector<MemberPtr>* units) {
    // ShotEffectMember takes a reference and has no form for "all", so a null list is replaced by
    // the active members here.
    return info.ShotEffectMember(units != nullptr ? *units : Active());
}

std::vector<EnemyPtr> TargetSide<EnemyMonster>::Fill() {
    return Manager()->GetActiveEnemys();
}

// Without an enemy group or a scene facade the list is empty, since whether an enemy is shown can
// only be asked of the facade. Enemies that are not shown are left out and take no damage from
// AllEnemyTarget.
std::vector<EnemyPtr> TargetSide<EnemyMonster>::All() {
    std::vector<EnemyPtr> enemies;
    const std::shared_ptr<EnemyGroup>& group = Manager()->Enemys();
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    if (!group || !facade) {
        return enemies;
    }
    for (const EnemyPtr& enemy : group->GetMonsters()) {
        if (facade->IsDisplayEnemy(enemy)) {
            enemies.push_back(enemy);
        }
    }
    return enemies;
}

std::vector<EnemyPtr> TargetSide<EnemyMonster>::Active() {
    return Manager()->GetActiveEnemys();
}

int TargetSide<EnemyMonster>::Damaged(const std::shared_ptr<BattleAttackInfo>& atk, const EnemyPtr& unit) {
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->DamagedSingleEnemy(atk, unit);
    }
    return atk->Damage;
}

void TargetSide<EnemyMonster>::Heald(const EnemyPtr& unit, int heal, bool /*rebirth*/) {
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->HealdSingleEnemy(unit, heal);
    }
}

void TargetSide<EnemyMonster>::Addbuff(const BuffInfo& info, const EnemyPtr& unit) {
    Manager()->Score()->EnemysScore().AddBuff(info, unit);
}

void TargetSide<EnemyMonster>::RemoveBuff(BuffCategory category, const EnemyPtr& unit) {
    Manager()->Score()->EnemysScore().RemoveBuff(category, unit);
}

Ref<PlayModuleCtrlObjectBase> TargetSide<EnemyMonster>::Effect(ICombatBehaviorEffectInfo& info,
                                                               const std::vector<EnemyPtr>* units) {
    // Null is passed on unchanged, because for enemies it already means the whole shown wave.
    return info.ShotEffectEnemy(units);
}

// Applying

template <class T>
int FixTarget<T>::Damaged(const std::shared_ptr<BattleAttackInfo>& atk,
                          const std::shared_ptr<IEfficacyCalculator>& calculator) {
    // Sums over the chosen units: two targets resolved at 120 and 80 give 200. No chosen unit, no
    // record or no calculator gives 0.
    int total = 0;
    if (!atk || !calculator) {
        return 0;
    }
    DoTargets([&] {
        // With several targets each copy starts from the caller's record, so one target's result
        // can't leak into the next. A single target writes Owner and Damage into the caller's own
        // record.
        const std::shared_ptr<BattleAttackInfo> record =
            CopiesRecord() ? std::make_shared<BattleAttackInfo>(*atk) : atk;
        // The target must be set before GetEfficacy, which works out the value for the unit set
        // last.
        calculator->SetTarget(Target->ParamPackage());
        record->Owner = calculator->Owner();
        record->Damage = calculator->GetEfficacy();
        total += Side::Damaged(record, Target);
    });
    return total;
}

template <class T> int FixTarget<T>::Heald(const std::shared_ptr<IEfficacyCalculator>& calculator, bool rebirth) {
    int total = 0;
    if (!calculator) {
        return 0;
    }
    DoTargets([&] {
        calculator->SetTarget(Target->ParamPackage());
        const int heal = calculator->GetEfficacy();
        Side::Heald(Target, heal, rebirth);
        // Adds the value asked for, not the HP gained: a heal of 300 on a unit missing 50 still
        // adds 300.
        total += heal;
    });
    return total;
}

// Damaged and Heald have their bodies here and not in the header, so both sides are instantiated
// here for other sources to link against.
template class FixTarget<Party::PartyMember>;
template class FixTarget<EnemyMonster>;

// Goes through EffectTargets and CandidateUnits to the active members, whereas damage goes to the
// list from All. This specialization and the next must stand before the factory, whose make_shared
// would otherwise instantiate the class without them.
template <>
Ref<PlayModuleCtrlObjectBase>
AllTarget<Party::PartyMember>::ShotEffect(const std::shared_ptr<ICombatBehaviorEffectInfo>& info) {
    return FixTarget<Party::PartyMember>::ShotEffect(info);
}

template <>
Ref<PlayModuleCtrlObjectBase>
AllTarget<EnemyMonster>::ShotEffect(const std::shared_ptr<ICombatBehaviorEffectInfo>& info) {
    // The null list passed below can't show that nobody is there, so an empty wave is caught first
    // and answers null, which a waiting caller takes as finished.
    if (!info || Chosen().empty()) {
        return nullptr;
    }
    return TargetSide<EnemyMonster>::Effect(*info, nullptr);
}

// The selectors that need the battle

void SelectedEnemyTarget::Ready() {
    const std::shared_ptr<BattleScore>& score = Manager()->Score();
    // Without a score there is no focused enemy, and the choice is made as in SingleEnemyTarget.
    TargetCalc.Update(TargetSide<EnemyMonster>::Fill(), score ? score->FocusEnemy() : nullptr);
    Target = TargetCalc.PickUpFirst();
}

// Ready does not set Target, so until this has run once, damage and heals reach nobody. TargetCalc
// only serves Candidates.
void RandomEnemyTarget::UpdateTarget() {
    Target = Manager()->GetRandomEnemy(false);
}

// The factory

namespace {

// Marked noreturn so that both MakeTarget switches can end in it without returning a value.
[[noreturn]] void Unknown(TargetKind kind) {
    throw std::invalid_argument("対象種別[" + std::string(EnumName(kind)) + "]に対応していません。");
}

} // namespace

std::shared_ptr<ICombatBehavior> CombatBehaviorFactory::MakeTarget(TargetStatus target,
                                                                   const std::shared_ptr<BattleUnit>& unit) {
    // The casts are unchecked: a player-side unit must be a PartyMember and any other an
    // EnemyMonster. A null unit takes the enemy branch, where Self yields a target that does
    // nothing.
    if (unit && unit->IsPlayerSide()) {
        return MakeTarget(target, std::static_pointer_cast<Party::PartyMember>(unit));
    }
    return MakeTarget(target, std::static_pointer_cast<EnemyMonster>(unit));
}

std::shared_ptr<ICombatBehavior> CombatBehaviorFactory::MakeTarget(TargetStatus target, const MemberPtr& member) {
    // Kinds are relative to the owner, and the flag is true for its own side. Only here does
    // SingleEnemy heed the player's focus. The switch has no default, so an unlisted value falls
    // through to Unknown.
    switch (target.Target) {
    case TargetKind::Self:
        return std::make_shared<FixMemberTarget>(member);
    case TargetKind::SingleMember:
        return std::make_shared<SingleMemberTarget>(target, true);
    case TargetKind::RandomMember:
        return std::make_shared<RandomMemberTarget>(target, true);
    case TargetKind::AllMember:
        return std::make_shared<AllMemberTarget>();
    case TargetKind::MultiMember:
        return std::make_shared<MultiMemberTarget>(target, true);
    case TargetKind::SingleEnemy:
        return std::make_shared<SelectedEnemyTarget>(target, false);
    case TargetKind::RandomEnemy:
        return std::make_shared<RandomEnemyTarget>(target, false);
    case TargetKind::AllEnemy:
        return std::make_shared<AllEnemyTarget>();
    case TargetKind::MultiEnemy:
        return std::make_shared<MultiEnemyTarget>(target, false);
    }
    Unknown(target.Target);
}

std::shared_ptr<ICombatBehavior> CombatBehaviorFactory::MakeTarget(TargetStatus target, const EnemyPtr& enemy) {
    // The sides are mirrored: for an enemy, SingleEnemy picks a party member with the ally flag
    // false, and AllMember means the shown enemies.
    switch (target.Target) {
    case TargetKind::Self:
        return std::make_shared<FixEnemyTarget>(enemy);
    case TargetKind::SingleMember:
        return std::make_shared<SingleEnemyTarget>(target, true);
    case TargetKind::RandomMember:
        return std::make_shared<RandomEnemyTarget>(target, true);
    case TargetKind::AllMember:
        return std::make_shared<AllEnemyTarget>();
    case TargetKind::MultiMember:
        return std::make_shared<MultiEnemyTarget>(target, true);
    case TargetKind::SingleEnemy:
        return std::make_shared<SingleMemberTarget>(target, false);
    case TargetKind::RandomEnemy:
        return std::make_shared<RandomMemberTarget>(target, false);
    case TargetKind::AllEnemy:
        return std::make_shared<AllMemberTarget>();
    case TargetKind::MultiEnemy:
        return std::make_shared<MultiMemberTarget>(target, false);
    }
    Unknown(target.Target);
}

} // namespace Tamsel::Battle::Combat
