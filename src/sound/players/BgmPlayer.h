/*
 * Gives the common player the tag and the colour for its log lines, and changes nothing else.
 */
#pragma once

#include "sound/players/SoundPlayer.h"

namespace Tamsel {

/// Plays music.
class BgmPlayer final : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

protected:
    std::string_view Tag() const override { return "BGM"; }
    std::string_view LogColorCode() const override { return "0F0"; }
};

} // namespace Tamsel
