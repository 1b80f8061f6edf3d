/*
 * Keeps one member's abilities in two linked lists and fires the steps they have gained. A step is
 * due while a node's level exceeds its Count, and both firing paths raise Count to the level they
 * read before they fire, so no step fires twice. ReadyTurnMemver opens a turn, CountUpElement
 * raises levels, and ShotAction or Action fires what is due. Passives take a separate path that
 * ignores Count, and the effect bundles are given back by EndTurn and ClearTmpEffect.
 */
#include "battle/combat/ability/PartyMemberAbilityCtrl.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/AbilityEffect.h"
#include "battle/combat/util/UnitParams.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/labels/AbilityLabelList.h"
#include "battle/presentation/labels/ExSkillLog.h"

namespace Tamsel::Battle::Combat {

namespace {

constexpr float StepPause = 0.1F;

void CountAbilities(int steps) {
    // Without a battle manager or score the steps go unrecorded, but the callers still fire them.
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager && manager->Score()) {
        manager->Score()->Records.AbilityCount.add(steps);
    }
}

} // namespace

// The nodes

int PartyMemberAbilityCtrl::AbilityCtrlNode::SkillLevel() const {
    // The override is an optional rather than a special number, so a synced 0 is a real level:
    // with a step of 2 and an override of 0 the result is 0.
    return SyncOverrideLevel.value_or(_ctrl->Step());
}

void PartyMemberAbilityCtrl::AbilityCtrlNode::Joint(std::shared_ptr<AbilityCtrlNode> node) {
    AbilityCtrlNode* last = this;
    // Appending at the tail keeps the order of adding, which is also the firing order and the
    // order of the sync queue. A node that already has a Next brings its own chain along.
    while (last->Next) {
        last = last->Next.get();
    }
    last->Next = std::move(node);
}

bool PartyMemberAbilityCtrl::AbilityCtrlNode::Empty() const {
    for (const AbilityCtrlNode* node = this; node; node = node->Next.get()) {
        if (node->Pending()) {
            return false;
        }
    }
    return true;
}

void PartyMemberAbilityCtrl::AbilityCtrlNode::DoAbility(const Engine::Action<AbilityCtrl&>& action) const {
    // The method is const, yet the action gets a mutable control, because constness stops at the
    // node's pointer.
    for (const AbilityCtrlNode* node = this; node; node = node->Next.get()) {
        action(*node->_ctrl);
    }
}

// The controller

PartyMemberAbilityCtrl::PartyMemberAbilityCtrl() : _effMgr(std::make_shared<AbilityEffectManager>()) {}

void PartyMemberAbilityCtrl::Ready() {
    _effMgr->Ready();
}

void PartyMemberAbilityCtrl::AddAbility(std::shared_ptr<AbilityData> data,
                                        const std::shared_ptr<Party::PartyMember>& member) {
    // Held weakly, so this field does not keep the member alive. Each call replaces it, so all
    // abilities added here should belong to one member.
    _member = member;
    // Must be read before data is moved into the control below. Null data counts as not passive
    // and lands in the action list.
    const bool passive = data && data->Passive();
    auto node = std::make_shared<AbilityCtrlNode>(
        AbilityCtrl::MakeAbilityCtrl(std::move(data), std::make_shared<UnitParams>(member)), _effMgr);
    std::shared_ptr<AbilityCtrlNode>& list = passive ? _passive : _head;
    if (list) {
        list->Joint(std::move(node));
    } else {
        list = std::move(node);
    }
}

bool PartyMemberAbilityCtrl::GetEmpty(bool puzzle) const {
    // Abilities of the other kind are passed over even when they have steps due, and an empty list
    // gives true for both kinds.
    for (const AbilityCtrlNode* node = _head.get(); node; node = node->Next.get()) {
        if (node->Ctrl()->Puzzle() == puzzle && node->Pending()) {
            return false;
        }
    }
    return true;
}

bool PartyMemberAbilityCtrl::SkillStacked() const {
    for (const AbilityCtrlNode* node = _head.get(); node; node = node->Next.get()) {
        // Looks at the level alone, so an ability whose steps have all fired still counts as
        // stacked.
        if (node->SkillLevel() > 0) {
            return true;
        }
    }
    return false;
}

void PartyMemberAbilityCtrl::ReadyTurnMemver() {
    for (AbilityCtrlNode* node = _head.get(); node; node = node->Next.get()) {
        node->Ctrl()->LoadEffect(*_effMgr);
        // The override must go before the new turn, since SkillLevel would otherwise keep
        // returning last turn's synced level.
        node->SyncOverrideLevel.reset();
        node->Ctrl()->CountUpTurn();
        // Count restarts only when the step is back below 1. If a step survives CountUpTurn, its
        // Count survives too, and steps already fired are not repeated.
        if (node->Ctrl()->Step() < 1) {
            node->Count = 0;
        }
    }
}

int PartyMemberAbilityCtrl::CountUpElement(Tamsel::Element elm, int link) {
    int steps = 0;
    for (AbilityCtrlNode* node = _head.get(); node; node = node->Next.get()) {
        steps += node->Ctrl()->CountUpElement(elm, link);
    }
    return steps;
}

void PartyMemberAbilityCtrl::ShotAction(Ref<Component> owner, Ref<Presentation::AbilityLabelListCtrl> labels) {
    for (AbilityCtrlNode* node = _head.get(); node; node = node->Next.get()) {
        const int level = node->SkillLevel();
        const int before = node->Count;
        // A skipped board ability keeps its Count, so its steps stay due for Action.
        if (level - before < 1 || node->Ctrl()->Puzzle()) {
            continue;
        }
        CountAbilities(level - before);
        // Set before the loop, so a nested call made while firing does not see these steps as due.
        // With Count 1 and level 3, the loop fires steps 1 and 2 under labels 2 and 3, and adds 2
        // to the record.
        node->Count = level;
        for (int step = before; step < level; ++step) {
            if (labels) {
                labels->Shot(*node->Ctrl(), step + 1);
            }
            node->Ctrl()->ShotAction(step, owner);
        }
    }
}

Routine PartyMemberAbilityCtrl::Action(Ref<Component> owner, bool puzzle,
                                       Ref<Presentation::AbilityLabelListCtrl> labels) {
    co_await ActionNode(_head, owner, puzzle, labels);
}

Routine PartyMemberAbilityCtrl::ActionNode(std::shared_ptr<AbilityCtrlNode> node, Ref<Component> owner, bool puzzle,
                                           Ref<Presentation::AbilityLabelListCtrl> labels) {
    // The node is a shared pointer held by value, so it stays alive while the routine is
    // suspended.
    for (; node; node = node->Next) {
        // Read once, before any wait. Steps gained while this node fires are left above Count and
        // need another call, which the caller finds by asking GetEmpty again.
        const int level = node->SkillLevel();
        const int before = node->Count;
        if (level - before < 1 || node->Ctrl()->Puzzle() != puzzle) {
            continue;
        }
        CountAbilities(level - before);
        node->Count = level;
        for (int step = before; step < level; ++step) {
            if (labels) {
                labels->Shot(*node->Ctrl(), step + 1);
            }
            co_await node->Ctrl()->Action(step, owner);
            co_await Seconds(StepPause);
        }
    }
}

Routine PartyMemberAbilityCtrl::PassiveAction(Ref<Component> owner, Ref<Presentation::ExSkillLogView> skillLog) {
    for (std::shared_ptr<AbilityCtrlNode> node = _passive; node; node = node->Next) {
        co_await PassiveNode(node, owner, skillLog);
    }
}

Routine PartyMemberAbilityCtrl::PassiveNode(std::shared_ptr<AbilityCtrlNode> node, Ref<Component> owner,
                                            Ref<Presentation::ExSkillLogView> skillLog) {
    const std::shared_ptr<AbilityCtrl> ctrl = node->Ctrl();
    // Loading starts before the entry plays in, so the two overlap; the wait on Ready below covers
    // whatever loading is left.
    ctrl->LoadEffect(*_effMgr);
    Ref<Presentation::ExSkillLogNode> entry;
    if (skillLog) {
        entry = skillLog->IssueNode(ctrl, _member.lock(), false);
    }
    if (entry) {
        entry->PassiveAbility(true);
        entry->Owner().SetActive(true);
        entry->PlayIn();
        // The entry is tested on every check, so the wait ends if it goes away while playing.
        co_await While([entry] { return entry && entry->IsPlaying(); });
    }
    co_await Until([ctrl] { return ctrl->Ready(); });
    // A passive fires its step 0 and leaves Count alone, so running PassiveAction again fires it
    // again.
    co_await ctrl->Action(0, owner);
    if (entry) {
        // The entry goes back when it has played out; the log is busy until then.
        entry->PlayOut();
        // Captured by value because the callback can run after this routine has returned. The next
        // passive does not wait for this entry to play out.
        entry->OnAnimationEnd().Add([skillLog, entry] {
            if (skillLog) {
                skillLog->RefundNode(entry);
            }
        });
    }
}

void PartyMemberAbilityCtrl::EndTurn() {
    // Gives back one batch; the temporary one stays until ClearTmpEffect.
    _effMgr->UnloadLoadedBundle();
}

void PartyMemberAbilityCtrl::ClearTmpEffect() {
    _effMgr->UnloadLoadedTemplateBundle();
}

std::vector<std::shared_ptr<AbilityCtrl>> PartyMemberAbilityCtrl::Abilitys(bool actOnly) const {
    std::vector<std::shared_ptr<AbilityCtrl>> abilities;
    for (const AbilityCtrlNode* node = _head.get(); node; node = node->Next.get()) {
        abilities.push_back(node->Ctrl());
    }
    if (!actOnly) {
        for (const AbilityCtrlNode* node = _passive.get(); node; node = node->Next.get()) {
            abilities.push_back(node->Ctrl());
        }
    }
    return abilities;
}

void PartyMemberAbilityCtrl::MakeSyncData(std::deque<int>& queue) const {
    for (const AbilityCtrlNode* node = _head.get(); node; node = node->Next.get()) {
        // Sends the control's own step, not a level received from another player.
        queue.push_back(node->Ctrl()->Step());
    }
}

void PartyMemberAbilityCtrl::SyncData(std::deque<int>& queue) {
    // Values are matched to abilities by position alone, so both sides need the same action
    // abilities in the same order. A short queue leaves the remaining nodes without a new
    // override; surplus values stay in the queue for the caller.
    for (AbilityCtrlNode* node = _head.get(); node && !queue.empty(); node = node->Next.get()) {
        node->SyncOverrideLevel = queue.front();
        queue.pop_front();
    }
}

} // namespace Tamsel::Battle::Combat
