/*
 * Wraps a button that may be missing, so each operation checks it first. SetListener keeps one
 * action and hooks OnClickReaction to the button's click, which tests the button's state before it
 * runs the action.
 */
#include "ui/buttons/UIButtonCtrl.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE_RECORD(UIButtonCtrl);

void UIButtonCtrl::SetListener(Action<> listener) {
    if (!_btn) {
        return;
    }
    // Removing this object's hook first keeps a second call from firing the action twice. Handlers
    // of other objects, such as a click sound, stay.
    _btn->OnClick.RemoveAll(this);
    _listener = std::move(listener);
    // A null action is not hooked, so OnClickReaction has one to call.
    if (_listener) {
        _btn->OnClick.Add(this, &UIButtonCtrl::OnClickReaction);
    }
}

void UIButtonCtrl::OnClickReaction() {
    if (Enable()) {
        _listener();
    }
}

bool UIButtonCtrl::Enable() const {
    return _btn && _btn->IsInteractable();
}

void UIButtonCtrl::SetEnable(bool enable) {
    if (_btn) {
        _btn->SetInteractable(enable);
    }
}

void UIButtonCtrl::SetButtonActive(bool active) {
    if (_btn) {
        _btn->SetEnabled(active);
    }
}

void UIButtonCtrl::SetActive(bool active) {
    ComponentEx::SetActive(_btn, active);
}

void UIButtonCtrl::SetNormalSprite(std::shared_ptr<const Sprite> sprite) {
    if (!_btn) {
        return;
    }
    const Ref<Graphic> target = _btn->TargetGraphic();
    // The node's own Image is tried only when the button has no target graphic. A target of
    // another type leaves the sprite unchanged.
    if (const Ref<Image> image = target ? target.As<Image>() : _btn->GetComponent<Image>()) {
        image->SetSprite(std::move(sprite));
    }
}

void UIButtonCtrl::SetPressingSprite(std::shared_ptr<const Sprite> sprite) {
    if (_btn) {
        _btn->SetPressedSprite(std::move(sprite));
    }
}

void UIButtonCtrl::SetSwitch(bool on) {
    if (const Ref<UIDisplaySwitch> display = _btn ? _btn->GetComponent<UIDisplaySwitch>() : nullptr) {
        display->SetSwitch(on);
    }
}

Ref<Node> UIButtonCtrl::Transform() const {
    return _btn ? Ref<Node>(_btn->Owner()) : nullptr;
}

void UIButtonCtrl::Dispose() {
    if (_btn) {
        _btn->OnClick.Clear();
    }
}

} // namespace Tamsel
