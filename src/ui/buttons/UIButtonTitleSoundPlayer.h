#pragma once

#include "sound/SoundAssets.h"
#include "ui/buttons/UIButtonSoundPlayer.h"

namespace Tamsel {

/// A button's click sound on the title screens, where the common effects are not loaded yet.
class UIButtonTitleSoundPlayer final : public UIButtonSoundPlayer {
    DESCRIBED(UIButtonTitleSoundPlayer, UIButtonSoundPlayer);

public:
    /// Throws for a cue that is no button's.
    void PlaySE() override;

    SoundAssets::TITLE CueId = SoundAssets::TITLE::SE047;
};

} // namespace Tamsel
