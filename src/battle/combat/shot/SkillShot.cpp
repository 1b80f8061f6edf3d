/*
 * Turns the master rows of one skill action into cells, and the cells into behaviours that damage,
 * heal or buff targets for one owner. Cells that belong together are chained through Next, and
 * building the head's behaviour builds the whole chain. The shot's Action selects targets, plays
 * the effect and lets Firings hand out each chain as often as its count says. Damage and healing
 * are added to the owner's InnerRecord, which the efficacy calculators can read back, so the order
 * of firings can change later results. Shot counts and buff choices are drawn while the shot runs,
 * not when it is built.
 */
#include "battle/combat/shot/SkillShot.h"

#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/skill/SkillEffect.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/combat/targeting/CombatTargetModule.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/combat/util/BattleAttackInfoEx.h"
#include "battle/core/buff/BuffInfo.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "masterdata/skill/SkillMasterItem.h"

#include <cmath>

namespace Tamsel::Battle::Combat {

// Efficacy

SkillEfficacyCalculator::SkillEfficacyCalculator(Row<RefSkillShotEfficacyMaster> master,
                                                 std::shared_ptr<UnitParams> owner)
    : EfficacyCalculator(master->Kind), _master(std::move(master)), _owner(std::move(owner)),
      _skillOwner(std::dynamic_pointer_cast<SkillOwnerUnitParam>(_owner)) {}

// Scales the base value by what the row combines it with. Ratios are floored, so 25 at an HP ratio
// of 0.5 gives 12, and a negative value moves away from zero: -25 gives -13. A missing unit counts
// as ratio 0, which makes the plain ratio cases 0 but the decrease cases the full value.
int SkillEfficacyCalculator::GetEfficacy() const {
    const int value = EfficacyCalculator::GetEfficacy();
    const auto scaled = [value](float ratio) {
        return static_cast<int>(std::floor(static_cast<float>(value) * ratio));
    };
    switch (_master->Combine) {
    case EfficacyCombine::PanelCount:
        // The panel count exists only on a skill's owner; for other units the efficacy is 0.
        return _skillOwner ? value * _skillOwner->PanelCount() : 0;
    case EfficacyCombine::HPRatio:
        return scaled(_owner ? _owner->HPRatio() : 0.0f);
    case EfficacyCombine::DecreaseHPRatio:
        return scaled(1.0f - (_owner ? _owner->HPRatio() : 0.0f));
    case EfficacyCombine::TargetHPRatio:
        return scaled(_target ? _target->HPRatio() : 0.0f);
    case EfficacyCombine::TargetDecreaseHPRatio:
        return scaled(1.0f - (_target ? _target->HPRatio() : 0.0f));
    default:
        return value;
    }
}

// The two skill totals come from the record that AddTotal fills, so a cell sees what the cells
// before it have already done. Other kinds, and owners that are not skill owners, go to the base.
int SkillEfficacyCalculator::GetParamValue() const {
    if (_skillOwner && _kind == EfficacyBase::SkillTotalDamaged) {
        return _skillOwner->InnerRecord->TotalDamage;
    }
    if (_skillOwner && _kind == EfficacyBase::SkillTotalHealed) {
        return _skillOwner->InnerRecord->TotalHeal;
    }
    return EfficacyCalculator::GetParamValue();
}

// An action without efficacy rows leaves Masters empty, which is allowed.
SkillShotEfficacyCore::SkillShotEfficacyCore(const SkillMasterItem& group, int skillId, int actionId, int shotId) {
    if (const auto shots = group.ShotEfficacy.Get(skillId, actionId)) {
        shots->Do(shotId, [this](const Row<RefSkillShotEfficacyMaster>& row) { Masters.push_back(row); });
    }
}

// Each call makes new calculators bound to the given owner, so behaviours of different owners
// share only the rows.
std::shared_ptr<EfficacyUnitModule>
SkillShotEfficacyCore::GetCalculator(const std::shared_ptr<UnitParams>& owner) const {
    auto module = std::make_shared<EfficacyUnitModule>();
    for (const Row<RefSkillShotEfficacyMaster>& row : Masters) {
        module->Joint(std::make_shared<SkillEfficacyCalculator>(row, owner));
    }
    return module;
}

// Buffs

BuffShotBehavior::BuffBehavior::BuffBehavior(Row<RefShotBuffMaster> master)
    : Master(std::move(master)), BuffId(Master->JointId()) {}

int BuffShotBehavior::BuffBehavior::Count() const {
    return 1 + (Next ? Next->Count() : 0);
}

// Counts from 1, and a number past the end gives the last node. In a chain of three, Nth(3) asks
// the second node for Nth(2), which asks the third for Nth(1), and that answers itself.
const BuffShotBehavior::BuffBehavior& BuffShotBehavior::BuffBehavior::Nth(int n) const {
    return n <= 1 || !Next ? *this : Next->Nth(n - 1);
}

void BuffShotBehavior::BuffBehavior::ApplyBuff(ICombatBehavior& target, int unitId, int actionId, float time) const {
    BuffInfo info;
    info.Kind = Master->Kind;
    // A row turn of 0 is handed on as -1, which also keeps it out of the time limit below.
    const int turn = Master->Turn == 0 ? -1 : Master->Turn;
    info.SetTurn(turn);
    info.Element = Master->Element;
    info.SetEfficacy(Master->BaseParam);
    info.SetUniqueActionID(actionId);
    info.SetOwnerUnitID(unitId);
    // The limit joins turn and time in one number, with the turn in the hundreds: turn 3 at time
    // 12.5 gives 312.5. Without a positive turn and a positive time it is 0.
    info.SetTimeLimit(time > 0 && turn > 0 ? static_cast<float>(turn) * 100 + time : 0);
    info.SetTargetBuff(Master->TargetBuff);
    target.Addbuff(info);
}

// Rows with the same BuffId are alternatives and form one chain, in the order they were added; a
// new id opens a new group. Rows with ids A, B, A give two groups: A with two nodes and B with
// one.
void BuffShotBehavior::Add(Row<RefShotBuffMaster> row) {
    auto node = std::make_unique<BuffBehavior>(std::move(row));
    for (std::unique_ptr<BuffBehavior>& group : buffs) {
        if (group->BuffId == node->BuffId) {
            BuffBehavior* last = group.get();
            while (last->Next) {
                last = last->Next.get();
            }
            last->Next = std::move(node);
            return;
        }
    }
    buffs.push_back(std::move(node));
}

// Applies one buff from each group, not every row.
void BuffShotBehavior::Action(ICombatBehavior& target, int unitId, int uniqueActionId, float time) const {
    for (const std::unique_ptr<BuffBehavior>& group : buffs) {
        const int count = group->Count();
        // A group with a single row draws no random number, so adding an alternative to a group
        // also adds a draw. The pick starts at 0 while Nth starts at 1, hence the + 1 below.
        const int pick = count > 1 ? BattleManager::GetSyncRandom(count) : 0;
        group->Nth(pick + 1).ApplyBuff(target, unitId, uniqueActionId, time);
    }
}

// Cores

void SkillShotActCoreCell::Combine(std::shared_ptr<SkillShotActCoreCell> core) {
    // Appends at the tail, so chained cells act in the order they were combined.
    SkillShotActCoreCell* last = this;
    while (last->Next) {
        last = last->Next.get();
    }
    last->Next = std::move(core);
}

std::shared_ptr<SkillShotActCellBehavior>
SkillShotActCoreCell::NextBehavior(const std::shared_ptr<UnitParams>& owner) const {
    return Next ? Next->MakeBehavior(owner) : nullptr;
}

// The end of each behaviour's own Action: overrides do their work first and then call this to pass
// the target on. An override that leaves the call out cuts off the rest of its chain.
void SkillShotActCellBehavior::Action(ICombatBehavior& target) {
    if (Next) {
        Next->Action(target);
    }
}

// Tells how often the whole chain fires; Firings asks only the head, so the counts of chained
// cells play no part. A limit at or below the number means a fixed count without a draw: 3 with a
// limit of 0 gives 3.
int SkillShotActCellBehavior::WorkCount() const {
    if (!WorkMaster) {
        return 0;
    }
    const int num = WorkMaster->ShotNum;
    const int limit = WorkMaster->ShotLimit;
    return num >= limit ? num : num + BattleManager::GetSyncRandom(limit - num);
}

namespace {

// Fills only what the attack and heal behaviours have in common; the caller still has to set the
// cell, the module and the owner.
template <class Behavior, class Cell>
std::shared_ptr<Behavior> MakeFor(const Cell& cell, const std::shared_ptr<SkillShotActCellBehavior>& next) {
    auto behavior = std::make_shared<Behavior>();
    behavior->WorkMaster = cell.WorkMaster;
    behavior->Next = next;
    return behavior;
}

// Owners that are not skill owners keep no record, and their totals are dropped.
void AddTotal(const std::shared_ptr<UnitParams>& owner, int damage, int heal) {
    if (const auto skillOwner = std::dynamic_pointer_cast<SkillOwnerUnitParam>(owner)) {
        skillOwner->InnerRecord->TotalDamage += damage;
        skillOwner->InnerRecord->TotalHeal += heal;
    }
}

} // namespace

void SkillShotActAttackCell::MakeTag(EfficacyShotTag& tag) const {
    tag.AddShotTag(BattleShotTag::Attack);
}

// An attack shot needs its own attack row, whereas its efficacy rows may be absent.
void SkillShotActAttackCell::Init(const SkillMasterItem& group, int skillId, int actionId, int shotId) {
    Master = (*group.ShotAttack.At(skillId, actionId))[shotId];
    Efficacy = std::make_shared<SkillShotEfficacyCore>(group, skillId, actionId, shotId);
}

std::shared_ptr<SkillShotActCellBehavior>
SkillShotActAttackCell::MakeBehavior(const std::shared_ptr<UnitParams>& owner) const {
    auto behavior = MakeFor<SkillShotActAttackBehavior>(*this, NextBehavior(owner));
    // The behaviour reads the attack row through this pointer at each hit, so the cell has to
    // outlive it.
    behavior->Cell = this;
    behavior->Module = Efficacy->GetCalculator(owner);
    behavior->Owner = owner;
    return behavior;
}

// The damage is recorded before the chain goes on, so a chained cell that depends on the skill's
// total damage already includes this hit.
void SkillShotActAttackBehavior::Action(ICombatBehavior& target) {
    const int damage = target.Damaged(BattleAttackInfoEx::MakeAtkInfo(*Cell->Master), Module);
    AddTotal(Owner, damage, 0);
    SkillShotActCellBehavior::Action(target);
}

void SkillShotActHealCell::MakeTag(EfficacyShotTag& tag) const {
    tag.AddShotTag(BattleShotTag::Heal);
    // Any nonzero Rebirth marks the shot as a revival as well as a heal, and the same test lets
    // Heald revive when the shot fires.
    if (Master->Rebirth != 0) {
        tag.AddShotTag(BattleShotTag::Revival);
    }
}

void SkillShotActHealCell::Init(const SkillMasterItem& group, int skillId, int actionId, int shotId) {
    Master = (*group.ShotHeal.At(skillId, actionId))[shotId];
    Efficacy = std::make_shared<SkillShotEfficacyCore>(group, skillId, actionId, shotId);
}

std::shared_ptr<SkillShotActCellBehavior>
SkillShotActHealCell::MakeBehavior(const std::shared_ptr<UnitParams>& owner) const {
    auto behavior = MakeFor<SkillShotActHealBehavior>(*this, NextBehavior(owner));
    behavior->Cell = this;
    behavior->Module = Efficacy->GetCalculator(owner);
    behavior->Owner = owner;
    return behavior;
}

void SkillShotActHealBehavior::Action(ICombatBehavior& target) {
    const int heal = target.Heald(Module, Cell->Master->Rebirth != 0);
    AddTotal(Owner, 0, heal);
    SkillShotActCellBehavior::Action(target);
}

// Lists the kind and element of every row, including alternatives of which a firing applies only
// one.
void SkillShotActBuffCell::MakeTag(EfficacyShotTag& tag) const {
    tag.AddShotTag(BattleShotTag::Buff);
    for (const Row<RefShotBuffMaster>& row : Masters) {
        tag.Buffs.push_back({row->Kind, row->Element});
    }
}

void SkillShotActBuffCell::Init(const SkillMasterItem& group, int skillId, int actionId, int shotId) {
    // Cleared first, so that a second Init does not double the rows.
    Masters.clear();
    if (const auto buffs = group.ShotBuff.Get(skillId, actionId)) {
        buffs->Do(shotId, [this](const Row<RefShotBuffMaster>& row) { Masters.push_back(row); });
    }
}

// Does not go through MakeFor, because this behaviour is constructed from the cell and the owner;
// the shared fields are therefore set by hand and must follow any change there.
std::shared_ptr<SkillShotActCellBehavior>
SkillShotActBuffCell::MakeBehavior(const std::shared_ptr<UnitParams>& owner) const {
    auto behavior = std::make_shared<AbilityActionBuffBehavior>(*this, owner);
    behavior->WorkMaster = WorkMaster;
    behavior->Next = NextBehavior(owner);
    return behavior;
}

AbilityActionBuffBehavior::AbilityActionBuffBehavior(const SkillShotActBuffCell& cell,
                                                     std::shared_ptr<UnitParams> owner)
    : Owner(std::move(owner)) {
    for (const Row<RefShotBuffMaster>& row : cell.Masters) {
        behavior.Add(row);
    }
    // The action id is drawn once per behaviour, so all its firings carry the same one, and a
    // newly built behaviour gets another. Without a battle score it is 0.
    const Ref<BattleManager> manager = BattleManager::Instance();
    UniqueActionId = manager && manager->Score() ? manager->Score()->CreateUniqueActionID() : 0;
}

void AbilityActionBuffBehavior::Action(ICombatBehavior& target) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const int round = manager ? manager->RoundId() : 0;
    // The owner is read at each firing, since an enemy skill's package passes from enemy to enemy.
    const int unitId = Owner ? Owner->UnitID() : 0;
    // The round goes into the bits from 24 up, above the action id, which has to stay below 1 <<
    // 24 to remain separate. Id 5 in round 3 gives 5 + 3 * 16777216 = 50331653. The remainder
    // keeps the sign bit clear and makes round 128 look like round 0. The time of 0 means that
    // these buffs get no time limit.
    behavior.Action(target, unitId, UniqueActionId | ((round % 128) << 24), 0);
    SkillShotActCellBehavior::Action(target);
}

// A new behaviour kind needs a case here, or building any skill that uses it throws.
std::shared_ptr<SkillShotActCoreCell> SkillShotActCoreFactory::MakeCore(const SkillMasterItem& group,
                                                                        const Row<RefSkillShotWorkMaster>& work) {
    std::shared_ptr<SkillShotActCoreCell> core;
    switch (work->Kind) {
    case BehaviorKind::Attack:
        core = std::make_shared<SkillShotActAttackCell>();
        break;
    case BehaviorKind::Heal:
        core = std::make_shared<SkillShotActHealCell>();
        break;
    case BehaviorKind::Buff:
        core = std::make_shared<SkillShotActBuffCell>();
        break;
    default:
        throw std::invalid_argument(fmt::format("種別[{}]は未対応です！", EnumName(work->Kind)));
    }
    core->WorkMaster = work;
    core->Init(group, work->SkillId, work->ActionId, work->ShotId);
    return core;
}

// The shot

SkillShotWorkCell::SkillShotWorkCell(const SkillMasterItem& group, int skillId, int actionId) {
    const Row<TblDict<RefSkillShotWorkMaster>>& works = group.ShotWork.At(skillId, actionId);
    works->Do([&](const Row<RefSkillShotWorkMaster>& work) {
        std::shared_ptr<SkillShotActCoreCell> core = SkillShotActCoreFactory::MakeCore(group, work);
        // A Combine of 0 starts a cell that fires on its own, and any other value joins the row to
        // the latest cell, so the order of the rows matters. Combine values 0, 1, 0 give two
        // cells, the first a chain of two. The very first row opens a cell whatever its value, as
        // there is nothing to join.
        if (work->Combine == 0 || Cells.empty()) {
            Cells.push_back(std::move(core));
        } else {
            Cells.back()->Combine(std::move(core));
        }
    });
}

std::shared_ptr<EfficacyShotTag> SkillShotWorkCell::Tag() const {
    auto tag = std::make_shared<EfficacyShotTag>();
    for (const std::shared_ptr<SkillShotActCoreCell>& cell : Cells) {
        cell->MakeTag(*tag);
    }
    return tag;
}

SkillShotCell::SkillShotCell(const std::shared_ptr<const SkillMasterItem>& group, int skillId, int actionId)
    : Master(group->Shot.At(skillId, actionId)), Work(std::make_shared<SkillShotWorkCell>(*group, skillId, actionId)) {}

std::shared_ptr<EfficacyTagNode> SkillShotCell::Tag() const {
    std::shared_ptr<EfficacyShotTag> tag = Work->Tag();
    // Relies on the numeric order of the target kinds: 4 and below are the party, 5 and above the
    // enemies. A kind inserted in between would shift that border.
    tag->SetTarget(static_cast<int>(Master->Target) > 4 ? BattleTargetTag::Enemy : BattleTargetTag::Party);
    return tag;
}

std::shared_ptr<ISkillActionBehavior> SkillShotCell::MakeBehavior(std::shared_ptr<SkillOwnerUnitParam> owner) const {
    return std::make_shared<SkillShotCellBehavior>(*this, std::move(owner));
}

// Holds one entry per cell; chained cells are reached through the head's Next and get no entry of
// their own, or they would fire twice.
SkillShotCellBehavior::SkillShotCellBehavior(const SkillShotCell& cell, std::shared_ptr<SkillOwnerUnitParam> owner)
    : Master(cell.Master), Owner(std::move(owner)) {
    for (const std::shared_ptr<SkillShotActCoreCell>& core : cell.Work->Cells) {
        Working.works.push_back(core->MakeBehavior(Owner));
    }
}

std::shared_ptr<ICombatBehavior> SkillShotCellBehavior::MakeTargets() const {
    // Made at each use from the package's unit, so that `Self` is whoever holds the package now.
    return CombatBehaviorFactory::MakeTarget(TargetStatus::Of(*Master), Owner ? Owner->Unit() : nullptr);
}

// Hands out the entries in order, each repeated by its count, then null. Counts of 2, 0 and 1 for
// A, B and C give A, A, C, null.
std::shared_ptr<SkillShotActCellBehavior> SkillShotWorkBehavior::Firings::Next() {
    while (_entry < _owner.works.size()) {
        // A negative _left means that the count of this entry is not drawn yet. It is drawn once,
        // on reaching the entry; asking again at each call would change the number of firings
        // midway.
        if (_left < 0) {
            _left = _owner.works[_entry]->WorkCount();
        }
        if (_left > 0) {
            --_left;
            return _owner.works[_entry];
        }
        ++_entry;
        _left = -1;
    }
    return nullptr;
}

Routine SkillShotCellBehavior::Action(std::shared_ptr<SkillEffectManager> effects,
                                      std::shared_ptr<SkillEffectHitStepController> step) {
    CombatBehavir = MakeTargets();
    // The local reference keeps this run's targets alive across the waits, even if CombatBehavir
    // is set anew by another run.
    const std::shared_ptr<ICombatBehavior> targets = CombatBehavir;
    targets->Ready();
    targets->UpdateTarget();
    if (step && !step->StepOn()) {
        co_await step->WaitProgress();
    }
    const int actionId = Master->ActionId;
    const std::shared_ptr<SkillExEffectManager> ex = effects ? effects->TryCreateExEffect(actionId) : nullptr;
    // An overlapping effect is bound to the step controller and played once for the whole shot,
    // with the step timing the firings.
    const bool over = step && effects && effects->IsOverlapEffect(actionId);
    std::shared_ptr<SkillShotEffectCtrl> shot;
    if (ex) {
        if (over) {
            step->Bind(ex->Effect);
        }
        // When the effect does not play, nothing else would report its end, so it is finished by
        // hand.
        if (!ex->Play(actionId, targets->Candidates())) {
            ex->Effect->FinishFunction();
        }
    } else {
        shot = effects ? effects->MakeSkillShotEffectCtrl(actionId) : nullptr;
        if (shot && over) {
            step->Bind(shot);
            // A selection that chose nobody plays nothing: the effect counts as finished, or nothing would end it.
            if (!targets->ShotEffect(shot)) {
                shot->FinishFunction();
            }
        }
    }
    bool first = true;
    SkillShotWorkBehavior::Firings firings = Working.GetBehaviors();
    while (const std::shared_ptr<SkillShotActCellBehavior> work = firings.Next()) {
        // The first firing was already let through by the wait before the effect, so it skips this
        // one. With an overlapping effect the first firing waits too, because the effect has only
        // just been bound to the step.
        if (!first || over) {
            if (step && !step->StepOn()) {
                co_await step->WaitProgress();
            }
        } else {
            first = false;
        }
        if (!ex && !over && shot) {
            // Each firing plays the effect again and lands at its hit, or at its end.
            const Flag hit;
            shot->HitFunction.Set(hit.Setter());
            // The end of the effect also releases the wait, so an effect that never reports a hit
            // cannot hold up the shot.
            shot->FinishFunction.Set(hit.Setter());
            // With nobody to play on, neither callback would come, so the flag is set here and the
            // wait passes at once.
            if (!targets->ShotEffect(shot)) {
                hit.Set();
            }
            co_await Until(hit);
        }
        work->Action(*targets);
        // Targets are selected again after each firing, so the next one works on the state that
        // this one left behind.
        targets->UpdateTarget();
    }
}

} // namespace Tamsel::Battle::Combat
