#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/item/ItemID.h"
#include "userdata/records/OwnedRecordsFwd.h"

namespace Tamsel {

// What the player owns, as the server sends it. The store shares these records, so a change shows everywhere.

// Held by pointer, or taken in a source alone; masterdata/dto/CharacterPartDtos.h has them.
struct EquipSlotDatas;
struct StanceData;

/// An ability of a character or of a piece of equipment, at its present level.
struct HasAbilityInfo {
    int AbilityId = 0;
    uint8_t Level = 0;

    void Override(const HasAbilityInfo& info) { *this = info; }
    bool Cmp(const std::shared_ptr<const HasAbilityInfo>& info) const;

    RECORD(HasAbilityInfo, AbilityId, Level);
};

/// The unique ids of what a character wears, by slot.
class EquipSlot {
public:
    static constexpr int64_t Empty = 0;
    static constexpr int64_t NoSuchSlot = -1;

    EquipSlot() = default;
    explicit EquipSlot(EquipSlotDatas slots);

    int64_t operator[](int slot) const { return Has(slot) ? _equips[slot] : NoSuchSlot; }

    /// Does nothing for a slot that is not there.
    void Set(int slot, int64_t uniqueId);
    const std::vector<int64_t>& Gets() const { return _equips; }

    RECORD(EquipSlot);
    static void Refine(Describer<EquipSlot>& type);

private:
    bool Has(int slot) const { return slot >= 0 && slot < std::ssize(_equips); }

    std::vector<int64_t> _equips;
};

/// An owned character. Its stats are the server's, without equipment or stance.
struct UserCharacter {
    int64_t UniqueID = 0;
    int CharaID = 0;
    uint8_t Level = 0;
    uint8_t Limitlevel = 0;
    Tamsel::Rarity Rarity{};
    uint8_t LimitBreak = 0;
    uint8_t EquipSlotNum = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    uint8_t DressId = 0;
    std::vector<std::shared_ptr<HasAbilityInfo>> HasAbilitys;
    std::shared_ptr<Tamsel::EquipSlot> EquipSlot;
    std::vector<std::shared_ptr<StanceData>> Stances;

    int HasAbilityNum() const { return static_cast<int>(HasAbilitys.size()); }
    std::shared_ptr<HasAbilityInfo> HasAbility(int index) const;
    std::shared_ptr<HasAbilityInfo> Find(int abilityId) const;

    /// Does not add an ability that the character lacks.
    void OverrideAbility(const std::shared_ptr<const HasAbilityInfo>& info);

    RECORD(UserCharacter, UniqueID, CharaID, Level, Limitlevel, Rarity, LimitBreak, EquipSlotNum, Hp, Atk, Def, Heal,
           CriticalRatio, CriticalScale, DressId, HasAbilitys, Stances);
    static void Refine(Describer<UserCharacter>& type);
};

/// An owned piece of equipment.
struct UserEquipItem {
    int64_t UniqueID = 0;
    int EquipID = 0;
    bool Lock = false; ///< Against selling.
    uint8_t Level = 0;
    uint8_t LimitBreak = 0;
    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
    std::shared_ptr<HasAbilityInfo> Ability;
    int EquipedCharaID = 0;

    bool HasAbility() const { return Ability && Ability->AbilityId > 0; }

    RECORD(UserEquipItem, UniqueID, EquipID, Lock, Level, LimitBreak, Hp, Atk, Def, Heal, CriticalRatio, CriticalScale,
           Ability, EquipedCharaID);
};

/// An owned outfit.
struct UserDress {
    int CharacterId = 0;
    uint8_t DressId = 0;

    bool operator==(const UserDress&) const = default;

    RECORD(UserDress, CharacterId, DressId);
};

/// An owned machina.
struct UserGroupMachina {
    int MachinaID = 0;
    int Exp = 0;

    void UpdateExp(int exp) { Exp = exp; }

    RECORD(UserGroupMachina, MachinaID, Exp);
};

/// One of the player's parties.
struct UserParty {
    static constexpr int NoSuchSlot = -1;

    int PartyIndex = 0;
    std::vector<int> Members; ///< Character ids; 0 for an empty slot.
    int MachinaId = 0;

    int operator[](int id) const { return ValidID(id) ? Members[id] : NoSuchSlot; }
    bool ValidID(int id) const { return id >= 0 && id < std::ssize(Members); }
    bool CheckSetMember(int id, int charaID) const { return ValidID(id) && charaID > 0; }
    bool CheckSwap(int src, int dst) const { return (*this)[src] > 0 && (*this)[dst] > 0; }
    void SetMember(int index, int characterId);

    RECORD(UserParty, PartyIndex, Members, MachinaId);
};

/// The opened nodes of one character's skill tree.
struct UserSkillTree {
    std::vector<int> Lists;

    void Reset(std::vector<int> list) { Lists = std::move(list); }

    /// Node 0 never is.
    bool IsOpend(int nodeId) const;
    void DoOpend(const Action<int>& func) const;

    RECORD(UserSkillTree);
    static void Refine(Describer<UserSkillTree>& type);
};

/// Another player's character with what it wears.
struct SupportUserCharacterResponse {
    std::shared_ptr<UserCharacter> Character;
    std::vector<std::shared_ptr<UserEquipItem>> Equipments;

    RECORD(SupportUserCharacterResponse, Character, Equipments);
};

/// An item with how many of it there are.
class UserItem {
public:
    UserItem() = default;
    UserItem(Tamsel::ItemID id, int num) : Num(num), _itemId(id) {}

    const Tamsel::ItemID& ItemID() const { return _itemId; }

    int Num = 0;

private:
    Tamsel::ItemID _itemId;
};

} // namespace Tamsel
