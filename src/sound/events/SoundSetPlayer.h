#pragma once

#include "engine/reflect/Record.h"
#include "sound/SoundAssets.h"

namespace Tamsel {

/// A common sound effect that content picks, by value or by name.
struct SoundSetPlayer {
    SoundSetPlayer() = default;
    explicit SoundSetPlayer(SoundAssets::SE cue) : se(cue) {}

    void Play() const;

    /// A name that is not empty wins over `se`.
    void SetSEOverride(std::string name) { cueName = std::move(name); }

    SoundAssets::SE se = SoundAssets::SE::NONE;
    std::string cueName;
    RECORD(SoundSetPlayer, se, cueName);
};

/// A common sound effect that content picks and the caller places.
struct SoundSetwithPanPlayer {
    void Play(float pan) const;

    SoundAssets::SE se = SoundAssets::SE::NONE;
    RECORD(SoundSetwithPanPlayer, se);
};

/// One of the battle's animation sounds that content picks.
struct AnimationSoundSetPlayer {
    void Play() const;

    ANIMATION_SE se = ANIMATION_SE::None;
    RECORD(AnimationSoundSetPlayer, se);
};

/// The sound of a particle effect that content picks.
struct BishamonSoundPlayer {
    void Play() const;

    std::string cueSheetName;
    RECORD(BishamonSoundPlayer, cueSheetName);
};

} // namespace Tamsel
