/*
 * Gives an attack record its starting state, before a maker fills it.
 */
#include "battle/combat/util/BattleAttackInfo.h"

#include "masterdata/enums/CharacterTraits.h"

namespace Tamsel::Battle::Combat {

BattleAttackInfo::BattleAttackInfo() : Element(Tamsel::Element::Red) {}

} // namespace Tamsel::Battle::Combat
