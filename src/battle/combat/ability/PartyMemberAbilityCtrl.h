#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {
class AbilityLabelListCtrl;
class ExSkillLogView;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Combat {

class AbilityCtrl;
class AbilityData;
class AbilityEffectManager;

/// The abilities of one party member in battle, passive and the others in two lists, and how many steps of each have
/// fired in the member's turn.
class PartyMemberAbilityCtrl final : public Trackable {
public:
    class AbilityCtrlNode {
        std::shared_ptr<AbilityCtrl> _ctrl;

    public:
        AbilityCtrlNode(std::shared_ptr<AbilityCtrl> ctrl, std::shared_ptr<AbilityEffectManager> effMgr)
            : _ctrl(std::move(ctrl)), EffMgr(std::move(effMgr)) {}

        const std::shared_ptr<AbilityCtrl>& Ctrl() const { return _ctrl; }

        std::shared_ptr<AbilityCtrlNode> Next;
        std::shared_ptr<AbilityEffectManager> EffMgr;

        /// Steps fired this turn.
        int Count = 0;

        /// A level sent by another player, in place of the control's step, until the next turn.
        std::optional<int> SyncOverrideLevel;

        int SkillLevel() const;
        bool Pending() const { return SkillLevel() - Count >= 1; }

        void Joint(std::shared_ptr<AbilityCtrlNode> node);

        /// No node of the chain from here is pending.
        bool Empty() const;
        void DoAbility(const Engine::Action<AbilityCtrl&>& action) const;
    };

    PartyMemberAbilityCtrl();

    void Ready();

    /// Passive ones to the passive list, the others to the action list, in order.
    void AddAbility(std::shared_ptr<AbilityData> data, const std::shared_ptr<Party::PartyMember>& member);

    bool HasAbilitys() const { return _head != nullptr; }
    bool HasPassive() const { return _passive != nullptr; }

    /// No ability with a board action, or without one, has a step to fire.
    bool GetEmpty(bool puzzle) const;

    /// Some action ability has a level above 0.
    bool SkillStacked() const;

    /// Loads the turn's effects and starts every action ability from level 0.
    void ReadyTurnMemver();

    /// The steps the link adds to the action abilities.
    int CountUpElement(Tamsel::Element elm, int link);

    /// Fires at once every step not yet fired of the abilities without a board action, each with a label counting
    /// its steps. The owner runs what the firings start.
    void ShotAction(Ref<Component> owner, Ref<Presentation::AbilityLabelListCtrl> labels = nullptr);

    /// Fires the steps not yet fired of the abilities with (or without) a board action, one after another.
    Routine Action(Ref<Component> owner, bool puzzle, Ref<Presentation::AbilityLabelListCtrl> labels = nullptr);

    /// Fires every passive ability once, each shown by an entry of the skill log while it fires.
    Routine PassiveAction(Ref<Component> owner, Ref<Presentation::ExSkillLogView> skillLog = nullptr);

    void EndTurn();
    void ClearTmpEffect();

    /// The action list, then unless actOnly the passive list.
    std::vector<std::shared_ptr<AbilityCtrl>> Abilitys(bool actOnly) const;

    void MakeSyncData(std::deque<int>& queue) const;
    void SyncData(std::deque<int>& queue);

    const std::shared_ptr<AbilityEffectManager>& EffMgr() const { return _effMgr; }

private:
    Routine ActionNode(std::shared_ptr<AbilityCtrlNode> node, Ref<Component> owner, bool puzzle,
                       Ref<Presentation::AbilityLabelListCtrl> labels);
    Routine PassiveNode(std::shared_ptr<AbilityCtrlNode> node, Ref<Component> owner,
                        Ref<Presentation::ExSkillLogView> skillLog);

    std::shared_ptr<AbilityCtrlNode> _passive;
    std::shared_ptr<AbilityCtrlNode> _head;
    std::shared_ptr<AbilityEffectManager> _effMgr;
    /// Whose abilities these are, for the skill log's picture.
    std::weak_ptr<Party::PartyMember> _member;
};

} // namespace Tamsel::Battle::Combat
