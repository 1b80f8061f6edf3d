#pragma once

#include "sound/events/SoundSetPlayer.h"
#include "ui/buttons/UIButtonSoundPlayer.h"

namespace Tamsel {

/// A button's click sound, from among the common effects.
class OnClickSoundPlayer final : public UIButtonSoundPlayer {
    DESCRIBED(OnClickSoundPlayer, UIButtonSoundPlayer);

public:
    void PlaySE() override { _soundSetPlayer.Play(); }

    /// An empty name goes back to the effect that content chose.
    void SetSEOverride(std::string cueName) { _soundSetPlayer.SetSEOverride(std::move(cueName)); }

private:
    SoundSetPlayer _soundSetPlayer{SoundAssets::SE::SE047};
};

} // namespace Tamsel
