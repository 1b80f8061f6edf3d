#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
}

namespace Tamsel {

/// Plays a sound on every click of the button on its node.
class UIButtonSoundPlayer : public Component {
    DESCRIBED(UIButtonSoundPlayer, Component);

public:
    virtual void PlaySE() = 0;

    /// The one that content names, or else the node's own. Null when there is none.
    const Ref<Button>& button();

protected:
    void WhenCreated() override;

    /// Hooks the click exactly once. It stays hooked while the component is disabled.
    void WhenEnabled() override;

private:
    Ref<Button> _button;
};

} // namespace Tamsel
