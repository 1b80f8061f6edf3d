/*
 * Counts the users of each character's voice sheet and turns a request for a line into a call to
 * the voice manager. Load makes the character's entry and asks for its sheet, the Play methods and
 * Stop find the sheet's name through that entry, and the Unload of the last user lets the sheet
 * go. The entry itself stays until Dispose, so a later Load finds it again with its count at 0.
 */
#include "sound/voices/CharacterVoiceController.h"

#include "engine/routine/Timers.h"
#include "masterdata/MasterManager.h"
#include "masterdata/home/VoiceMasterItem.h"
#include "sound/Sound.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/voices/HomeVoiceLottery.h"
#include "sound/voices/VoiceManager.h"
#include "userdata/models/PossessorCharacter.h"

namespace Tamsel {
namespace {

constexpr float MillisecondsPerSecond = 1000;

/// Screens also let go of their voices while the application quits, when the manager is gone.
void UnloadSheetOf(const VoiceInfo& info) {
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->UnloadCueSheet(info.CueSheetName);
    }
}

} // namespace

PerRun<CharacterVoiceController> CharacterVoiceController::_instance;

VoiceInfo::VoiceInfo(int characterId)
    : CharacterId(characterId), CueSheetName(Sound::Utils::GetVoiceCueSheetName(characterId)) {}

void CharacterVoiceController::Load(int characterId) {
    // An entry is built only for a character that has none yet; a second Load gets the existing
    // one, with its count untouched.
    VoiceInfo& info = _infos.try_emplace(characterId, characterId).first->second;
    if (!CueSheetManager::Instance()->IsLoadedCueCheet(info.CueSheetName)) {
        VoiceManager::Instance()->LoadCueSheet(info.CueSheetName);
    }
    info.IncreaseReference();
}

void CharacterVoiceController::Unload(int characterId) {
    const auto found = _infos.find(characterId);
    if (found == _infos.end()) {
        return;
    }
    VoiceInfo& info = found->second;
    // Read before the count is lowered, because the count stops at 0 and a surplus Unload would
    // look like the last one afterwards. From 2 to 1 the sheet stays, from 1 to 0 it is unloaded,
    // and at 0 nothing more happens.
    const bool wasLastUser = info.ReferenceCount == 1;
    info.DecreaseReference();
    if (wasLastUser) {
        UnloadSheetOf(info);
    }
}

void CharacterVoiceController::Dispose() {
    // The map is already empty when the first sheet is unloaded; the loop walks the old entries,
    // which live until it ends.
    for (const auto& [characterId, info] : std::exchange(_infos, {})) {
        UnloadSheetOf(info);
    }
}

std::optional<std::string> CharacterVoiceController::GetCueSheetName(int characterId) const {
    const auto found = _infos.find(characterId);
    return found == _infos.end() ? std::nullopt : std::optional(found->second.CueSheetName);
}

std::shared_ptr<VoicePlayer> CharacterVoiceController::Play(int characterId, std::string_view cueName, float pan) {
    const auto cueSheetName = GetCueSheetName(characterId);
    if (!cueSheetName) {
        return nullptr;
    }
    return VoiceManager::Instance()->PlaySpeakerLine(*cueSheetName, std::string(cueName), pan);
}

std::shared_ptr<VoicePlayer> CharacterVoiceController::Play(int characterId, VoiceAssets::VOICE voice, float pan) {
    return Play(characterId, EnumName(voice), pan);
}

void CharacterVoiceController::DelayPlay(int characterId, std::string cueName, float pan, int delayMilliseconds) {
    // A delay of 1500 becomes 1.5 seconds. The sheet's name is looked up when the time is over,
    // not now, so a character disposed of in the meantime stays silent.
    AfterSeconds(
        static_cast<float>(delayMilliseconds) / MillisecondsPerSecond,
        Bind(this, [this, characterId, cueName = std::move(cueName), pan] { Play(characterId, cueName, pan); }));
}

std::shared_ptr<VoicePlayer> CharacterVoiceController::PlayPartyVoice(int characterId, PartyVoiceId id, float pan) {
    return Play(characterId, _setting ? _setting->GetCueName(id).value_or("") : "", pan);
}

std::shared_ptr<VoicePlayer> CharacterVoiceController::PlayHomeVoice(int characterId) {
    const auto character = PossessorCharacter::Instance().Find(characterId);
    if (!character) {
        return nullptr;
    }
    const Row<HomeVoiceMaster> line = HomeVoiceLottery::Draw(
        character->UnlockedHomeVoices(), MasterManager::Current().VoiceMasterItems->HomeVoiceRatioMaster);
    return line ? Play(characterId, line->CueName) : nullptr;
}

void CharacterVoiceController::Stop(int characterId) {
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->Stop(GetCueSheetName(characterId).value_or(""));
    }
}

void CharacterVoiceController::StopAll() {
    for (const auto& [characterId, info] : _infos) {
        Stop(characterId);
    }
}

} // namespace Tamsel
