/*
 * Drives the abilities of the member whose rotation it is, plus the passives of the whole party.
 * NextRotation picks the member and swaps effects; CountUpElement then feeds links in, fires
 * abilities without a board action at once and raises Request for those with one.
 * ActionPuzzleAbility later works through the raised requests until none is due. The fields
 * Member, AbilityCtrl and Request carry this state between calls, and the routines copy what they
 * need before they wait.
 */
#include "battle/combat/ability/PlayerExSkillManager.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/PartyMemberAbilityCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/labels/AbilityLabelList.h"
#include "battle/presentation/labels/ExSkillLog.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Combat {

DESCRIBE(PlayerExSkillManager) {
    OPTIONAL_FIELDS(_exSkillLog, _labelLog);
}

namespace {

bool Alive(const std::shared_ptr<Party::PartyMember>& member) {
    // A missing member or score counts as not alive.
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
    // For a change of member, the new effects are loaded here before the previous member's are
    // given back below.
    if (AbilityCtrl) {
        AbilityCtrl->ReadyTurnMemver();
    }
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance(); facade && _labelLog && Member) {
        _labelLog->Ready(facade->GetLabelPopAnchor(Member));
    }
    if (previous && previous != AbilityCtrl) {
        previous->EndTurn();
    }
}

int PlayerExSkillManager::CountUpElement(Tamsel::Element elm, int link) {
    if (!AbilityCtrl) {
        return 0;
    }
    const int steps = AbilityCtrl->CountUpElement(elm, link);
    // A link that adds nothing neither fires steps left over from before nor touches Request.
    if (steps <= 0) {
        return steps;
    }
    // Request is only ever raised here, so a later link that adds steps just to other abilities
    // does not cancel a waiting board ability.
    Request = Request || !AbilityCtrl->GetEmpty(true);
    if (!AbilityCtrl->GetEmpty(false)) {
        AbilityCtrl->ShotAction(Ref<Component>(this), _labelLog);
    }
    return steps;
}

bool PlayerExSkillManager::StanbyPuzzleAbility() const {
    // Request can outlast the state that raised it, for example after a change of member, so the
    // due steps and the member's life are checked afresh.
    return Request && AbilityCtrl && !AbilityCtrl->GetEmpty(true) && Alive(Member);
}

Routine PlayerExSkillManager::ActionPuzzleAbility() {
    // One pass may not be enough: if a board ability at level 1 reaches level 2 while firing, the
    // first pass fires step 0, Request is raised again and a second pass fires step 1. The
    // member's death ends the loop with steps still due.
    while (StanbyPuzzleAbility()) {
        Request = false;
        co_await ProcessPuzzleAbilityAction();
    }
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance()) {
        facade->CheckCountUpManaFinal();
    }
}

Routine PlayerExSkillManager::ProcessPuzzleAbilityAction() {
    ShowSkillLog(true);
    // Kept locally because AbilityCtrl may be replaced while this routine waits; the check at the
    // end must ask the same controller that fired.
    const std::shared_ptr<PartyMemberAbilityCtrl> ctrl = AbilityCtrl;
    if (ctrl) {
        co_await ctrl->Action(Ref<Component>(this), true, _labelLog);
    }
    co_await HideSkillLog();
    Request = ctrl && !ctrl->GetEmpty(true);
}

Routine PlayerExSkillManager::ProcessPassiveAbility() {
    // The controllers are collected first, so the firing loop and the clearing loop cover the same
    // set even if the party changes during the waits.
    std::vector<std::shared_ptr<PartyMemberAbilityCtrl>> ctrls;
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager && manager->Party()) {
        for (const std::shared_ptr<Party::PartyMember>& member : manager->Party()->GetMembers()) {
            if (member && member->AbilityCtrl && member->AbilityCtrl->HasPassive()) {
                ctrls.push_back(member->AbilityCtrl);
            }
        }
    }
    ShowSkillLog(true);
    for (const std::shared_ptr<PartyMemberAbilityCtrl>& ctrl : ctrls) {
        co_await ctrl->PassiveAction(Ref<Component>(this), _exSkillLog);
    }
    co_await HideSkillLog();
    // Temporary effects go back after all passives have fired and the log is idle, not after each
    // member.
    for (const std::shared_ptr<PartyMemberAbilityCtrl>& ctrl : ctrls) {
        ctrl->ClearTmpEffect();
    }
}

void PlayerExSkillManager::ShowSkillLog(bool shown) {
    if (_exSkillLog) {
        _exSkillLog->Owner().SetActive(shown);
    }
}

Routine PlayerExSkillManager::HideSkillLog() {
    // Entries still playing out keep the log busy, and hiding it earlier would cut them off.
    // Without a log the wait ends at once.
    co_await While([log = _exSkillLog] { return log && log->IsBusy(); });
    ShowSkillLog(false);
}

std::vector<std::shared_ptr<Combat::AbilityCtrl>> PlayerExSkillManager::GetAbilitys() const {
    // Passives are left out, and a member without abilities gives an empty list.
    return AbilityCtrl ? AbilityCtrl->Abilitys(true) : std::vector<std::shared_ptr<Combat::AbilityCtrl>>{};
}

} // namespace Tamsel::Battle::Combat
