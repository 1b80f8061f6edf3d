/*
 * Disables an animator as soon as it enters the state carrying this behaviour.
 */
#include "util/playback/receivers/StateBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(AutoDisableStateMachine) {}

void AutoDisableStateMachine::WhenEntered(Animator& animator) {
    animator.SetEnabled(false);
}

} // namespace Tamsel
