/*
 * Stores the chosen side, then shows its node and hides the other; unless both nodes are set, only
 * the flag changes.
 */
#include "util/display/SwitchEnableObject.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(SwitchEnableObject) {
    FIELDS(_true, _trueObject, _falseObject);
    METHODS(OnSwitchObject, OnSwicthObject);
}

void SwitchEnableObject::OnSwicthObject(bool b) {
    _true = b;
    if (_trueObject && _falseObject) {
        _trueObject->SetActive(_true);
        _falseObject->SetActive(!_true);
    }
}

} // namespace Tamsel
