/*
 * Describes the row lists of both tables so that they can be loaded as assets.
 */
#include "util/scripts/Entity_ScenarioMaster.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(Entity_ScenarioMaster) {
    FIELDS(param);
}

DESCRIBE(Entity_ScenarioCharacterMaster) {
    FIELDS(param);
}

} // namespace Tamsel
