/*
 * Climbs rung by rung in one routine, which a new Play restarts and Dispose ends.
 */
#include "ui/counters/UILabelsLadder.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(UILabelsLadder) {
    FIELDS(height, span);
}

void UILabelsLadder::Play(float) {
    _main.Stop();
    _main = StartRoutine(Climb(Capacity));
}

void UILabelsLadder::Dispose() {
    OnReachLabel = nullptr;
    _main.Stop();
}

Routine UILabelsLadder::Climb(int rungs) {
    float offset = 0;
    // A null label uses up a rung but adds no height and no wait. Dispose clears OnReachLabel,
    // which also ends the loop.
    for (int rung = 0; rung < rungs && OnReachLabel; ++rung) {
        if (const auto label = OnReachLabel(*this, offset)) {
            label->Play();
            offset += height;
            co_await Seconds(span);
        }
    }
    _onAnimationEnd();
    Dispose();
}

} // namespace Tamsel
