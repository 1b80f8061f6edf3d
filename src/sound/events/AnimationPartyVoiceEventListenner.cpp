#include "sound/events/AnimationPartyVoiceEventListenner.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "engine/reflect/Describe.h"
#include "sound/voices/CharacterVoiceController.h"
#include "sound/voices/VoiceManager.h"

namespace Tamsel {
namespace {

constexpr int SpeakerOutsideBattle = 1002;

} // namespace

DESCRIBE(AnimationPartyVoiceEventListenner) {
    FIELDS(_voices);
    METHODS(OnVoiceEventListener, OnRotationMemberVoice);
}

void AnimationPartyVoiceEventListenner::VoiceInfo::Play() const {
    // The animation's lines are said together, as a chorus, and cut short whatever line was being said before.
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->StopEarlierLines();
    }
    CharacterVoiceController::Instance()->Play(CharacterId, Voice, Pan);
}

void AnimationPartyVoiceEventListenner::VoiceInfo::Set(const VoiceInfo& other) {
    Name = other.Name;
    Voice = other.Voice;
    CharacterId = other.CharacterId;
}

void AnimationPartyVoiceEventListenner::OnVoiceEventListener(const std::string& key) {
    if (const VoiceInfo* voice = Find(key)) {
        voice->Play();
    }
}

void AnimationPartyVoiceEventListenner::OnRotationMemberVoice(const std::string& key) {
    if (VoiceInfo* voice = Find(key)) {
        // Outside a battle the voice belongs to the speaker of the home screen.
        const Ref<Battle::BattleManager> battle = Battle::BattleManager::Instance();
        const auto member = battle ? battle->RotationMember() : nullptr;
        voice->CharacterId = member ? member->CharacterId() : SpeakerOutsideBattle;
        voice->Play();
    }
}

void AnimationPartyVoiceEventListenner::AddVoices(const std::vector<VoiceInfo>& voices) {
    for (const VoiceInfo& voice : voices) {
        if (VoiceInfo* known = Find(voice.Name)) {
            known->Set(voice);
        } else {
            _voices.push_back(voice);
        }
    }
}

AnimationPartyVoiceEventListenner::VoiceInfo* AnimationPartyVoiceEventListenner::Find(const std::string& key) {
    const auto found = std::ranges::find(_voices, key, &VoiceInfo::Name);
    return found == _voices.end() ? nullptr : &*found;
}

} // namespace Tamsel
