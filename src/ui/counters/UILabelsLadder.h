#pragma once

#include "util/playback/PlayModule.h"

namespace Tamsel {

/// Starts a series of labels, one above the other and one after another. Its owner makes and places them.
class UILabelsLadder : public PlayModuleCtrlObjectBase {
    DESCRIBED(UILabelsLadder, PlayModuleCtrlObjectBase);

public:
    /// How many rungs are tried.
    int Capacity = 0;
    /// Gives the label for an offset, or null to skip the rung. It is dropped at the end of each play.
    Function<Ref<IPlayModuleCtrlBase>(UILabelsLadder&, float)> OnReachLabel;

    /// Begins at once, whatever the delay. The end handlers stay attached.
    void Play(float delay = 0) override;
    bool IsPlaying() const override { return static_cast<bool>(_main); }
    void Dispose();

private:
    Routine Climb(int rungs);

    float height = 30;
    float span = 0.1f;
    RoutineHandle _main;
};

} // namespace Tamsel
