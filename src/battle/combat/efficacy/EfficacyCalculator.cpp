/*
 * Works out the amount that an action applies, from a ratio and a unit's parameter, and adds up
 * several such amounts for a combined calculator. The subclass supplies ratio and units; the kind
 * decides which unit and which parameter are read.
 */
#include "battle/combat/efficacy/EfficacyCalculator.h"

#include "battle/combat/util/UnitParams.h"

#include <cstdint>
#include <limits>

namespace Tamsel::Battle::Combat {

int EfficacyCalculator::GetEfficacy() const {
    const int ratio = Ratio();
    if (_kind == EfficacyBase::Fixed) {
        return ratio;
    }
    const int fix = Fix();
    if (fix == 0) {
        return 0;
    }
    // With ratio 150, a parameter of 2000 and Fix 100 this is 300000 / 100 = 3000. Multiplying
    // before dividing keeps the fraction that 150 / 100 would lose.
    const int64_t value = static_cast<int64_t>(ratio) * static_cast<int64_t>(GetParamValue()) / fix;
    return static_cast<int>(
        Math::Clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int EfficacyCalculator::GetParamValue() const {
    const int kind = static_cast<int>(_kind);
    const bool ofTarget = kind >= static_cast<int>(EfficacyBase::TargetParamsAnchor);
    const std::shared_ptr<UnitParams> unit = ofTarget ? Target() : Owner();
    if (!unit) {
        return 0;
    }
    // Both groups of kinds list the parameters in the order of these cases: the owner's start at
    // 1, the target's at the anchor. Kind 2 gives index 1, the owner's HEAL; anchor + 1 gives the
    // target's HEAL. Reordering the enum changes what is read.
    switch (ofTarget ? kind - static_cast<int>(EfficacyBase::TargetParamsAnchor) : kind - 1) {
    case 0:
        return unit->ATK();
    case 1:
        return unit->HEAL();
    case 2:
        return unit->DEF();
    case 3:
        return unit->MHP();
    case 4:
        return unit->HP();
    case 5:
        return unit->HPDamaged();
    default:
        return 0;
    }
}

void EfficacyUnitModule::SetTarget(std::shared_ptr<UnitParams> target) {
    for (const std::shared_ptr<IEfficacyCalculator>& calculator : Calcs) {
        calculator->SetTarget(target);
    }
}

std::shared_ptr<UnitParams> EfficacyUnitModule::Target() const {
    return Calcs.empty() ? nullptr : Calcs.front()->Target();
}

std::shared_ptr<UnitParams> EfficacyUnitModule::Owner() const {
    return Calcs.empty() ? nullptr : Calcs.front()->Owner();
}

int EfficacyUnitModule::GetEfficacy() const {
    int total = 0;
    for (const std::shared_ptr<IEfficacyCalculator>& calculator : Calcs) {
        total += calculator->GetEfficacy();
    }
    return total;
}

} // namespace Tamsel::Battle::Combat
