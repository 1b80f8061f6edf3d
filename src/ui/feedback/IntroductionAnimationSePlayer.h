#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Lets the clips of the introduction call for its sound effects.
class IntroductionAnimationSePlayer : public Component {
    DESCRIBED(IntroductionAnimationSePlayer, Component);

public:
    void PlayIntroductionSeCueName(const std::string& cueName);
};

} // namespace Tamsel
