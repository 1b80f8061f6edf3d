/*
 * Fills and plays the panel shown when a character's rarity goes up. The setters for level caps,
 * ability and figure don't depend on one another, and Play picks the animation by rarity. A tap on
 * the close button is only passed on to OnCloseEvent, so whoever set that event decides what
 * happens next. The figure is loaded by SetCharacter and disposed with the component.
 */
#include "outgame/characters/skilltree/windows/SkillTreeRarityUpDirection.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/icons/characters/UICharaImage.h"
#include "ui/models/ModelViews.h"
#include "ui/models/Reflectors.h"
#include "ui/skeleton/SimplePCSpineAnchor.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/AbilityModel.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel::SkillTree {

DESCRIBE(SkillTreeRarityUpDirection) {
    FIELDS(_levelBefor, _levelAfter, _abilityDetail, _close);
    OPTIONAL_FIELDS(_charaImage, _spine, _touchObj, _abilityNeeds);
    // These names must match what Play builds from AnimationNameFormat.
    type.States({"Rarity2", "Rarity3", "Rarity4", "Rarity5"});
}

void SkillTreeRarityUpDirection::WhenCreated() {
    AutoDisableAnimatorCtrl::WhenCreated();
    _close.SetListener([this] { OnCloseCallBack(); });
    // The back key does nothing while it shows.
    OverlapWindowCtrl::AddOverlapWindow(Ref<Component>(this));
}

void SkillTreeRarityUpDirection::WhenDestroyed() {
    AutoDisableAnimatorCtrl::WhenDestroyed();
    if (_spine) {
        _spine->Dispose();
    }
    if (_charaImage) {
        _charaImage->Dispose();
    }
}

void SkillTreeRarityUpDirection::SetBeforLimitLevel(int level) {
    if (_levelBefor) {
        _levelBefor->SetText(Format("{0}", level));
    }
}

void SkillTreeRarityUpDirection::SetAfterLimitLevel(int level) {
    if (_levelAfter) {
        _levelAfter->SetText(Format("{0}", level));
    }
}

void SkillTreeRarityUpDirection::SetAbility(int abilityId) {
    if (!_abilityDetail) {
        return;
    }
    // An id of 0 or less hides the detail and leaves its old contents unread.
    if (abilityId > 0) {
        const AbilityModel ability(abilityId);
        AbilityInfoUIRefrector::Refrect(*_abilityDetail, ability);
        if (_abilityNeeds) {
            _abilityNeeds->SetActive(ability.Kind() != AbbilityCondKind::Passive);
        }
    }
    _abilityDetail->Owner().SetActive(abilityId > 0);
}

void SkillTreeRarityUpDirection::SetCharacter(int characterId) {
    if (!_spine) {
        return;
    }
    // The former figure goes before the ids change, so a repeated call replaces it.
    _spine->Dispose();
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    const std::shared_ptr<UserCharacter> owned = player ? player->HasCharacters()[characterId] : nullptr;
    _spine->CharaID = characterId;
    // A character the player does not own is shown with dress 0.
    _spine->DressID = owned ? owned->DressId : 0;
    _spine->Load();
    if (_charaImage) {
        _charaImage->Load(characterId, _spine->DressID);
    }
}

void SkillTreeRarityUpDirection::Play(Rarity rarity) {
    // The state is numbered one above the enum's value: a rarity of value 1 plays "Rarity2".
    Play(Format(AnimationNameFormat, static_cast<int>(rarity) + 1), 0.0f);
}

void SkillTreeRarityUpDirection::OnCloseCallBack() {
    // Taps are dropped while _touchObj is inactive; without a _touchObj they all pass.
    if (_touchObj && !_touchObj->ActiveInHierarchy()) {
        return;
    }
    if (OnCloseEvent) {
        OnCloseEvent();
    }
}

} // namespace Tamsel::SkillTree
