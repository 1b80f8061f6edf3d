/*
 * Describes the component with its one field, the sound to play.
 */
#include "sound/events/EnableEventHandler.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(EnableEventHandler) {
    FIELDS(_soundSetPlayer);
}

} // namespace Tamsel
