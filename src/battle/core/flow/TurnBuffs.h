#pragma once

#include "Prelude.h"

#include "masterdata/enums/BuffEnumsFwd.h"
#include <memory>

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

// The buff steps the turn flow takes at a turn's start and end, read from the battle's buff setting.
namespace Tamsel::Battle::TurnBuffs {

/// The kind of the first buff that keeps the member from acting, or None.
BuffKind InabilityOf(const std::shared_ptr<Party::PartyMember>& member);

/// The effect of that kind on the member, when its setting has one.
Routine ShotInability(std::shared_ptr<Party::PartyMember> member, BuffKind kind);

/// The party's or the enemies' buffs of that timing, when the battle has a buff setting.
Routine ApplyPartyBuffs(BuffTiming timing);
Routine ApplyEnemyBuffs(BuffTiming timing);

} // namespace Tamsel::Battle::TurnBuffs
