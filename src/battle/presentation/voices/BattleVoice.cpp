/*
 * Decides which party member says a voice line, which cue it becomes and whether it is said at
 * all. The free functions find the controller through the battle settings; its methods pick a
 * speaker and all end in the delayed play, which looks up the rule, turns it into a cue and hands
 * that to the character voices. The table of rules has to be built first, since no line is said
 * without it. A missing party, speaker or manager leaves the line unsaid, without an error.
 */
#include "battle/presentation/voices/BattleVoice.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/core/settings/EffectSettings.h"
#include "engine/reflect/Describe.h"
#include "sound/voices/CharacterVoiceController.h"
#include "sound/voices/VoiceManager.h"
#include "util/random/RandomManager.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleVoiceController) {
    OPTIONAL_FIELDS(Voices);
}

namespace {

std::shared_ptr<Party::PartyData> PartyOf() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return manager ? manager->Party() : nullptr;
}

std::shared_ptr<Party::PartyMember> MemberAt(int index) {
    const auto party = PartyOf();
    return party ? (*party)[index] : nullptr;
}

int NextRandom() {
    return RandomManager::Instance()->GetRandom();
}

Ref<BattleVoiceController> Controller() {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    return setting ? setting->Voices() : nullptr;
}

} // namespace

std::string BattleVoiceController::VoiceInfo::CueName(const Party::PartyMember& speaker) const {
    // The score is asked for only when death would change the line. Silence wins over a
    // replacement: with both set, a dead speaker yields an empty cue, which the play method takes
    // as nothing to say.
    if (_disableIfDead || _overrideIfDead != VoiceAssets::VOICE::NONE) {
        if (const auto score = speaker.Score(); score && score->IsDeath()) {
            return _disableIfDead ? std::string() : ConvertName(_overrideIfDead);
        }
    }
    return ConvertName(_voice);
}

void BattleVoiceController::Ready() {
    if (const auto party = PartyOf(); party && CharacterVoiceController::Instance()) {
        for (const auto& voice : party->GetAllMemberVoices()) {
            if (voice) {
                CharacterVoiceController::Instance()->Load(voice->CharacterId);
            }
        }
    }
    // The table is built even when no voice sheets could be loaded. Of several rules for the same
    // voice, the last in the list stands.
    _tbl = std::make_unique<std::map<VoiceAssets::VOICE, VoiceInfo>>();
    for (const VoiceInfo& info : Voices) {
        (*_tbl)[info._voice] = info;
    }
}

const BattleVoiceController::VoiceInfo* BattleVoiceController::operator[](VoiceAssets::VOICE voice) {
    if (!_tbl) {
        return nullptr;
    }
    if (const auto entry = _tbl->find(voice); entry != _tbl->end()) {
        return &entry->second;
    }
    // A voice without a rule is said by its own name, dead or alive. The one Default is
    // overwritten by the next such lookup, so a returned pointer must be used before another voice
    // is looked up.
    Default = {._voice = voice, ._disableIfDead = false, ._overrideIfDead = VoiceAssets::VOICE::NONE};
    return &Default;
}

void BattleVoiceController::PlayNow(VoiceAssets::VOICE voice, const std::shared_ptr<Party::PartyMember>& member) {
    PlayDelay(voice, member, 0, 0);
}

void BattleVoiceController::PlayRotation(VoiceAssets::VOICE voice) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Without a manager the member is null, and the play method then drops the line.
    PlayNow(voice, manager ? manager->RotationMember() : nullptr);
}

void BattleVoiceController::PlayRandom(VoiceAssets::VOICE voice) {
    const auto party = PartyOf();
    if (!party || party->Count() < 1) {
        return;
    }
    PlayNow(voice, (*party)[NextRandom() % party->Count()]);
}

int BattleVoiceController::OtherIndex(int rotationId, int count, int r) {
    if (count <= 1) {
        return 0;
    }
    // The offset runs from 1 to count - 1, so it never comes round to the rotation slot, given a
    // valid slot and an `r` that isn't negative. With rotationId 2, count 4 and r 7, the offset is
    // 1 + 7 % 3 = 2 and the slot (2 + 2) % 4 = 0.
    return (rotationId + 1 + (r % (count - 1))) % count;
}

void BattleVoiceController::PlayOther(VoiceAssets::VOICE voice) {
    const auto party = PartyOf();
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!party || !manager || party->Count() < 1) {
        return;
    }
    // In a party of one the slot is 0, so the only member speaks although no other exists.
    PlayNow(voice, (*party)[OtherIndex(manager->RotationId(), party->Count(), NextRandom())]);
}

void BattleVoiceController::PlayDelay(VoiceAssets::VOICE voice, const std::shared_ptr<Party::PartyMember>& member,
                                      float pan, int delay) {
    const VoiceInfo* rule = (*this)[voice];
    if (!rule || !member || !CharacterVoiceController::Instance()) {
        return;
    }
    const std::string cue = rule->CueName(*member);
    if (cue.empty()) {
        return;
    }
    // The party speaks one at a time: a line of the battle's that is still being said is heard out, and the next is
    // left unsaid rather than spoken over it. What the screen before said is no reason to keep silent.
    if (const Ref<VoiceManager> voices = VoiceManager::Instance(); voices && voices->IsSpeakingHere()) {
        return;
    }
    // Whether someone is speaking was checked above, when the line was asked for, and isn't
    // checked here again once the delay is over. A delay below 1 plays at once.
    if (delay >= 1) {
        CharacterVoiceController::Instance()->DelayPlay(member->CharacterId(), cue, pan, delay);
    } else {
        CharacterVoiceController::Instance()->Play(member->CharacterId(), cue, pan);
    }
}

const std::string& BattleVoiceController::ConvertName(VoiceAssets::VOICE voice) {
    // Names are made once per voice and kept. Adding to a std::map doesn't move its entries, so
    // references handed out earlier stay valid.
    static std::map<VoiceAssets::VOICE, std::string> _names;
    auto entry = _names.find(voice);
    if (entry == _names.end()) {
        entry = _names.emplace(voice, std::string(EnumName(voice))).first;
    }
    return entry->second;
}

namespace BattleVoice {

void Play(int partyIndex, VoiceAssets::VOICE voice) {
    // Pan and delay are given as 0 here, which picks the overload that doesn't read the member's
    // values from the settings.
    PlayPanVoice(partyIndex, voice, 0, 0);
}

void PlayPanVoice(int partyIndex, VoiceAssets::VOICE voice, float pan, int delay) {
    if (const Ref<BattleVoiceController> voices = Controller()) {
        voices->PlayDelay(voice, MemberAt(partyIndex), pan, delay);
    }
}

void PlayPanVoice(int partyIndex, VoiceAssets::VOICE voice) {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (!setting) {
        return;
    }
    const auto& pans = setting->MemberPan();
    PlayPanVoice(partyIndex, voice, pans ? pans->PanOf(partyIndex) : 0, pans ? pans->DelayOf(partyIndex) : 0);
}

void PlayRotation(VoiceAssets::VOICE voice) {
    if (const Ref<BattleVoiceController> voices = Controller()) {
        voices->PlayRotation(voice);
    }
}

void PlayRandom(VoiceAssets::VOICE voice) {
    if (const Ref<BattleVoiceController> voices = Controller()) {
        voices->PlayRandom(voice);
    }
}

void PlayOther(VoiceAssets::VOICE voice) {
    if (const Ref<BattleVoiceController> voices = Controller()) {
        voices->PlayOther(voice);
    }
}

void Ready() {
    if (const Ref<BattleVoiceController> voices = Controller()) {
        voices->Ready();
    }
}

} // namespace BattleVoice

} // namespace Tamsel::Battle::Presentation
