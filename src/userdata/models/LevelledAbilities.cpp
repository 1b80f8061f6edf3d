/*
 * Finds the record behind an ability and reads the level from it. The player's own models look
 * their record up on first use and keep it, while another player's are handed theirs.
 */
#include "userdata/models/LevelledAbilities.h"

#include "masterdata/character/CharacterRows.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/PossessorCharacter.h"

namespace Tamsel {

namespace {

// Without a record the level is 1, so a locked ability looks like one at level 1; only IsLocked()
// tells them apart.
int LevelOf(const std::shared_ptr<HasAbilityInfo>& info) {
    return info ? info->Level : 1;
}

} // namespace

// The base is initialised before the member, so the ability ID is read before the row is moved
// from.
ICharacterAbility::ICharacterAbility(Row<PCReachRarityMaster> reach)
    : HasLevelAbilityModel(reach->AbilityId), _reach(std::move(reach)) {}

int ICharacterAbility::CharacterId() const {
    return _reach->Id;
}

Rarity ICharacterAbility::UnlockConditionRarity() const {
    return _reach->Rarity;
}

std::shared_ptr<HasAbilityInfo> ICharacterAbility::Info() const {
    const auto character = Entity();
    return character ? character->Find(AbilityId()) : nullptr;
}

int ICharacterAbility::Level() const {
    return LevelOf(Info());
}

std::shared_ptr<UserCharacter> CharacterAbilityModel::Entity() const {
    // A failed lookup leaves null, so the next call tries again.
    if (const auto owner = _entity ? nullptr : PossessorCharacter::Instance().Find(CharacterId())) {
        _entity = owner->Entity();
    }
    return _entity;
}

std::shared_ptr<HasAbilityInfo> IEquipAbility::Info() const {
    const auto equipment = Entity();
    return equipment ? equipment->Ability : nullptr;
}

int IEquipAbility::Level() const {
    return LevelOf(Info());
}

std::shared_ptr<UserEquipItem> EquipAbilityModel::Entity() const {
    if (const auto player = _entity ? nullptr : UserPossessions::Current()) {
        _entity = player->HasEquips()[_uniqueId];
    }
    return _entity;
}

} // namespace Tamsel
