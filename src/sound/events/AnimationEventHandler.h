#pragma once

#include "sound/events/SoundSetPlayer.h"
#include "util/playback/receivers/AnimationEventKeyListenner.h"

namespace Tamsel {

/// Plays common sound effects at the keyed moments of a clip.
class AnimationEventHandler final : public AnimationEventKeyListenner {
    DESCRIBED(AnimationEventHandler, AnimationEventKeyListenner);

public:
    struct Sounds {
        std::string Name;
        SoundSetPlayer SE;
        RECORD(Sounds, Name, SE);
    };

    /// Plays the first sound of that name.
    void OnKeyEventListener(const std::string& key) override;
    void PlaySeCueName(std::string_view cueName);
    void PlaySeCueId(int id) { PlaySeEnum(static_cast<SoundAssets::SE>(id)); }
    void PlaySeEnum(SoundAssets::SE cue) { PlaySeCueName(EnumName(cue)); }

private:
    std::vector<Sounds> _sounds;
};

} // namespace Tamsel
