#pragma once

#include "sound/players/SoundPlayer.h"

namespace Tamsel {

/// Plays sound effects.
class SePlayer final : public SoundPlayer {
public:
    using SoundPlayer::Play;
    using SoundPlayer::SoundPlayer;

    /// `pan` is in degrees; negative is left.
    void Play(const std::string& cueSheetName, const std::string& cueName, float pan) {
        _source->SetPan(pan);
        Play(cueSheetName, cueName);
    }

protected:
    std::string_view Tag() const override { return "SE"; }
    std::string_view LogColorCode() const override { return "F8F"; }
};

} // namespace Tamsel
