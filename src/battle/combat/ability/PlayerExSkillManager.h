#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <memory>
#include <vector>

namespace Tamsel::Entities {
struct ExSkillBase;
} // namespace Tamsel::Entities

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {
class AbilityLabelListCtrl;
class ExSkillLogView;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Combat {

class AbilityCtrl;
class PartyMemberAbilityCtrl;

/// Ties the rotation member's abilities to the turn: feeds them the member's links, fires at once those that do not
/// touch the board, holds those that do until the board has settled, and runs the party's passives at turn start.
class PlayerExSkillManager final : public Component {
    DESCRIBED(PlayerExSkillManager, Component);

public:
    std::shared_ptr<Party::PartyMember> Member;

    /// Null when the rotation member has no abilities.
    std::shared_ptr<PartyMemberAbilityCtrl> AbilityCtrl;

    /// A board ability of the rotation member waits to run.
    bool Request = false;

    /// The abilities' record for the other players. The turn's abilities keep none: it reads null and a write is
    /// dropped.
    std::shared_ptr<Entities::ExSkillBase> Sync() const { return nullptr; }
    void SetSync(std::shared_ptr<Entities::ExSkillBase> /*sync*/) {}

    /// Follows the new rotation member; the previous one's turn effects are given back.
    void NextRotation();

    /// The steps the link adds; those without a board action fire now.
    int CountUpElement(Tamsel::Element elm, int link);

    /// A board ability waits, it has a step to fire and the rotation member is alive.
    bool StanbyPuzzleAbility() const;

    /// The flow's ability step, run after the board has settled.
    Routine ActionPuzzleAbility();
    Routine ProcessPuzzleAbilityAction();

    /// Fires the passives of every member who has any, in party order.
    Routine ProcessPassiveAbility();

    std::vector<std::shared_ptr<Combat::AbilityCtrl>> GetAbilitys() const;

private:
    void ShowSkillLog(bool shown);
    Routine HideSkillLog();

    /// Shown only while abilities fire.
    Ref<Presentation::ExSkillLogView> _exSkillLog;
    /// The labels over the rotation member.
    Ref<Presentation::AbilityLabelListCtrl> _labelLog;
};

} // namespace Tamsel::Battle::Combat
