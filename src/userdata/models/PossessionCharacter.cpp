/*
 * Joins one character's master row with what the player holds for it: its record, proficiency,
 * skill, abilities, stances and equipment. Most getters work out their answer on first use and
 * keep it in a member. Equip and RemoveEquipment change both ends of the link, the item's owner
 * and the character's slot, and then go through RefreshData so that the record and equipment are
 * looked up again. Combat figures are not kept here; each call builds a new sheet from the record
 * and the worn item.
 */
#include "userdata/models/PossessionCharacter.h"

#include "masterdata/MasterManager.h"
#include "masterdata/battle/DefineMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/home/VoiceMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/CharacterCombat.h"
#include "userdata/models/HomeVoiceMasterEx.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/models/RequiredRow.h"
#include "userdata/status/StatusUICharaParamPack.h"

#include <algorithm>

namespace Tamsel {

PossessionCharacter::PossessionCharacter(int characterId)
    : _master(RequiredRow(RowAt(MasterManager::Current().PCItem->PCMaster, characterId), characterId)) {}

std::shared_ptr<UserCharacter> PossessionCharacter::Entity() const {
    if (const auto player = _entity ? nullptr : UserPossessions::Current()) {
        _entity = player->HasCharacters()[CharacterId()];
    }
    return _entity;
}

// Entity() fills _entity as a side effect, so it must run before the dereference. A missing record
// becomes an exception that names the character.
UserCharacter& PossessionCharacter::Owned() const {
    if (!Entity()) {
        throw std::out_of_range(fmt::format("the player has no character {}", CharacterId()));
    }
    return *_entity;
}

std::shared_ptr<const ProficiencyModel> PossessionCharacter::Proficiency() const {
    if (!_proficiency) {
        const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
        // Without a current player the points are 0, so callers get a model in either case and
        // need no null check.
        const int points = player ? player->HasProficiencys()[CharacterId()] : 0;
        _proficiency = std::make_shared<ProficiencyModel>(_master->ProficiencyId, points);
    }
    return _proficiency;
}

std::shared_ptr<SkillModel> PossessionCharacter::Skill() const {
    if (!_skill) {
        // A SkillId2 of 0 means that there is no improved skill, and proficiency is then not
        // consulted. With SkillId 10 and SkillId2 11, the result is 10 until CharSkillUp is
        // acquired and 11 after.
        const bool isImproved = _master->SkillId2 != 0 && Proficiency()->Acquired(ProficiencyCategory::CharSkillUp);
        _skill = std::make_shared<SkillModel>(isImproved ? _master->SkillId2 : _master->SkillId);
    }
    return _skill;
}

std::shared_ptr<StatusUICharaParamPack> PossessionCharacter::StatusParamPack() const {
    if (!_statusParamPack) {
        _statusParamPack = StatusUICharaParamPack::Create(Entity(), /*naked=*/false);
    }
    return _statusParamPack;
}

const Rows<HomeVoiceMaster>& PossessionCharacter::UnlockedHomeVoices() const {
    return _unlockedHomeVoices ? *_unlockedHomeVoices : _unlockedHomeVoices.emplace(GetUnlockedHomeVoices());
}

Rows<HomeVoiceMaster> PossessionCharacter::GetUnlockedHomeVoices() const {
    Rows<HomeVoiceMaster> voices =
        RowsWhere(MasterManager::Current().VoiceMasterItems->HomeVoiceMaster,
                  [this](const HomeVoiceMaster& voice) { return HomeVoiceMasterEx::IsUnlocked(voice, *this); });
    // The sort is stable, so lines that share a voice ID stay in the order in which the search
    // returned them.
    std::ranges::stable_sort(voices, {}, &HomeVoiceMaster::VoiceId);
    return voices;
}

const PossessionCharacter::AbilityList& PossessionCharacter::CharacterAbilities() const {
    return _characterAbilities ? *_characterAbilities : _characterAbilities.emplace(GetAbilityModels());
}

// Locked abilities are listed too; UnlockedAbilitiesWith filters them out.
PossessionCharacter::AbilityList PossessionCharacter::GetAbilityModels() const {
    AbilityList abilities;
    for (const auto& reach : MasterManager::Current().PCItem->PCReachRarityMaster) {
        // A rarity may bring a dress and no ability.
        if (reach->Id == CharacterId() && reach->AbilityId != 0) {
            abilities.push_back(std::make_shared<CharacterAbilityModel>(reach));
        }
    }
    return abilities;
}

std::shared_ptr<StanceAbilityModel> PossessionCharacter::StanceAbility() const {
    const auto stance = CurrentStance();
    return stance ? stance->Ability() : nullptr;
}

AbilityModels PossessionCharacter::UnlockedAbilitiesWith(std::shared_ptr<const AbilityModel> equipAbility) const {
    AbilityModels abilities;
    std::ranges::copy_if(CharacterAbilities(), std::back_inserter(abilities),
                         [](const auto& ability) { return !ability->IsLocked(); });
    // Either of these two may be null, so both go in unchecked and the erase drops what is
    // missing. The character's own abilities stay first, then the equipment's, then the stance's.
    abilities.push_back(std::move(equipAbility));
    abilities.push_back(StanceAbility());
    std::erase(abilities, nullptr);
    return abilities;
}

const PossessionCharacter::StanceList& PossessionCharacter::Stances() const {
    return _stances ? *_stances : _stances.emplace(GetStances());
}

PossessionCharacter::StanceList PossessionCharacter::GetStances() const {
    StanceList stances;
    for (const auto& row : RowsWhere(MasterManager::Current().PCItem->StanceMaster, &StanceMaster::Id, CharacterId())) {
        stances.push_back(std::make_shared<StanceModel>(CharacterId(), row->StanceId));
    }
    return stances;
}

std::shared_ptr<StanceModel> PossessionCharacter::CurrentStance() const {
    // If several stances were set, the first in the list would win.
    const auto found = std::ranges::find_if(Stances(), &StanceModel::IsSet);
    return found == Stances().end() ? nullptr : *found;
}

CharacterRole PossessionCharacter::SubRole() const {
    const auto stance = CurrentStance();
    return stance ? stance->SubRole() : CharacterRole::None;
}

std::shared_ptr<IEquipment> PossessionCharacter::Equipment() const {
    if (!_equipment) {
        _equipment = PossessorEquipment::Instance().GetOrEmpty(CharacterId());
    }
    return _equipment;
}

// The order matters: both removals clear an owner, so the new owner is set only after them. If A
// wears item 1 and takes item 2 from B, item 1 loses its owner, B's slot is emptied, and then item
// 2 gets A as its owner and A's slot gets item 2.
void PossessionCharacter::Equip(const std::shared_ptr<PossessionEquipment>& equipment) {
    RemoveEquipment();
    if (const auto wearer = equipment->Owner()) {
        wearer->RemoveEquipment();
    }
    equipment->SetOwner(CharacterId());
    Wear(equipment->UniqueId());
}

void PossessionCharacter::RemoveEquipment() {
    if (IsEquipped()) {
        // The cast relies on the check above, since an empty slot holds no PossessionEquipment.
        // The owner is removed before Wear, whose refresh forgets the equipment kept here.
        std::static_pointer_cast<PossessionEquipment>(Equipment())->RemoveOwner();
        Wear(EquipSlot::Empty);
    }
}

void PossessionCharacter::Wear(int64_t uniqueId) {
    // Only slot 0 is written. The refresh below runs even when the record has no slots.
    if (const auto& slots = Owned().EquipSlot) {
        slots->Set(0, uniqueId);
    }
    RefreshData();
}

// Owned() throws for a character that the player lacks, so the three combat figures below need an
// owned one.
CharacterSheet PossessionCharacter::Sheet() const {
    return CharacterSheet::Of(Owned(), Equipment()->Entity().get());
}

StatusModel PossessionCharacter::StanceStatus() const {
    return CharacterCombat(MasterManager::Current()).StanceStatus(Sheet());
}

int PossessionCharacter::StancedTotalStatus() const {
    return CharacterCombat(MasterManager::Current()).StancedTotalStatus(Sheet());
}

int PossessionCharacter::FullTotalStatus() const {
    return CharacterCombat(MasterManager::Current()).FullTotalStatus(Sheet());
}

const TotalCombat& PossessionCharacter::TotalCombatCalculator() {
    return MasterManager::Current().DefineMasterItems->TotalCombatCalculator;
}

void PossessionCharacter::RefreshData() {
    // Stances and abilities are refreshed in place, so pointers handed out earlier still refer to
    // the listed objects. A list not yet built is left alone, as there is nothing in it to
    // refresh.
    if (_stances) {
        std::ranges::for_each(*_stances, &StanceModel::Refresh);
    }
    if (_characterAbilities) {
        std::ranges::for_each(*_characterAbilities, &CharacterAbilityModel::RefreshData);
    }
    // The skill is chosen by proficiency and the status pack is made from the record, so they are
    // dropped together with their sources.
    _entity = nullptr;
    _proficiency = nullptr;
    _skill = nullptr;
    _equipment = nullptr;
    _statusParamPack = nullptr;
}

} // namespace Tamsel
