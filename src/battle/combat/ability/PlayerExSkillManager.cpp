#include "battle/combat/ability/PlayerExSkillManager.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/PartyMemberAbilityCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/UnitScore.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(PlayerExSkillManager) {}

namespace {

bool Alive(const std::shared_ptr<Party::PartyMember>& member) {
    const std::shared_ptr<UnitScore> score = member ? member->Score() : nullptr;
    return score && !score->IsDeath();
}

} // namespace

void PlayerExSkillManager::NextRotation() {
    const std::shared_ptr<PartyMemberAbilityCtrl> previous = AbilityCtrl;
    const Ref<BattleManager> manager = BattleManager::Instance();
    Member = manager ? manager->RotationMember() : nullptr;
    AbilityCtrl = Member ? Member->AbilityCtrl : nullptr;
    // The same member acting twice running would otherwise lose the effects it has just loaded.
    if (previous && previous == AbilityCtrl) {
        previous->EndTurn();
    }
    if (AbilityCtrl) {
        AbilityCtrl->ReadyTurnMemver();
    }
    // TODO(battle/presentation): ready the ability label list at BattleSceneFacade.GetLabelPopAnchor of the member.
    if (previous && previous != AbilityCtrl) {
        previous->EndTurn();
    }
}

int PlayerExSkillManager::CountUpElement(Tamsel::Element elm, int link) {
    if (!AbilityCtrl) {
        return 0;
    }
    const int steps = AbilityCtrl->CountUpElement(elm, link);
    if (steps <= 0) {
        return steps;
    }
    Request = Request || !AbilityCtrl->GetEmpty(true);
    if (!AbilityCtrl->GetEmpty(false)) {
        AbilityCtrl->ShotAction(Ref<Component>(this));
    }
    return steps;
}

bool PlayerExSkillManager::StanbyPuzzleAbility() const {
    return Request && AbilityCtrl && !AbilityCtrl->GetEmpty(true) && Alive(Member);
}

Routine PlayerExSkillManager::ActionPuzzleAbility() {
    while (StanbyPuzzleAbility()) {
        Request = false;
        co_await ProcessPuzzleAbilityAction();
    }
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->CheckCountUpManaFinal();
    }
}

Routine PlayerExSkillManager::ProcessPuzzleAbilityAction() {
    // TODO(battle/presentation): show the skill log (ExSkillLogView) while the abilities run.
    const std::shared_ptr<PartyMemberAbilityCtrl> ctrl = AbilityCtrl;
    if (ctrl) {
        co_await ctrl->Action(Ref<Component>(this), true);
    }
    // TODO(battle/presentation): wait while the skill log is busy, then hide it.
    Request = ctrl && !ctrl->GetEmpty(true);
}

Routine PlayerExSkillManager::ProcessPassiveAbility() {
    std::vector<std::shared_ptr<PartyMemberAbilityCtrl>> ctrls;
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager && manager->Party()) {
        for (const std::shared_ptr<Party::PartyMember>& member : manager->Party()->GetMembers()) {
            if (member && member->AbilityCtrl && member->AbilityCtrl->HasPassive()) {
                ctrls.push_back(member->AbilityCtrl);
            }
        }
    }
    // TODO(battle/presentation): show the skill log (ExSkillLogView), which is the routines' owner.
    for (const std::shared_ptr<PartyMemberAbilityCtrl>& ctrl : ctrls) {
        co_await ctrl->PassiveAction(Ref<Component>(this));
    }
    // TODO(battle/presentation): wait while the skill log is busy, then hide it.
    for (const std::shared_ptr<PartyMemberAbilityCtrl>& ctrl : ctrls) {
        ctrl->ClearTmpEffect();
    }
}

std::vector<std::shared_ptr<Combat::AbilityCtrl>> PlayerExSkillManager::GetAbilitys() const {
    return AbilityCtrl ? AbilityCtrl->Abilitys(true) : std::vector<std::shared_ptr<Combat::AbilityCtrl>>{};
}

} // namespace Tamsel::Battle::Combat
