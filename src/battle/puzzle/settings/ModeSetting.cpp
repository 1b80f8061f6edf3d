/*
 * Ties the setting's fields to its asset, where the mode alone is required, and gives the two
 * acceleration settings their starting values.
 */
#include "battle/puzzle/settings/ModeSetting.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(ModeSetting) {
    FIELDS(_mode);
    OPTIONAL_FIELDS(_generateSpan, _generateSec, _linkAnimationDelayTime, _linkAnimationTime, _gravity, _directionAccel,
                    _desasterFirstDelay, _desasterDelay, _desasterChainSec, _spawnRatio, _spawnTypeRatio, _score,
                    _fever, _combat);
}

// Set here because both members have the same type and need different values, which the type's own
// defaults could not give.
ModeSetting::ModeSetting() {
    _gravity._begin = 40;
    _gravity._finish = 100;
    _gravity._period = 2;
    _directionAccel._begin = 1;
    _directionAccel._finish = 0.02f;
    _directionAccel._period = 10;
}

void ModeSetting::SetTimes(float generateSpan, float generateSec, float linkDelay, float linkTime) {
    _generateSpan = generateSpan;
    _generateSec = generateSec;
    _linkAnimationDelayTime = linkDelay;
    _linkAnimationTime = linkTime;
}

} // namespace Tamsel::Battle::Puzzle
