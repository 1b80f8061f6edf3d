/*
 * Registers the setters of the abstract gauges by name.
 */
#include "ui/gauges/UIGaugeCtrlBase.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(UIGaugeCtrlBase) {
    // The method is inherited from IGaugeCtrlBase, so its pointer is cast to one of this class.
    type.Method("SetGaugeRatio", static_cast<void (Self::*)(float)>(&Self::SetGaugeRatio));
}

DESCRIBE(UIUnitGaugeCtrlBase) {
    METHODS(SetLimit);
}

} // namespace Tamsel
