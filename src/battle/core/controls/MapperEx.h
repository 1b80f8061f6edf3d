#pragma once

#include "Prelude.h"

#include "api/realtime/Entities.h"

#include <memory>

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle {

class BattleScore;

/// Battle units as the shared records that inputs and the realtime channel carry.
class MapperEx {
public:
    /// The member named by the player who plays it, its owner, its character and its party slot.
    static std::shared_ptr<Entities::MemberBase> ToMemberBase(const Party::PartyMember& member);

    /// The score as far as the room keeps it: its round count.
    static std::shared_ptr<Entities::BattleScoreBase> ToBattleScoreBase(const BattleScore& score);
};

} // namespace Tamsel::Battle
