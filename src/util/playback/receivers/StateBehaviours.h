#pragma once

#include "Prelude.h"
#include "engine/animation/AnimatorGraph.h"

namespace Tamsel {

/// Switches off the animator that enters its state.
class AutoDisableStateMachine : public StateBehaviour {
    DESCRIBED(AutoDisableStateMachine, StateBehaviour);

public:
    void WhenEntered(Animator& animator) override;
};

} // namespace Tamsel
