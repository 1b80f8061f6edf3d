#pragma once

#include "Prelude.h"

#include <memory>

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {
class BothSidesSupportEffectCtrlBase;
class BothSidesSupportEffectCtrlMaker;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Combat {

class BattleAttackInfo;

/// Turns the heal links of the members' taps into hit points: outside fever the rotation member heals itself after
/// each tap, or a knocked-out one counts down its revival; in fever the party's heal is averaged over every member.
class PlayerHealManager final : public Component {
    DESCRIBED(PlayerHealManager, Component);

public:
    using Member = std::shared_ptr<Party::PartyMember>;

    /// Adds to the member's heal links of the round; nothing for a member without a score.
    void Add(const Member& member, int count);

    /// Heals the member by its heal links, which are then 0. Answers the links for a heal of at least 1 HP or a
    /// revival count-down, else 0 (the links themselves when there were none or fewer).
    int ApplyCharcoal(const Member& member);

    /// The fever heal; answers what each member was given.
    int ApplyFeverCharcoal();

    void Heal(const Member& member, int heal, bool withEff);
    void Heal(const Member& member, const std::shared_ptr<BattleAttackInfo>& heal, bool withEff);
    void ShotHealEffect(const Member& member);

private:
    /// The heal effect on a healed member; the controller is made from it on the first heal and kept.
    std::shared_ptr<const Presentation::BothSidesSupportEffectCtrlMaker> _effect;
    std::shared_ptr<Presentation::BothSidesSupportEffectCtrlBase> _effectCtrl;
};

} // namespace Tamsel::Battle::Combat
