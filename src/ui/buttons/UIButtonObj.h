#pragma once

#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class UIDisplaySwitch;

/// A button as a component of its own, with an optional label and an optional look for on and off.
class UIButtonObj : public Component {
    DESCRIBED(UIButtonObj, Component);

public:
    virtual void SetText(const std::string& text);
    virtual bool Enable() const { return _ctrl.Enable(); }
    virtual void SetEnable(bool enable);
    virtual void SetListener(Action<> listener) { _ctrl.SetListener(std::move(listener)); }
    void SetActive(bool active);

    void SetNormalSprite(std::shared_ptr<const Sprite> sprite) { _ctrl.SetNormalSprite(std::move(sprite)); }
    void SetPressingSprite(std::shared_ptr<const Sprite> sprite) { _ctrl.SetPressingSprite(std::move(sprite)); }
    UIButtonCtrl& CTrl() { return _ctrl; }

protected:
    void WhenDestroyed() override { _ctrl.Dispose(); }

    UIButtonCtrl _ctrl;
    Ref<UIDisplaySwitch> _switch;
    Ref<Text> _text;
};

} // namespace Tamsel
