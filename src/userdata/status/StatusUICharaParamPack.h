/*
 * Presents a character as the record's numbers plus those of IncStatus, which sums the worn
 * equipment and whatever AddInc gives. Slots and IncStatus share the same entries, linked in the
 * constructor, so binding equipment through Slots changes the next reading of Hp or Atk with no
 * further step. Without a record the level, Hp and similar numbers are 0, while name, element,
 * role and taps still come from the master row.
 */
#pragma once

#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/table/Rows.h"
#include "userdata/status/StatusUIEquiSlotPack.h"

namespace Tamsel {

// Held by pointer; masterdata/dto/CharacterPartDtos.h has it.
struct StanceData;
// Held as rows; masterdata/character/CharacterRows.h has them.
struct PlayerCharacterMaster;
struct StanceMaster;

/// The menus' view of one stance of a character.
class StatusUIStanceParamPack {
public:
    StatusUIStanceParamPack(int characterId, std::shared_ptr<const StanceData> data);

    bool IsSet() const;
    int CurrentLevel() const;
    CharacterRole SubRole() const;

private:
    Row<StanceMaster> _master;
    std::shared_ptr<const StanceData> _data;
};

/// The menus' view of one character. Its numbers include what it wears, but not its stance.
class StatusUICharaParamPack : public IStatusUICharacterParamPack {
public:
    using StanceList = std::vector<std::shared_ptr<const StatusUIStanceParamPack>>;

    /// Of an owned character; `naked` leaves its equipment out.
    static std::shared_ptr<StatusUICharaParamPack> Create(std::shared_ptr<UserCharacter> chara, bool naked);

    /// Of the master row alone.
    static std::shared_ptr<StatusUICharaParamPack> Create(int charaId);

    // Both members exist by the time this body runs, though IncStatus is declared after Slots. A
    // copied pack would share its slot entries with the first, so binding equipment in one would
    // change both.
    StatusUICharaParamPack() { Slots.Init(IncStatus); }

    void Set(std::shared_ptr<UserCharacter> chara, bool naked);
    void Set(int charaId);
    void Reload() override { Reload(/*naked=*/false); }
    void Reload(bool naked);
    void AddInc(std::shared_ptr<const IIncreaseStatusPackage> st) override { IncStatus.Add(std::move(st)); }

    int ID() const override;
    int CharacterId() const override { return ID(); }
    int64_t HaveID() const override { return UserInfo ? UserInfo->UniqueID : 0; }
    Rarity Rar() const override;
    std::string Name() const override;
    Tamsel::Element Element() const override;
    CharacterRole Role() const override;
    int LimitBreak() const override { return UserInfo ? UserInfo->LimitBreak : 0; }
    int Proficiency() const override;
    int SkillId() const override;
    uint8_t DressId() const override { return UserInfo ? UserInfo->DressId : 0; }

    int AbilityNum() const override;
    void DoAbilityID(const AbilityVisitor& func) const override;
    void DoEquips(const EquipVisitor& func) const override { Slots.DoEquips(func); }
    std::vector<std::shared_ptr<StatusUIEquipParamPack>> GetEquips() const { return Slots.GetEquips(); }

    const StanceList& Stances() const;
    std::shared_ptr<const StatusUIStanceParamPack> CurrentStance() const override;

    // Worn equipment gives an IncreaseLevel of 0, so its level doesn't count here. Level 50 with
    // equipment of level 20 reads 50, and a preview with IncreaseLevel 5 makes it 55.
    int Level() const override { return UserInfo ? UserInfo->Level + IncStatus.Level() : 0; }
    int LimitLevel() const override { return UserInfo ? UserInfo->Limitlevel + IncStatus.LimitLevel() : 0; }
    // Hp, Atk, Def and Heal need the master row as well as the record; the critical numbers need
    // just the record. A record's 1000 and equipment with 200 read 1200.
    int Hp() const override { return IsComplete() ? UserInfo->Hp + IncStatus.Hp() : 0; }
    int Atk() const override { return IsComplete() ? UserInfo->Atk + IncStatus.Atk() : 0; }
    int Def() const override { return IsComplete() ? UserInfo->Def + IncStatus.Def() : 0; }
    int Heal() const override { return IsComplete() ? UserInfo->Heal + IncStatus.Heal() : 0; }
    int CR() const override { return UserInfo ? UserInfo->CriticalRatio + IncStatus.CR() : 0; }
    int CRD() const override { return UserInfo ? UserInfo->CriticalScale + IncStatus.CRD() : 0; }
    int Tap() const override;
    int EquipSlot() const override { return UserInfo ? UserInfo->EquipSlotNum + IncStatus.EquipSlot() : 0; }
    int Combat() const;

    Row<PlayerCharacterMaster> PcMaster;
    std::shared_ptr<UserCharacter> UserInfo;
    StatusUIEquiSlotPack Slots;

private:
    bool IsComplete() const { return UserInfo && PcMaster; }
    void BindEquipment();

    // Empty means not built yet, which differs from a built list without stances. Mutable so that
    // the const Stances can fill it.
    mutable std::optional<StanceList> _stances;
    IncreaseUnitStatus IncStatus;
};

} // namespace Tamsel
