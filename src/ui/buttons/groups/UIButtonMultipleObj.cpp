/*
 * Hooks the main button and the keyed ones to one shared listener; keyed clicks go to
 * OnClickSeparate first.
 */
#include "ui/buttons/groups/UIButtonMultipleObj.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(UIButtonMultipleObj) {
    FIELDS(_btns);
    type["_ctrl"].optional = true;
}

void UIButtonMultipleObj::WhenCreated() {
    for (size_t i = 0; i < _btns.size(); ++i) {
        // The handler reads both callbacks when clicked, so they may be set or replaced after
        // creation.
        _btns[i]._ctrl.SetListener(Bind(this, [this, i] {
            OnClickSeparate(_btns[i]);
            _listener();
        }));
    }
    _ctrl.SetListener(Bind(this, [this] { _listener(); }));
}

void UIButtonMultipleObj::WhenDestroyed() {
    _listener = nullptr;
    OnClickSeparate = nullptr;
}

void UIButtonMultipleObj::SetEnable(bool enable) {
    for (BtnNode& node : _btns) {
        node._ctrl.SetEnable(enable);
    }
    Super::SetEnable(enable);
}

} // namespace Tamsel
