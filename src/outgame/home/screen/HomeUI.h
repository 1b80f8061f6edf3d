#pragma once

#include "Prelude.h"

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Home {

/// The parts of the home screen that its scene and its processes share.
class HomeUI : public Component {
    DESCRIBED(HomeUI, Component);

public:
    const Ref<AnimatorCtrl>& HomeAnimatorCtrl() const { return _animatorCrtl; }
    const Ref<Node>& CharacterAnchor() const { return _characterAnchor; }

private:
    Ref<AnimatorCtrl> _animatorCrtl;
    Ref<Node> _characterAnchor;
};

} // namespace Tamsel::Home
