#pragma once

#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Home::CommonMenu {

/// Moves the common header in and out.
class HomeHeaderMenu : public AnimatorCtrl {
    DESCRIBED(HomeHeaderMenu, AnimatorCtrl);

public:
    void FadeIn();

    /// The home screen keeps its header.
    void Disable();
    void FrameIn() { Play("FrameIn"); }
    void FrameOut() { Play("FrameOut"); }
};

} // namespace Tamsel::Home::CommonMenu
