/*
 * Hooks each button to the shared callback, which is read at click time and receives the button's
 * key.
 */
#include "ui/buttons/groups/UIButtons.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(UIButtons) {
    FIELDS(_btns);
}

void UIButtons::WhenCreated() {
    for (size_t i = 0; i < _btns.size(); ++i) {
        _btns[i].button.SetListener(Bind(this, [this, i] { OnButtonClick(_btns[i].key); }));
    }
}

} // namespace Tamsel
