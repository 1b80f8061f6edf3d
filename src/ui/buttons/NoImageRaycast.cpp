/*
 * Describes a tap area that adds no fields of its own.
 */
#include "ui/buttons/NoImageRaycast.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(NoImageRaycast) {}

} // namespace Tamsel
