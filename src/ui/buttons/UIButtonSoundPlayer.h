#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
}

namespace Tamsel {

class UIButtonObjEx;

/// Plays a sound on every click of the button on its node, and on every press and long tap of a UIButtonObjEx there.
class UIButtonSoundPlayer : public Component {
    DESCRIBED(UIButtonSoundPlayer, Component);

public:
    virtual void PlaySE() = 0;

    /// The one that content names, or else the node's own. Null when there is none.
    const Ref<Button>& button();
    const Ref<UIButtonObjEx>& uiButton();

protected:
    void WhenCreated() override;

    /// Hooks the click exactly once. It stays hooked while the component is disabled.
    void WhenEnabled() override;

private:
    Ref<Button> _button;
    Ref<UIButtonObjEx> _uiButton;
};

} // namespace Tamsel
