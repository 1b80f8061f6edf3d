#pragma once

#include "Prelude.h"

#include <memory>
#include <vector>

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Combat {

/// Shows the members of the party attack in front of the battle, one slot per place in the round's rotation: a
/// member slides in when it starts its hits and out when the next one takes over. It switches itself off once the
/// last slot has closed.
class PlayerAttackStudioCtrl final : public Component {
    DESCRIBED(PlayerAttackStudioCtrl, Component);

public:
    void WhenCreated() override;

    /// Switches the studio on and opens the slot of that place.
    void Ready(std::shared_ptr<Party::PartyMember> member, int locate);
    void Play(std::shared_ptr<Party::PartyMember> member, int locate);

    /// Plays the slot's "Out"; when it ends the slot is emptied and switched off.
    void Close(int locate);

    bool Busy() const { return _count > 0; }

private:
    void Closed(int locate);

    /// One slot per rotation place; each plays "In" and "Out".
    std::vector<Ref<Node>> _atkAnchors;
    int _count = 0;
};

} // namespace Tamsel::Battle::Combat
