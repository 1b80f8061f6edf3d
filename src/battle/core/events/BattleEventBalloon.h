#pragma once

#include "battle/core/events/BattleEventNodes.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"

namespace Tamsel {
class BalloonController;
class UICharaBustupImage;
} // namespace Tamsel

namespace Tamsel::Battle {

/// The talk balloon of a battle script: the speaker's picture and name, a line that appears letter by letter, and a
/// skip button. It comes in with "In" and goes with "Out".
class BattleEventBalloon final : public AutoDisableAnimatorCtrl {
    DESCRIBED(BattleEventBalloon, AutoDisableAnimatorCtrl);

public:
    /// One placement: a height within the parent (0 bottom, 1 top) and an offset from it.
    struct Position {
        BalloonPosition Type = BalloonPosition::Top;
        float anchor = 1;
        float offset = -170;

        RECORD(Position, Type, anchor, offset);
    };

    BattleEventBalloon();

    /// Shows the speaker and starts the line; a balloon already shown only changes its contents.
    Routine OpenBalloon(int charaId, uint32_t dressId, std::string overrideName, std::string text, BalloonPosition pos);

    /// After the delay the skip button shows the rest of the line at once, one time.
    Routine EnableSkip(float delay);

    /// Until the line is fully shown; the time is not used.
    Routine WaitCompleteDisplay(float tappableSec);

    /// After the delay the balloon starts to leave.
    Routine CloseBalloon(float delay);

    /// Until the skip button is tapped.
    Routine WaitTap();

    bool Display = false;

private:
    Ref<BalloonController> _balloon;
    Ref<UICharaBustupImage> _charaIcon;
    UIButtonCtrl _skipBtn;
    std::vector<Position> _positions;
};

} // namespace Tamsel::Battle
