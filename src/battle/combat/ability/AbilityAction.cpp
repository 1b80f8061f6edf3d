/*
 * Turns the master data of an ability into actions that run in battle. AbilityAction reads the
 * ability's work row and has the factory make a core for each usable slot; the cores hold master
 * data and serve captions and tags. MakeBehavior binds the cores to one owner, and ShotAction then
 * runs the resulting units in slot order. Attacks, heals and buffs act through the shared combat
 * targets, while a panel change runs as a routine of its own and reports through the Lock of the
 * invoke parameter.
 */
#include "battle/combat/ability/AbilityAction.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/AbilityEffect.h"
#include "battle/combat/ability/AbilityEfficacy.h"
#include "battle/combat/board/SkillPanelUnit.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/combat/util/BattleAttackInfoEx.h"
#include "battle/combat/util/UnitParams.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffInfo.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/enums/ElementEx.h"
#include "masterdata/skill/SkillRows.h"
#include "masterdata/table/Tbl.h"

#include <stdexcept>

namespace Tamsel::Battle::Combat {

namespace {

// Ids of language texts: the first goes between two captions, the second is a format that takes a
// caption and its number of turns.
constexpr int JoinText = 1;
constexpr int SustainText = 2;

std::shared_ptr<const AbilityMasterItem> Tables() {
    // Null until the master is there, so callers check it. The shared pointer keeps the tables
    // alive while a caller reads them.
    return MasterManager::Current().AbilityItem;
}

std::string LanguageText(int id) {
    const std::shared_ptr<const AbilityMasterItem> tables = Tables();
    return tables ? tables->GetLanguageText(id) : "";
}

std::shared_ptr<EfficacyShotTag> ShotTag(BattleShotTag shot) {
    auto tag = std::make_shared<EfficacyShotTag>();
    tag->AddShotTag(shot);
    return tag;
}

std::shared_ptr<IAbilityEfficacyModule> CalculatorOf(const std::shared_ptr<AbilityEfficacyCore>& core,
                                                     const std::shared_ptr<AbilityParam>& param) {
    // A core without efficacy gives a null module, which the Action methods turn into doing
    // nothing.
    return core ? core->GetCalculator(param) : nullptr;
}

} // namespace

// The cores

AbilityActionAttackCore::AbilityActionAttackCore(int actionId, int level) : AbilityActionCellCore(actionId) {
    if (const std::shared_ptr<const AbilityMasterItem> tables = Tables()) {
        Master = tables->ActionAttack[actionId];
    }
    // Without a master row there is no efficacy either, and the behaviour made from this core does
    // nothing.
    if (Master) {
        Efficacy = AbilityEfficacyCore::Make(actionId, level);
    }
}

Tamsel::Element AbilityActionAttackCore::Element() const {
    // None also means that the action has no element of its own; Caption then uses the ability's.
    return Master ? Master->Element : Tamsel::Element::None;
}

std::shared_ptr<EfficacyTagNode> AbilityActionAttackCore::Tag() const {
    return ShotTag(BattleShotTag::Attack);
}

std::shared_ptr<IAbilityActionCellBehavior>
AbilityActionAttackCore::MakeBehavior(const std::shared_ptr<AbilityParam>& param) const {
    // The behaviour shares ownership of its core. shared_from_this needs a core that is already
    // held by a shared_ptr, as those from MakeCore are, and yields the base type, hence the cast.
    return std::make_shared<AbilityActionAttackBehavior>(
        std::static_pointer_cast<const AbilityActionAttackCore>(shared_from_this()), param);
}

AbilityActionHealCore::AbilityActionHealCore(int actionId, int level)
    : AbilityActionCellCore(actionId), Efficacy(AbilityEfficacyCore::Make(actionId, level)) {}

std::shared_ptr<EfficacyTagNode> AbilityActionHealCore::Tag() const {
    return ShotTag(BattleShotTag::Heal);
}

std::shared_ptr<IAbilityActionCellBehavior>
AbilityActionHealCore::MakeBehavior(const std::shared_ptr<AbilityParam>& param) const {
    return std::make_shared<AbilityActionHealBehavior>(
        std::static_pointer_cast<const AbilityActionHealCore>(shared_from_this()), param);
}

AbilityActionBuffCore::AbilityActionBuffCore(int actionId, int level) : AbilityActionCellCore(actionId) {
    if (const std::shared_ptr<const AbilityMasterItem> tables = Tables()) {
        Master = tables->ActionBuff[actionId];
        // The value row hangs on the master's ValueID, so without a master LevelMaster stays null
        // too. Action checks only the master before it calculates.
        if (Master) {
            LevelMaster = tables->Value.Neer(Master->ValueID, level);
        }
    }
}

Tamsel::Element AbilityActionBuffCore::Element() const {
    return Master ? Master->Element : Tamsel::Element::None;
}

std::shared_ptr<EfficacyTagNode> AbilityActionBuffCore::Tag() const {
    std::shared_ptr<EfficacyShotTag> tag = ShotTag(BattleShotTag::Buff);
    // Adds what kind of buff it is, and of which element; without a master the tag says no more
    // than that it is a buff.
    if (Master) {
        tag->Buffs.push_back({Master->Kind, Master->Element});
    }
    return tag;
}

std::shared_ptr<IAbilityActionCellBehavior>
AbilityActionBuffCore::MakeBehavior(const std::shared_ptr<AbilityParam>& param) const {
    return std::make_shared<Ability::AbilityActionBuffBehavior>(
        std::static_pointer_cast<const AbilityActionBuffCore>(shared_from_this()), param);
}

AbilityActionPanelCore::AbilityActionPanelCore(int actionId, int) : AbilityActionCellCore(actionId) {
    const std::shared_ptr<const AbilityMasterItem> tables = Tables();
    const std::shared_ptr<const IPanelChangeMasterItems> masters = tables ? tables->ChangeItems() : nullptr;
    // Unlike the other cores, this one refuses to exist without its data: missing tables or a
    // missing first panel throw, and the exception passes through the constructor of
    // AbilityAction. Tag and MakeBehavior can therefore use Cell unchecked.
    if (!masters || !masters->GetPanel(actionId, 0)) {
        TblDetail::ThrowMissing(typeid(RefPanelMaster), actionId);
    }
    Cell = std::make_shared<SkillPanelUnitCell>(masters, actionId, 0);
}

std::shared_ptr<EfficacyTagNode> AbilityActionPanelCore::Tag() const {
    return Cell->Tag();
}

std::shared_ptr<IAbilityActionCellBehavior>
AbilityActionPanelCore::MakeBehavior(const std::shared_ptr<AbilityParam>& param) const {
    return std::make_shared<AbilityActionPanelBehavior>(*Cell, param);
}

std::shared_ptr<AbilityActionCellCore> AbilityActionCellCoreFactory::MakeCore(AbilityBehavior kind, int actionId,
                                                                              int level) {
    switch (kind) {
    case AbilityBehavior::Attack:
        return std::make_shared<AbilityActionAttackCore>(actionId, level);
    case AbilityBehavior::Heal:
        return std::make_shared<AbilityActionHealCore>(actionId, level);
    case AbilityBehavior::Buff:
        return std::make_shared<AbilityActionBuffCore>(actionId, level);
    case AbilityBehavior::Panel:
        return std::make_shared<AbilityActionPanelCore>(actionId, level);
    // Max is no action. It leaves the switch and ends in the exception below, as does a value
    // outside the enum.
    case AbilityBehavior::Max:
        break;
    }
    throw std::invalid_argument("アビリティのアクション[" + std::string(EnumName(kind)) +
                                "]の情報が作成できませんでした！");
}

// The unit behaviours

AbilityActionAttackBehavior::AbilityActionAttackBehavior(std::shared_ptr<const AbilityActionAttackCore> core,
                                                         std::shared_ptr<AbilityParam> param)
    : Core(std::move(core)), Module(CalculatorOf(Core->Efficacy, param)), Param(std::move(param)) {}

void AbilityActionAttackBehavior::Action(const std::shared_ptr<ICombatBehavior>& combats,
                                         const std::shared_ptr<InvokeAbilityParam>& param) {
    // The cast fails for a null module as well as for one that cannot calculate, so one check
    // covers both.
    const auto calculator = std::dynamic_pointer_cast<IEfficacyCalculator>(Module);
    if (!calculator || !Core->Master) {
        return;
    }
    // The module and the calculator are the same object, so this must come before Damaged for the
    // figures to belong to this invocation.
    Module->SetInvokeParam(param);
    // Made anew for each invocation, with the ability's element from Param beside the action's own
    // master row.
    const std::shared_ptr<BattleAttackInfo> atk = BattleAttackInfoEx::MakeAtkInfo(*Core->Master, Param->Element);
    combats->Damaged(atk, calculator);
}

AbilityActionHealBehavior::AbilityActionHealBehavior(std::shared_ptr<const AbilityActionHealCore> core,
                                                     std::shared_ptr<AbilityParam> param)
    : Core(std::move(core)), Module(CalculatorOf(Core->Efficacy, param)) {}

void AbilityActionHealBehavior::Action(const std::shared_ptr<ICombatBehavior>& combats,
                                       const std::shared_ptr<InvokeAbilityParam>& param) {
    const auto calculator = std::dynamic_pointer_cast<IEfficacyCalculator>(Module);
    if (!calculator) {
        return;
    }
    // As for the attack, the calculator must know the invocation before it is used.
    Module->SetInvokeParam(param);
    combats->Heald(calculator, false);
}

namespace {

int NewUniqueActionID() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Zero without a battle or a score. The buff behaviour calls this once, in its constructor, so
    // its invocations share one id and RoundBits tells the rounds apart.
    return manager && manager->Score() ? manager->Score()->CreateUniqueActionID() : 0;
}

int RoundBits() {
    constexpr int RoundSpan = 128;
    constexpr int RoundShift = 24;
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Puts the round into bits 24 to 30, clear of the sign bit. Round 3 gives 3 << 24 = 50331648;
    // round 130 wraps to 2 and gives 33554432. Rounds that lie 128 apart give the same bits.
    return manager ? (manager->RoundId() % RoundSpan) << RoundShift : 0;
}

} // namespace

Ability::AbilityActionBuffBehavior::AbilityActionBuffBehavior(std::shared_ptr<const AbilityActionBuffCore> core,
                                                              std::shared_ptr<AbilityParam> param)
    : Core(std::move(core)), UniqueActionID(NewUniqueActionID()), Param(std::move(param)), Value(Core->LevelMaster) {}

int Ability::AbilityActionBuffBehavior::Efficacy(int step) const {
    constexpr int PerMille = 10;
    // Multiplies before it divides, to lose less in the rounding: a Calc of 25 with a Fix of 100
    // gives 250 / 100, which is returned as 2.
    return AbilityMasterEx::Calc(Value, step) * PerMille / AbilityMasterEx::Fix(Value);
}

void Ability::AbilityActionBuffBehavior::Action(const std::shared_ptr<ICombatBehavior>& combats,
                                                const std::shared_ptr<InvokeAbilityParam>& param) {
    if (!Core->Master) {
        return;
    }
    BuffInfo info;
    info.Kind = Core->Master->Kind;
    info.Element = Core->Master->Element;
    info.SetTargetBuff(Core->Master->TargetBuff);
    // A slot without a number of turns holds 0, which is passed on as -1 and not as a buff of zero
    // turns.
    info.SetTurn(param->ActionSustains == 0 ? -1 : param->ActionSustains);
    info.SetEfficacy(Efficacy(param->Step));
    // The same behaviour gives the same id within a round and another one in the next: id 5
    // becomes 50331653 in round 3. The parts stay separate only while the plain id is below 1 <<
    // 24.
    info.SetUniqueActionID(UniqueActionID | RoundBits());
    // Zero stands for a buff without an owner.
    info.SetOwnerUnitID(Param && Param->Unit ? Param->Unit->UnitID() : 0);
    combats->Addbuff(info);
}

AbilityActionPanelBehavior::AbilityActionPanelBehavior(const SkillPanelUnitCell& cell,
                                                       std::shared_ptr<AbilityParam> owner)
    : _behavior(std::make_shared<SkillPanelUnitBehavior>(
          cell, std::make_shared<SkillOwnerUnitParam>(owner && owner->Unit ? owner->Unit->Unit() : nullptr))),
      _owner(std::move(owner)) {}

void AbilityActionPanelBehavior::Action(const std::shared_ptr<ICombatBehavior>&,
                                        const std::shared_ptr<InvokeAbilityParam>& param) {
    // Action returns before the panels are done, since the change runs as a routine. An owner,
    // where there is one, runs it; otherwise it runs detached.
    if (param->CoroutineOwner) {
        param->CoroutineOwner->StartRoutine(Run(param));
    } else {
        StartDetached(Run(param));
    }
}

// Takes the parameter by value: the routine outlives the call to Action, and a reference could
// dangle after the first wait.
Routine AbilityActionPanelBehavior::Run(std::shared_ptr<InvokeAbilityParam> param) {
    // Held until the panel change is over, so that whoever shares the parameter can tell that the
    // action is still running.
    param->Lock = true;
    std::shared_ptr<SkillPanelActionEffectCtrl> effect =
        std::dynamic_pointer_cast<SkillPanelActionEffectCtrl>(param->EffectCtrl);
    // An absent effect, or one of another type, is replaced by an empty one, so the code below
    // need not check for null.
    if (!effect) {
        effect = SkillPanelActionEffect::MakeEmpty();
    }
    // Applies only while the panel change runs; the reset at the end gives the effect its own lock
    // time back.
    effect->OverrideLockTime = 0.0F;
    auto invoke = std::make_shared<SkillInvokeParam>();
    invoke->IsPlayerSide = true;
    invoke->Effect = effect;
    invoke->IgnorHit = true;
    // The owner's buffs decide which panel additions are ignored. Without an owner or buffs it is
    // None.
    const std::shared_ptr<BuffCtrl> buffs = _owner && _owner->Unit ? _owner->Unit->RefBuffCtrl() : nullptr;
    invoke->IgnorAddition = buffs ? buffs->GetIgnorePanelAddition() : PanelAdditionalKind::None;
    co_await _behavior->Action(invoke);
    param->Lock = false;
    effect->OverrideLockTime.reset();
}

// The action

void AbilityActionBehavior::ShotAction(const std::shared_ptr<InvokeAbilityParam>& param) {
    // MakeBehavior leaves Combats null without target data or an owner. Then no unit runs, not
    // even a panel change, which makes no use of the targets.
    if (!Combats) {
        return;
    }
    Combats->Ready();
    for (const AbilityActionUnitBehavior& unit : Units) {
        // The units share one parameter and this value is overwritten for the next one, so an
        // action has to read it before its Action returns.
        param->ActionSustains = unit.Turn;
        // Repeated before each unit, because the one before may have changed who can be targeted.
        Combats->UpdateTarget();
        unit.Cell->Action(Combats, param);
    }
}

AbilityAction::AbilityAction(int abilityId, int level) {
    const std::shared_ptr<const AbilityMasterItem> tables = Tables();
    const Row<RefAbilityWorkMaster> work = tables ? tables->Work.Neer(abilityId, level) : nullptr;
    // Leaves an action without units and without st: its caption is empty and its behaviour does
    // nothing.
    if (!work) {
        return;
    }
    for (int slot = 0; slot < ActionLimit; ++slot) {
        const int id = AbilityMasterEx::ActionId(work, slot);
        // Empty slots are skipped, so a unit's index may differ from its slot: ids 7, 0 and 9
        // become units 0 and 1.
        if (id <= 0) {
            continue;
        }
        Row<RefAbilityActMaster> act = tables->Action[id];
        if (!act) {
            continue;
        }
        // Two ids are in play: the slot's id finds the act row, and that row's ActionId finds the
        // entry in the table of its kind.
        std::shared_ptr<AbilityActionCellCore> core =
            AbilityActionCellCoreFactory::MakeCore(act->Kind, act->ActionId, level);
        // The turns are looked up by slot, not by the unit's index, which would be off after a
        // skipped slot.
        Units.push_back({std::move(act), std::move(core), AbilityMasterEx::Sustain(work, slot)});
    }
    AbilityTargetStatus status;
    status.Target = work->Target;
    status.TargetParam = work->TargetParam;
    status.TargetNum = work->TargetNum;
    // One target setting serves the whole action. It is set even when no slot gave a unit.
    st = status;
}

std::string AbilityAction::Caption(Tamsel::Element abilityElement) const {
    std::string caption;
    const std::string join = LanguageText(JoinText);
    for (size_t i = 0; i < Units.size(); ++i) {
        const AbilityActionUnit& unit = Units[i];
        const Tamsel::Element own = unit.Action->Element();
        // The caption is a format that takes the element's rich text.
        std::string text =
            Format(unit.Master->Caption, EnumEx::GetRichText(own == Tamsel::Element::None ? abilityElement : own));
        // Wraps the finished caption, so the turns are told for this unit alone; 0 turns leaves it
        // as it is.
        if (unit.Turn >= 1) {
            text = Format(LanguageText(SustainText), text, std::to_string(unit.Turn));
        }
        // The joining text goes only between units: two of them give the first caption, the join
        // and the second.
        if (i > 0) {
            caption += join;
        }
        caption += text;
    }
    return caption;
}

std::vector<std::shared_ptr<EfficacyTagNode>> AbilityAction::Tag() const {
    std::vector<std::shared_ptr<EfficacyTagNode>> tags;
    for (const AbilityActionUnit& unit : Units) {
        tags.push_back(unit.Action->Tag());
    }
    return tags;
}

std::shared_ptr<AbilityActionBehavior> AbilityAction::MakeBehavior(const std::shared_ptr<AbilityParam>& param) const {
    auto behavior = std::make_shared<AbilityActionBehavior>();
    for (const AbilityActionUnit& unit : Units) {
        const bool puzzle = unit.Master->Kind == AbilityBehavior::Panel;
        behavior->Units.push_back({unit.Action->MakeBehavior(param), unit.Turn, puzzle});
        // One panel change is enough to mark the whole behaviour as Puzzle.
        behavior->Puzzle = behavior->Puzzle || puzzle;
    }
    const std::shared_ptr<BattleUnit> owner = param && param->Unit ? param->Unit->Unit() : nullptr;
    // The targets are made for this owner, so each behaviour gets its own. Without them ShotAction
    // returns at once.
    if (st && owner) {
        behavior->Combats = CombatBehaviorFactory::MakeTarget(*st, owner);
    }
    return behavior;
}

} // namespace Tamsel::Battle::Combat
