/*
 * Activates one set of nodes and deactivates the other in the same call, without remembering which
 * is shown.
 */
#include "ui/switches/UIToggleObjCtrl.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIToggleObjCtrl) {
    OPTIONAL_FIELDS(_on, _off);
    METHODS(SetON);
}

void UIToggleObjCtrl::SetON(bool on) {
    ComponentEx::SetAllActive(_on, on);
    ComponentEx::SetAllActive(_off, !on);
}

} // namespace Tamsel
