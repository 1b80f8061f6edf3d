/*
 * Lists the two private fields for reflection; the class has no setters.
 */
#include "app/tips/TutorialPack.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(TutorialPack) {
    FIELDS(_name, _picturs);
}

} // namespace Tamsel
