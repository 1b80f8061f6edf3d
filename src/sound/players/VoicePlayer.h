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

    /// The screen on which its last line began, as the voice manager counts them.
    int Screen() const { return _screen; }
    void SetScreen(int screen) { _screen = screen; }

protected:
    std::string_view Tag() const override { return "VOICE"; }
    std::string_view LogColorCode() const override { return "0FF"; }

private:
    int _screen = 0;
};

} // namespace Tamsel
