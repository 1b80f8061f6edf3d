#pragma once

#include "Prelude.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "util/containers/ScoreValues.h"

#include <memory>

namespace Tamsel::Battle::Combat {
class UnitParams;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle {

class UnitScore;
class BuffCtrl;

/// Everything that fights: party members and enemies. Effective statistics apply the unit's buff efficacies.
class BattleUnit : public std::enable_shared_from_this<BattleUnit> {
public:
    virtual ~BattleUnit() = default;

    virtual bool IsPlayerSide() const = 0;
    virtual Tamsel::Element Element() const = 0;

    /// The unit's runtime score in the current battle.
    virtual std::shared_ptr<UnitScore> Score() const = 0;
    virtual int BasicMHp() const = 0;
    virtual int BasicAtk() const = 0;
    virtual int BasicDef() const = 0;
    virtual int BasicHeal() const = 0;
    virtual int BasicCR() const { return 0; }
    virtual int BasicCRDamage() const { return 100; }
    virtual int PositionScore() const { return 0; }

    int BaseHP() const { return BasicMHp(); }
    int TotalATK() const;
    int TotalDEF() const;
    int TotalHEAL() const;
    int TotalCR() const { return BasicCR(); }
    int TotalCRDamage() const { return BasicCRDamage(); }

    /// efficacy / 1000 + 1: 250 gives 1.25.
    float GetBuffEffectyRatio(BuffAffect affect) const;

    /// efficacy / 10, truncated toward zero.
    int GetBuffEffectyValue(BuffAffect affect) const;

    std::shared_ptr<BuffCtrl> RefBuffCtrl() const;
    std::shared_ptr<Battle::ScoreIntRange> RefHPScore() const;

    /// Made on first read, with this unit as its unit.
    const std::shared_ptr<Combat::UnitParams>& ParamPackage();

private:
    std::shared_ptr<Combat::UnitParams> _package;
};

} // namespace Tamsel::Battle
