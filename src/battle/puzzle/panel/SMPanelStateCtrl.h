#pragma once

#include "Prelude.h"
#include "battle/puzzle/panel/PanelStatus.h"
#include "engine/animation/AnimatorGraph.h"

namespace Tamsel::Battle::Puzzle {

/// A hook on a state of a panel's animator: on entering or leaving it, sets a status or plays another state.
class SMPanelStateCtrl : public StateBehaviour {
    DESCRIBED(SMPanelStateCtrl, StateBehaviour);

public:
    NESTED_ENUM(Timing, int32_t, Enter, Exit);

    void WhenEntered(Animator& animator) override;
    void WhenLeft(Animator& animator) override;

private:
    void Apply(Animator& animator) const;

    Timing _apply = Timing::Enter;
    PanelStatus _status = PanelStatus::None;
    std::string _animation;
};

} // namespace Tamsel::Battle::Puzzle
