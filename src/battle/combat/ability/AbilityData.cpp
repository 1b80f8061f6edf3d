/*
 * Describes an ability from its rows and runs it in battle. An AbilityData joins the condition and
 * the action made for one row and level, and its getters answer with defaults where the row is
 * absent. An AbilityCtrl makes the battle behaviours from it, counts panels through the condition
 * and fires steps through the action. The two behaviours share one AbilityParam; the firings of a
 * control share one InvokeAbilityParam, which also carries the loaded effect and the lock. Static
 * initialisation here also hands the maker to the master data and the describer to the interface.
 */
#include "battle/combat/ability/AbilityData.h"

#include "battle/combat/ability/AbilityAction.h"
#include "battle/combat/ability/AbilityCondition.h"
#include "battle/combat/ability/AbilityEffect.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "masterdata/ability/AbilityRows.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/managers/MasterDataManager.h"
#include "ui/details/UIAbilityDetail.h"

#include <algorithm>

namespace Tamsel::Battle::Combat {

namespace {

// Caps the step where no row gives a limit; a 0 in a row means no limit instead.
constexpr int NoRowLimit = 9999;

// The master data makes the abilities of its rows by the battle's own maker.
const bool makerGiven = (AbilityMasterDataMaster::SetMaker(&AbilityData::Create), true);

// The interface's ability rows show what the battle's own description of the ability says.
std::optional<UIAbilityDetail::Shown> Describe(int abilityId, int level) {
    const std::shared_ptr<AbilityData> ability = AbilityMasterDataMaster::MakeAbilityData(abilityId, level);
    if (!ability) {
        return std::nullopt;
    }
    return UIAbilityDetail::Shown{ability->Name(), ability->ActCaption(), ability->CondCaption(), ability->Level};
}

const bool describerGiven = (UIAbilityDetail::SetDescriber(&Describe), true);

} // namespace

// The description

AbilityParam::AbilityParam() : Element(Tamsel::Element::None) {}

std::shared_ptr<AbilityCondition> AbilityCondition::MakeCondition(const RefAbilityMaster& master, int level) {
    auto condition = std::make_shared<AbilityCondition>();
    condition->Cell = ConditionCellFactory::MakeCell(master, level);
    return condition;
}

std::string AbilityCondition::Caption() const {
    return Cell ? Cell->Caption() : "";
}

std::shared_ptr<IAbilityConditionBehaviour>
AbilityCondition::MakeBehavior(const std::shared_ptr<AbilityParam>& param) const {
    return Cell ? Cell->MakeBehavior(param) : nullptr;
}

// A null row still gives an object, but one without condition and action; the getters below allow
// for that.
std::shared_ptr<AbilityData> AbilityData::Create(Row<RefAbilityMaster> master, int level) {
    auto data = std::make_shared<AbilityData>();
    data->Master = std::move(master);
    data->Level = level;
    if (data->Master) {
        data->Condition = AbilityCondition::MakeCondition(*data->Master, level);
        data->Action = AbilityAction::MakeAction(data->Master->AbilityId, level);
    }
    return data;
}

int AbilityData::Id() const {
    return Master ? Master->AbilityId : 0;
}

std::string AbilityData::Name() const {
    return Master ? Master->Name : "";
}

bool AbilityData::Passive() const {
    return Master && Master->Kind == AbbilityCondKind::Passive;
}

Tamsel::Element AbilityData::Element() const {
    return Master ? Master->Element : Tamsel::Element::None;
}

uint8_t AbilityData::TagId() const {
    return Master ? Master->Tag : 0;
}

int AbilityData::EffectId() const {
    return Master ? Master->EffectId : 0;
}

std::string AbilityData::CondCaption() const {
    return Condition ? Condition->Caption() : "";
}

std::string AbilityData::ActCaption() const {
    return Action ? Action->Caption(Element()) : "";
}

std::vector<std::shared_ptr<EfficacyTagNode>> AbilityData::Tag() const {
    return Action ? Action->Tag() : std::vector<std::shared_ptr<EfficacyTagNode>>{};
}

int AbilityData::LimitLevel() const {
    return Master ? Master->LimitActiveLevel : NoRowLimit;
}

// The control

std::shared_ptr<AbilityCtrl> AbilityCtrl::MakeAbilityCtrl(std::shared_ptr<AbilityData> data,
                                                          std::shared_ptr<UnitParams> owner) {
    auto param = std::make_shared<AbilityParam>();
    param->Unit = owner;
    param->Element = data ? data->Element() : Tamsel::Element::None;
    auto ctrl = std::make_shared<AbilityCtrl>();
    if (data) {
        ctrl->Condition = data->Condition ? data->Condition->MakeBehavior(param) : nullptr;
        ctrl->Behavior = data->Action ? data->Action->MakeBehavior(param) : nullptr;
    }
    // Moved only now, because the behaviours above are made from data.
    ctrl->Data = std::move(data);
    ctrl->Owner = std::move(owner);
    return ctrl;
}

int AbilityCtrl::Index() const {
    return Data ? Data->Index : 0;
}

int AbilityCtrl::Id() const {
    return Data ? Data->Id() : 0;
}

std::string AbilityCtrl::Name() const {
    return Data ? Data->Name() : "";
}

int AbilityCtrl::Level() const {
    return Data ? Data->Level : 0;
}

bool AbilityCtrl::Passive() const {
    return Data && Data->Passive();
}

std::string AbilityCtrl::CondCaption() const {
    return Data ? Data->CondCaption() : "";
}

std::string AbilityCtrl::ActCaption() const {
    return Data ? Data->ActCaption() : "";
}

uint8_t AbilityCtrl::Tag() const {
    return Data ? Data->TagId() : 0;
}

bool AbilityCtrl::Puzzle() const {
    return Behavior && Behavior->Puzzle;
}

int AbilityCtrl::Step() const {
    const int level = Condition ? Condition->Level() : 0;
    const int limit = Data ? Data->LimitLevel() : NoRowLimit;
    // A limit of 3 holds a level of 5 at 3; a limit of 0 leaves it at 5.
    return limit == 0 ? level : std::min(level, limit);
}

int AbilityCtrl::CountUpTurn() {
    const int before = Step();
    if (Condition) {
        Condition->CountUpTurn();
    }
    // Zero or negative after a reset: a step of 3 that falls to 0 gives -3, and a passive ability
    // gives 0.
    return Step() - before;
}

int AbilityCtrl::CountUpElement(Tamsel::Element elm, int link) {
    const int before = Step();
    if (Condition) {
        Condition->CountUpElement(elm, link);
    }
    // Both readings are held to the limit: with a limit of 3, a rise from level 2 to 4 returns 1.
    return Step() - before;
}

int AbilityCtrl::EmulateCountUpElement(Tamsel::Element elm, int link) const {
    return Condition ? Condition->EmulateCountUpElement(elm, link) : 0;
}

void AbilityCtrl::LoadEffect(AbilityEffectManager& manager) {
    // Cleared before the request, because the answer can come within the call, as for an id
    // without a row; clearing later would wipe it.
    Param->EffectCtrl = nullptr;
    EffReady = false;
    const Life life = GetLife();
    manager.LoadAbilityEffect(
        Data ? Data->EffectId() : 0,
        [this, life](std::shared_ptr<ICombatBehaviorEffectInfo> effect) {
            // The answer may come after this control is gone, so its life is checked before any
            // member is touched.
            if (life.HasEnded()) {
                return;
            }
            Param->EffectCtrl = std::move(effect);
            // Ready means that the load has answered; the effect itself may still be null.
            EffReady = true;
        },
        Passive());
}

void AbilityCtrl::Fire(int step, Ref<Component> owner) {
    // Set before the action, which receives this same Param. As Param is reused, another firing
    // has to wait until the lock is released, or it would change the step of the running one and
    // clear its lock.
    Param->Step = step;
    Param->Lock = false;
    Param->CoroutineOwner = owner;
    if (!Behavior) {
        return;
    }
    Behavior->ShotAction(Param);
    // The effect is shot through the action's own combats, so an ability without work rows shows
    // none.
    if (Param->EffectCtrl && Behavior->Combats) {
        static_cast<void>(Behavior->Combats->ShotEffect(Param->EffectCtrl));
    }
}

void AbilityCtrl::ShotAction(int step, Ref<Component> owner) {
    Fire(step, owner);
}

Routine AbilityCtrl::Action(int step, Ref<Component> owner) {
    Fire(step, owner);
    // The wait keeps its own hold on Param and does not need this control to stay alive.
    const std::shared_ptr<InvokeAbilityParam> param = Param;
    if (param->Lock) {
        co_await While([param] { return param->Lock; });
    }
}

} // namespace Tamsel::Battle::Combat
