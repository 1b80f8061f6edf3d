/*
 * Registers the method that receives animation keys, on the base so that listeners share it.
 */
#include "util/playback/receivers/AnimationEventKeyListenner.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(AnimationEventKeyListennerBase) {
    METHODS(OnKeyEventListener);
}

DESCRIBE(AnimationEventKeyListenner) {}

} // namespace Tamsel
