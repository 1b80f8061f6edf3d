#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Hears the keys that clips send with the event `OnKeyEventListener`.
class AnimationEventKeyListennerBase : public Component {
    DESCRIBED(AnimationEventKeyListennerBase, Component);

public:
    virtual void OnKeyEventListener(const std::string& key) = 0;
};

/// Accepts every key and ignores it: for a node that shares such a clip but has no use for its keys.
class AnimationEventKeyListenner : public AnimationEventKeyListennerBase {
    DESCRIBED(AnimationEventKeyListenner, AnimationEventKeyListennerBase);

public:
    void OnKeyEventListener(const std::string&) override {}
};

} // namespace Tamsel
