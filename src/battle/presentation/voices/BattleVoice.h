#pragma once

#include "Prelude.h"
#include "sound/SoundAssets.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {

/// What the party says in battle: the rule of each voice and who says it.
class BattleVoiceController final : public Component {
    DESCRIBED(BattleVoiceController, Component);

public:
    /// How one voice is said.
    struct VoiceInfo {
        VoiceAssets::VOICE _voice = VoiceAssets::VOICE::NONE;
        /// A dead speaker says nothing.
        bool _disableIfDead = false;
        /// What a dead speaker says instead; NONE for no change.
        VoiceAssets::VOICE _overrideIfDead = VoiceAssets::VOICE::NONE;

        /// The cue that `speaker` says, or nothing.
        std::string CueName(const Party::PartyMember& speaker) const;

        RECORD(VoiceInfo, _voice, _disableIfDead, _overrideIfDead);
    };

    std::vector<VoiceInfo> Voices;

    /// Adds the party's voice sheets and builds the table of rules.
    void Ready();
    /// The rule of `voice`, or null before Ready.
    const VoiceInfo* operator[](VoiceAssets::VOICE voice);

    void PlayRotation(VoiceAssets::VOICE voice);
    void PlayRandom(VoiceAssets::VOICE voice);
    void PlayOther(VoiceAssets::VOICE voice);
    void PlayDelay(VoiceAssets::VOICE voice, const std::shared_ptr<Party::PartyMember>& member, float pan, int delay);

    /// The cue name of a voice: the name of its value.
    static const std::string& ConvertName(VoiceAssets::VOICE voice);

    /// The slot of a random member other than the rotation member, from the random value `r`.
    static int OtherIndex(int rotationId, int count, int r);

private:
    void PlayNow(VoiceAssets::VOICE voice, const std::shared_ptr<Party::PartyMember>& member);

    std::unique_ptr<std::map<VoiceAssets::VOICE, VoiceInfo>> _tbl;
    VoiceInfo Default;
};

/// The battle's way to play a voice by kind. Without battle settings or their voice controller it does nothing.
namespace BattleVoice {

void Play(int partyIndex, VoiceAssets::VOICE voice);
void PlayPanVoice(int partyIndex, VoiceAssets::VOICE voice, float pan, int delay);
/// With the member's pan and delay of the battle settings.
void PlayPanVoice(int partyIndex, VoiceAssets::VOICE voice);
void PlayRotation(VoiceAssets::VOICE voice);
void PlayRandom(VoiceAssets::VOICE voice);
void PlayOther(VoiceAssets::VOICE voice);
void Ready();

} // namespace BattleVoice

} // namespace Tamsel::Battle::Presentation
