/*
 * Routes a tap either to the bound calls and then OnClick, or, when nothing but the control's own
 * flag locks it, to OnRefused.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Engine {

DESCRIBE(Button) {
    FIELDS(_onClick);
    METHODS(Click);
}

void Button::Click() {
    InvokeAll(_onClick);
    OnClick();
}

void Button::OnPointerClick(PointerEvent&) {
    if (AcceptsInput()) {
        Click();
    } else if (IsActiveAndEnabled() && !IsInteractable() && CanvasGroup::AllowsInteractionAt(Owner())) {
        OnRefused();
    }
}

} // namespace Engine
