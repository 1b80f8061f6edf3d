#pragma once

#include "Prelude.h"
#include "sound/events/SoundSetPlayer.h"

namespace Tamsel {

/// Plays an emotion mark's sound from the speaker's side whenever it is enabled.
class Emotion final : public Component {
    DESCRIBED(Emotion, Component);

public:
    NESTED_ENUM(eDirection, int32_t, Left, Right);

protected:
    void WhenEnabled() override;

private:
    SoundSetwithPanPlayer _soundSetPlayer;
    eDirection _direction = eDirection::Left;
    float _pan = 35;
};

} // namespace Tamsel
