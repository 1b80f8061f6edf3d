/*
 * Presents one piece of equipment as its record's numbers plus its own IncStatus, and lets a
 * wearer count them. A character's slot keeps an IncreaseEquipStatus: the wearer's sum calls that
 * entry, the entry calls its Param, and Param adds record and sources. No number is cached on the
 * way, so SetEquip shows in the wearer's next reading. Code that holds an empty pack can still
 * call the getters, which fall back to defaults.
 */
#pragma once

#include "masterdata/item/EquipmentRows.h"
#include "masterdata/item/ItemRows.h"
#include "masterdata/table/Rows.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/IncreaseStatus.h"

namespace Tamsel::Battle::Combat {
class AbilityData;
} // namespace Tamsel::Battle::Combat

namespace Tamsel {

/// The menus' view of one piece of equipment, or of none.
class StatusUIEquipParamPack : public IStatusUIEquipItemParamPack {
public:
    static std::shared_ptr<StatusUIEquipParamPack> Create(std::shared_ptr<UserEquipItem> equip);

    void Set(std::shared_ptr<UserEquipItem> equip);
    void Reload() override;
    void AddInc(std::shared_ptr<const IIncreaseStatusPackage> st) override { IncStatus.Add(std::move(st)); }

    // Comes from the master row, while HaveID comes from the record, so a record without a row
    // gives NoID but keeps its HaveID.
    int ID() const override { return EquipMaster ? EquipMaster->EquipItemId : NoID; }
    int64_t HaveID() const override { return UserInfo ? UserInfo->UniqueID : 0; }
    // The type needs its qualified name because this method hides it within the class.
    Tamsel::ItemID ItemID() const { return Tamsel::ItemID::Equipment(ItemMaster ? ItemMaster->ItemId : NoID); }
    Rarity Rar() const override;
    std::string Name() const override { return ItemMaster ? ItemMaster->Name : NoName; }
    Tamsel::Element Element() const override;
    CharacterRole Role() const override;
    int LimitBreak() const override { return UserInfo ? UserInfo->LimitBreak : 0; }
    int Proficiency() const override { return 0; }

    bool HasAbility() const { return UserInfo && UserInfo->HasAbility(); }
    int AbilityNum() const override { return HasAbility() ? 1 : 0; }
    void DoAbilityID(const AbilityVisitor& func) const override;
    /// The ability at the record's level; null without one.
    std::shared_ptr<Battle::Combat::AbilityData> AbilityData() const;

    // Sources count only while there is a record: an empty pack stays at 0 even with an
    // IncreaseLevel of 5 added.
    int Level() const override { return UserInfo ? UserInfo->Level + IncStatus.Level() : 0; }
    int LimitLevel() const override;
    int Hp() const override { return UserInfo ? UserInfo->Hp + IncStatus.Hp() : 0; }
    int Atk() const override { return UserInfo ? UserInfo->Atk + IncStatus.Atk() : 0; }
    int Def() const override { return UserInfo ? UserInfo->Def + IncStatus.Def() : 0; }
    int Heal() const override { return UserInfo ? UserInfo->Heal + IncStatus.Heal() : 0; }
    int CR() const override { return UserInfo ? UserInfo->CriticalRatio + IncStatus.CR() : 0; }
    int CRD() const override { return UserInfo ? UserInfo->CriticalScale + IncStatus.CRD() : 0; }
    // Taken from the sources alone, with or without a record.
    int Tap() const override { return IncStatus.Tap(); }
    int EquipSlot() const override { return 0; }
    int Combat() const;

    // A character id of 0 means unworn.
    bool Equipped() const override { return EquippedPCId() > 0; }
    int EquippedPCId() const override { return UserInfo ? UserInfo->EquipedCharaID : 0; }
    bool Locked() const override { return UserInfo && UserInfo->Lock; }

    std::shared_ptr<UserEquipItem> UserInfo;
    Row<EquipItemMaster> EquipMaster;
    Row<RefItemMaster> ItemMaster;

private:
    IncreaseUnitStatus IncStatus;
};

/// Lets worn equipment raise its wearer's numbers.
class IncreaseEquipStatus : public IIncreaseStatusPackage {
public:
    const std::shared_ptr<UserEquipItem>& Equip() const { return Param->UserInfo; }
    void SetEquip(std::shared_ptr<UserEquipItem> equip) { Param->Set(std::move(equip)); }

    // Keeps the equipment's level from raising its wearer's, since IncreaseUnitStatus sums this
    // number and not Level.
    int IncreaseLevel() const override { return 0; }
    int Level() const override { return Param->Level(); }
    int LimitLevel() const override { return 0; }
    int Hp() const override { return Param->Hp(); }
    int Atk() const override { return Param->Atk(); }
    int Def() const override { return Param->Def(); }
    int Heal() const override { return Param->Heal(); }
    int CR() const override { return Param->CR(); }
    int CRD() const override { return Param->CRD(); }
    int Tap() const override { return Param->Tap(); }
    int EquipSlot() const override { return 0; }

    // Made at once and unbound, so the methods above use Param without a null check. It is public,
    // and code that replaces it must not put null there.
    std::shared_ptr<StatusUIEquipParamPack> Param = StatusUIEquipParamPack::Create(nullptr);
};

} // namespace Tamsel
