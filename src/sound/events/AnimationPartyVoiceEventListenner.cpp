/*
 * Finds a line by its key and has a character say it. An ordinary line uses the character stored
 * with it, while a rotation line first asks a function, shared by all listeners, whose turn it is.
 * Lines can be added or replaced at run time and are matched by name.
 */
#include "sound/events/AnimationPartyVoiceEventListenner.h"

#include "engine/reflect/Describe.h"
#include "sound/voices/CharacterVoiceController.h"
#include "sound/voices/VoiceManager.h"

namespace Tamsel {
namespace {

// Used when no rotation speaker is set, or when the one that is set names nobody.
constexpr int SpeakerOutsideBattle = 1002;

// There is one for the whole program, not one for each listener.
AnimationPartyVoiceEventListenner::RotationSpeaker rotationSpeaker = nullptr;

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
        const std::optional<int> member = rotationSpeaker ? rotationSpeaker() : std::nullopt;
        // The character is written into the stored line, so a later OnVoiceEventListener with the
        // same key uses it too.
        voice->CharacterId = member.value_or(SpeakerOutsideBattle);
        voice->Play();
    }
}

AnimationPartyVoiceEventListenner::RotationSpeaker
AnimationPartyVoiceEventListenner::SetRotationSpeaker(RotationSpeaker speaker) {
    // Returning the former function lets a caller put it back later.
    return std::exchange(rotationSpeaker, speaker);
}

void AnimationPartyVoiceEventListenner::AddVoices(const std::vector<VoiceInfo>& voices) {
    for (const VoiceInfo& voice : voices) {
        // Earlier entries of the same call count as known: two new ones of the same name end as
        // one line, with the second's voice and character and the first's pan.
        if (VoiceInfo* known = Find(voice.Name)) {
            known->Set(voice);
        } else {
            _voices.push_back(voice);
        }
    }
}

// The pointer leads into _voices, so it must not be kept across AddVoices, whose push_back can
// move the lines.
AnimationPartyVoiceEventListenner::VoiceInfo* AnimationPartyVoiceEventListenner::Find(const std::string& key) {
    const auto found = std::ranges::find(_voices, key, &VoiceInfo::Name);
    return found == _voices.end() ? nullptr : &*found;
}

} // namespace Tamsel
