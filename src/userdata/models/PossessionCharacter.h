#pragma once

#include "masterdata/home/HomeRows.h"
#include "userdata/models/PossessionEquipment.h"
#include "userdata/models/ProficiencyModel.h"
#include "userdata/models/SkillModel.h"
#include "userdata/models/StanceModel.h"

namespace Tamsel {

class StatusUICharaParamPack;
class TotalCombat;
struct CharacterSheet;

/// One of the player's characters joined with its master rows: everything that screens and rules ask about it.
/// What it works out is kept until RefreshData. Of a character that is not owned, only the master's values may be read.
class PossessionCharacter {
public:
    using StanceList = std::vector<std::shared_ptr<StanceModel>>;
    using AbilityList = std::vector<std::shared_ptr<CharacterAbilityModel>>;

    explicit PossessionCharacter(int characterId);
    virtual ~PossessionCharacter() = default;

    int CharacterId() const { return _master->Id; }
    const Row<PlayerCharacterMaster>& Master() const { return _master; }
    const std::string& Name() const { return _master->Name; }
    CharacterRole MainRole() const { return _master->MainRole; }
    Tamsel::Rarity BaseRarity() const { return _master->Rarity; }
    Tamsel::Element Element() const { return _master->Element; }

    /// Null when the player does not own it.
    std::shared_ptr<UserCharacter> Entity() const;
    std::shared_ptr<UserCharacter> Character() const { return Entity(); }
    int64_t Uid() const { return Owned().UniqueID; }
    uint8_t DressId() const { return Owned().DressId; }
    Tamsel::Rarity Rarity() const { return Owned().Rarity; }
    int Level() const { return Owned().Level; }
    int MaxLevel() const { return Owned().Limitlevel; }

    std::shared_ptr<const ProficiencyModel> Proficiency() const;
    std::shared_ptr<SkillModel> Skill() const;
    std::shared_ptr<StatusUICharaParamPack> StatusParamPack() const;

    /// By ascending id, as they stood when first asked for.
    const Rows<HomeVoiceMaster>& UnlockedHomeVoices() const;
    Rows<HomeVoiceMaster> GetUnlockedHomeVoices() const;

    // Abilities

    /// Locked ones included.
    const AbilityList& CharacterAbilities() const;
    AbilityList GetAbilityModels() const;
    std::shared_ptr<IEquipAbility> EquipAbility() const { return Equipment()->Ability(); }
    std::shared_ptr<StanceAbilityModel> StanceAbility() const;
    AbilityModels GetCharacterAndStanceAbilities() const { return UnlockedAbilitiesWith(nullptr); }
    AbilityModels GetAllValidAbilities() const { return UnlockedAbilitiesWith(EquipAbility()); }

    // Stances

    const std::vector<std::shared_ptr<StanceData>>& StanceDatas() const { return Owned().Stances; }

    /// Locked ones included.
    const StanceList& Stances() const;
    StanceList GetStances() const;

    /// Null when none is set.
    std::shared_ptr<StanceModel> CurrentStance() const;
    bool IsSetStance() const { return CurrentStance() != nullptr; }
    CharacterRole SubRole() const;

    // Equipment

    /// Never null.
    std::shared_ptr<IEquipment> Equipment() const;
    bool IsEquipped() const { return Equipment()->IsEquipped(); }

    // These change the client's copy alone, and send nothing.
    void Equip(const std::shared_ptr<PossessionEquipment>& equipment);
    void RemoveEquipment();

    // Stats and combat power

    StatusModel NakedStatus() const { return StatusModel(Owned()); }
    StatusModel EquipStatus() const { return Equipment()->Status(); }
    StatusModel StanceStatus() const;
    StatusModel FullStatus() const { return NakedStatus() + EquipStatus() + StanceStatus(); }

    /// What its stats and power are reckoned from, by the rules that the server follows as well.
    CharacterSheet Sheet() const;

    /// Without equipment.
    int StancedTotalStatus() const;
    int FullTotalStatus() const;

    /// Valid until the master data is loaded anew.
    static const TotalCombat& TotalCombatCalculator();

    virtual void RefreshData();

private:
    /// Throws when the player does not own it.
    UserCharacter& Owned() const;
    AbilityModels UnlockedAbilitiesWith(std::shared_ptr<const AbilityModel> equipAbility) const;
    void Wear(int64_t uniqueId);

    Row<PlayerCharacterMaster> _master;
    mutable std::shared_ptr<UserCharacter> _entity;
    mutable std::shared_ptr<const ProficiencyModel> _proficiency;
    mutable std::shared_ptr<SkillModel> _skill;
    mutable std::shared_ptr<IEquipment> _equipment;
    mutable std::shared_ptr<StatusUICharaParamPack> _statusParamPack;

    // These outlast a refresh.
    mutable std::optional<AbilityList> _characterAbilities;
    mutable std::optional<StanceList> _stances;
    mutable std::optional<Rows<HomeVoiceMaster>> _unlockedHomeVoices;
};

} // namespace Tamsel
