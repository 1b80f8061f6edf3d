/*
 * Builds a skill's actions and effect bindings from its master rows, and runs them as uses. The
 * description in SkillCtrl is shared; MakeBehavior derives runtime objects from it, which a
 * member's controller makes per call and an enemy's keeps until it is released. Both controllers
 * load their effects in Init, report through Ready when these are loaded, and drop them in
 * Release. During a use, one effect manager and one hit counter pass through all the actions in
 * order, so a later action can follow the hits of an effect that an earlier one bound.
 */
#include "battle/combat/skill/SkillCtrl.h"
#include "battle/presentation/effects/BTLEffectManager.h"

#include "battle/combat/shot/SkillShot.h"

#include "battle/combat/board/SkillPanelUnit.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/combat/skill/SkillEffect.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/party/PartyData.h"
#include "masterdata/MasterManager.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/skill/PCSkillMasterItem.h"

namespace Tamsel::Battle::Combat {
namespace {

// The master data's lookup of main skills makes them by the battle's own maker.
const bool makerGiven = (PCSkillMasterDataMaster::SetMaker(&PCMainSkillData::Create), true);

} // namespace

// The description

std::shared_ptr<SkillCtrl> SkillCtrl::Make(const std::shared_ptr<const SkillMasterItem>& group, int skillId) {
    // Init stores the row without checking it, and NeedAct and CoolDown dereference it, so an id
    // without a row has to stop here.
    if (!group || !RowAt(group->Skill, skillId)) {
        return nullptr;
    }
    auto skill = std::make_shared<SkillCtrl>();
    skill->Init(group, skillId);
    return skill;
}

void SkillCtrl::Init(const std::shared_ptr<const SkillMasterItem>& group, int skillId) {
    Master = RowAt(group->Skill, skillId);
    Caption.clear();
    Datas.clear();
    Effects.clear();
    group->Action.Do(skillId, [&](const Row<RefSkillActMaster>& act) {
        // A shot whose rows are missing throws out of this call, so the whole skill fails to build
        // rather than losing one action.
        if (std::shared_ptr<ISkillActionData> data = MakeData(group, *act)) {
            Datas.push_back(std::move(data));
        }
        // The first caption that is not empty wins: rows with "", "A" and "B" give "A".
        if (Caption.empty()) {
            Caption = act->Caption;
        }
        // An effect id below 1 binds nothing. An id without a binding row leaves no entry either,
        // so no effect is loaded for that action.
        if (act->EffectId >= 1) {
            if (Row<RefSkillEffectBindMaster> binding = RowAt(group->Effects, act->EffectId)) {
                Effects[act->ActionId] = std::move(binding);
            }
        }
    });
}

std::shared_ptr<ISkillActionData> SkillCtrl::MakeData(const std::shared_ptr<const SkillMasterItem>& group,
                                                      const RefSkillActMaster& act) {
    if (act.Target != SkillImpactTargetKind::Character) {
        return std::make_shared<SkillPanelUnitCell>(group->PanelMasters(), act.SkillId, act.ActionId);
    }
    return std::make_shared<SkillShotCell>(group, act.SkillId, act.ActionId);
}

int SkillCtrl::NeedAct() const {
    return PCSkillMasterItemEx::NeedAct(*Master);
}

int SkillCtrl::CoolDown() const {
    return PCSkillMasterItemEx::CoolDown(*Master);
}

std::vector<std::shared_ptr<EfficacyTagNode>> SkillCtrl::Tag() const {
    std::vector<std::shared_ptr<EfficacyTagNode>> tags;
    for (const std::shared_ptr<ISkillActionData>& data : Datas) {
        tags.push_back(data->Tag());
    }
    return tags;
}

std::shared_ptr<SkillBehavior> SkillCtrl::MakeBehavior(std::shared_ptr<SkillOwnerUnitParam> owner) const {
    auto behavior = std::make_shared<SkillBehavior>();
    behavior->Init(Datas, std::move(owner));
    return behavior;
}

// The wrappers

std::shared_ptr<PCMainSkillData> PCMainSkillData::Create(int skillId) {
    const std::shared_ptr<SkillCtrl> skill = SkillCtrl::Make(MasterManager::Current().SkillItem, skillId);
    return skill ? std::make_shared<PCMainSkillData>(skill) : nullptr;
}

std::shared_ptr<PCMainSkillCtrl>
PCMainSkillData::MakeSkillCtrl(const std::shared_ptr<Party::PartyMember>& member) const {
    auto ctrl = std::make_shared<PCMainSkillCtrl>();
    ctrl->Init(_skill, member);
    return ctrl;
}

std::shared_ptr<EnemySkillData> EnemySkillData::Create(int skillId,
                                                       const std::shared_ptr<const SkillMasterItem>& group) {
    const std::shared_ptr<SkillCtrl> skill = SkillCtrl::Make(group, skillId);
    return skill ? std::make_shared<EnemySkillData>(skill) : nullptr;
}

bool EnemySkillData::Ready() const {
    return _ctrl && _ctrl->Ready();
}

// The result refers to the cached pointer itself, so Release empties it for a caller that has not
// taken a copy.
const std::shared_ptr<EnemySkillCtrl>& EnemySkillData::GetSkillCtrl(const std::shared_ptr<SkillOwnerUnitParam>& owner) {
    if (!_ctrl) {
        _ctrl = std::make_shared<EnemySkillCtrl>();
        _ctrl->Init(_skill, owner);
    }
    return _ctrl;
}

void EnemySkillData::Release() {
    if (_ctrl) {
        // Released before the pointer is dropped, so the effects are unloaded even if a running
        // use still holds the controller.
        _ctrl->Release();
        _ctrl.reset();
    }
}

// One use

void SkillBehavior::Init(const std::vector<std::shared_ptr<ISkillActionData>>& datas,
                         std::shared_ptr<SkillOwnerUnitParam> owner) {
    // Stored before the loop, which hands this same owner to each behaviour; the parameter is
    // empty after the move.
    Owner = std::move(owner);
    Acts.clear();
    for (const std::shared_ptr<ISkillActionData>& data : datas) {
        Acts.push_back(data->MakeBehavior(Owner));
    }
}

Routine SkillBehavior::Action(std::shared_ptr<SkillEffectManager> effects,
                              std::shared_ptr<SkillEffectHitStepController> step) {
    // The record starts over before the first action, because an enemy's cached controller runs
    // this same behaviour for several uses.
    if (Owner) {
        Owner->InnerRecord->Crear();
    }
    if (effects) {
        effects->Init(Owner);
    }
    // The loop runs over a copy because it suspends inside: an Init during a wait would clear Acts
    // and break the iteration.
    const std::vector<std::shared_ptr<ISkillActionBehavior>> acts = Acts;
    for (const std::shared_ptr<ISkillActionBehavior>& act : acts) {
        co_await act->Action(effects, step);
    }
}

void PCMainSkillCtrl::Init(const std::shared_ptr<const SkillCtrl>& skill,
                           const std::shared_ptr<Party::PartyMember>& member) {
    // The controller keeps the owner that it gives to the behaviour, so TotalDamage reads the
    // record that the actions fill.
    Owner = std::make_shared<SkillOwnerUnitParam>(member);
    Act = skill->MakeBehavior(Owner);
    Effects = std::make_shared<SkillEffectManager>();
    Effects->LoadSkillEffects(skill->UseEffects());
}

bool PCMainSkillCtrl::Ready() const {
    // Without a manager there is nothing to wait for, so this is also true after Release.
    return !Effects || Effects->Ready();
}

int PCMainSkillCtrl::TotalDamage() const {
    return Owner ? Owner->InnerRecord->TotalDamage : 0;
}

Routine PCMainSkillCtrl::Action() {
    // A new counter starts at -1, which counts as finished, so a use that binds no effect does not
    // hang at the last wait.
    const auto step = std::make_shared<SkillEffectHitStepController>();
    co_await Act->Action(Effects, step);
    // The total is shown once, after the last action and before the wait for the effect's end; a
    // use with no damage shows none.
    if (TotalDamage() > 0) {
        if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
            effects->Common().PopTotalNumber(effects->GetUpperUIAnchor(std::shared_ptr<EnemyMonster>()), TotalDamage(),
                                             false);
        }
    }
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->CheckCountUpManaFinal();
    }
    co_await Until([step] { return step->Finished(); });
}

void PCMainSkillCtrl::Release() {
    if (Effects) {
        Effects->UnloadLoadedBundle();
    }
    Effects.reset();
}

void EnemySkillCtrl::Init(const std::shared_ptr<const SkillCtrl>& skill, std::shared_ptr<SkillOwnerUnitParam> owner) {
    // Only the behaviour keeps the owner here; unlike the member's controller, this one reports no
    // total.
    Act = skill->MakeBehavior(std::move(owner));
    Effects = std::make_shared<SkillEffectManager>();
    // The pooler is set before the effects are loaded. Without an effect manager instance it is
    // left as it was.
    if (const Ref<Presentation::BTLEffectManager> effects = Presentation::BTLEffectManager::Instance()) {
        Effects->SetPooler(effects->TempPooler());
    }
    Effects->LoadSkillEffects(skill->UseEffects());
}

bool EnemySkillCtrl::Ready() const {
    return !Effects || Effects->Ready();
}

Routine EnemySkillCtrl::Action(Vec3 muzzle) {
    // Set anew for each use, since enemies that share this controller can fire from different
    // places.
    if (Effects) {
        Effects->SetEffectMuzzle(muzzle);
    }
    // Made per use, so hits and steps left over from the use before do not count.
    const auto step = std::make_shared<SkillEffectHitStepController>();
    co_await Act->Action(Effects, step);
    co_await Until([step] { return step->Finished(); });
}

void EnemySkillCtrl::Release() {
    if (Effects) {
        Effects->UnloadLoadedBundle();
    }
    Effects.reset();
}

} // namespace Tamsel::Battle::Combat
