/*
 * Keeps one node of a list active.
 */
#include "util/display/OrderEnableObject.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(OrderEnableObject) {
    FIELDS(_defaultIndex, _orderedObjects);
    METHODS(OnNextObject, OnPrevObject);
}

void OrderEnableObject::StepBy(int steps) {
    if (Count() > 0) {
        // Stepping back adds Count() - 1, so the remainder is never taken of a negative step: with
        // 4 nodes, index 0 goes to (0 + 3) % 4 = 3.
        Show((_index + steps) % Count());
    }
}

void OrderEnableObject::Show(int index) {
    _index = index;
    for (int place = 0; place < Count(); ++place) {
        ComponentEx::SetActiveSafe(_orderedObjects[place], place == _index);
    }
}

} // namespace Tamsel
