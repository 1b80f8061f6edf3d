/*
 * Describes the state behaviour with its one field, the sound.
 */
#include "sound/events/OnStateEnterHandler.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(OnStateEnterHandler) {
    FIELDS(_soundSetPlayer);
}

} // namespace Tamsel
