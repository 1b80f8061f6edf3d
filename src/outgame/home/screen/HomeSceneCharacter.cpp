/*
 * Decides which character stands on the home screen, loads and places the model, and lets it
 * answer taps with voice and motion. The shared choice is memberNum: 0 to 3 for the party, 4 for
 * the favourite. GetCharacter turns it into a character and dress, SetSpine requests the model,
 * ShowSpine creates it hidden, and PlaceSpine reveals it in a later frame. The voices are filed
 * under the same index, so a tap finds the line of whoever is chosen.
 */
#include "outgame/home/screen/HomeScene.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/format/Parse.h"
#include "engine/format/Strings.h"
#include "masterdata/enums/StoryEnums.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/home/screen/HomeUI.h"
#include "sound/AmbienceManager.h"
#include "sound/players/VoicePlayer.h"
#include "sound/voices/CharacterVoiceController.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {
namespace {

/// The bone that is put on the anchor.
constexpr char CenterBone[] = "Pos1";

/// Null for an empty slot.
std::shared_ptr<UserCharacter> MemberAt(int slot) {
    const std::shared_ptr<UserData> player = UserData::Current();
    const std::shared_ptr<UserParty> party = player->MainParty();
    return party ? player->HasCharacters()[(*party)[slot]] : nullptr;
}

// A set, because the favourite may also be in the party: its voices are then loaded and unloaded
// once, not twice.
std::set<int> CharactersOf(const std::vector<MemberVoice>& voices) {
    std::set<int> ids;
    for (const MemberVoice& voice : voices) {
        ids.insert(voice.CharacterId);
    }
    return ids;
}

} // namespace

HomeScene::PlayerDressInfo HomeScene::GetCharacter() {
    std::shared_ptr<UserCharacter> character;
    if (memberNum >= FavoriteIndex) {
        character = UserData::Current()->GetFavoriteCharacter();
        if (!character) {
            // Asking for the character can change the choice: without a favourite it moves to slot
            // 0 and stays there, so later steps count from that slot.
            memberNum = 0;
        }
    }
    // An empty slot shows nobody.
    if (!character && memberNum < FavoriteIndex) {
        character = MemberAt(memberNum);
    }
    return character ? PlayerDressInfo{character->CharaID, character->DressId} : PlayerDressInfo{};
}

void HomeScene::ChangeSpine(int num) {
    const auto advance = [this](int steps) {
        // The second modulo keeps backward steps in range: from 0 by -1, -1 % 5 is -1, and adding
        // 5 gives 4, the favourite. Forward from 4, 5 % 5 gives 0.
        memberNum = ((memberNum + steps) % HomeCharacterNum + HomeCharacterNum) % HomeCharacterNum;
    };
    advance(num);
    // The favourite has a place of its own, so a slot that holds it is stepped over once.
    if (const std::shared_ptr<UserCharacter> member = memberNum < FavoriteIndex ? MemberAt(memberNum) : nullptr;
        num != 0 && member && member->CharaID == UserData::Current()->FavoriteCharacterId) {
        // The extra step keeps the direction: with the favourite in slot 2, going forward from 1
        // ends on 3, and going back from 3 ends on 1.
        advance(num > 0 ? 1 : -1);
    }
    SetSpine();
}

void HomeScene::ChangeFavoriteCharacterSpine() {
    memberNum = FavoriteIndex;
    SetSpine();
}

void HomeScene::SetSpine() {
    SpineLoaded = false;
    const PlayerDressInfo character = GetCharacter();
    if (character._charaId == NoCharacter) {
        // With nobody to load, the old model is cleared at once; the removal also raises the
        // generation, so a load still under way is turned down.
        ShowSpine(nullptr, character);
        return;
    }
    // Two quick presses may start loads 7 and 8. Whichever comes first, 7 no longer matches the
    // counter and is unloaded instead of shown. Until the right one arrives, the previous model
    // stays on the screen.
    const auto arrived = [scene = Ref(this), character, generation = ++_spineGeneration](Ref<Skeleton> source) {
        if (scene && generation == scene->_spineGeneration) {
            scene->ShowSpine(source, character);
        } else {
            MasterDataManager::Instance().PCMaster().UnloadSpine(character._charaId, character._dressId);
        }
    };
    MasterDataManager::Instance().PCMaster().LoadSpine(character._charaId, character._dressId, arrived);
}

void HomeScene::ShowSpine(const Ref<Skeleton>& source, PlayerDressInfo character) {
    // Must run before the two ids below are overwritten, since it unloads the model they name.
    RemoveSpine();
    BeforeSpineID = character._charaId;
    BeforeDressID = character._dressId;
    if (!source) {
        // Reports completion even without a model, so that whoever waits for SpineLoaded is not
        // held up.
        SpineLoaded = true;
        return;
    }
    SpineObject = Instantiate(source, UI->CharacterAnchor());
    SpineObject->Owner().SetLayer(UI->CharacterAnchor()->Layer());
    const auto renderer = SpineObject->GetComponent<SkeletonRenderer>();
    renderer->SetSortingLayer(SpineSortingLayer);
    // Hidden until PlaceSpine has moved it; otherwise it would be seen for a moment out of place.
    renderer->SetEnabled(false);
    // Placed by the update of the next frame, which comes before the routines that wait for the model.
    _spineArrivedFrame = Time::FrameCount();
}

void HomeScene::PlaceSpine() {
    _spineArrivedFrame.reset();
    if (!SpineObject) {
        return;
    }
    if (const Ref<const Bone> bone = SpineObject->FindBone(CenterBone)) {
        Node& model = SpineObject->Owner();
        // The bone's position is scaled to world size and taken off the anchor's. A bone at (10,
        // 200) under a world scale of 0.5 gives (5, 100), so with the anchor at (0, 0) the model
        // goes to (-5, -100) and the bone lands on the anchor.
        const Vec2 offset = bone->Position() * Vec2(model.WorldScale());
        model.SetPosition(Vec3(Vec2(UI->CharacterAnchor()->Position()) - offset, 0));
        model.GetComponent<SkeletonRenderer>()->SetEnabled(true);
    }
    SpineObject->LoopMotion("Idle");
    SpineLoaded = true;
}

// Reference and ids are reset as they are used, so a second call in a row finds nothing to destroy
// or unload.
void HomeScene::RemoveSpine() {
    ++_spineGeneration;
    _spineArrivedFrame.reset();
    ComponentEx::DestroyNode(std::exchange(SpineObject, nullptr));
    if (BeforeSpineID != NoCharacter) {
        MasterDataManager::Instance().PCMaster().UnloadSpine(BeforeSpineID, BeforeDressID);
    }
    BeforeSpineID = NoCharacter;
    BeforeDressID = 0;
}

void HomeScene::OnPinch(float amount) {
    if (SpineObject) {
        // The amount is added to both axes and then limited: with limits of 0.5 and 2, a scale of
        // 1.9 pinched by 0.3 becomes 2, not 2.2.
        const Vec2 scale = Vec2(SpineObject->Owner().LocalScale()) + amount;
        SpineObject->Owner().SetLocalScale(Vec3(glm::clamp(scale, _characterLimitScale.x, _characterLimitScale.y), 1));
    }
}

void HomeScene::LoadMemberVoices() {
    const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance();
    // The old list is emptied while it is read, so the previous party's voices are released before
    // the new ones are collected.
    for (const int id : CharactersOf(std::exchange(_memberVoices, {}))) {
        voices->Unload(id);
    }
    for (int index = 0; index < HomeCharacterNum; ++index) {
        // An empty slot gets no entry, but the others keep their own index, which OnTap searches
        // by.
        if (const auto member =
                index == FavoriteIndex ? UserData::Current()->GetFavoriteCharacter() : MemberAt(index)) {
            _memberVoices.push_back({index, member->CharaID});
        }
    }
    for (const int id : CharactersOf(_memberVoices)) {
        voices->Load(id);
    }
}

bool HomeScene::IsVoicePlaying() const {
    return _voicePlayer && _voicePlayer->IsUse();
}

void HomeScene::StopSounds() {
    AmbienceManager::Instance()->Stop();
    if (IsVoicePlaying()) {
        _voicePlayer->Stop();
    }
}

void HomeScene::OnTap() {
    if (std::exchange(IsClick, true)) {
        return;
    }
    if (IsVoicePlaying()) {
        // A tap during a line only silences it; it takes another tap to hear a new one.
        _voicePlayer->Stop();
        return;
    }
    const auto member = std::ranges::find(_memberVoices, memberNum, &MemberVoice::InPartyIndex);
    if (member != _memberVoices.end()) {
        _voicePlayer = CharacterVoiceController::Instance()->PlayHomeVoice(member->CharacterId);
    }
    if (SpineObject) {
        // Any face is dropped for "Idle" first, so that is the loop beneath the interjected tap.
        SpineObject->LoopMotion("Idle");
        SpineObject->Interject("Tap");
    }
}

void HomeScene::OnSequencerEvent(const std::string& text) {
    const std::vector<std::string> fields = Strings::Split(text, "\t");
    // Events are fields parted by tabs, and the second must be a number. Text without one is
    // ignored, as is an event that comes while the tap motion is playing.
    const std::optional<int> number = fields.size() > 1 ? TryParse<int>(fields[1]) : std::nullopt;
    if (!number || !SpineObject || SpineObject->Motion() == "Tap") {
        return;
    }
    const auto motion = static_cast<MotionType>(*number);
    SpineObject->LoopMotion(motion == MotionType::Idle ? "Idle" : fmt::format("Face_{}", EnumName(motion)));
}

} // namespace Tamsel::Home
