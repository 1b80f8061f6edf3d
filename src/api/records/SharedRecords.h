#pragma once

// What the player owns as many answers hand it back (characters, equipment, dresses, machinas and proficiency), and
// the members of a party.

#include "api/records/BaseRecords.h"
#include "engine/reflect/Record.h"
#include "masterdata/dto/CharacterPartDtos.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

/// An owned character; answer of SelectDressCharacter.
struct UserPCDataResponse : BaseResponse {
    int64_t UniqueID = 0;
    int CharaID = 0;
    uint8_t Level = 0;
    uint8_t Limitlevel = 0;
    Tamsel::Rarity Rarity{};
    uint8_t EquipSlotNum = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    int SkillId = 0;
    uint8_t DressId = 0;
    Engine::Nullable<std::vector<StanceData>> Stances;
    Engine::Nullable<std::vector<AbilityInfoBase>> HasAbilitys;
    std::shared_ptr<EquipSlotDatas> EquipItems;

    DERIVED_RECORD(UserPCDataResponse, BaseResponse, UniqueID, CharaID, Level, Limitlevel, Rarity, EquipSlotNum, Hp,
                   Atk, Def, Heal, CriticalRatio, CriticalScale, SkillId, DressId, Stances, HasAbilitys, EquipItems);
};

/// An owned equipment.
struct UserEquipItemDataResponse {
    int64_t UniqueID = 0;
    int EquipID = 0;
    bool Lock = false;
    uint8_t Level = 0;
    uint8_t LimitBreak = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    std::shared_ptr<AbilityInfoBase> Ability;
    int EquipedCharaID = 0;

    RECORD(UserEquipItemDataResponse, UniqueID, EquipID, Lock, Level, LimitBreak, Hp, Atk, Def, Heal, CriticalRatio,
           CriticalScale, Ability, EquipedCharaID);
};

/// An owned dress of a character.
struct UserDressResponse {
    int CharacterId = 0;
    uint8_t DressId = 0;

    RECORD(UserDressResponse, CharacterId, DressId);
};

/// An owned machina with its experience.
struct UserGroupMachinaResponse {
    int MachinaID = 0;
    int Exp = 0;

    RECORD(UserGroupMachinaResponse, MachinaID, Exp);
};

/// A character's proficiency.
struct ProficiencyResponse {
    int CharacterId = 0;
    int Proficiency = 0;

    RECORD(ProficiencyResponse, CharacterId, Proficiency);
};

/// The base of a party member and of a support member.
struct MemberCharacterResponseBase {
    int OwnerUserId = 0;
    Engine::Nullable<std::string> OwnerUserName;
    int CharaId = 0;
    int64_t CharaUniqueId = 0;
    uint8_t Level = 0;
    uint8_t Limitlevel = 0;
    Tamsel::Rarity Rarity{};
    int MHp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    int TapCount = 0;
    int SkillID = 0;
    Engine::Nullable<std::vector<AbilityInfoBase>> HasAbilitys;
    uint8_t DressId = 0;
    std::shared_ptr<StanceData> Stance;

    RECORD(MemberCharacterResponseBase, OwnerUserId, OwnerUserName, CharaId, CharaUniqueId, Level, Limitlevel, Rarity,
           MHp, Atk, Def, Heal, CriticalRatio, CriticalScale, TapCount, SkillID, HasAbilitys, DressId, Stance);
};

} // namespace Tamsel
