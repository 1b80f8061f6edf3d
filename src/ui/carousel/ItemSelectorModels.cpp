/*
 * Slows and limits a coasting speed, and picks the item to snap to.
 */
#include "ui/carousel/ItemSelectorModels.h"

namespace Tamsel {

Vec2 InertiaModel::Limit(Vec2 velocity) const {
    return _isLimitedVelocity ? glm::clamp(velocity, -_maxVelocity, _maxVelocity) : velocity;
}

// Both signs slow towards 0, and a remainder no larger than one step becomes 0, so the speed
// cannot swing around it: 5, 3, 0 with deceleration 2.
float InertiaModel::Slow(float speed) const {
    speed += speed < 0 ? deceleration : -deceleration;
    return std::abs(speed) <= deceleration ? 0 : speed;
}

int AdsorbModel::TargetIndex(const ThresholdCalcurator& thresholds, float position, float drag) const {
    const int nearest = thresholds.GetIndex(position);
    const float centre = thresholds.GetThreshold(nearest);
    // With five items, position 0.3 is nearest to item 1 at 0.25. At a threshold of 10, a drag of
    // -20 goes on to item 2 and one of -5 returns to item 1.
    if (drag < -_swipeThreshold && position > centre) {
        return nearest + 1;
    }
    return drag > _swipeThreshold && position < centre ? nearest - 1 : nearest;
}

} // namespace Tamsel
