#pragma once

#include "Prelude.h"
#include "sound/events/SoundSetPlayer.h"

namespace Tamsel {

/// Plays a sound whenever it is enabled.
class EnableEventHandler final : public Component {
    DESCRIBED(EnableEventHandler, Component);

protected:
    void WhenEnabled() override { _soundSetPlayer.Play(); }

private:
    SoundSetPlayer _soundSetPlayer;
};

} // namespace Tamsel
