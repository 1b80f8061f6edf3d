#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Ties the sound of the application to its node: when that is destroyed, everything that still plays is stopped.
class AudioRuntime : public Component {
    DESCRIBED(AudioRuntime, Component);

protected:
    void WhenDestroyed() override;
};

} // namespace Engine
