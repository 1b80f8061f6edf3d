#pragma once

#include "userdata/models/PossessionCharacter.h"
#include "userdata/models/ProfileModel.h"

namespace Tamsel {
struct SupportUserCharacterResponse;
} // namespace Tamsel

namespace Tamsel::CharacterDetail {

class IStanceDetail;

using StanceDetailList = std::vector<std::shared_ptr<IStanceDetail>>;
using Dresses = std::vector<std::shared_ptr<UserDress>>;

/// The character that the detail screen shows: one of the player's own, another player's, or one known only from
/// master data. The screen reads nothing else, so one view shows all three.
class ICharacterDetail {
public:
    virtual ~ICharacterDetail() = default;

    /// Only then does the screen offer to grow or change it.
    virtual bool IsOwnCharacter() const = 0;
    /// Null when the player does not own it.
    virtual std::shared_ptr<PossessionCharacter> Possession() const = 0;
    virtual int CharacterId() const = 0;
    /// Null for a character known from master data alone.
    virtual std::shared_ptr<UserCharacter> Character() const = 0;
    virtual uint8_t DressId() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string FullName() const = 0;
    virtual Tamsel::Rarity Rarity() const = 0;
    virtual Tamsel::Element Element() const = 0;
    virtual CharacterRole MainRole() const = 0;
    /// The set stance's role; None when no stance is set.
    virtual CharacterRole SubRole() const = 0;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual bool IsEquipped() const = 0;
    /// Null only for a character known from master data alone.
    virtual std::shared_ptr<IEquipment> Equipment() const = 0;
    virtual bool IsSetStance() const = 0;
    /// Null when none is set.
    virtual std::shared_ptr<IStance> CurrentStance() const = 0;
    virtual const StanceDetailList& StanceDetails() const = 0;
    /// Its own stats, without what it wears or its stance.
    virtual StatusModel NakedStatus() const = 0;
    virtual std::shared_ptr<StatusUICharaParamPack> StatusParamPack() const = 0;
    /// Combat power with everything applied.
    virtual int FullTotalStatus() const = 0;
    /// What equipment and the set stance add to the naked stats.
    virtual StatusModel AdditionStatus() const = 0;
    /// Null when it has none.
    virtual std::shared_ptr<const ProficiencyModel> Proficiency() const = 0;
    virtual const ProfileModel& Profile() const = 0;
    /// Null when none are known.
    virtual std::optional<Dresses> HasDresses() const = 0;
};

/// One of the player's characters. What it works out is kept until RefreshData.
class CharacterDetailModel final : public ICharacterDetail {
public:
    /// The character must be owned.
    explicit CharacterDetailModel(int characterId);

    bool IsOwnCharacter() const override { return true; }
    std::shared_ptr<PossessionCharacter> Possession() const override;
    int CharacterId() const override { return _characterId; }
    std::shared_ptr<UserCharacter> Character() const override { return Owned().Character(); }
    uint8_t DressId() const override { return Owned().DressId(); }
    std::string Name() const override { return Owned().Master()->Name; }
    std::string FullName() const override { return Owned().Master()->FullName; }
    Tamsel::Rarity Rarity() const override { return Owned().Rarity(); }
    Tamsel::Element Element() const override { return Owned().Element(); }
    CharacterRole MainRole() const override { return Owned().MainRole(); }
    CharacterRole SubRole() const override { return Owned().SubRole(); }
    int Level() const override { return Owned().Level(); }
    int MaxLevel() const override { return Owned().MaxLevel(); }
    bool IsEquipped() const override { return Owned().IsEquipped(); }
    std::shared_ptr<IEquipment> Equipment() const override { return Owned().Equipment(); }
    bool IsSetStance() const override { return Owned().IsSetStance(); }
    std::shared_ptr<IStance> CurrentStance() const override { return Owned().CurrentStance(); }
    const StanceDetailList& StanceDetails() const override { return _stanceDetails; }
    StatusModel NakedStatus() const override { return Owned().NakedStatus(); }
    std::shared_ptr<StatusUICharaParamPack> StatusParamPack() const override { return Owned().StatusParamPack(); }
    int FullTotalStatus() const override { return Owned().FullTotalStatus(); }
    StatusModel AdditionStatus() const override;
    std::shared_ptr<const ProficiencyModel> Proficiency() const override { return Owned().Proficiency(); }
    const ProfileModel& Profile() const override { return _profile; }
    std::optional<Dresses> HasDresses() const override;

    bool IsFavorite() const;
    bool IsSupporter() const;

    /// Reads the player's data again.
    void RefreshData();
    Routine SetFavorite();
    Routine SetSupporter();

private:
    PossessionCharacter& Owned() const;

    int _characterId;
    ProfileModel _profile;
    StanceDetailList _stanceDetails;
    mutable std::shared_ptr<PossessionCharacter> _possession;
    mutable std::optional<StatusModel> _additionStatus;
    mutable std::optional<Dresses> _hasDresses;
};

/// Another player's character, as the server described it. It never changes.
class SupportCharacterDetailModel final : public ICharacterDetail {
public:
    explicit SupportCharacterDetailModel(const SupportUserCharacterResponse& response);

    bool IsOwnCharacter() const override { return false; }
    std::shared_ptr<PossessionCharacter> Possession() const override { return nullptr; }
    int CharacterId() const override { return _character->CharaID; }
    std::shared_ptr<UserCharacter> Character() const override { return _character; }
    uint8_t DressId() const override { return _character->DressId; }
    std::string Name() const override;
    std::string FullName() const override;
    Tamsel::Rarity Rarity() const override { return _character->Rarity; }
    Tamsel::Element Element() const override;
    CharacterRole MainRole() const override;
    CharacterRole SubRole() const override;
    int Level() const override { return _character->Level; }
    int MaxLevel() const override { return _character->Limitlevel; }
    bool IsEquipped() const override;
    std::shared_ptr<IEquipment> Equipment() const override;
    bool IsSetStance() const override;
    std::shared_ptr<IStance> CurrentStance() const override;
    const StanceDetailList& StanceDetails() const override { return _stanceDetails; }
    StatusModel NakedStatus() const override { return StatusModel(*_character); }
    std::shared_ptr<StatusUICharaParamPack> StatusParamPack() const override;
    int FullTotalStatus() const override;
    StatusModel AdditionStatus() const override;
    std::shared_ptr<const ProficiencyModel> Proficiency() const override { return nullptr; }
    const ProfileModel& Profile() const override { return _profile; }
    std::optional<Dresses> HasDresses() const override { return std::nullopt; }

    const Row<PlayerCharacterMaster>& Master() const { return _master; }
    const std::vector<std::shared_ptr<UserEquipItem>>& Equip() const { return _equip; }
    /// That of the first set stance; 0 when none is set.
    int StanceId() const;

    /// Those it has, then its equipment's, then its stance's.
    AbilityModels GetAllValidAbilities() const;
    std::vector<std::shared_ptr<SupportCharacterAbilityModel>> GetCharacterAbilityModels() const;
    std::shared_ptr<IEquipAbility> GetEquipAbilityModel() const;
    std::shared_ptr<StanceAbilityModel> GetStanceAbilityModel() const;

private:
    std::shared_ptr<UserCharacter> _character;
    std::vector<std::shared_ptr<UserEquipItem>> _equip;
    Row<PlayerCharacterMaster> _master;
    ProfileModel _profile;
    StanceDetailList _stanceDetails;
    mutable std::shared_ptr<IEquipment> _equipment;
    mutable std::shared_ptr<StatusUICharaParamPack> _statusParamPack;
    mutable std::optional<StatusModel> _additionStatus;
};

/// A character known only from master data: level 1, at its master rarity, with nothing worn or set.
class MasterCharacterDetailModel final : public ICharacterDetail {
public:
    explicit MasterCharacterDetailModel(int characterId);

    bool IsOwnCharacter() const override { return false; }
    std::shared_ptr<PossessionCharacter> Possession() const override { return nullptr; }
    int CharacterId() const override { return _characterId; }
    std::shared_ptr<UserCharacter> Character() const override { return nullptr; }
    uint8_t DressId() const override { return 0; }
    std::string Name() const override { return Master()->Name; }
    std::string FullName() const override { return Master()->FullName; }
    Tamsel::Rarity Rarity() const override { return Master()->Rarity; }
    Tamsel::Element Element() const override { return Master()->Element; }
    CharacterRole MainRole() const override { return Master()->MainRole; }
    CharacterRole SubRole() const override;
    int Level() const override { return 1; }
    int MaxLevel() const override { return _maxLevel; }
    bool IsEquipped() const override { return false; }
    std::shared_ptr<IEquipment> Equipment() const override { return nullptr; }
    bool IsSetStance() const override { return false; }
    std::shared_ptr<IStance> CurrentStance() const override { return nullptr; }
    const StanceDetailList& StanceDetails() const override { return _noStances; }
    StatusModel NakedStatus() const override { return StatusModel(*Master()); }
    std::shared_ptr<StatusUICharaParamPack> StatusParamPack() const override;
    int FullTotalStatus() const override;
    StatusModel AdditionStatus() const override { return StatusModel::zero; }
    std::shared_ptr<const ProficiencyModel> Proficiency() const override;
    const ProfileModel& Profile() const override;
    std::optional<Dresses> HasDresses() const override { return std::nullopt; }

    const Row<PlayerCharacterMaster>& Master() const;
    std::shared_ptr<SkillModel> Skill() const;
    const std::vector<std::shared_ptr<CharacterAbilityModel>>& CharacterAbilities() const;
    std::vector<std::shared_ptr<CharacterAbilityModel>> GetAbilityModels() const { return CharacterAbilities(); }
    /// Those that its master rarity unlocks.
    AbilityModels GetAllValidAbilities() const;
    static const TotalCombat& TotalCombatCalculator() { return PossessionCharacter::TotalCombatCalculator(); }

private:
    int _characterId;
    int _maxLevel = 0;
    StanceDetailList _noStances;
    mutable Row<PlayerCharacterMaster> _master;
    mutable std::shared_ptr<SkillModel> _skill;
    mutable std::optional<std::vector<std::shared_ptr<CharacterAbilityModel>>> _characterAbilities;
    mutable std::shared_ptr<StatusUICharaParamPack> _statusParamPack;
    mutable std::shared_ptr<const ProficiencyModel> _proficiency;
    mutable std::optional<ProfileModel> _profile;
};

} // namespace Tamsel::CharacterDetail
