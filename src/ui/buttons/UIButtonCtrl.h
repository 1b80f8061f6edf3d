#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
class Sprite;
} // namespace Engine

namespace Tamsel {

/// How a component holds a button: one click action, which fires only while the button is interactable. Without a
/// button every operation does nothing. Content writes it as the button's node. It is described once, in its source,
/// so that a component that holds one is described without the button's class.
class UIButtonCtrl : public Trackable {
public:
    UIButtonCtrl() = default;
    explicit UIButtonCtrl(Ref<Button> button) : _btn(std::move(button)) {}

    /// Replaces the click action; null unhooks it.
    void SetListener(Action<> listener);

    bool Enable() const;
    void SetEnable(bool enable);

    /// Switches the button component, whereas SetActive shows or hides its node.
    void SetButtonActive(bool active);
    void SetActive(bool active);

    void SetNormalSprite(std::shared_ptr<const Sprite> sprite);
    void SetPressingSprite(std::shared_ptr<const Sprite> sprite);

    /// Sets the UIDisplaySwitch on the button's node, if it has one.
    void SetSwitch(bool on);

    /// The button's node.
    Ref<Node> Transform() const;

    /// Removes every click handler that code has added, a click sound's too.
    void Dispose();

    LARGE_RECORD(UIButtonCtrl, _btn);

private:
    void OnClickReaction();

    Ref<Button> _btn;
    Action<> _listener;
};

} // namespace Tamsel
