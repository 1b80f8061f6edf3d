#pragma once

#include "masterdata/enums/CharacterTraitsFwd.h"
#include "userdata/models/AbilityModel.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel {

struct PCReachRarityMaster;

/// An ability that a character unlocks at a rarity.
class ICharacterAbility : public HasLevelAbilityModel {
public:
    explicit ICharacterAbility(Row<PCReachRarityMaster> reach);

    int CharacterId() const;
    Rarity UnlockConditionRarity() const;

    /// Null for a character that the player does not own.
    virtual std::shared_ptr<UserCharacter> Entity() const = 0;

    /// Null while it is locked.
    std::shared_ptr<HasAbilityInfo> Info() const;
    bool IsLocked() const { return !Info(); }
    int Level() const override;

private:
    Row<PCReachRarityMaster> _reach;
};

/// An ability of one of the player's characters.
class CharacterAbilityModel : public ICharacterAbility {
public:
    using ICharacterAbility::ICharacterAbility;

    std::shared_ptr<UserCharacter> Entity() const override;
    void RefreshData() { _entity = nullptr; }

private:
    mutable std::shared_ptr<UserCharacter> _entity;
};

/// An ability of another player's character.
class SupportCharacterAbilityModel : public ICharacterAbility {
public:
    SupportCharacterAbilityModel(Row<PCReachRarityMaster> reach, std::shared_ptr<UserCharacter> character)
        : ICharacterAbility(std::move(reach)), _entity(std::move(character)) {}

    std::shared_ptr<UserCharacter> Entity() const override { return _entity; }

private:
    std::shared_ptr<UserCharacter> _entity;
};

/// The ability of a piece of equipment.
class IEquipAbility : public HasLevelAbilityModel {
public:
    using HasLevelAbilityModel::HasLevelAbilityModel;

    virtual std::shared_ptr<UserEquipItem> Entity() const = 0;
    std::shared_ptr<HasAbilityInfo> Info() const;
    int Level() const override;
};

/// The ability of the player's equipment.
class EquipAbilityModel : public IEquipAbility {
public:
    EquipAbilityModel(int64_t uniqueId, int abilityId) : IEquipAbility(abilityId), _uniqueId(uniqueId) {}

    std::shared_ptr<UserEquipItem> Entity() const override;

private:
    int64_t _uniqueId;
    mutable std::shared_ptr<UserEquipItem> _entity;
};

/// The ability of another player's equipment.
class SupportEquipAbilityModel : public IEquipAbility {
public:
    SupportEquipAbilityModel(int abilityId, std::shared_ptr<UserEquipItem> equipment)
        : IEquipAbility(abilityId), _entity(std::move(equipment)) {}

    std::shared_ptr<UserEquipItem> Entity() const override { return _entity; }

private:
    std::shared_ptr<UserEquipItem> _entity;
};

/// The ability of a stance. It never rises.
class StanceAbilityModel : public HasLevelAbilityModel {
public:
    using HasLevelAbilityModel::HasLevelAbilityModel;

    int Level() const override { return 1; }
    int MaxLevel() const override { return 1; }
};

} // namespace Tamsel
