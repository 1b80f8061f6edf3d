#pragma once

#include "Prelude.h"

#include <memory>

namespace Tamsel::Battle {
class BattleUnit;
class BuffCtrl;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Combat {

/// A thin view of one battle unit for attackers and efficacy calculators. Every read gives 0, false or null while it
/// views no unit.
class UnitParams {
public:
    UnitParams() = default;
    explicit UnitParams(std::weak_ptr<BattleUnit> unit) : _unit(std::move(unit)) {}
    virtual ~UnitParams() = default;

    std::shared_ptr<BattleUnit> Unit() const { return _unit.lock(); }
    void SetUnit(std::weak_ptr<BattleUnit> unit) { _unit = std::move(unit); }
    void Switch(std::weak_ptr<BattleUnit> unit) { SetUnit(std::move(unit)); }

    bool IsPlayerSide() const;
    int ATK() const;
    int DEF() const;
    int HEAL() const;
    int HP() const;
    int MHP() const;

    /// Maximum minus current HP.
    int HPDamaged() const;

    /// The missing share of HP: 1 - value / maximum; 1 for a maximum below 1, 0 without a unit.
    float HPRatio() const;
    int CRRatio() const;
    int CRScale() const;
    std::shared_ptr<BuffCtrl> RefBuffCtrl() const;

    /// The battle object id of the unit's score; 0 when it has none.
    int UnitID() const;

private:
    std::weak_ptr<BattleUnit> _unit;
};

} // namespace Tamsel::Battle::Combat
