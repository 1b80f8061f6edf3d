/*
 * Puts the back key marker on windows, changes its handler and takes it off again. A marker joins
 * the shared stack when enabled and leaves it when disabled, so the one enabled last is on top.
 * Null windows are ignored throughout.
 */
#include "ui/windows/OverlapWindowCtrl.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(OverlapWindowCtrl) {
    // A window joins the stack by AddOverlapWindow, which gives it one.
    type.AddedByCode();
}

void OverlapWindowCtrl::AddOverlapWindow(const Ref<Node>& window, BackHandler callback) {
    if (window && !window->GetComponent<OverlapWindowCtrl>()) {
        window->AddComponent<OverlapWindowCtrl>()->OnBackButtonCallBack = std::move(callback);
    }
}

void OverlapWindowCtrl::AddOverlapWindow(const Ref<Component>& window, BackHandler callback) {
    if (window) {
        AddOverlapWindow(window->Owner(), std::move(callback));
    }
}

void OverlapWindowCtrl::SetOverlapWindow(const Ref<Component>& window, BackHandler callback) {
    if (!window) {
        return;
    }
    // AddOverlapWindow would leave a marked window's handler alone, so it is replaced here
    // directly.
    if (const Ref<OverlapWindowCtrl> marked = window->Owner().GetComponent<OverlapWindowCtrl>()) {
        marked->OnBackButtonCallBack = std::move(callback);
    } else {
        AddOverlapWindow(window->Owner(), std::move(callback));
    }
}

void OverlapWindowCtrl::RemoveOverlapWindow(const Ref<Component>& window) {
    if (window) {
        Destroy(window->GetComponent<OverlapWindowCtrl>());
    }
}

} // namespace Tamsel
