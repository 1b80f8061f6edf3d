/*
 * Describes the click sound, whose one field is its player.
 */
#include "ui/buttons/OnClickSoundPlayer.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(OnClickSoundPlayer) {
    FIELDS(_soundSetPlayer);
}

} // namespace Tamsel
