#pragma once

#include "Prelude.h"

#include <string>

namespace Tamsel::Battle::Presentation {

/// Lets an animation's keys play a common sound effect by its cue name.
class AnimationSeEventListener final : public Component {
    DESCRIBED(AnimationSeEventListener, Component);

public:
    void PlayAnimationSe(const std::string& cueName);
};

} // namespace Tamsel::Battle::Presentation
