#pragma once

#include "sound/players/SoundPlayer.h"

namespace Tamsel {

/// Plays spoken lines.
class VoicePlayer final : public SoundPlayer {
public:
    using SoundPlayer::Play;
    using SoundPlayer::SoundPlayer;

    /// Does nothing at all unless the sheet is loaded. `pan` is in degrees; negative is left.
    void Play(const std::string& cueSheetName, const std::string& cueName, float pan);

protected:
    std::string_view Tag() const override { return "VOICE"; }
    std::string_view LogColorCode() const override { return "0FF"; }
};

} // namespace Tamsel
