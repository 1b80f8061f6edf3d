/*
 * Lets a state in a panel's animator graph change the panel's status, play another state, or both,
 * at the one moment that _apply selects.
 */
#include "battle/puzzle/panel/SMPanelStateCtrl.h"

#include "battle/puzzle/panel/PanelStatusCtrl.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(SMPanelStateCtrl) {
    OPTIONAL_FIELDS(_apply, _status, _animation);
}

void SMPanelStateCtrl::WhenEntered(Animator& animator) {
    if (_apply == Timing::Enter) {
        Apply(animator);
    }
}

void SMPanelStateCtrl::WhenLeft(Animator& animator) {
    if (_apply == Timing::Exit) {
        Apply(animator);
    }
}

void SMPanelStateCtrl::Apply(Animator& animator) const {
    // None means that the status is left alone, and an empty name means that nothing is played.
    // With both set, the status goes first, so the named state is the last one requested.
    if (_status != PanelStatus::None) {
        if (const auto ctrl = animator.GetComponent<PanelStatusCtrl>()) {
            ctrl->SetStatus(_status);
        }
    }
    if (!_animation.empty()) {
        animator.Play(_animation, 0, 0);
    }
}

} // namespace Tamsel::Battle::Puzzle
