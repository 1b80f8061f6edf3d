#pragma once

#include "Prelude.h"
#include "sound/SoundAssets.h"

namespace Tamsel {

/// Lets party members speak at the keyed moments of a clip.
class AnimationPartyVoiceEventListenner final : public Component {
    DESCRIBED(AnimationPartyVoiceEventListenner, Component);

public:
    struct VoiceInfo {
        void Play() const;

        /// Takes over everything but the pan.
        void Set(const VoiceInfo& other);

        std::string Name;
        VoiceAssets::VOICE Voice = VoiceAssets::VOICE::NONE;
        int CharacterId = 0;
        float Pan = 0;
        RECORD(VoiceInfo, Name, Voice, CharacterId, Pan);
    };

    void OnVoiceEventListener(const std::string& key);

    /// Gives the line to the member whose turn it is, and plays it.
    void OnRotationMemberVoice(const std::string& key);

    /// The character whose turn it is in the battle that is running, if one is; the battle gives it when it loads.
    using RotationSpeaker = std::optional<int> (*)();
    /// The speaker lives as long as the program; null takes it back. Gives the one that it replaces.
    static RotationSpeaker SetRotationSpeaker(RotationSpeaker speaker);

    /// A line of a known name replaces that one but keeps its pan.
    void AddVoices(const std::vector<VoiceInfo>& voices);

private:
    VoiceInfo* Find(const std::string& key);

    std::vector<VoiceInfo> _voices;
};

} // namespace Tamsel
