#include "ui/windows/units/CmnUIUnit.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(CmnUIUnit) {}

} // namespace Tamsel
