#pragma once

#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/item/EquipmentRows.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel::Status {

/// What a piece of equipment's stats would be at a chosen level of a chosen limit-break tier, worked out between the
/// two status rows that bound the tier. Every display that takes an equipment pack takes it.
class StatusUIEquipEmulater final : public IStatusUIEquipItemParamPack {
public:
    /// The band of levels of one tier and the stats at a level within it.
    struct LevelState {
        LevelState() { Clear(); }

        void Init(Row<EquipItemStatusMaster> bstatus, Row<EquipItemStatusMaster> ustatus, int minLevel, int maxLevel);
        void Clear();
        /// Rounds the gain of each stat down, also where a stat falls.
        void SetLevel(int level);

        Row<EquipItemStatusMaster> Buttom;
        Row<EquipItemStatusMaster> Upper;
        EquipItemStatusMaster Status;
        int MinLevel = 1;
        int MaxLevel = 1;
        int LevelSetted = -1;
    };

    /// False when the master data gives the tier no band of levels to preview.
    bool Init(int equipId, int limtBreak);
    void SetLevel(int level) { Emulater.SetLevel(level); }

    int ID() const override { return EquipMaster ? EquipMaster->EquipItemId : 0; }
    int64_t HaveID() const override { return 0; }
    Rarity Rar() const override { return EquipMaster ? EquipMaster->Rar : Rarity::R; }
    std::string Name() const override { return ItemMaster ? ItemMaster->Name : NoName; }
    Tamsel::Element Element() const override { return Tamsel::Element::None; }
    CharacterRole Role() const override { return CharacterRole::None; }
    int LimitBreak() const override { return _limitBreak; }
    int Proficiency() const override { return 0; }
    bool HasAbility() const { return Ability != nullptr; }
    int AbilityNum() const override { return HasAbility() ? 1 : 0; }
    void DoAbilityID(const AbilityVisitor& func) const override;
    void AddInc(std::shared_ptr<const IIncreaseStatusPackage>) override {}
    void Reload() override {}

    int Level() const override { return Emulater.LevelSetted; }
    int LimitLevel() const override { return _limitLevel; }
    int Hp() const override { return Emulater.Status.Hp; }
    int Atk() const override { return Emulater.Status.Attack; }
    int Def() const override { return Emulater.Status.Defance; }
    int Heal() const override { return Emulater.Status.Heal; }
    int CR() const override { return Emulater.Status.CriticalRatio; }
    int CRD() const override { return Emulater.Status.CriticalScale; }
    int Tap() const override { return 0; }
    int EquipSlot() const override { return 0; }

    bool Equipped() const override { return false; }
    int EquippedPCId() const override { return 0; }
    bool Locked() const override { return false; }

    void SetLimitLevel(int level) { _limitLevel = level; }
    void SetLimitBreak(int limitBreak) { _limitBreak = limitBreak; }

    Row<EquipItemAbilityMaster> Ability;
    Tamsel::ItemID ItemID;
    Row<EquipItemMaster> EquipMaster;
    Row<RefItemMaster> ItemMaster;
    LevelState Emulater;

private:
    int _limitLevel = 0;
    int _limitBreak = 0;
};

} // namespace Tamsel::Status
