/*
 * Reads a unit's live figures through a weak pointer, so the view neither keeps the unit alive nor
 * stores numbers of its own. Each read goes through one helper that locks the pointer, applies a
 * small reader to the unit and falls back to a zero value once the unit is gone.
 */
#include "battle/combat/util/UnitParams.h"

#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/units/BattleUnit.h"

namespace Tamsel::Battle::Combat {

namespace {

// The lock in the return type is never executed; it only names the type that `read` yields. The
// pointer locked in the body keeps the unit alive until `read` returns.
template <class Read> auto OfUnit(const std::weak_ptr<BattleUnit>& unit, Read read) -> decltype(read(*unit.lock())) {
    const std::shared_ptr<BattleUnit> viewed = unit.lock();
    return viewed ? read(*viewed) : decltype(read(*viewed)){};
}

} // namespace

bool UnitParams::IsPlayerSide() const {
    return OfUnit(_unit, [](const BattleUnit& unit) { return unit.IsPlayerSide(); });
}

int UnitParams::ATK() const {
    return OfUnit(_unit, [](const BattleUnit& unit) { return unit.TotalATK(); });
}

int UnitParams::DEF() const {
    return OfUnit(_unit, [](const BattleUnit& unit) { return unit.TotalDEF(); });
}

int UnitParams::HEAL() const {
    return OfUnit(_unit, [](const BattleUnit& unit) { return unit.TotalHEAL(); });
}

int UnitParams::HP() const {
    return OfUnit(_unit, [](const BattleUnit& unit) {
        const auto hp = unit.RefHPScore();
        return hp ? hp->Value() : 0;
    });
}

int UnitParams::MHP() const {
    return OfUnit(_unit, [](const BattleUnit& unit) {
        const auto hp = unit.RefHPScore();
        return hp ? hp->Max() : 0;
    });
}

int UnitParams::HPDamaged() const {
    return OfUnit(_unit, [](const BattleUnit& unit) {
        const auto hp = unit.RefHPScore();
        return hp ? hp->Lack() : 0;
    });
}

float UnitParams::HPRatio() const {
    return OfUnit(_unit, [](const BattleUnit& unit) {
        const auto hp = unit.RefHPScore();
        // A unit that has no HP score counts as having lost all of it; an expired unit gives 0.0
        // instead.
        return hp ? hp->LackRatio() : 1.0f;
    });
}

int UnitParams::CRRatio() const {
    return OfUnit(_unit, [](const BattleUnit& unit) { return unit.TotalCR(); });
}

int UnitParams::CRScale() const {
    return OfUnit(_unit, [](const BattleUnit& unit) { return unit.TotalCRDamage(); });
}

std::shared_ptr<BuffCtrl> UnitParams::RefBuffCtrl() const {
    return OfUnit(_unit, [](const BattleUnit& unit) { return unit.RefBuffCtrl(); });
}

int UnitParams::UnitID() const {
    return OfUnit(_unit, [](const BattleUnit& unit) {
        const std::shared_ptr<UnitScore> score = unit.Score();
        return score ? score->UnitId() : 0;
    });
}

} // namespace Tamsel::Battle::Combat
