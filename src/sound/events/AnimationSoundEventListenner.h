#pragma once

#include "Prelude.h"
#include "sound/events/SoundSetPlayer.h"

namespace Tamsel {

/// A battle sound and the animation key that sets it off.
struct KeyedAnimationSound {
    std::string Name;
    AnimationSoundSetPlayer SE;
    RECORD(KeyedAnimationSound, Name, SE);
};

/// Plays battle sounds at the keyed moments of a clip.
class AnimationSoundEventListenner final : public Component {
    DESCRIBED(AnimationSoundEventListenner, Component);

public:
    using Sounds = KeyedAnimationSound;

    /// Plays the first sound of that name.
    void OnKeyEventListener(const std::string& key);

private:
    std::vector<Sounds> _sounds;
};

} // namespace Tamsel
