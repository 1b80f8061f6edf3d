#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <memory>

namespace Tamsel {
struct RefAbilityActAttackMaster;
struct RefSkillShotAttackMaster;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {

class BattleAttackInfo;

/// Attack records made from master rows; their damage is filled in when they are applied.
namespace BattleAttackInfoEx {

/// An ability's attack: the row's element, or the one given when the row has none; never critical.
std::shared_ptr<BattleAttackInfo> MakeAtkInfo(const RefAbilityActAttackMaster& atk, Tamsel::Element overrideElement);

/// A skill shot's attack, critical when its row allows it, with the row's extra rate and scale.
std::shared_ptr<BattleAttackInfo> MakeAtkInfo(const RefSkillShotAttackMaster& atk);

} // namespace BattleAttackInfoEx

} // namespace Tamsel::Battle::Combat
