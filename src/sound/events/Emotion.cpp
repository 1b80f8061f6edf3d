/*
 * Plays the configured effect panned to one side.
 */
#include "sound/events/Emotion.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(Emotion) {
    FIELDS(_soundSetPlayer, _direction, _pan);
}

void Emotion::WhenEnabled() {
    // With the default _pan of 35, Left plays at -35 and Right at 35. A negative _pan would swap
    // the sides.
    if (_direction == eDirection::Left) {
        _soundSetPlayer.Play(-_pan);
    } else if (_direction == eDirection::Right) {
        _soundSetPlayer.Play(_pan);
    }
}

} // namespace Tamsel
