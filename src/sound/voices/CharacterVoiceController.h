#pragma once

#include "Prelude.h"
#include "sound/SoundAssets.h"
#include "sound/players/VoicePlayer.h"
#include "sound/voices/PartyVoiceSetting.h"

namespace Tamsel {

/// One character's voice sheet, and how many screens need it.
struct VoiceInfo {
    explicit VoiceInfo(int characterId);

    void IncreaseReference() { ++ReferenceCount; }
    void DecreaseReference() { ReferenceCount = std::max(ReferenceCount - 1, 0); }

    int CharacterId;
    std::string CueSheetName;
    int ReferenceCount = 0;
};

/// Counts who needs each character's voice sheet, and plays the characters' lines. Playing gives null for a character
/// that was never loaded; pans are in degrees.
class CharacterVoiceController : public Trackable {
public:
    static Ref<CharacterVoiceController> Instance() { return *_instance; }

    /// Pair it with Unload. It counts even when the sheet cannot be loaded.
    void Load(int characterId);
    void Unload(int characterId);

    /// Unloads and forgets every character, whatever its count.
    void Dispose();
    std::optional<std::string> GetCueSheetName(int characterId) const;

    std::shared_ptr<VoicePlayer> Play(int characterId, std::string_view cueName, float pan = 0);
    std::shared_ptr<VoicePlayer> Play(int characterId, VoiceAssets::VOICE voice, float pan = 0);
    void DelayPlay(int characterId, std::string cueName, float pan, int delayMilliseconds);
    std::shared_ptr<VoicePlayer> PlayPartyVoice(int characterId, PartyVoiceId id, float pan = 0);

    /// One of the character's unlocked home lines, drawn by weight. Null when there is none to say.
    std::shared_ptr<VoicePlayer> PlayHomeVoice(int characterId);

    void Stop(int characterId);
    void StopAll();

private:
    static PerRun<CharacterVoiceController> _instance;

    std::shared_ptr<const PartyVoiceSetting> _setting = PartyVoiceSetting::Load();
    std::map<int, VoiceInfo> _infos;
};

} // namespace Tamsel
