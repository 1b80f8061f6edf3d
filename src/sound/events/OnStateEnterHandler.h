#pragma once

#include "Prelude.h"
#include "engine/animation/AnimatorGraph.h"
#include "sound/events/SoundSetPlayer.h"

namespace Tamsel {

/// Plays a sound each time an animator enters its state.
class OnStateEnterHandler final : public StateBehaviour {
    DESCRIBED(OnStateEnterHandler, StateBehaviour);

public:
    void WhenEntered(Animator&) override { _soundSetPlayer.Play(); }

private:
    SoundSetPlayer _soundSetPlayer;
};

} // namespace Tamsel
