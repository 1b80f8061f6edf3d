/*
 * Fills the cut-in's slots with the party's pictures, starting from the rotation member. Ready
 * gives each slot a member, sets its voice and backdrop and starts its portrait load; OnBustUp
 * counts the loads down in _pending until IsLoaded turns true, which the fever's flow waits for.
 * Dispose gives the portraits back.
 */
#include "battle/presentation/fever/FeverCutInCtrl.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "masterdata/icons/SpriteSettings.h"
#include "sound/events/AnimationPartyVoiceEventListenner.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(FeverCutInCtrl) {
    FIELDS(sets);
    // Without pictures the slots keep the backdrops they were made with.
    OPTIONAL_FIELDS(bgSprites);
}

VoiceAssets::VOICE FeverCutInCtrl::ChooseVoice(const std::shared_ptr<Party::PartyMember>& /*member*/) {
    return VoiceAssets::VOICE::V010;
}

// Slots follow the party's order from the rotation member and wrap around: index 2 of 4 active
// members with 3 sets gives 2, 3, 0. With no active members the loop never runs, so there is no
// division by zero.
std::vector<int> FeverCutInCtrl::SlotMembers(int rotationIndex, int activeCount, int setCount) {
    std::vector<int> slots;
    for (int i = 0; i < activeCount && i < setCount; ++i) {
        slots.push_back((i + rotationIndex) % activeCount);
    }
    return slots;
}

Ref<AnimationPartyVoiceEventListenner> FeverCutInCtrl::VoiceEvent() {
    // The flag is set on the first call whatever the search finds, so a missing listener is not
    // searched for again.
    if (!std::exchange(_voiceLookedUp, true)) {
        _voiceEvent = GetComponent<AnimationPartyVoiceEventListenner>();
    }
    return _voiceEvent;
}

void FeverCutInCtrl::Ready() {
    IsLoaded = false;
    _pending = 0;
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager) {
        IsLoaded = true;
        return;
    }
    const std::shared_ptr<Party::PartyData>& party = manager->Party();
    const std::shared_ptr<Party::PartyMember> rotation = manager->RotationMember();
    const int rotationIndex = rotation ? rotation->InPartyIndex() : 0;
    const std::vector<int> slots = SlotMembers(rotationIndex, party->ActiveCount(), static_cast<int>(sets.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::shared_ptr<Party::PartyMember> member = (*party)[slots[i]];
        if (!member) {
            continue;
        }
        const CutInSet& set = sets[i];
        // The rotation member gets no voice entry here.
        if (member != rotation) {
            if (const Ref<AnimationPartyVoiceEventListenner> voices = VoiceEvent()) {
                voices->AddVoices({{.Name = Format("CutInVoice{0}", static_cast<int>(i)),
                                    .Voice = ChooseVoice(member),
                                    .CharacterId = member->CharacterId(),
                                    .Pan = set.Voise3dPan}});
            }
        }
        if (set.BG && bgSprites) {
            // An element without a picture leaves the backdrop as it was.
            if (auto picture = (*bgSprites)[member->Element()]) {
                set.BG->SetSprite(std::move(picture));
            }
        }
        // Counted before the load starts, since a callback that runs at once would otherwise take
        // the count below zero.
        ++_pending;
        member->LoadBustUp(Bind(this, [this, i](std::shared_ptr<Texture> picture) { OnBustUp(i, picture); }));
    }
    // Covers a cut-in with no loads to wait for, and settles the flag after callbacks that ran
    // during the loop.
    IsLoaded = _pending < 1;
}

void FeverCutInCtrl::OnBustUp(size_t slot, const std::shared_ptr<const Texture>& picture) {
    // A load without a picture leaves the slot unchanged but is still counted below; otherwise
    // IsLoaded would stay false.
    if (slot < sets.size() && sets[slot].Chara && picture) {
        sets[slot].Chara->SetTexture(picture);
    }
    --_pending;
    IsLoaded = _pending < 1;
}

void FeverCutInCtrl::Dispose() {
    AnimatorCtrl::Dispose();
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager) {
        return;
    }
    const std::shared_ptr<Party::PartyData>& party = manager->Party();
    for (int index = 0; index < party->ActiveCount(); ++index) {
        if (const auto member = (*party)[index]) {
            member->UnLoadBustUp();
        }
    }
}

} // namespace Tamsel::Battle::Presentation
