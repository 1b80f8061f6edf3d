#pragma once

#include "Prelude.h"
#include "battle/combat/AttackAddition.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <memory>

namespace Tamsel::Battle::Combat {

class UnitParams;

/// One hit or heal on its way to a target. A heal carries a negative damage. Hit resolution rewrites the damage and
/// sets the outcome flags in place, so whoever applies one attack to several targets gives each its own copy.
class BattleAttackInfo {
public:
    /// A red attack of no damage.
    BattleAttackInfo();

    /// The attacker's parameters; null for damage without an attacker (board damage, poison).
    std::shared_ptr<UnitParams> Owner;
    Tamsel::Element Element;
    int Damage = 0;
    AttackAddition Addition = AttackAddition::None;
    bool CREnable = true;

    /// Extra critical chance, in percent.
    int CRRatio = 0;

    /// Extra critical damage, in percentage points.
    int CRScale = 0;

    bool Has(AttackAddition flag) const { return (Addition & flag) == flag; }
    void Set(AttackAddition flag, bool on) { Addition = on ? (Addition | flag) : (Addition & ~flag); }
    void Add(AttackAddition flag) { Addition = Addition | flag; }

    bool TrueDamage() const { return Has(AttackAddition::Penetrate); }
    void SetTrueDamage(bool on) { Set(AttackAddition::Penetrate, on); }
    bool BlakeGain() const { return Has(AttackAddition::BrakeGain); }
    void SetBlakeGain(bool on) { Set(AttackAddition::BrakeGain, on); }
};

} // namespace Tamsel::Battle::Combat
