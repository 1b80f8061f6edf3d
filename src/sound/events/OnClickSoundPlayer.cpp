/*
 * Describes the class with its one listed field, the sound.
 */
#include "sound/events/OnClickSoundPlayer.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(OnClickSoundPlayer) {
    FIELDS(_soundSetPlayer);
}

} // namespace Tamsel
